// Nets of the snub cube and snub dodecahedron: worked figures, face tables and the net check.
#include <vector>

#include "tests/items/tiled_nets.h"

namespace korvesta::testing {
namespace {

std::string Cube(const char* note, int size) {
  return Status("変形立方体(The snub cube)です。", note, size);
}
std::string Dodeca(const char* note, int size) {
  return Status("変形十二面体(The snub dodecahedron)です。", note, size);
}

TEST(SnubNets, WorkedFigures) {
  const Figure figures[] = {
      {17, "標準", false, 530, 405, Cube("", 55), 1, 1},
      {18, "標準", false, 530, 405, Dodeca("", 32), 1, 1},
      {17, "20", false, 530, 405, Cube("", 20), 2, 3},
      {18, "20", false, 530, 405, Dodeca("", 20), 1, 2},
      // 80 × 0.3721... = 29.77 and 80 × 0.2319... = 18.55.
      {17, "40", true, 530, 405, Cube(kValid, 29), 2, 2},
      {18, "40", true, 530, 405, Dodeca(kValid, 18), 1, 2},
      {17, "100", true, 530, 405, Cube(kFailed, 55), 1, 1},
      {18, "100", true, 530, 405, Dodeca(kFailed, 32), 1, 1},
      {17, "1", true, 530, 405, Cube(kFailed, 55), 1, 1},
      {18, "1", true, 530, 405, Dodeca(kFailed, 32), 1, 1},
      {17, "54.9", false, 530, 405, Cube("", 54), 1, 1},
      {17, "55", false, 530, 405, Cube("", 55), 1, 1},
  };
  ExpectFigures(figures, {{17, 38}, {18, 92}});
}

TEST(SnubNets, SnubCubeFaceTable) {
  const double r3 = 0.288675, R3 = 0.577350;
  const UnitFace rows[] = {
      {1, 4, -3.732051, 1.000000, 0.5, 0.5},
      {2, 3, -2.943376, 1.000000, -r3, 0.5},
      {3, 3, -2.654701, 1.500000, -R3, 0},
      {4, 3, -3.732051, 0.211325, 0.5, -r3},
      {5, 3, -4.520726, 1.000000, r3, 0.5},
      {6, 3, -4.809401, 0.500000, R3, 0},
      {7, 3, -3.732051, 1.788675, 0.5, r3},
      {8, 4, -1.866025, 0.500000, 0.5, 0.5},
      {9, 3, -1.077350, 0.500000, -r3, 0.5},
      {10, 3, -0.788675, 1.000000, -R3, 0},
      {11, 3, -1.866025, -0.288675, 0.5, -r3},
      {12, 3, -2.654701, 0.500000, r3, 0.5},
      {13, 3, -2.943376, 0.000000, R3, 0},
      {14, 3, -1.866025, 1.288675, 0.5, r3},
      {15, 4, 0, 0, 0.5, 0.5},
      {16, 3, 0.788675, 0, -r3, 0.5},
      {17, 3, 1.077350, 0.500000, -R3, 0},
      {18, 3, 0, -0.788675, 0.5, -r3},
      {19, 3, -0.788675, 0, r3, 0.5},
      {20, 3, -1.077350, -0.500000, R3, 0},
      {21, 3, 0, 0.788675, 0.5, r3},
      {22, 4, 1.866025, -0.500000, 0.5, 0.5},
      {23, 3, 2.654701, -0.500000, -r3, 0.5},
      {24, 3, 2.943376, 0, -R3, 0},
      {25, 3, 1.866025, -1.288675, 0.5, -r3},
      {26, 3, 1.077350, -0.500000, r3, 0.5},
      {27, 3, 0.788675, -1.000000, R3, 0},
      {28, 3, 1.866025, 0.288675, 0.5, r3},
      {29, 4, -0.500000, -1.866025, 0.5, 0.5},
      {30, 3, 0.288675, -1.866025, -r3, 0.5},
      {31, 3, -0.500000, -2.654701, 0.5, -r3},
      {32, 3, -1.288675, -1.866025, r3, 0.5},
      {33, 3, -0.500000, -1.077350, 0.5, r3},
      {34, 4, 0.500000, 1.866025, 0.5, 0.5},
      {35, 3, 1.288675, 1.866025, -r3, 0.5},
      {36, 3, 0.500000, 1.077350, 0.5, -r3},
      {37, 3, -0.288675, 1.866025, r3, 0.5},
      {38, 3, 0.500000, 2.654701, 0.5, r3},
  };
  Drawing d;
  Draw(*FindItem(17), 530, 405, "標準", d);
  ASSERT_EQ(d.canvas.polygons.size(), 38u);
  ExpectFirstTile(d, 5.598076, 3.482051, rows);
}

TEST(SnubNets, SnubDodecahedronFaceTable) {
  const double r3 = 0.288675, r5 = 0.688191;
  const UnitFace first[] = {
      {1, 3, 0, 0, 0.5, r3},
      {2, 5, 0, -0.976866, 0.5, -r5},
      {3, 3, -0.5, 0.288675, 0.5, -r3},
      {4, 3, -1.0, 0, 0.5, r3},
      {5, 3, -0.5, 0.866025, 0.5, r3},
      {6, 3, -1.0, 1.154701, 0.5, -r3},
      {7, 3, -1.0, 1.732051, 0.5, r3},
      {8, 3, -0.5, 2.020726, 0.5, -r3},
      {9, 3, -1.5, 2.020726, 0.5, -r3},
      {46, 3, 0.5, 0.288675, 0.5, -r3},
      {47, 5, 0.5, 1.265541, 0.5, r5},
      {48, 3, 1.0, 0, 0.5, r3},
      {49, 3, 1.5, 0.288675, 0.5, -r3},
      {50, 3, 1.0, -0.577350, 0.5, -r3},
      {51, 3, 1.5, -0.866025, 0.5, r3},
      {52, 3, 1.5, -1.443376, 0.5, -r3},
      {53, 3, 2.0, -1.732051, 0.5, r3},
      {54, 3, 1.0, -1.732051, 0.5, r3},
  };
  // Groups 2 to 5 of each strip repeat the first, moved on by (2.5, 0.866025) each.
  std::vector<UnitFace> rows;
  for (int k = 0; k < 5; ++k) {
    for (const UnitFace& f : first) {
      rows.push_back({f.index + 9 * k, f.n, f.x + 2.5 * k, f.y + 0.866025 * k, f.u, f.v});
    }
  }
  rows.push_back({91, 5, -1.5, 2.997592, 0.5, r5});
  rows.push_back({92, 5, 12.0, 0.755185, 0.5, -r5});
  Drawing d;
  Draw(*FindItem(18), 530, 405, "標準", d);
  ASSERT_EQ(d.canvas.polygons.size(), 92u);
  ExpectFirstTile(d, 3.059017, 3.020726, rows);
}

TEST(SnubNets, EveryTileIsOneFlatNet) {
  const std::pair<int, int> targets[] = {{530, 405}, {1200, 900}, {2400, 1100}};
  const char* sizes[] = {"標準", "30", "43", "61"};
  ExpectEveryTileIsTheNet(17, {{3, 32}, {4, 6}}, sizes, targets);
  ExpectEveryTileIsTheNet(18, {{3, 80}, {5, 12}}, sizes, targets);
}

}  // namespace
}  // namespace korvesta::testing
