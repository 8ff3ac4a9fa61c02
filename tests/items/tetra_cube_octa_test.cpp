// Nets of the tetrahedron, cube and octahedron: worked figures and the net check at any size.
#include <gtest/gtest.h>

#include "items/catalog.h"
#include "tests/net_geometry.h"

namespace korvesta::testing {
namespace {

struct Figure {
  int item;
  const char* size;
  bool normalize;
  const char* status;
  int columns, rows;
};

TEST(RegularNets, StandardAndTypedSizesOnTheDesignImage) {
  const Figure figures[] = {
      {0, "標準", false, "正四面体(The tetrahedron)です。サイズは183です", 1, 1},
      {1, "標準", false, "立方体(The hexahedron(cube))です。サイズは115です", 1, 1},
      {2, "標準", false, "正八面体(The octahedron)です。サイズは132です", 1, 1},
      {0, "60", false, "正四面体(The tetrahedron)です。サイズは60です", 3, 3},
      {1, "40", false, "立方体(The hexahedron(cube))です。サイズは40です", 3, 2},
      {2, "50", false, "正八面体(The octahedron)です。サイズは50です", 2, 2},
      {0, "100", true, "正四面体(The tetrahedron)です。規格化は有効です。サイズは163です", 1, 1},
      {1, "100", true, "立方体(The hexahedron(cube))です。規格化に失敗しました。サイズは115です", 1,
       1},
      {2, "100", true, "正八面体(The octahedron)です。規格化に失敗しました。サイズは132です", 1, 1},
  };
  for (const Figure& f : figures) {
    Drawing d;
    Draw(*FindItem(f.item), 530, 405, f.size, d, f.normalize);
    EXPECT_EQ(d.status, f.status);
    ASSERT_TRUE(d.grid);
    EXPECT_EQ(d.grid->columns, f.columns) << f.status;
    EXPECT_EQ(d.grid->rows, f.rows) << f.status;
    const int facesPerTile[] = {4, 6, 8};
    EXPECT_EQ(d.canvas.polygons.size(),
              static_cast<std::size_t>(facesPerTile[f.item] * f.columns * f.rows));
  }
}

TEST(RegularNets, FirstFaces) {
  struct Case {
    int item;
    Outline first;
  } cases[] = {
      {0, {{274, 45}, {183, 204}, {366, 204}, {274, 45}}},
      {1, {{258, 28}, {143, 28}, {143, 143}, {258, 143}, {258, 28}}},
      // Vertices (308, 32.79), (242, 147.11), (374, 147.11) truncate to these.
      {2, {{308, 32}, {242, 147}, {374, 147}, {308, 32}}},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 530, 405, "標準", d);
    ASSERT_FALSE(d.canvas.polygons.empty());
    EXPECT_EQ(d.canvas.polygons.front(), c.first) << "item " << c.item;
  }
}

// Any size and target: every tile is the solid's net.
TEST(RegularNets, EveryTileIsOneFlatNet) {
  const std::map<int, int> solids[] = {{{3, 4}}, {{4, 6}}, {{3, 8}}};
  const char* sizes[] = {"標準", "23", "37", "61", "100"};
  const std::pair<int, int> targets[] = {{530, 405}, {1000, 333}, {777, 1201}};
  for (int item = 0; item < 3; ++item) {
    for (const auto& [w, h] : targets) {
      for (const char* size : sizes) {
        Drawing d;
        Draw(*FindItem(item), w, h, size, d);
        ASSERT_TRUE(d.grid);
        const int tiles = d.grid->columns * d.grid->rows;
        ASSERT_GE(tiles, 1);
        for (const auto& tile : SplitTiles(d.canvas.polygons, tiles)) {
          EXPECT_EQ(FaceCounts(tile), solids[item]) << "item " << item << " size " << size;
          EXPECT_EQ(CheckNet(tile), "")
              << "item " << item << " size " << size << " on " << w << "x" << h;
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvesta::testing
