// Every catalogue solid's kit as the dialog first offers it: A4 portrait, the length left to the
// program. A maker should get the whole solid as one piece on one page, at the largest whole
// millimetre that allows it, and the same kit as the menus give where they have the solid.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "items/menu.h"
#include "kit/kit.h"
#include "kit/style.h"
#include "solids/polyhedra.h"
#include "subject/kit_source.h"
#include "tests/kit/kit_checks.h"
#include "tests/solids/catalogue_keys.h"

namespace korvesta::kit {
namespace {

class CatalogueKitTest : public ::testing::TestWithParam<std::string> {};

// The menu item that draws a net of the catalogue's solid `key`, if any.
std::optional<NetType> MenuItemOf(const std::string& key) {
  for (int t = 0; t < kItemCount; ++t) {
    if (const MenuEntry* row = MenuRow(t); row != nullptr && row->solid == key) {
      return static_cast<NetType>(t);
    }
  }
  return std::nullopt;
}

TEST_P(CatalogueKitTest, OnePieceOnOnePageAtTheLargestLengthThatAllowsIt) {
  const auto source = KitSourceOfPolyhedron(GetParam());
  ASSERT_TRUE(source.has_value());
  const KitResult result = LayOutKit(*source, KitOptions{});
  ASSERT_TRUE(result.ok) << Describe(result.problem);
  EXPECT_EQ(result.kit.sheets.size(), 1u);
  EXPECT_EQ(NumberedPieces(result.kit), 1);
  for (const PlacedPiece& piece : result.kit.sheets[0].pieces) {
    if (piece.number > 0) {
      EXPECT_EQ(piece.faces.size(), FindPolyhedron(GetParam())->faces.size());
    } else {
      // A glue strip's two numbers, one each side of its fold, stay apart however short its edge.
      ASSERT_EQ(piece.labels.size(), 2u);
      const Label& one = piece.labels[0];
      const Label& other = piece.labels[1];
      EXPECT_GE(std::hypot(one.at.x - other.at.x, one.at.y - other.at.y),
                one.heightMm + 2 * kLabelClearMm - 1e-9)
          << "glue strip " << one.text;
    }
  }
  EXPECT_EQ(result.kit.edgeMm, DefaultEdgeMm(*source, KitOptions{}));
  ExpectClean(result.kit);

  // A solid the menus have a net of is the menu's kit, at the menu's length, but for its title:
  // one solid, one net.
  if (const std::optional<NetType> item = MenuItemOf(GetParam())) {
    const KitResult menu = LayOutKit(*KitSourceOf(*item), KitOptions{});
    ASSERT_TRUE(menu.ok);
    EXPECT_EQ(result.kit.edgeMm, menu.kit.edgeMm);
    ASSERT_EQ(result.kit.sheets.size(), menu.kit.sheets.size());
    const auto& ours = result.kit.sheets[0].pieces;
    const auto& theirs = menu.kit.sheets[0].pieces;
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
      EXPECT_EQ(ours[i].outline, theirs[i].outline) << "piece " << i;
    }
    return;
  }

  // One millimetre more and the solid no longer fits whole, or its glue strips need a second page.
  KitOptions larger;
  larger.edgeMm = result.kit.edgeMm + 1;
  const KitResult next = LayOutKit(*source, larger);
  if (next.ok) {
    EXPECT_TRUE(NumberedPieces(next.kit) > 1 || next.kit.sheets.size() > 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueKitTest, ::testing::ValuesIn(testing::CatalogueKeys()),
                         testing::CatalogueTestName);

}  // namespace
}  // namespace korvesta::kit
