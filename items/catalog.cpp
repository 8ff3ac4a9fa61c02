// The NetType table in menu order, and lookup of the items the family sources build.
#include "items/catalog.h"

#include <array>
#include <charconv>

#include "items/families.h"

namespace korvesta {

namespace {

constexpr std::array<CatalogEntry, kItemCount> kCatalog{{
    {0, "N3", "tetra", "tetraClick", "正四面体", false},
    {1, "N3", "cube", "cubeClick", "立方体", false},
    {2, "N3", "octa", "octaClick", "正八面体", false},
    {3, "N3", "dodeca", "dodecaClick", "正十二面体", false},
    {4, "N3", "N5", "N5Click", "正二十面体", false},
    {5, "N3", "N29", "N29Click", "正二十面体Ⅱ", false},
    {6, "N4", "q3661", "q3661Click", "切頭四面体", false},
    {7, "N4", "q3881", "q3881Click", "切頭六面体", false},
    {8, "N4", "N4661", "N4661Click", "切頭八面体", false},
    {9, "N4", "N310101", "N310101Click", "切頭十二面体", false},
    {10, "N4", "N5661", "N5661Click", "切頭二十面体", false},
    {11, "N4", "N34341", "N34341Click", "立方八面体", true},
    {12, "N4", "N35351", "N35351Click", "二十面十二面体", false},
    {13, "N4", "N4681", "N4681Click", "大菱形立方八面体", true},
    {14, "N4", "N46101", "N46101Click", "大菱形二十面十二面体", false},
    {15, "N4", "N34441", "N34441Click", "小菱形立方八面体", true},
    {16, "N4", "N34541", "N34541Click", "小菱形二十面十二面体", false},
    {17, "N4", "N33341", "N33341Click", "変形立方体", true},
    {18, "N4", "N333351", "N333351Click", "変形十二面体", false},
    {19, "N12", "N13", "N13Click", "４面角万華鏡", false},
    {20, "N12", "N14", "N14Click", "８面角万華鏡", false},
    {21, "N12", "N15", "N15Click", "２０面角万華鏡", false},
    {22, "N16", "N17", "N17Click", "星形８面体", false},
    {23, "N16", "N18", "N18Click", "小星形１２面体", false},
    {24, "N16", "N19", "N19Click", "大１２面体", false},
    {25, "N16", "N20", "N20Click", "大星形１２面体", false},
    {26, "N16", "N21", "N21Click", "大２０面体", false},
    {27, "N22", "N23", "N23Click", "デルタ六面体", false},
    {28, "N22", "N24", "N24Click", "デルタ十面体", false},
    {29, "N22", "N25", "N25Click", "デルタ十二面体", false},
    {30, "N22", "N26", "N26Click", "デルタ十四面体", false},
    {31, "N22", "N27", "N27Click", "デルタ十六面体", false},
    {32, "N22", "N28", "N28Click", "正三角形の型紙", false},
    {33, "N22", "N30", "N30Click", "正方形の型紙", false},
    {34, "N22", "N31", "N31Click", "正五角形の型紙", false},
    {35, "N22", "N32", "N32Click", "正六角形の型紙", false},
    {36, "N22", "N33", "N33Click", "正七角形の型紙", false},
    {37, "N22", "N34", "N34Click", "正八角形の型紙", false},
    {38, "N22", "N35", "N35Click", "正九角形の型紙", false},
    {39, "N22", "N36", "N36Click", "正十角形の型紙", false},
    {40, "N22", "N37", "N37Click", "正十一角形の型紙", false},
    {41, "N22", "N38", "N38Click", "正十二角形の型紙", false},
}};

std::array<const DrawingItem*, kItemCount> CollectItems() {
  std::array<const DrawingItem*, kItemCount> items{};
  for (ItemList family :
       {TetraCubeOctaItems(), DodecaIcosaItems(), SecondIcosaItems(), TruncatedTetraCubeItems(),
        CuboctaIcosidodecaItems(), TruncatedOctaDodecaItems(), TruncatedIcosaItems(), SnubItems(),
        GreatRhombiItems(), SmallRhombiItems(), KaleidoscopeItems(), StarItems(), DeltaItems(),
        PolygonTemplateItems()}) {
    for (const DrawingItem* item : family) items[item->Type()] = item;
  }
  return items;
}

}  // namespace

std::span<const CatalogEntry> Catalog() { return kCatalog; }

const DrawingItem* FindItem(int netType) {
  static const auto kItems = CollectItems();
  if (netType < 0 || netType >= kItemCount) return nullptr;
  return kItems[netType];
}

int ParseItem(std::string_view text) {
  int number = -1;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec == std::errc() && ptr == text.data() + text.size()) {
    return number >= 0 && number < kItemCount ? number : -1;
  }
  for (const CatalogEntry& entry : kCatalog) {
    if (text == entry.handler || text == entry.caption) return entry.type;
  }
  return -1;
}

}  // namespace korvesta
