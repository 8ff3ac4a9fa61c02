// Packing pieces by their shapes rather than their boxes: a long curved piece leaves room in its
// curve that a box packing throws away, and a mesh's pieces are nearly all like that.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometry/polygon.h"
#include "kit/layout.h"

namespace korvesta::kit::layout {
namespace {

// The raster's cell in millimetres: fine enough that pieces nest, coarse enough that trying every
// place on a sheet stays quick.
constexpr double kCellMm = 1;

// A run of cells in a row, from and to, both included.
struct Run {
  int from = 0;
  int to = 0;
};

// A piece turned one way: per row of cells, the runs of cells it touches, its box's top left
// corner at the first cell's corner.
struct Shape {
  int width = 0;  // in cells
  int height = 0;
  std::vector<std::vector<Run>> rows;
  std::vector<int> longest;  // per row, its longest run's length
  int cells = 0;
};

// Every cell the polygon touches. A point of the polygon in a row of cells either lies on an
// edge's part in that row or sees the polygon all the way up and down the row, and so lies inside
// it on the row's middle line.
Shape ShapeOf(const TurnedShape& turned) {
  Shape shape;
  shape.width = static_cast<int>(std::floor(turned.size.x / kCellMm)) + 1;
  shape.height = static_cast<int>(std::floor(turned.size.y / kCellMm)) + 1;
  const std::vector<Mm>& polygon = turned.outline;
  const size_t n = polygon.size();
  auto cell = [&](double x) {
    return std::clamp(static_cast<int>(std::floor(x / kCellMm)), 0, shape.width - 1);
  };
  for (int row = 0; row < shape.height; ++row) {
    const double top = row * kCellMm, bottom = top + kCellMm, middle = top + kCellMm / 2;
    std::vector<Run> covered;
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
        return a.x + (std::clamp(y, a.y, b.y) - a.y) / (b.y - a.y) * (b.x - a.x);
      };
      const double x0 = a.y == b.y ? a.x : xAt(top), x1 = a.y == b.y ? b.x : xAt(bottom);
      covered.push_back({cell(std::min(x0, x1)), cell(std::max(x0, x1))});
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      covered.push_back({cell(crossings[k]), cell(crossings[k + 1])});
    }
    // Merged into runs that neither overlap nor touch.
    std::sort(covered.begin(), covered.end(),
              [](const Run& a, const Run& b) { return a.from < b.from; });
    std::vector<Run> runs;
    for (const Run& run : covered) {
      if (!runs.empty() && run.from <= runs.back().to + 1) {
        runs.back().to = std::max(runs.back().to, run.to);
      } else {
        runs.push_back(run);
      }
    }
    shape.longest.push_back(0);
    for (const Run& run : runs) {
      shape.cells += run.to - run.from + 1;
      shape.longest.back() = std::max(shape.longest.back(), run.to - run.from + 1);
    }
    shape.rows.push_back(std::move(runs));
  }
  return shape;
}

// A sheet's cells, each as the number of free cells from it to the right (0: taken), and what
// its pieces cover.
class Sheet {
 public:
  // `shapes`: how many shapes the pieces come in.
  Sheet(int width, int height, size_t shapes)
      : width_(width),
        height_(height),
        free_(static_cast<size_t>(width) * height),
        longest_(height, width),
        failedAt_(shapes, -1) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) At(x, y) = width - x;
    }
    freeCells_ = width * height;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int FreeCells() const { return freeCells_; }
  // The share of its cells the pieces on it cover.
  double Used() const { return static_cast<double>(covered_) / (width_ * height_); }

  // Whether shape `kind` is known to find no place here: it found none when the sheet held what
  // it holds now, and a sheet never gains room. Copies of a piece need not look again.
  bool KnownFull(int kind) const { return failedAt_[kind] == pieces_; }
  void FoundNoPlace(int kind) { failedAt_[kind] = pieces_; }

  // Whether each row of the shape at row y has a free run as long as its own longest: what a
  // place in row y needs at the least, and quick to tell.
  bool RowsRoomy(const Shape& shape, int y) const {
    for (int r = 0; r < shape.height; ++r) {
      if (longest_[y + r] < shape.longest[r]) return false;
    }
    return true;
  }

  // Whether the shape fits at (x, y); where not, `*next` is the least x further along the row
  // worth trying.
  bool Fits(const Shape& shape, int x, int y, int* next) const {
    for (int r = 0; r < shape.height; ++r) {
      for (const Run& run : shape.rows[r]) {
        const int room = At(x + run.from, y + r);
        if (room >= run.to - run.from + 1) continue;
        // The taken cell at x + run.from + room blocks the run until the run starts past it.
        *next = x + room + 1;
        return false;
      }
    }
    return true;
  }

  // Takes the shape's cells at (x, y) and `margin` cells round them, so that the next shape keeps
  // the gap.
  void Take(const Shape& shape, int x, int y, int margin) {
    ++pieces_;
    covered_ += shape.cells;
    std::vector<char> touched(height_, 0);
    for (int r = 0; r < shape.height; ++r) {
      for (const Run& run : shape.rows[r]) {
        const int from = std::max(x + run.from - margin, 0);
        const int to = std::min(x + run.to + margin, width_ - 1);
        for (int row = std::max(y + r - margin, 0); row <= std::min(y + r + margin, height_ - 1);
             ++row) {
          for (int c = from; c <= to; ++c) {
            if (At(c, row) > 0) --freeCells_;
            At(c, row) = 0;
          }
          touched[row] = 1;
        }
      }
    }
    for (int row = 0; row < height_; ++row) {
      if (!touched[row]) continue;
      longest_[row] = 0;
      for (int c = width_ - 1; c >= 0; --c) {
        if (At(c, row) > 0) At(c, row) = c + 1 < width_ ? At(c + 1, row) + 1 : 1;
        longest_[row] = std::max(longest_[row], At(c, row));
      }
    }
  }

 private:
  int& At(int x, int y) { return free_[static_cast<size_t>(y) * width_ + x]; }
  int At(int x, int y) const { return free_[static_cast<size_t>(y) * width_ + x]; }

  int width_;
  int height_;
  std::vector<int> free_;
  std::vector<int> longest_;  // per row, its longest free run
  int freeCells_ = 0;
  int pieces_ = 0;
  int covered_ = 0;            // cells the pieces cover, without the gap round them
  std::vector<int> failedAt_;  // per shape, the pieces held when it last found no place
};

// Where a piece goes on a sheet.
struct Spot {
  int x = 0;
  int y = 0;
  int quarters = -1;  // -1: nowhere
  int bottom = 0;     // its lowest row of cells, one past
};

// The place for the piece on the sheet: for each turn the first free place, top to bottom and
// left to right; of those, the one that reaches least far down.
Spot PlaceOn(const Sheet& sheet, const std::array<Shape, 4>& turns) {
  const int width = sheet.Width(), height = sheet.Height();
  Spot best;
  if (sheet.FreeCells() < turns[0].cells) return best;
  for (int q = 0; q < 4; ++q) {
    const Shape& shape = turns[q];
    if (shape.width > width || shape.height > height) continue;
    for (int y = 0; y + shape.height <= height; ++y) {
      if (best.quarters >= 0 && y + shape.height > best.bottom) break;
      if (!sheet.RowsRoomy(shape, y)) continue;
      int x = 0;
      int next = 0;
      while (x + shape.width <= width && !sheet.Fits(shape, x, y, &next)) x = next;
      if (x + shape.width > width) continue;
      if (best.quarters < 0 || y + shape.height < best.bottom || x < best.x) {
        best = {x, y, q, y + shape.height};
      }
      break;
    }
  }
  return best;
}

// The pieces in `order`, each placed as Nest says; none when one fits no sheet. `*lastUsed` is
// the share of the last sheet's cells its pieces cover.
std::optional<std::vector<Placement>> NestInOrder(std::span<const std::array<Shape, 4>> shapes,
                                                  std::span<const int> shapeOf,
                                                  std::span<const size_t> order, int width,
                                                  int height, int margin, int* sheets,
                                                  double* lastUsed) {
  std::vector<Sheet> taken;
  std::vector<Placement> placements(shapeOf.size());
  for (size_t i : order) {
    const int kind = shapeOf[i];
    const std::array<Shape, 4>& turns = shapes[kind];
    Spot spot;
    size_t s = 0;
    for (; s < taken.size(); ++s) {
      if (taken[s].KnownFull(kind)) continue;
      spot = PlaceOn(taken[s], turns);
      if (spot.quarters >= 0) break;
      taken[s].FoundNoPlace(kind);
    }
    if (spot.quarters < 0) {
      taken.emplace_back(width, height, shapes.size());
      spot = PlaceOn(taken.back(), turns);
      if (spot.quarters < 0) return std::nullopt;  // too large for the raster's whole cells
      s = taken.size() - 1;
    }
    taken[s].Take(turns[spot.quarters], spot.x, spot.y, margin);
    placements[i] = {static_cast<int>(s),
                     {spot.x * kCellMm, spot.y * kCellMm},
                     (spot.quarters & 1) != 0,
                     (spot.quarters & 2) != 0};
  }
  *sheets = static_cast<int>(taken.size());
  *lastUsed = taken.empty() ? 1 : taken.back().Used();
  return placements;
}

}  // namespace

std::optional<std::vector<Placement>> Nest(std::span<const TurnedShapes> shapes,
                                           std::span<const int> shapeOf, Area area, double gap,
                                           int* sheets) {
  const int width = static_cast<int>(std::floor(area.width / kCellMm + 1e-9));
  const int height = static_cast<int>(std::floor(area.height / kCellMm + 1e-9));
  const int margin = static_cast<int>(std::ceil(gap / kCellMm - 1e-9));
  std::vector<std::array<Shape, 4>> cells(shapes.size());
  // What the orders tried go by: the outline's area, the box's, the box's longer side.
  std::vector<std::array<double, 3>> sizes(shapes.size());
  for (size_t k = 0; k < shapes.size(); ++k) {
    for (int q = 0; q < 4; ++q) cells[k][q] = ShapeOf(shapes[k][q]);
    const Mm box = shapes[k][0].size;
    sizes[k] = {std::abs(SignedArea(shapes[k][0].outline)), box.x * box.y, std::max(box.x, box.y)};
  }
  // Largest first by the outline's area. Where that leaves a last sheet less than a quarter used,
  // the other measures may save it; the order that takes fewest sheets wins.
  std::optional<std::vector<Placement>> best;
  constexpr double kFullEnough = 0.25;
  double lastUsed = 0;
  for (int measure = 0; measure < 3 && (!best || lastUsed < kFullEnough); ++measure) {
    std::vector<size_t> order(shapeOf.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return sizes[shapeOf[a]][measure] > sizes[shapeOf[b]][measure];
    });
    int count = 0;
    double used = 0;
    auto placed = NestInOrder(cells, shapeOf, order, width, height, margin, &count, &used);
    if (!placed) return std::nullopt;
    if (!best || count < *sheets) {
      best = std::move(placed);
      *sheets = count;
      lastUsed = used;
    }
  }
  return best;
}

}  // namespace korvesta::kit::layout
