// Every net the program draws folds into its solid: faces, glued edges, angles, the closed shape.
#include <gtest/gtest.h>

#include "items/model.h"
#include "solids/fold.h"
#include "tests/net_items.h"
#include "tests/solids/fold_checks.h"

namespace korvesta {
namespace {

class NetFoldTest : public ::testing::TestWithParam<int> {};

TEST_P(NetFoldTest, FoldsIntoItsSolid) {
  const int code = GetParam();
  const std::optional<Piece> net = DescribeItem(static_cast<NetType>(code));
  ASSERT_TRUE(net.has_value()) << "item " << code << " has no description";
  const Solid* solid = SolidOf(code);
  ASSERT_NE(solid, nullptr);
  const FoldResult fold = FoldNet(*net, *solid);
  testing::ExpectFoldsOnto(*net, *solid, fold);
  // The snubs are built in the hand their nets are drawn in.
  EXPECT_FALSE(fold.mirrored) << solid->name;
}

INSTANTIATE_TEST_SUITE_P(AllNets, NetFoldTest, ::testing::ValuesIn(testing::NetItems()),
                         [](const auto& info) { return "net" + std::to_string(info.param); });

}  // namespace
}  // namespace korvesta
