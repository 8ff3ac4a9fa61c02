// Star polyhedron parts: sizes, counts, the first part of each item and the rim of the spike.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "items/menu.h"
#include "tests/net_geometry.h"

namespace korvesta::testing {
namespace {

constexpr const char* kLabels[] = {
    "ケプラーの星形８面体のパーツです。８個必要です。",
    "ケプラーの小星形１２面体のパーツです。１２個必要です。",
    "ポアンソの大１２面体のパーツです。２０個必要です。",
    "ケプラーの大星形１２面体のパーツです。２０個必要です。",
    "ポアンソの大２０面体のパーツです。１２個必要です。",
};

// Moves and lines per part: outline plus fold lines (and, for the great icosahedron, the rim).
constexpr int kMoves[] = {2, 5, 3, 3, 15};
constexpr int kLines[] = {6, 11, 7, 7, 31};

TEST(StarParts, SizesAndCounts) {
  struct Case {
    int item;
    int width, height;
    const char* size;
    int drawn;
    int columns, rows;
  } cases[] = {
      {22, 530, 405, "標準", 110, 2, 2},
      {23, 530, 405, "標準", 117, 2, 2},
      {24, 530, 405, "標準", 103, 2, 2},
      {25, 530, 405, "標準", 96, 2, 3},
      {26, 530, 405, "標準", 28, 2, 2},
      {22, 530, 405, "40", 40, 6, 7},
      {23, 530, 405, "40", 40, 6, 7},
      {24, 530, 405, "40", 40, 6, 7},
      {25, 530, 405, "40", 40, 6, 7},
      {26, 530, 405, "40", 40, 1, 2},
      {22, 530, 405, "219", 219, 1, 1},
      {22, 530, 405, "220", 110, 2, 2},
      {26, 530, 405, "55", 55, 1, 1},
      {26, 530, 405, "56", 28, 2, 2},
      {23, 530, 405, "0", 117, 2, 2},
      {24, 530, 405, "-3", 103, 2, 2},
      // A wide target: the height formula leaves no row (250 rows of 214.29 / 250), so the
      // standard size shrinks to the largest that fits one row.
      {22, 2000, 300, "標準", 214, 4, 1},
      {25, 2000, 300, "標準", 214, 4, 1},
      // (300 div 5) / 108 gives no row; 60 fits one.
      {26, 2000, 300, "標準", 60, 3, 1},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), c.width, c.height, c.size, d);
    const int index = c.item - 22;
    EXPECT_EQ(d.status,
              std::string(kLabels[index]) + "サイズは" + std::to_string(c.drawn) + "です");
    ASSERT_TRUE(d.grid);
    EXPECT_EQ(d.grid->columns, c.columns) << c.item << " at " << c.size;
    EXPECT_EQ(d.grid->rows, c.rows) << c.item << " at " << c.size;
    const int parts = c.columns * c.rows;
    std::size_t lines = 0;
    for (const Outline& path : d.canvas.paths) lines += path.size() - 1;
    EXPECT_EQ(d.canvas.paths.size(), static_cast<std::size_t>(kMoves[index] * parts));
    EXPECT_EQ(lines, static_cast<std::size_t>(kLines[index] * parts));
  }
}

TEST(StarParts, FirstPartAtTheStandardSize) {
  const Point o26{131, 56};
  const Point p[] = {{215, 21}, {224, 56}, {215, 90}, {197, 120}, {167, 139}, {133, 148},
                     {98, 140}, {67, 123}, {49, 93},  {38, 59},   {46, 24}};  // P-1 .. P9
  auto P = [&](int k) { return p[k + 1]; };
  struct Case {
    int item;
    std::vector<Outline> paths;
  } cases[] = {
      {22,
       {{{82, 59}, {27, 155}, {247, 155}, {192, 59}}, {{82, 59}, {192, 59}, {137, 155}, {82, 59}}}},
      {23,
       {{{136, 140}, {253, 140}, {231, 71}, {172, 29}, {100, 29}, {41, 71}, {19, 140}, {136, 140}},
        {{231, 71}, {136, 140}},
        {{172, 29}, {136, 140}},
        {{100, 29}, {136, 140}},
        {{41, 71}, {136, 140}}}},
      {24,
       {{{120, 113}, {151, 15}, {203, 173}, {36, 173}, {88, 15}, {120, 113}},
        {{120, 113}, {203, 173}},
        {{120, 113}, {36, 173}}}},
      {25,
       {{{134, 5}, {8, 97}, {86, 153}, {182, 153}, {260, 97}, {134, 5}},
        {{134, 5}, {86, 153}},
        {{134, 5}, {182, 153}}}},
      {26,
       {
           {o26, P(-1), P(0), P(1), P(2), P(3), P(4), P(5), P(6), P(7), P(8), P(9), o26},
           {o26, P(0)},
           {o26, P(1)},
           {o26, P(2)},
           {o26, P(3)},
           {o26, P(4)},
           {o26, P(5)},
           {o26, P(6)},
           {o26, P(7)},
           {o26, P(8)},
       }},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 530, 405, "標準", d);
    ASSERT_GE(d.canvas.paths.size(), c.paths.size());
    for (std::size_t k = 0; k < c.paths.size(); ++k) {
      EXPECT_EQ(d.canvas.paths[k], c.paths[k]) << "item " << c.item << " path " << k;
    }
  }
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A part folds into its point of the star only if its edges have the lengths the solid's faces
// need. In units of s, from the pentagon's golden ratio φ: a 36° isosceles triangle with legs 1
// has the base 1/φ, a 108° one the base φ, and a 72°-72°-36° triangle on the base 1 has legs φ.
TEST(StarParts, EdgesHaveTheLengthsTheSolidNeeds) {
  constexpr double kPhi = std::numbers::phi;
  struct Edge {
    int from, to;  // points of the part's first path, in drawing order
    double length;
  };
  struct Case {
    int item;
    std::vector<Edge> edges;
  } cases[] = {
      // A B C D: three equilateral triangles side by side, so the long side B C is 2.
      {22, {{0, 1, 1}, {1, 2, 2}, {2, 3, 1}, {3, 0, 1}}},
      // O P0 .. P5 O: five 36° triangles; P0 and P5 lie opposite, the fan spanning 180°.
      {23,
       {{0, 1, 1},
        {0, 3, 1},
        {0, 6, 1},
        {1, 2, 1 / kPhi},
        {3, 4, 1 / kPhi},
        {5, 6, 1 / kPhi},
        {1, 6, 2}}},
      // O U1 L1 L2 U2 O: three 108° triangles, the 36° gap between U1 and U2 left open.
      {24,
       {{0, 1, 1},
        {0, 2, 1},
        {0, 3, 1},
        {0, 4, 1},
        {1, 2, kPhi},
        {2, 3, kPhi},
        {3, 4, kPhi},
        {4, 1, 1 / kPhi}}},
      // T Lp B1 B2 Rp T: three 36° spikes on bases of 1.
      {25,
       {{0, 1, kPhi}, {0, 2, kPhi}, {0, 3, kPhi}, {0, 4, kPhi}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}}},
  };
  constexpr double kSize = 1000;
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 10000, 8000, "1000", d);
    ASSERT_EQ(d.size, kSize);
    const Outline& path = d.canvas.paths.at(0);
    for (const Edge& e : c.edges) {
      // Each end truncated by less than a pixel in x and y.
      EXPECT_NEAR(Distance(path.at(e.from), path.at(e.to)) / kSize, e.length, 3 / kSize)
          << "item " << c.item << " edge " << e.from << "-" << e.to;
    }
  }
}

// The great icosahedron's spike: ten triangles about the apex O with a common rim edge, on
// alternately two radii; each of the five triangles on the rim shares that edge, has a second leg
// as long at P(k), and its far corner on the ray from O through P(k).
TEST(StarParts, GreatIcosahedronRim) {
  Drawing d;
  Draw(*FindItem(26), 5000, 3000, "263", d);
  ASSERT_EQ(d.status, std::string(kLabels[4]) + "サイズは263です");
  ASSERT_GE(d.canvas.paths.size(), 15u);  // the first part's paths come first
  const Outline& outline = d.canvas.paths[0];
  ASSERT_EQ(outline.size(), 13u);  // O, P(-1) .. P(9), O
  const Point o = outline[0];
  auto fan = [&](int k) { return outline[static_cast<std::size_t>(k + 2)]; };
  const double rim = Distance(fan(-1), fan(0));
  const double longRadius = Distance(o, fan(-1)), shortRadius = Distance(o, fan(0));
  EXPECT_GT(rim, 100);
  for (int k = 0; k <= 9; ++k) {
    EXPECT_NEAR(Distance(fan(k - 1), fan(k)), rim, 2) << "fan edge " << k;
    EXPECT_NEAR(Distance(o, fan(k)), k % 2 == 0 ? shortRadius : longRadius, 2) << "radius " << k;
  }
  for (int t = 0; t < 5; ++t) {
    const Outline& triangle = d.canvas.paths[10 + t];
    ASSERT_EQ(triangle.size(), 3u);
    const Point before = triangle[0], far = triangle[1], corner = triangle[2];
    EXPECT_EQ(before, fan(2 * t - 1)) << "rim " << t;
    EXPECT_EQ(corner, fan(2 * t)) << "rim " << t;
    EXPECT_NEAR(Distance(far, corner), rim, 2) << "rim " << t;
    EXPECT_NEAR(Distance(o, far), Distance(o, corner) + rim, 2) << "rim " << t;
  }
}

}  // namespace
}  // namespace korvesta::testing
