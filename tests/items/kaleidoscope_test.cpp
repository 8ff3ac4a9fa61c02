// Kaleidoscope parts: sizes, counts, the arcs' points and the fold lines of each column.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "items/menu.h"
#include "tests/net_geometry.h"

namespace korvesta::testing {
namespace {

constexpr int kPathsPerPart = 3;  // the outline with its flap, and two fold lines

TEST(KaleidoscopeParts, SizesAndCountsOnTheStartupImage) {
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
  // The start edge returns to the first point.
  EXPECT_EQ(outline[204], (Point{235, 123}));
}

struct Centre {
  double x, y;
};

// Angle of a point about the centre in degrees, counter-clockwise on the screen, in [-90, 270).
double AngleOf(Point p, Centre c) {
  double a = std::atan2(c.y - p.y, p.x - c.x) * 180 / std::numbers::pi;
  if (a < -90) a += 360;
  return a;
}

double RadiusOf(Point p, Centre c) { return std::hypot(p.x - c.x, p.y - c.y); }

// A part's centre, from its first point: the outer end of the start edge, s to the right of the
// centre. Truncation put that point up to a pixel below and left of the exact one.
Centre CentreOf(const Outline& outline, double s) {
  return {outline.at(0).x + 0.5 - s, outline.at(0).y + 0.5};
}

// The three sectors of a part are the sides of the triangle that the kaleidoscope's mirror
// planes cut from the sphere: the angles between the rotation axes at its corners, in degrees.
struct Sectors {
  double p, q, r;
  double total() const { return p + q + r; }
};

using Axis = std::array<double, 3>;

double Between(Axis a, Axis b) {
  const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const double norms = std::hypot(a[0], a[1], a[2]) * std::hypot(b[0], b[1], b[2]);
  return std::acos(dot / norms) * 180 / std::numbers::pi;
}

Sectors SectorsOf(int item) {
  constexpr double kPhi = std::numbers::phi;
  switch (item) {
    case 19: {
      // Tetrahedron (±1, ±1, ±1) with an even number of minus signs: a vertex's 3-fold axis, an
      // edge's 2-fold axis, and the 3-fold axis of a face on that edge.
      const Axis vertex{1, 1, 1}, edge{1, 0, 0}, face{1, 1, -1};
      return {Between(vertex, edge), Between(vertex, face), Between(face, edge)};
    }
    case 20: {
      // Cube (±1, ±1, ±1): a face's 4-fold axis, a vertex's 3-fold axis, an edge's 2-fold axis.
      const Axis face{0, 0, 1}, vertex{1, 1, 1}, edge{1, 0, 1};
      return {Between(face, vertex), Between(face, edge), Between(vertex, edge)};
    }
    default: {
      // Icosahedron (0, ±1, ±φ) and its cyclic turns: a vertex's 5-fold axis, the 3-fold axis of
      // a face on the edge to (0, −1, φ), and that edge's 2-fold axis.
      const Axis vertex{0, 1, kPhi}, face{kPhi, 0, 2 * kPhi + 1}, edge{0, 0, 1};
      return {Between(vertex, face), Between(vertex, edge), Between(face, edge)};
    }
  }
}

// Large parts so that truncation moves no angle by more than a fraction of the 1.8° step.
constexpr int kBigW = 4800, kBigH = 3600;
constexpr double kBig = 1000;
constexpr double kAngleTolerance = 0.3;
// Each point and the centre found from one are each within a pixel of the exact ones.
constexpr double kRadiusTolerance = 2.5;

TEST(KaleidoscopeParts, ArcPointsPerPart) {
  struct Case {
    int item;
    int outer;       // points on the outer arc, from 0° in steps of 1.8°
    double endEdge;  // the end edge reaches the inner circle here
    int inner;       // points on the inner arc, from the total angle down in steps of 1.8°
    int lines;       // per part, with the flap and the fold lines
  } cases[] = {
      {19, 101, 181.8, 101, 209},
      {20, 76, 136.8, 75, 158},
      {21, 50, 90, 50, 107},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), kBigW, kBigH, "1000", d);
    ASSERT_TRUE(d.grid);
    const int parts = d.grid->columns * d.grid->rows;
    ASSERT_EQ(d.canvas.paths.size(), static_cast<std::size_t>(kPathsPerPart * parts));
    std::size_t lines = 0;
    for (const Outline& path : d.canvas.paths) lines += path.size() - 1;
    EXPECT_EQ(lines, static_cast<std::size_t>(c.lines * parts)) << "item " << c.item;

    const Outline& outline = d.canvas.paths[0];
    const Centre centre = CentreOf(outline, kBig);
    const double total = SectorsOf(c.item).total();
    ASSERT_EQ(outline.size(), static_cast<std::size_t>(c.outer + 1 + c.inner + 5));
    // The move and the outer arc.
    EXPECT_NEAR(RadiusOf(outline[0], centre), kBig, kRadiusTolerance);
    for (int k = 0; k < c.outer; ++k) {
      const Point p = outline[1 + k];
      EXPECT_NEAR(RadiusOf(p, centre), kBig, kRadiusTolerance)
          << "item " << c.item << " outer " << k;
      EXPECT_NEAR(AngleOf(p, centre), 1.8 * k, kAngleTolerance)
          << "item " << c.item << " outer " << k;
    }
    // The end edge, then the inner arc back towards 0°.
    const Point end = outline[1 + c.outer];
    EXPECT_NEAR(RadiusOf(end, centre), 0.6 * kBig, kRadiusTolerance) << "item " << c.item;
    EXPECT_NEAR(AngleOf(end, centre), c.endEdge, kAngleTolerance) << "item " << c.item;
    for (int k = 0; k < c.inner; ++k) {
      const Point p = outline[2 + c.outer + k];
      EXPECT_NEAR(RadiusOf(p, centre), 0.6 * kBig, kRadiusTolerance)
          << "item " << c.item << " inner " << k;
      EXPECT_NEAR(AngleOf(p, centre), total - 1.8 * k, kAngleTolerance)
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

// Counted from the start edge the sectors are p, q, r in even columns and r, q, p in odd ones,
// where the part is mirrored.
TEST(KaleidoscopeParts, FoldLinesFollowTheColumn) {
  for (int item : {19, 20, 21}) {
    Drawing d;
    Draw(*FindItem(item), kBigW, kBigH, "1000", d);
    ASSERT_TRUE(d.grid);
    ASSERT_GE(d.grid->columns, 2);
    const Sectors sectors = SectorsOf(item);
    for (int i = 0; i < d.grid->columns; ++i) {
      const double first = i % 2 == 0 ? sectors.p : sectors.r;
      const double angles[] = {first, first + sectors.q};
      // The first part of column i.
      const std::size_t part = static_cast<std::size_t>(kPathsPerPart * d.grid->rows * i);
      const Centre centre = CentreOf(d.canvas.paths[part], kBig);
      for (int f = 0; f < 2; ++f) {
        const Outline& fold = d.canvas.paths[part + 1 + f];
        ASSERT_EQ(fold.size(), 2u);
        EXPECT_NEAR(RadiusOf(fold[0], centre), kBig, kRadiusTolerance);
        EXPECT_NEAR(RadiusOf(fold[1], centre), 0.6 * kBig, kRadiusTolerance);
        for (const Point& end : fold) {
          EXPECT_NEAR(AngleOf(end, centre), angles[f], kAngleTolerance)
              << "item " << item << " column " << i << " fold " << f;
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvesta::testing
