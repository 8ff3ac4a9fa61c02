// Packing of the pieces' bounding boxes onto as few sheets as it manages: shelves, smaller boxes
// stacked in columns under the height of a shelf's tallest, or free rectangles where those take
// fewer sheets.
#include <algorithm>
#include <numeric>

#include "kit/layout.h"

namespace korvesta::kit::layout {
namespace {

constexpr double kSlack = 1e-7;

// A column of boxes stacked inside a shelf, so that small boxes fill the height a tall one left.
struct Column {
  double x = 0;
  double width = 0;
  double used = 0;  // height taken so far
};

struct Shelf {
  double y = 0;
  double height = 0;
  double used = 0;  // width taken so far
  std::vector<Column> columns;
};

struct Page {
  std::vector<Shelf> shelves;
  double used = 0;  // height taken by the shelves
};

// Shelf packing with every box lying flat (wider than tall, so that shelves stay low) or, with
// `standing`, every box standing up (so that more of them share a shelf).
std::vector<Placement> PackAs(std::span<const Mm> boxes, Area area, double gap, bool standing,
                              int* sheets) {
  auto fits = [&](Mm size) {
    return size.x <= area.width + kSlack && size.y <= area.height + kSlack;
  };
  std::vector<Mm> sizes;
  std::vector<bool> quarter;
  for (Mm box : boxes) {
    Mm turned{box.y, box.x};
    bool turn = fits(turned) && (!fits(box) || (standing ? box.x > box.y : box.y > box.x));
    sizes.push_back(turn ? turned : box);
    quarter.push_back(turn);
  }
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });

  std::vector<Page> pages;
  std::vector<Placement> placements(boxes.size());
  for (size_t i : order) {
    // On top of a column of the shelf, or in a new column at its end.
    auto onShelf = [&](Shelf& shelf, Mm size) -> Column* {
      for (Column& column : shelf.columns) {
        if (size.x <= column.width + kSlack &&
            column.used + gap + size.y <= shelf.height + kSlack) {
          return &column;
        }
      }
      double x = shelf.used > 0 ? shelf.used + gap : 0;
      if (x + size.x > area.width + kSlack || size.y > shelf.height + kSlack) return nullptr;
      shelf.columns.push_back({x, size.x, -gap});
      shelf.used = x + size.x;
      return &shelf.columns.back();
    };
    auto put = [&](int page, Shelf& shelf, Column& column, bool turn) {
      Mm size = turn == quarter[i] ? sizes[i] : Mm{sizes[i].y, sizes[i].x};
      placements[i] = {page, {column.x, shelf.y + column.used + gap}, turn};
      column.used += gap + size.y;
    };
    bool placed = false;
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      for (Shelf& shelf : pages[p].shelves) {
        for (bool turn : {static_cast<bool>(quarter[i]), !quarter[i]}) {
          Mm size = turn == quarter[i] ? sizes[i] : Mm{sizes[i].y, sizes[i].x};
          if (placed) continue;
          if (Column* column = onShelf(shelf, size)) {
            put(static_cast<int>(p), shelf, *column, turn);
            placed = true;
          }
        }
        if (placed) break;
      }
    }
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      double y = pages[p].used + gap;
      if (y + sizes[i].y <= area.height + kSlack) {
        pages[p].shelves.push_back({y, sizes[i].y, 0, {}});
        pages[p].used = y + sizes[i].y;
        Shelf& shelf = pages[p].shelves.back();
        put(static_cast<int>(p), shelf, *onShelf(shelf, sizes[i]), quarter[i]);
        placed = true;
      }
    }
    if (!placed) {
      pages.push_back({{{0, sizes[i].y, 0, {}}}, sizes[i].y});
      Shelf& shelf = pages.back().shelves.back();
      put(static_cast<int>(pages.size() - 1), shelf, *onShelf(shelf, sizes[i]), quarter[i]);
    }
  }
  *sheets = static_cast<int>(pages.size());
  return placements;
}

// A free rectangle of a page: where a box may still go.
struct Free {
  double x, y, width, height;
};

// Keeps only the parts of the free rectangles that the placed box (with its gap) leaves free, and
// of those only the ones no other contains.
void TakeFrom(std::vector<Free>& free, const Free& used) {
  std::vector<Free> left;
  for (const Free& f : free) {
    const bool apart = used.x >= f.x + f.width || used.x + used.width <= f.x ||
                       used.y >= f.y + f.height || used.y + used.height <= f.y;
    if (apart) {
      left.push_back(f);
      continue;
    }
    if (used.x > f.x) left.push_back({f.x, f.y, used.x - f.x, f.height});
    if (used.x + used.width < f.x + f.width) {
      left.push_back({used.x + used.width, f.y, f.x + f.width - used.x - used.width, f.height});
    }
    if (used.y > f.y) left.push_back({f.x, f.y, f.width, used.y - f.y});
    if (used.y + used.height < f.y + f.height) {
      left.push_back({f.x, used.y + used.height, f.width, f.y + f.height - used.y - used.height});
    }
  }
  auto inside = [](const Free& a, const Free& b) {
    return a.x >= b.x - kSlack && a.y >= b.y - kSlack && a.x + a.width <= b.x + b.width + kSlack &&
           a.y + a.height <= b.y + b.height + kSlack;
  };
  free.clear();
  for (size_t i = 0; i < left.size(); ++i) {
    bool contained = false;
    for (size_t j = 0; j < left.size() && !contained; ++j) {
      contained = j != i && inside(left[i], left[j]) && (!inside(left[j], left[i]) || j < i);
    }
    if (!contained) free.push_back(left[i]);
  }
}

// Free-rectangle packing: the largest boxes first, each into the free rectangle it fits best,
// turned if that fits better, so that small boxes fill the holes beside large ones that shelves
// leave empty. Best is the least room left on the shorter side of the rectangle, or with
// `longSide` on the longer (neither rule wins always). Each box takes its gap on its right and
// below; the area takes one more gap, which only the last box of a row or column uses.
std::vector<Placement> PackFree(std::span<const Mm> boxes, Area area, double gap, bool longSide,
                                int* sheets) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::max(boxes[a].x, boxes[a].y) > std::max(boxes[b].x, boxes[b].y);
  });
  const Free whole{0, 0, area.width + gap, area.height + gap};
  std::vector<std::vector<Free>> pages;
  std::vector<Placement> placements(boxes.size());
  for (size_t i : order) {
    struct Spot {
      int page = -1;
      Free at{};
      bool quarter = false;
      std::pair<double, double> waste;
    } best;
    auto consider = [&](int page) {
      for (const Free& f : pages[page]) {
        for (bool quarter : {false, true}) {
          const double w = (quarter ? boxes[i].y : boxes[i].x) + gap;
          const double h = (quarter ? boxes[i].x : boxes[i].y) + gap;
          if (w > f.width + kSlack || h > f.height + kSlack) continue;
          const double shorter = std::min(f.width - w, f.height - h);
          const double longer = std::max(f.width - w, f.height - h);
          const std::pair<double, double> waste =
              longSide ? std::pair{longer, shorter} : std::pair{shorter, longer};
          if (best.page < 0 || waste < best.waste) best = {page, {f.x, f.y, w, h}, quarter, waste};
        }
      }
    };
    for (int p = 0; p < static_cast<int>(pages.size()) && best.page < 0; ++p) consider(p);
    if (best.page < 0) {
      pages.push_back({whole});
      consider(static_cast<int>(pages.size()) - 1);
    }
    if (best.page < 0) {  // fits no page either way: on a page of its own, as the shelves put it
      placements[i] = {static_cast<int>(pages.size()) - 1, {0, 0}, false};
      continue;
    }
    placements[i] = {best.page, {best.at.x, best.at.y}, best.quarter};
    TakeFrom(pages[best.page], best.at);
  }
  *sheets = static_cast<int>(pages.size());
  return placements;
}

}  // namespace

std::vector<Placement> Pack(std::span<const Mm> boxes, Area area, double gap, int* sheets) {
  int flatSheets = 0;
  int standingSheets = 0;
  int freeSheets = 0;
  std::vector<Placement> flat = PackAs(boxes, area, gap, false, &flatSheets);
  std::vector<Placement> standing = PackAs(boxes, area, gap, true, &standingSheets);
  *sheets = standingSheets < flatSheets ? standingSheets : flatSheets;
  std::vector<Placement> best = standingSheets < flatSheets ? standing : flat;
  // The shelves, unless free rectangles save a sheet.
  for (bool longSide : {false, true}) {
    std::vector<Placement> free = PackFree(boxes, area, gap, longSide, &freeSheets);
    if (freeSheets < *sheets) {
      *sheets = freeSheets;
      best = std::move(free);
    }
  }
  return best;
}

}  // namespace korvesta::kit::layout
