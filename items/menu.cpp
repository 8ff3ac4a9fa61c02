// The menu as a table, and lookup of the items the family sources build.
#include "items/menu.h"

#include <array>
#include <charconv>
#include <iterator>

#include "items/families.h"

namespace korvesta {

namespace {

#define KORVESTA_MENU_ENTRY(type, group, name, caption, separator, family, solid) \
  {type, #group, #name, #name "Click", caption, separator, ItemFamily::family, solid},
constexpr MenuEntry kMenu[] = {KORVESTA_MENU(KORVESTA_MENU_ENTRY)};
#undef KORVESTA_MENU_ENTRY

// A code twice or a code left out, and two rows with one handler or caption, fail to compile.
constexpr bool CodesRunInOrder() {
  for (std::size_t i = 0; i < std::size(kMenu); ++i) {
    if (kMenu[i].type != i) return false;
  }
  return std::size(kMenu) == kItemCount;
}
static_assert(CodesRunInOrder());

constexpr bool NamesAreDistinct() {
  for (const MenuEntry& a : kMenu) {
    for (const MenuEntry& b : kMenu) {
      if (&a != &b && (a.name == b.name || a.caption == b.caption)) return false;
    }
  }
  return true;
}
static_assert(NamesAreDistinct());

constexpr bool IsNetFamily(ItemFamily family) {
  return family == ItemFamily::kRegularNet || family == ItemFamily::kArchimedeanNet ||
         family == ItemFamily::kDeltahedronNet;
}

// Every net names its solid, and nothing else names one.
constexpr bool NetsNameTheirSolids() {
  for (const MenuEntry& row : kMenu) {
    if (IsNetFamily(row.family) == row.solid.empty()) return false;
  }
  return true;
}
static_assert(NetsNameTheirSolids());

// The items the family sources build, by code, with how many times each code was built.
struct BuiltItems {
  std::array<const DrawingItem*, kItemCount> byType{};
  std::array<int, kItemCount> times{};
  int outOfRange = 0;
};

BuiltItems CollectItems() {
  BuiltItems built;
  for (ItemList family :
       {TetraCubeOctaItems(), DodecaIcosaItems(), SecondIcosaItems(), TruncatedTetraCubeItems(),
        CuboctaIcosidodecaItems(), TruncatedOctaDodecaItems(), TruncatedIcosaItems(), SnubItems(),
        GreatRhombiItems(), SmallRhombiItems(), KaleidoscopeItems(), StarItems(), DeltaItems(),
        PolygonTemplateItems()}) {
    for (const DrawingItem* item : family) {
      const NetType type = item->Type();
      if (type >= kItemCount) {
        ++built.outOfRange;
        continue;
      }
      // The first item built for a code is the one drawn; a second is reported, not swapped in.
      if (built.times[type]++ == 0) built.byType[type] = item;
    }
  }
  return built;
}

const BuiltItems& Built() {
  static const BuiltItems kBuilt = CollectItems();
  return kBuilt;
}

}  // namespace

std::span<const MenuEntry> Menu() { return kMenu; }

const MenuEntry* MenuRow(int netType) {
  if (netType < 0 || netType >= kItemCount) return nullptr;
  return &kMenu[static_cast<std::size_t>(netType)];
}

bool IsNet(int netType) {
  const MenuEntry* row = MenuRow(netType);
  return row != nullptr && IsNetFamily(row->family);
}

bool IsTemplate(int netType) {
  const MenuEntry* row = MenuRow(netType);
  return row != nullptr && row->family == ItemFamily::kPolygonTemplate;
}

const DrawingItem* FindItem(int netType) {
  if (netType < 0 || netType >= kItemCount) return nullptr;
  return Built().byType[static_cast<std::size_t>(netType)];
}

std::vector<int> CodesNotBuiltOnce() {
  std::vector<int> codes;
  for (int type = 0; type < kItemCount; ++type) {
    if (Built().times[static_cast<std::size_t>(type)] != 1) codes.push_back(type);
  }
  if (Built().outOfRange > 0) codes.push_back(kItemCount);
  return codes;
}

int ParseItem(std::string_view text) {
  int number = -1;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec == std::errc() && ptr == text.data() + text.size()) {
    return number >= 0 && number < kItemCount ? number : -1;
  }
  for (const MenuEntry& entry : kMenu) {
    if (text == entry.handler || text == entry.caption) return entry.type;
  }
  return -1;
}

}  // namespace korvesta
