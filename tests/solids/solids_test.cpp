// The 24 solids: counts, unit edges, regular outward faces, volumes and dihedral angles.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "solids/solid.h"
#include "tests/solids/measures.h"

namespace korvesta {
namespace {

constexpr long double kR2 = std::numbers::sqrt2_v<long double>;
constexpr long double kR3 = std::numbers::sqrt3_v<long double>;
// kR5 is √5: φ = (1 + √5) / 2, so 2φ − 1 = √5.
constexpr long double kR5 = 2 * std::numbers::phi_v<long double> - 1;

// One row per net code, holding the expected figures of the solid that SolidOf returns for it.
struct SolidCase {
  int net;
  int vertices, edges;
  std::map<int, int> faces;  // sides -> count
  long double volume;
  // This tolerance is relative: the volume test multiplies it by the volume. The 1e-15 default
  // suits closed forms; rows with decimal volumes pass their own looser bound.
  long double volumeTolerance = 1e-15L;
};

// Counts from Euler's figures of each solid; volumes at unit edge from their closed forms, or
// from published decimals where the closed form is a root of a high-degree polynomial.
const std::vector<SolidCase>& Cases() {
  // The vector is built on the first call and kept. Nets 4 and 5 carry identical rows because they
  // share one solid.
  static const std::vector<SolidCase> kCases = {
      {0, 4, 6, {{3, 4}}, kR2 / 12},
      {1, 8, 12, {{4, 6}}, 1},
      {2, 6, 12, {{3, 8}}, kR2 / 3},
      {3, 20, 30, {{5, 12}}, (15 + 7 * kR5) / 4},
      {4, 12, 30, {{3, 20}}, 5 * (3 + kR5) / 12},
      {5, 12, 30, {{3, 20}}, 5 * (3 + kR5) / 12},
      {6, 12, 18, {{3, 4}, {6, 4}}, 23 * kR2 / 12},
      {7, 24, 36, {{3, 8}, {8, 6}}, (21 + 14 * kR2) / 3},
      {8, 24, 36, {{4, 6}, {6, 8}}, 8 * kR2},
      {9, 60, 90, {{3, 20}, {10, 12}}, 5 * (99 + 47 * kR5) / 12},
      {10, 60, 90, {{5, 12}, {6, 20}}, (125 + 43 * kR5) / 4},
      {11, 12, 24, {{3, 8}, {4, 6}}, 5 * kR2 / 3},
      {12, 30, 60, {{3, 20}, {5, 12}}, (45 + 17 * kR5) / 6},
      {13, 48, 72, {{4, 12}, {6, 8}, {8, 6}}, 22 + 14 * kR2},
      {14, 120, 180, {{4, 30}, {6, 20}, {10, 12}}, 95 + 50 * kR5},
      {15, 24, 48, {{3, 8}, {4, 18}}, (12 + 10 * kR2) / 3},
      {16, 60, 120, {{3, 20}, {4, 30}, {5, 12}}, (60 + 29 * kR5) / 3},
      {17, 24, 60, {{3, 32}, {4, 6}}, 7.8894773999L, 1e-10L},
      {18, 60, 150, {{3, 80}, {5, 12}}, 37.61664996273336L, 1e-13L},
      {27, 5, 9, {{3, 6}}, kR2 / 6},
      {28, 7, 15, {{3, 10}}, (5 + kR5) / 12},
      {29, 8, 18, {{3, 12}}, 0.85949L, 1e-5L},
      {30, 9, 21, {{3, 14}}, (2 * kR2 + kR3) / 4},
      {31, 10, 24, {{3, 16}}, (kR2 + std::sqrt(4 + 3 * kR2)) / 3},
  };
  return kCases;
}

// gtest prints a failing parameter through this overload, as "net N".
void PrintTo(const SolidCase& c, std::ostream* os) { *os << "net " << c.net; }

class SolidTest : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidTest, CountsMatchTheSolid) {
  const SolidCase& c = GetParam();
  const Solid* solid = SolidOf(c.net);
  ASSERT_NE(solid, nullptr);
  // Each edge is stored as an unordered (min, max) pair. An edge runs a→b in one face and b→a in
  // the next, and this lets it count once: the cube's 24 face sides give 12 pairs.
  std::set<std::pair<int, int>> edges;
  std::map<int, int> faces;
  for (const auto& loop : solid->faces) {
    // The map is keyed by side count and compared whole with c.faces, so any unexpected polygon
    // kind fails the test.
    ++faces[static_cast<int>(loop.size())];
    for (size_t k = 0; k < loop.size(); ++k) {
      const int a = loop[k], b = loop[(k + 1) % loop.size()];
      edges.insert({std::min(a, b), std::max(a, b)});
    }
  }
  EXPECT_EQ(solid->vertices.size(), static_cast<size_t>(c.vertices)) << solid->name;
  EXPECT_EQ(edges.size(), static_cast<size_t>(c.edges)) << solid->name;
  EXPECT_EQ(faces, c.faces) << solid->name;
}

TEST_P(SolidTest, EdgesAreUnitAndFacesRegularPlanarAndOutward) {
  const Solid& solid = *SolidOf(GetParam().net);
  Vec3 centroid;
  for (const Vec3& v : solid.vertices) centroid = centroid + v;
  // The vertex sum must vanish, with a bound that grows with the vertex count. The outward check
  // below needs the origin at the centroid.
  EXPECT_LT(Norm(centroid), 1e-15L * solid.vertices.size()) << solid.name;
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    const auto& loop = solid.faces[f];
    const size_t n = loop.size();
    const Vec3 normal = FaceNormal(solid, static_cast<int>(f));
    Vec3 centre;
    for (int v : loop) centre = centre + solid.vertices[v];
    // For a regular polygon, the mean of its corners is its centre.
    centre = (1.0L / n) * centre;
    // Outward: the face's plane has the origin (inside a convex solid) behind it.
    EXPECT_GT(Dot(normal, centre), 0.1L) << solid.name << " face " << f;
    // A regular n-gon of unit edge has circumradius 1 / (2 sin(π/n)).
    const long double radius = 0.5L / std::sin(kPi / n);
    for (size_t k = 0; k < n; ++k) {
      // a, b and c are consecutive corners; k + 1 and k + 2 wrap modulo n.
      const Vec3 a = solid.vertices[loop[k]], b = solid.vertices[loop[(k + 1) % n]],
                 c = solid.vertices[loop[(k + 2) % n]];
      EXPECT_NEAR(Norm(b - a), 1, 1e-15L) << solid.name << " face " << f << " edge " << k;
      // Every corner has zero height over the plane through the centre along the normal, so the
      // face is planar.
      EXPECT_NEAR(Dot(normal, a - centre), 0, 1e-15L) << solid.name << " face " << f;
      // Equal distances to the centre, together with unit edges, make the face regular. For a
      // square, 0.5 / sin(π/4) ≈ 0.7071.
      EXPECT_NEAR(Norm(a - centre), radius, 1e-15L) << solid.name << " face " << f;
      // Each corner turns left about the outward normal: counter-clockwise seen from outside.
      EXPECT_GT(Dot(Cross(b - a, c - b), normal), 0.1L) << solid.name << " face " << f;
    }
  }
}

TEST_P(SolidTest, VolumeMatchesClosedForm) {
  const SolidCase& c = GetParam();
  const Solid& solid = *SolidOf(c.net);
  // The bound is relative: volumeTolerance times the expected volume.
  EXPECT_NEAR(Volume(solid), c.volume, c.volumeTolerance * c.volume) << solid.name;
  // The mirror image encloses the same volume with its faces still outward.
  EXPECT_NEAR(Volume(MirrorImage(solid)), c.volume, c.volumeTolerance * c.volume) << solid.name;
}

// Each instance is named from its parameter, as net0, net1 and so on.
INSTANTIATE_TEST_SUITE_P(AllNets, SolidTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return "net" + std::to_string(info.param.net); });

TEST(SolidOf, OnlyNetsHaveSolids) {
  // None of these codes appears in the case list.
  for (int code : {-1, 19, 20, 21, 22, 26, 32, 41, 42, 255}) {
    EXPECT_EQ(SolidOf(code), nullptr) << code;
  }
  EXPECT_EQ(SolidOf(4), SolidOf(5));  // both icosahedron nets share one solid
  // Repeated calls return the same pointer.
  EXPECT_EQ(SolidOf(1), SolidOf(1));  // built once
}

// Dihedral angles at unit edge from their closed forms, by the side counts of the two faces.
TEST(SolidDihedral, MatchesKnownAngles) {
  // a13 = arccos(1/3) ≈ 70.53°, a3 = arccos(−1/√3) ≈ 125.26° and a23 = arccos(−√(2/3)) ≈ 144.74°.
  // Rows reuse these values and their supplements.
  const long double a13 = std::acos(1.0L / 3), a3 = std::acos(-1 / kR3),
                    a5 = std::acos(-std::sqrt((5 + 2 * kR5) / 15)),
                    a23 = std::acos(-std::sqrt(2.0L / 3));
  // The two side counts are given smaller first, matching the min/max test below.
  struct Row {
    int net, sidesA, sidesB;
    long double angle;
  };
  const Row rows[] = {
      {0, 3, 3, a13},
      {1, 4, 4, kPi / 2},
      {2, 3, 3, kPi - a13},
      {3, 5, 5, std::acos(-1 / kR5)},
      {4, 3, 3, std::acos(-kR5 / 3)},
      {6, 3, 6, kPi - a13},
      {6, 6, 6, a13},
      {7, 3, 8, a3},
      {7, 8, 8, kPi / 2},
      {8, 4, 6, a3},
      {8, 6, 6, kPi - a13},
      {9, 3, 10, a5},
      {9, 10, 10, std::acos(-1 / kR5)},
      {10, 5, 6, a5},
      {10, 6, 6, std::acos(-kR5 / 3)},
      {11, 3, 4, a3},
      {12, 3, 5, a5},
      {13, 4, 6, a23},
      {13, 4, 8, 3 * kPi / 4},
      {13, 6, 8, a3},
      {15, 3, 4, a23},
      {15, 4, 4, 3 * kPi / 4},
  };
  // Every side of every face is visited, so each matching edge is checked twice, once from each of
  // its faces.
  for (const Row& row : rows) {
    const Solid& solid = *SolidOf(row.net);
    int seen = 0;
    for (size_t f = 0; f < solid.faces.size(); ++f) {
      const auto& loop = solid.faces[f];
      for (size_t k = 0; k < loop.size(); ++k) {
        // The face across the edge loop[k]→loop[k+1] must exist; the assertion stops the row's
        // loop on a negative index.
        const int g = FaceAcross(solid, loop[k], loop[(k + 1) % loop.size()]);
        ASSERT_GE(g, 0) << solid.name;
        const int a = static_cast<int>(loop.size()), b = static_cast<int>(solid.faces[g].size());
        if (std::min(a, b) != row.sidesA || std::max(a, b) != row.sidesB) continue;
        ++seen;
        EXPECT_NEAR(DihedralAngle(solid, static_cast<int>(f), g), row.angle, 1e-15L)
            << solid.name << " " << row.sidesA << "-" << row.sidesB;
      }
    }
    // A row that matched no edge would check nothing, so at least one match is required.
    EXPECT_GT(seen, 0) << solid.name << " " << row.sidesA << "-" << row.sidesB;
  }
}

}  // namespace
}  // namespace korvesta
