// Shelf packing of the pieces' bounding boxes onto as few sheets as it manages, smaller boxes
// stacked in columns under the height of a shelf's tallest.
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

}  // namespace

std::vector<Placement> Pack(std::span<const Mm> boxes, Area area, double gap, int* sheets) {
  int flatSheets = 0;
  int standingSheets = 0;
  std::vector<Placement> flat = PackAs(boxes, area, gap, false, &flatSheets);
  std::vector<Placement> standing = PackAs(boxes, area, gap, true, &standingSheets);
  *sheets = standingSheets < flatSheets ? standingSheets : flatSheets;
  return standingSheets < flatSheets ? standing : flat;
}

}  // namespace korvesta::kit::layout
