// Packing pieces by their shapes rather than their boxes: a long curved piece leaves room in its
// curve that a box packing throws away, and a mesh's pieces are nearly all like that.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "geometry/polygon.h"
#include "kit/layout.h"

namespace korvesta::kit::layout {
namespace {

// The raster's cell in millimetres: fine enough that pieces nest, coarse enough that trying every
// place on a sheet stays quick.
constexpr double kCellMm = 1;
constexpr int kWordBits = 64;

// Cells as rows of bits, bit x of a row the cell from x to x + 1.
struct Raster {
  int width = 0;  // in cells
  int height = 0;
  int words = 0;  // per row
  std::vector<std::uint64_t> bits;

  Raster(int w, int h) : width(w), height(h), words((w + kWordBits - 1) / kWordBits) {
    bits.assign(static_cast<size_t>(words) * static_cast<size_t>(std::max(h, 0)), 0);
  }
  std::uint64_t* Row(int y) { return bits.data() + static_cast<size_t>(y) * words; }
  const std::uint64_t* Row(int y) const { return bits.data() + static_cast<size_t>(y) * words; }
  bool At(int x, int y) const { return (Row(y)[x / kWordBits] >> (x % kWordBits)) & 1; }
  void Set(int y, int from, int to) {  // cells from..to, both included
    for (int x = std::max(from, 0); x <= std::min(to, width - 1); ++x) {
      Row(y)[x / kWordBits] |= std::uint64_t{1} << (x % kWordBits);
    }
  }
};

// Every cell the polygon touches, its box's top left corner at the raster's origin. A point of
// the polygon in a row of cells either lies on an edge's part in that row or sees the polygon
// all the way up and down the row, and so lies inside it on the row's middle line.
void Fill(Raster& raster, const std::vector<Mm>& polygon) {
  const size_t n = polygon.size();
  for (int row = 0; row < raster.height; ++row) {
    const double top = row * kCellMm, bottom = top + kCellMm, middle = top + kCellMm / 2;
    std::vector<double> crossings;
    for (size_t k = 0; k < n; ++k) {
      Mm a = polygon[k], b = polygon[(k + 1) % n];
      if ((a.y <= middle) != (b.y <= middle)) {
        crossings.push_back(a.x + (middle - a.y) / (b.y - a.y) * (b.x - a.x));
      }
      if (a.y > b.y) std::swap(a, b);
      if (b.y < top || a.y > bottom) continue;
      // The edge's part within the row.
      auto xAt = [&](double y) {
        return b.y == a.y ? a.x : a.x + (std::clamp(y, a.y, b.y) - a.y) / (b.y - a.y) * (b.x - a.x);
      };
      const double x0 = xAt(top), x1 = xAt(bottom);
      raster.Set(row, static_cast<int>(std::floor(std::min(x0, x1) / kCellMm)),
                 static_cast<int>(std::floor(std::max(x0, x1) / kCellMm)));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      raster.Set(row, static_cast<int>(std::floor(crossings[k] / kCellMm)),
                 static_cast<int>(std::floor(crossings[k + 1] / kCellMm)));
    }
  }
}

// A piece turned one way: the cells it covers, as bits and as runs per row.
struct Shape {
  Raster cells{0, 0};
  std::vector<int> first;                               // per row, its first cell (width: none)
  std::vector<std::vector<std::pair<int, int>>> runs;  // per row, from and to, both included
};

Shape ShapeOf(const TurnedShape& turned) {
  Shape shape;
  const int w = static_cast<int>(std::floor(turned.size.x / kCellMm)) + 1;
  const int h = static_cast<int>(std::floor(turned.size.y / kCellMm)) + 1;
  shape.cells = Raster(w, h);
  Fill(shape.cells, turned.outline);
  shape.runs.resize(h);
  for (int y = 0; y < h; ++y) {
    shape.first.push_back(w);
    for (int x = 0; x < w; ++x) {
      if (!shape.cells.At(x, y)) continue;
      shape.first.back() = std::min(shape.first.back(), x);
      int to = x;
      while (to + 1 < w && shape.cells.At(to + 1, y)) ++to;
      shape.runs[y].push_back({x, to});
      x = to;
    }
  }
  return shape;
}

// The bits of `row` (of `words` words) shifted `by` cells to the right, word `k` of the result.
std::uint64_t Shifted(const std::uint64_t* row, int words, int by, int k) {
  const int whole = by / kWordBits, part = by % kWordBits;
  const int source = k - whole;
  std::uint64_t value = 0;
  if (source >= 0 && source < words) value = row[source] << part;
  if (part != 0 && source - 1 >= 0 && source - 1 < words) {
    value |= row[source - 1] >> (kWordBits - part);
  }
  return value;
}

// Whether the shape's cells at (x, y) meet nothing the sheet has taken.
bool Free(const Raster& sheet, const Shape& shape, int x, int y) {
  const Raster& cells = shape.cells;
  for (int r = 0; r < cells.height; ++r) {
    if (shape.first[r] < cells.width && sheet.At(x + shape.first[r], y + r)) return false;
  }
  const int from = x / kWordBits, to = (x + cells.width - 1) / kWordBits;
  for (int r = 0; r < cells.height; ++r) {
    const std::uint64_t* page = sheet.Row(y + r);
    for (int k = from; k <= to; ++k) {
      if (page[k] & Shifted(cells.Row(r), cells.words, x, k)) return false;
    }
  }
  return true;
}

// Marks what the shape at (x, y) takes from the sheet: its cells and `margin` cells round them,
// so that the next shape keeps the gap.
void Take(Raster& sheet, const Shape& shape, int x, int y, int margin) {
  for (int r = 0; r < shape.cells.height; ++r) {
    for (auto [from, to] : shape.runs[r]) {
      for (int row = std::max(y + r - margin, 0); row <= std::min(y + r + margin, sheet.height - 1);
           ++row) {
        sheet.Set(row, x + from - margin, x + to + margin);
      }
    }
  }
}

}  // namespace

namespace {

// The pieces in `order`, each placed as Nest says; none when one fits no sheet.
std::optional<std::vector<Placement>> NestInOrder(std::span<const std::array<Shape, 4>> shapes,
                                                  std::span<const size_t> order, int width,
                                                  int height, int margin, int* sheets) {
  std::vector<Raster> taken;
  std::vector<Placement> placements(shapes.size());
  for (size_t i : order) {
    struct Spot {
      int x = 0, y = 0, quarters = -1;
      int bottom = 0;
    };
    auto findOn = [&](const Raster& sheet) {
      Spot best;
      for (int q = 0; q < 4; ++q) {
        const Shape& shape = shapes[i][q];
        const int w = shape.cells.width, h = shape.cells.height;
        if (w > width || h > height) continue;
        // The first free place top to bottom, left to right; a place reaching lower than the
        // best turn's ends the search for this turn.
        for (int y = 0; y + h <= height; ++y) {
          if (best.quarters >= 0 && y + h > best.bottom) break;
          int x = 0;
          while (x + w <= width && !Free(sheet, shape, x, y)) ++x;
          if (x + w > width) continue;
          if (best.quarters < 0 || y + h < best.bottom || x < best.x) best = {x, y, q, y + h};
          break;
        }
      }
      return best;
    };
    Spot spot;
    size_t s = 0;
    for (; s < taken.size(); ++s) {
      spot = findOn(taken[s]);
      if (spot.quarters >= 0) break;
    }
    if (spot.quarters < 0) {
      taken.emplace_back(width, height);
      spot = findOn(taken.back());
      if (spot.quarters < 0) return std::nullopt;  // too large for the raster's whole cells
      s = taken.size() - 1;
    }
    Take(taken[s], shapes[i][spot.quarters], spot.x, spot.y, margin);
    placements[i] = {static_cast<int>(s), {spot.x * kCellMm, spot.y * kCellMm},
                     (spot.quarters & 1) != 0, (spot.quarters & 2) != 0};
  }
  *sheets = static_cast<int>(taken.size());
  return placements;
}

}  // namespace

std::optional<std::vector<Placement>> Nest(std::span<const TurnedShapes> pieces, Area area,
                                           double gap, int* sheets) {
  const int width = static_cast<int>(std::floor(area.width / kCellMm + 1e-9));
  const int height = static_cast<int>(std::floor(area.height / kCellMm + 1e-9));
  const int margin = static_cast<int>(std::ceil(gap / kCellMm - 1e-9));
  std::vector<std::array<Shape, 4>> shapes(pieces.size());
  // What the orders tried go by: the outline's area, the box's, the box's longer side.
  std::vector<std::array<double, 3>> sizes(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (int q = 0; q < 4; ++q) shapes[i][q] = ShapeOf(pieces[i][q]);
    const Mm box = pieces[i][0].size;
    sizes[i] = {std::abs(SignedArea(pieces[i][0].outline)), box.x * box.y, std::max(box.x, box.y)};
  }
  // Largest first, by each measure in turn; the order that takes fewest sheets wins.
  std::optional<std::vector<Placement>> best;
  for (int measure = 0; measure < 3; ++measure) {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return sizes[a][measure] > sizes[b][measure];
    });
    int count = 0;
    auto placed = NestInOrder(shapes, order, width, height, margin, &count);
    if (!placed) return std::nullopt;
    if (!best || count < *sheets) {
      best = std::move(placed);
      *sheets = count;
    }
  }
  return best;
}

}  // namespace korvesta::kit::layout
