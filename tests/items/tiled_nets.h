// Test support for tiled nets: worked figures as rows, and the net check over sizes and targets.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "items/menu.h"
#include "tests/net_geometry.h"

namespace korvesta::testing {

// The status line's normalisation notes, and a net's whole status line.
inline constexpr const char* kValid = "規格化は有効です。";
inline constexpr const char* kFailed = "規格化に失敗しました。";

inline std::string Status(const std::string& label, const char* note, int size) {
  return label + note + "サイズは" + std::to_string(size) + "です";
}

// One worked figure: item, size text and check box on a target; the status line and the grid.
struct Figure {
  int item;
  const char* size;
  bool normalize;
  int width, height;
  std::string status;
  int columns, rows;
};

// Runs each figure; every tile draws `facesPerTile[item]` faces.
inline void ExpectFigures(std::span<const Figure> figures, const std::map<int, int>& facesPerTile) {
  for (const Figure& f : figures) {
    Drawing d;
    Draw(*FindItem(f.item), f.width, f.height, f.size, d, f.normalize);
    EXPECT_EQ(d.status, f.status) << "size " << f.size << " on " << f.width << "x" << f.height;
    ASSERT_TRUE(d.grid) << f.status;
    EXPECT_EQ(d.grid->columns, f.columns) << f.status;
    EXPECT_EQ(d.grid->rows, f.rows) << f.status;
    EXPECT_EQ(d.canvas.polygons.size(),
              static_cast<std::size_t>(facesPerTile.at(f.item) * f.columns * f.rows))
        << f.status;
  }
}

// A drawn face against the exact polygon (n sides, centre, start vertex, y down, v up): each point
// is its exact vertex truncated, so it lies within one pixel below it. `slack` allows for a centre
// known to a few decimals.
inline void ExpectFace(const Outline& face, int n, double x, double y, double u, double v,
                       double slack = 1e-6) {
  ASSERT_EQ(face.size(), static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) {
    const double theta = 2 * std::numbers::pi * k / n;
    const double ex = x + std::cos(theta) * u - std::sin(theta) * v;
    const double ey = y - (std::sin(theta) * u + std::cos(theta) * v);
    const Point p = face[static_cast<std::size_t>(k)];
    EXPECT_TRUE(p.x >= ex - 1 - slack && p.x <= ex + slack && p.y >= ey - 1 - slack &&
                p.y <= ey + slack)
        << "point " << k << " (" << p.x << ", " << p.y << ") for (" << ex << ", " << ey << ")";
  }
}

// A face of a net's table in units of s: its place in drawing order (from 1), sides, centre
// relative to the tile origin, start vertex.
struct UnitFace {
  int index;
  int n;
  double x, y, u, v;
};

// The first tile of a drawing at size s, with its origin at (ox, oy)·s, against table rows given
// to six decimals.
inline void ExpectFirstTile(const Drawing& d, double ox, double oy,
                            std::span<const UnitFace> rows) {
  const double s = d.size;
  for (const UnitFace& row : rows) {
    ASSERT_LE(static_cast<std::size_t>(row.index), d.canvas.polygons.size());
    SCOPED_TRACE("face " + std::to_string(row.index));
    ExpectFace(d.canvas.polygons[static_cast<std::size_t>(row.index - 1)], row.n, (ox + row.x) * s,
               (oy + row.y) * s, row.u * s, row.v * s, 1e-3);
  }
}

// Faces a tile leaves undrawn because its neighbours outline them, from the tile's column, row
// and the drawing's size.
using HiddenFaces = std::function<std::vector<Outline>(int column, int row, double s)>;

// Any size and target: every tile is the solid's net, one piece, no two faces overlapping.
inline void ExpectEveryTileIsTheNet(int item, const std::map<int, int>& solid,
                                    std::span<const char* const> sizes,
                                    std::span<const std::pair<int, int>> targets,
                                    const HiddenFaces& hidden = {}) {
  for (const auto& [w, h] : targets) {
    for (const char* size : sizes) {
      Drawing d;
      Draw(*FindItem(item), w, h, size, d);
      ASSERT_TRUE(d.grid);
      const int tiles = d.grid->columns * d.grid->rows;
      ASSERT_GE(tiles, 1) << "item " << item << " size " << size << " on " << w << "x" << h;
      const auto split = SplitTiles(d.canvas.polygons, tiles);
      ASSERT_EQ(split.size(), static_cast<std::size_t>(tiles));
      for (int t = 0; t < tiles; ++t) {
        std::vector<Outline> tile = split[static_cast<std::size_t>(t)];
        if (hidden) {
          // Tiles go column by column, top to bottom.
          for (Outline& face : hidden(t / d.grid->rows, t % d.grid->rows, d.size)) {
            tile.push_back(std::move(face));
          }
        }
        const std::string where = "item " + std::to_string(item) + " size " + size + " on " +
                                  std::to_string(w) + "x" + std::to_string(h) + " tile " +
                                  std::to_string(t);
        EXPECT_EQ(FaceCounts(tile), solid) << where;
        EXPECT_EQ(CheckNet(tile), "") << where;
      }
    }
  }
}

}  // namespace korvesta::testing
