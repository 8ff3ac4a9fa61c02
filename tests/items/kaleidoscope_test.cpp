// Kaleidoscope parts: sizes, counts, the arcs' points and the fold lines of each column.
#include <gtest/gtest.h>

#include <cmath>

#include "items/catalog.h"
#include "tests/net_geometry.h"

namespace korvesta::testing {
namespace {

constexpr int kPathsPerPart = 3;  // the outline with its flap, and two fold lines

TEST(KaleidoscopeParts, SizesAndCountsOnTheDesignImage) {
  struct Case {
    int item;
    const char* size;
    const char* status;
    int columns, rows;
  } cases[] = {
      {19, "標準", "４面角万華鏡のパーツです。２４個必要です。サイズは112です", 2, 3},
      {20, "標準", "８面角万華鏡のパーツです。４８個必要です。サイズは112です", 2, 3},
      {21, "標準", "２０面角万華鏡のパーツです。１２０個必要です。サイズは112です", 4, 3},
      {19, "223", "４面角万華鏡のパーツです。２４個必要です。サイズは223です", 1, 1},
      {20, "223", "８面角万華鏡のパーツです。４８個必要です。サイズは223です", 1, 1},
      {21, "223", "２０面角万華鏡のパーツです。１２０個必要です。サイズは223です", 2, 1},
      {19, "224", "４面角万華鏡のパーツです。２４個必要です。サイズは112です", 2, 3},
      {20, "0.5", "８面角万華鏡のパーツです。４８個必要です。サイズは112です", 2, 3},
      {21, "-5", "２０面角万華鏡のパーツです。１２０個必要です。サイズは112です", 4, 3},
      {19, "60", "４面角万華鏡のパーツです。２４個必要です。サイズは60です", 4, 6},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 530, 405, c.size, d);
    EXPECT_EQ(d.status, c.status);
    ASSERT_TRUE(d.grid);
    EXPECT_EQ(d.grid->columns, c.columns) << c.item << " at " << c.size;
    EXPECT_EQ(d.grid->rows, c.rows) << c.item << " at " << c.size;
    EXPECT_EQ(d.canvas.paths.size(), static_cast<std::size_t>(kPathsPerPart * c.columns * c.rows));
  }
}

TEST(KaleidoscopeParts, CheckBoxIsNotRead) {
  Drawing plain, checked;
  Draw(*FindItem(19), 530, 405, "100", plain);
  Draw(*FindItem(19), 530, 405, "100", checked, true);
  EXPECT_EQ(checked.status, plain.status);
  EXPECT_EQ(checked.canvas.paths, plain.canvas.paths);
}

// A truncated coordinate: the exact value's whole part, or one below when the exact value is whole.
bool Lands(int got, double exact) { return got >= exact - 1 - 1e-9 && got <= exact + 1e-9; }

// At size 60 the centres lie at x = 66 + 126·i and y = 66 + 58.8·j; each part starts on the outer
// circle to the right of its centre.
TEST(KaleidoscopeParts, PartsGoColumnByColumn) {
  Drawing d;
  Draw(*FindItem(19), 530, 405, "60", d);
  ASSERT_EQ(d.canvas.paths.size(), 3u * 4 * 6);
  std::size_t part = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 6; ++j) {
      const Point start = d.canvas.paths[kPathsPerPart * part].front();
      EXPECT_PRED2(Lands, start.x, 66 + 126 * i + 60) << "part " << part;
      EXPECT_PRED2(Lands, start.y, 66 + 58.8 * j) << "part " << part;
      ++part;
    }
  }
}

TEST(KaleidoscopeParts, FirstTetrahedralPartAtTheStandardSize) {
  Drawing d;
  Draw(*FindItem(19), 530, 405, "標準", d);
  ASSERT_GE(d.canvas.paths.size(), 3u);
  const Outline& outline = d.canvas.paths[0];
  ASSERT_EQ(outline.size(), 208u);
  // Centre (123.2, 123.2), radii 112 and 67.2.
  EXPECT_EQ(outline[0], (Point{235, 123}));
  EXPECT_EQ(outline[1], (Point{235, 123}));
  EXPECT_EQ(outline[2], (Point{235, 119}));
  // The inner arc ends at 1.8° and 0°, then the start edge returns to the outer circle.
  EXPECT_EQ(outline[202], (Point{190, 121}));
  EXPECT_EQ(outline[203], (Point{190, 123}));
  EXPECT_EQ(outline[204], (Point{235, 123}));
  // Fold lines at 54.7333° and 125.2667°; the first one's inner end lies on x = 162.0001, so only
  // its outer end is pinned.
  EXPECT_EQ(d.canvas.paths[1].front(), (Point{187, 31}));
  EXPECT_EQ(d.canvas.paths[2], (Outline{{58, 31}, {84, 68}}));
}

struct Centre {
  double x, y;
};

// Angle of a point about the centre in degrees, counter-clockwise on the screen, in [-90, 270).
double AngleOf(Point p, Centre c) {
  double a = std::atan2(c.y - p.y, p.x - c.x) * 180 / std::acos(-1.0);
  if (a < -90) a += 360;
  return a;
}

double RadiusOf(Point p, Centre c) { return std::hypot(p.x - c.x, p.y - c.y); }

// Centre of the part in column i, row 0, at size s (the item's layout).
Centre PartCentre(int item, int i, double s) {
  const double x = item == 19 ? 1.1 + 2.1 * i : item == 20 ? 0.9 + 1.89 * i : 0.1 + 1.05 * i;
  return {x * s, 1.1 * s};
}

// Large parts so that truncation moves no angle by more than a fraction of the 1.8° step.
constexpr int kBigW = 2400, kBigH = 1800;
constexpr double kBig = 500;
constexpr double kAngleTolerance = 0.3;

TEST(KaleidoscopeParts, ArcPointsPerPart) {
  struct Case {
    int item;
    int outer;          // points on the outer arc, from 0° in steps of 1.8°
    double endEdge;     // the end edge reaches the inner circle here
    int inner;          // points on the inner arc, from the total angle down in steps of 1.8°
    double innerFirst;  // the total angle of the three sectors
    int lines;          // per part, with the flap and the fold lines
  } cases[] = {
      {19, 101, 181.8, 101, 180, 209},
      {20, 76, 136.8, 75, 135, 158},
      {21, 50, 90, 50, 90, 107},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), kBigW, kBigH, "500", d);
    ASSERT_TRUE(d.grid);
    const int parts = d.grid->columns * d.grid->rows;
    ASSERT_EQ(d.canvas.paths.size(), static_cast<std::size_t>(kPathsPerPart * parts));
    std::size_t lines = 0;
    for (const Outline& path : d.canvas.paths) lines += path.size() - 1;
    EXPECT_EQ(lines, static_cast<std::size_t>(c.lines * parts)) << "item " << c.item;

    const Centre centre = PartCentre(c.item, 0, kBig);
    const Outline& outline = d.canvas.paths[0];
    ASSERT_EQ(outline.size(), static_cast<std::size_t>(c.outer + 1 + c.inner + 5));
    // The move and the outer arc.
    EXPECT_NEAR(RadiusOf(outline[0], centre), kBig, 1.5);
    for (int k = 0; k < c.outer; ++k) {
      const Point p = outline[1 + k];
      EXPECT_NEAR(RadiusOf(p, centre), kBig, 1.5) << "item " << c.item << " outer " << k;
      EXPECT_NEAR(AngleOf(p, centre), 1.8 * k, kAngleTolerance)
          << "item " << c.item << " outer " << k;
    }
    // The end edge, then the inner arc back towards 0°.
    const Point end = outline[1 + c.outer];
    EXPECT_NEAR(RadiusOf(end, centre), 0.6 * kBig, 1.5) << "item " << c.item;
    EXPECT_NEAR(AngleOf(end, centre), c.endEdge, kAngleTolerance) << "item " << c.item;
    for (int k = 0; k < c.inner; ++k) {
      const Point p = outline[2 + c.outer + k];
      EXPECT_NEAR(RadiusOf(p, centre), 0.6 * kBig, 1.5) << "item " << c.item << " inner " << k;
      EXPECT_NEAR(AngleOf(p, centre), c.innerFirst - 1.8 * k, kAngleTolerance)
          << "item " << c.item << " inner " << k;
    }
    // The start edge closes on the first point; the flap hangs below it: (0.95, 0.15),
    // (0.65, 0.15), (0.6, 0) in units of s.
    const std::size_t edge = 2 + c.outer + c.inner;
    EXPECT_EQ(outline[edge], outline[0]);
    const double flap[][2] = {{0.95, 0.15}, {0.65, 0.15}, {0.6, 0}};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(outline[edge + 1 + k].x, centre.x + flap[k][0] * kBig, 1);
      EXPECT_NEAR(outline[edge + 1 + k].y, centre.y + flap[k][1] * kBig, 1);
    }
  }
}

TEST(KaleidoscopeParts, FoldLinesFollowTheColumn) {
  struct Case {
    int item;
    double even[2];  // fold angles in even columns
    double odd[2];   // and in odd ones, where the part is mirrored
  } cases[] = {
      {19, {54.7333, 125.2667}, {54.7333, 125.2667}},
      {20, {54.7333, 99.7333}, {35.2667, 80.2667}},
      {21, {37.3833, 69.1}, {20.9, 52.6167}},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), kBigW, kBigH, "500", d);
    ASSERT_TRUE(d.grid);
    ASSERT_GE(d.grid->columns, 2);
    for (int i = 0; i < d.grid->columns; ++i) {
      const Centre centre = PartCentre(c.item, i, kBig);
      const double* angles = i % 2 == 0 ? c.even : c.odd;
      // The first part of column i.
      const std::size_t first = static_cast<std::size_t>(kPathsPerPart * d.grid->rows * i);
      for (int f = 0; f < 2; ++f) {
        const Outline& fold = d.canvas.paths[first + 1 + f];
        ASSERT_EQ(fold.size(), 2u);
        EXPECT_NEAR(RadiusOf(fold[0], centre), kBig, 1.5);
        EXPECT_NEAR(RadiusOf(fold[1], centre), 0.6 * kBig, 1.5);
        EXPECT_NEAR(AngleOf(fold[0], centre), angles[f], kAngleTolerance)
            << "item " << c.item << " column " << i << " fold " << f;
        EXPECT_NEAR(AngleOf(fold[1], centre), angles[f], kAngleTolerance)
            << "item " << c.item << " column " << i << " fold " << f;
      }
    }
  }
}

}  // namespace
}  // namespace korvesta::testing
