// The 42 drawing items: code, menu placement, handler name, caption, and the item itself.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "drawing/job.h"
#include "items/menu_rows.h"

namespace korvesta {

inline constexpr int kItemCount = 42;

// What an item draws: a net of a convex solid (by the solid's kind), the part of a model made of
// many copies, or a template of one regular polygon.
enum class ItemFamily {
  kRegularNet,
  kArchimedeanNet,
  kDeltahedronNet,
  kKaleidoscopePart,
  kStarPart,
  kPolygonTemplate,
};

// One row of KORVESTA_MENU.
struct MenuEntry {
  NetType type;
  std::string_view group;    // menu group component, e.g. "N3"
  std::string_view name;     // menu item component, e.g. "tetra"
  std::string_view handler;  // the main window's member function, e.g. "tetraClick"
  std::string_view caption;  // e.g. "正四面体"
  bool separatorBefore;      // a separator line precedes it in its group
  ItemFamily family;
  std::string_view solid;  // a net's solid by its key, e.g. "truncated-icosahedron"; "" otherwise
};

std::span<const MenuEntry> Menu();

// The item for a code, or nullptr when it is not built (or the code is out of range).
const DrawingItem* FindItem(int netType);

// The menu's codes that the family sources build no item for or more than one, and
// kItemCount when they build an item outside the menu: empty when each row has its item.
std::vector<int> CodesNotBuiltOnce();

// The menu's row for a code; nullptr out of range.
const MenuEntry* MenuRow(int netType);

// Whether the item is a net of a convex solid, a template of one polygon (false out of range).
bool IsNet(int netType);
bool IsTemplate(int netType);

// Looks up an item by its NetType number, handler name or caption; -1 when unknown.
int ParseItem(std::string_view text);

}  // namespace korvesta
