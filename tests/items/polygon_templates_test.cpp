// Polygon templates: labels, counts, first outlines, and regular polygons of edge 2·s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "items/menu.h"
#include "tests/net_geometry.h"

namespace korvesta::testing {
namespace {

constexpr int kFirst = 32;
constexpr int kSides[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

TEST(PolygonTemplates, StatusLines) {
  struct Case {
    int item;
    const char* size;
    const char* status;
  } cases[] = {
      {32, "標準", "デルタ多面体のパーツです。最低４個、最大２０個必要です。サイズは58です"},
      {33, "標準", "立方体のパーツです。６個必要です。サイズは58です"},
      {34, "標準", "正十二面体のパーツです。１２個必要です。サイズは58です"},
      {35, "標準", "正六角形です。サイズは58です"},
      {36, "標準", "正七角形です。サイズは58です"},
      {37, "標準", "正八角形です。サイズは58です"},
      {38, "標準", "正九角形です。サイズは58です"},
      {39, "標準", "正十角形です。サイズが大きすぎます。小さくして下さい。サイズは58です"},
      {40, "標準", "正十一角形です。サイズが大きすぎます。小さくして下さい。サイズは58です"},
      {41, "標準", "正十二角形です。サイズが大きすぎます。小さくして下さい。サイズは58です"},
      // Any other text gives the plain label, even when it falls back to the standard size.
      {39, "58", "正十角形です。サイズは58です"},
      {40, "500", "正十一角形です。サイズは58です"},
      {41, "20", "正十二角形です。サイズは20です"},
      {32, "115", "デルタ多面体のパーツです。最低４個、最大２０個必要です。サイズは115です"},
      {33, "116", "立方体のパーツです。６個必要です。サイズは58です"},
      {35, "0", "正六角形です。サイズは58です"},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 530, 405, c.size, d);
    EXPECT_EQ(d.status, c.status);
  }
}

TEST(PolygonTemplates, CopiesOnTheStartupImage) {
  struct Case {
    const char* size;
    int grid[10][2];  // columns × rows, triangle to dodecagon
  } cases[] = {
      // The standard size is kept even where no row fits.
      {"標準", {{4, 3}, {4, 3}, {2, 1}, {2, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 0}}},
      {"20", {{12, 10}, {12, 9}, {7, 5}, {6, 5}, {5, 4}, {4, 3}, {4, 3}, {3, 2}, {3, 2}, {3, 2}}},
  };
  for (const Case& c : cases) {
    for (int t = 0; t < 10; ++t) {
      Drawing d;
      Draw(*FindItem(kFirst + t), 530, 405, c.size, d);
      ASSERT_TRUE(d.grid);
      EXPECT_EQ(d.grid->columns, c.grid[t][0]) << kFirst + t << " at " << c.size;
      EXPECT_EQ(d.grid->rows, c.grid[t][1]) << kFirst + t << " at " << c.size;
      EXPECT_EQ(d.canvas.paths.size(), static_cast<std::size_t>(c.grid[t][0] * c.grid[t][1]));
      for (const Outline& path : d.canvas.paths) {
        EXPECT_EQ(path.size(), static_cast<std::size_t>(kSides[t] + 1));
      }
    }
  }
}

TEST(PolygonTemplates, FirstOutlines) {
  struct Case {
    int item;
    const char* size;
    Outline first;
  } cases[] = {
      {32, "標準", {{81, 14}, {23, 114}, {139, 114}, {81, 14}}},
      {33, "標準", {{23, 23}, {23, 139}, {139, 139}, {139, 23}, {23, 23}}},
      // ρ = 98.675
      {34, "標準", {{226, 108}, {158, 14}, {48, 50}, {48, 166}, {158, 202}, {226, 108}}},
      // ρ = 116
      {35, "標準", {{266, 127}, {208, 27}, {92, 27}, {34, 127}, {92, 228}, {208, 228}, {266, 127}}},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 530, 405, c.size, d);
    ASSERT_FALSE(d.canvas.paths.empty());
    EXPECT_EQ(d.canvas.paths.front(), c.first) << "item " << c.item;
  }
}

TEST(PolygonTemplates, DodecagonAtSize40) {
  Drawing d;
  Draw(*FindItem(41), 530, 405, "40", d);
  ASSERT_EQ(d.canvas.paths.size(), 1u);  // ρ = 154.548: one copy
  const Outline& dodecagon = d.canvas.paths.front();
  EXPECT_EQ(dodecagon.front(), (Point{340, 185}));
  EXPECT_NE(std::find(dodecagon.begin(), dodecagon.end(), Point{185, 30}), dodecagon.end());
  EXPECT_NE(std::find(dodecagon.begin(), dodecagon.end(), Point{30, 185}), dodecagon.end());
}

// Every copy is a closed regular polygon of edge 2·s, first vertex right of the centre.
TEST(PolygonTemplates, RegularPolygonsOfEdgeTwiceTheSize) {
  const int sizes[] = {15, 30, 57};
  for (int size : sizes) {
    for (int t = 0; t < 10; ++t) {
      Drawing d;
      Draw(*FindItem(kFirst + t), 1200, 900, std::to_string(size), d);
      ASSERT_FALSE(d.canvas.paths.empty()) << kFirst + t << " at " << size;
      for (const Outline& path : d.canvas.paths) {
        ASSERT_EQ(path.size(), static_cast<std::size_t>(kSides[t] + 1));
        EXPECT_NEAR(path.back().x, path.front().x, 1);
        EXPECT_NEAR(path.back().y, path.front().y, 1);
        for (std::size_t k = 1; k < path.size(); ++k) {
          const double edge = std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
          EXPECT_NEAR(edge, 2.0 * size, 1.5) << kFirst + t << " at " << size << " edge " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvesta::testing
