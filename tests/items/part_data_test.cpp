// The menu's columns and the parts' own data against what the program shows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "items/menu.h"
#include "solids/fold_frame.h"
#include "solids/solid.h"

namespace korvesta {
namespace {

// The last number written in full-width digits before "個必要", or -1 when there is none.
int CountBeforeNeeded(std::string_view line) {
  constexpr std::string_view kNeeded = "個必要", kZero = "０";
  const std::size_t at = line.rfind(kNeeded);
  if (at == std::string_view::npos) return -1;
  std::size_t start = at;
  while (start >= kZero.size()) {
    const std::string_view digit = line.substr(start - kZero.size(), kZero.size());
    if (digit.substr(0, 2) != kZero.substr(0, 2) || digit[2] < kZero[2] || digit[2] > kZero[2] + 9)
      break;
    start -= kZero.size();
  }
  int count = 0;
  for (std::size_t p = start; p < at; p += kZero.size())
    count = count * 10 + (line[p + 2] - kZero[2]);
  return count;
}

TEST(PartData, TheStatusLineSaysWhatTheDataSays) {
  int parts = 0;
  for (const MenuEntry& row : Menu()) {
    if (IsNet(row.type)) continue;
    SCOPED_TRACE(std::string(row.caption));
    const DrawingItem* item = FindItem(row.type);
    ASSERT_NE(item, nullptr);
    const std::string line = item->StatusPrefix(LabelKind::kPlain, "");
    EXPECT_EQ(line, std::string(item->Caption()) + "サイズは");
    const int named = CountBeforeNeeded(line);
    EXPECT_EQ(item->CopiesNeeded(), named < 0 ? 1 : named);
    EXPECT_EQ(PieceCaption(row.type).rfind(item->Caption(), 0), 0u) << PieceCaption(row.type);
    ++parts;
  }
  EXPECT_GT(parts, 0);
}

// Faces of each net's solid, counted from its construction: Platonic, Archimedean, and the five
// convex deltahedra with more than four faces (Johnson solids J12, J13, J84, J51 and J17).
TEST(Menu, EachNetNamesItsSolid) {
  struct Row {
    std::string_view key;
    std::size_t faces;
  };
  const Row rows[] = {
      {"tetrahedron", 4},
      {"cube", 6},
      {"octahedron", 8},
      {"dodecahedron", 12},
      {"icosahedron", 20},
      {"truncated-tetrahedron", 4 + 4},
      {"truncated-cube", 6 + 8},
      {"truncated-octahedron", 8 + 6},
      {"truncated-dodecahedron", 12 + 20},
      {"truncated-icosahedron", 20 + 12},
      {"cuboctahedron", 8 + 6},
      {"icosidodecahedron", 20 + 12},
      {"truncated-cuboctahedron", 12 + 8 + 6},
      {"truncated-icosidodecahedron", 30 + 20 + 12},
      {"rhombicuboctahedron", 8 + 18},
      {"rhombicosidodecahedron", 20 + 30 + 12},
      {"snub-cube", 32 + 6},
      {"snub-dodecahedron", 80 + 12},
      {"J12", 6},
      {"J13", 10},
      {"J84", 12},
      {"J51", 14},
      {"J17", 16},
  };
  for (const MenuEntry& entry : Menu()) {
    SCOPED_TRACE(std::string(entry.caption));
    const Solid* solid = SolidOf(entry.type);
    EXPECT_EQ(solid != nullptr, IsNet(entry.type));
    EXPECT_EQ(entry.family == ItemFamily::kPolygonTemplate, IsTemplate(entry.type));
    if (solid == nullptr) continue;
    int found = 0;
    for (const Row& row : rows) {
      if (row.key != entry.solid) continue;
      EXPECT_EQ(solid->faces.size(), row.faces);
      ++found;
    }
    EXPECT_EQ(found, 1) << entry.solid;
  }
  EXPECT_EQ(SolidOf(-1), nullptr);
  EXPECT_EQ(SolidOf(kItemCount), nullptr);
}

}  // namespace
}  // namespace korvesta
