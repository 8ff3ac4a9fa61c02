// Deltahedron nets: sizes, extents, first triangles, and one flat net at any size.
#include <gtest/gtest.h>

#include <algorithm>

#include "items/menu.h"
#include "tests/net_geometry.h"

namespace korvesta::testing {
namespace {

constexpr const char* kLabels[] = {"デルタ六面体の展開図です。", "デルタ十面体の展開図です。",
                                   "デルタ十二面体の展開図です。", "デルタ十四面体の展開図です。",
                                   "デルタ十六面体の展開図です。"};
constexpr int kTriangles[] = {6, 10, 12, 14, 16};

struct Box {
  int left, top, right, bottom;
};

Box Extent(const std::vector<Outline>& paths) {
  Box box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (const Outline& path : paths) {
    for (const Point& p : path) {
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
             std::max(box.bottom, p.y)};
    }
  }
  return box;
}

TEST(DeltaNets, StandardSizesAndExtentsOnTheStartupImage) {
  struct Case {
    int item;
    int size;
    Box extent;  // to within a pixel
  } cases[] = {
      {27, 96, {73, 35, 457, 368}}, {28, 70, {22, 62, 507, 342}}, {29, 58, {33, 58, 497, 359}},
      {30, 58, {33, 58, 497, 359}}, {31, 55, {17, 65, 512, 351}},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 530, 405, "標準", d);
    const int index = c.item - 27;
    EXPECT_EQ(d.status, std::string(kLabels[index]) + "サイズは" + std::to_string(c.size) + "です");
    EXPECT_FALSE(d.grid) << "drawn once, not tiled";
    EXPECT_EQ(d.canvas.paths.size(), static_cast<std::size_t>(kTriangles[index]));
    const Box box = Extent(d.canvas.paths);
    EXPECT_NEAR(box.left, c.extent.left, 1) << c.item;
    EXPECT_NEAR(box.top, c.extent.top, 1) << c.item;
    EXPECT_NEAR(box.right, c.extent.right, 1) << c.item;
    EXPECT_NEAR(box.bottom, c.extent.bottom, 1) << c.item;
  }
}

TEST(DeltaNets, FirstTriangles) {
  struct Case {
    int item;
    Outline first;
  } cases[] = {
      // The hexahedron's first triangle hangs from its top edge (265, 35)-(457, 35).
      {27, {{361, 202}, {265, 35}, {457, 35}, {361, 202}}},
      {28, {{143, 62}, {22, 132}, {143, 202}, {143, 62}}},
      {29, {{149, 158}, {91, 58}, {207, 58}, {149, 158}}},
      {31, {{347, 160}, {292, 65}, {402, 65}, {347, 160}}},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), 530, 405, "標準", d);
    ASSERT_FALSE(d.canvas.paths.empty());
    EXPECT_EQ(d.canvas.paths.front(), c.first) << "item " << c.item;
  }
}

TEST(DeltaNets, TetradecahedronExtendsTheDodecahedron) {
  Drawing twelve, fourteen;
  Draw(*FindItem(29), 530, 405, "標準", twelve);
  Draw(*FindItem(30), 530, 405, "標準", fourteen);
  ASSERT_EQ(twelve.canvas.paths.size(), 12u);
  ASSERT_EQ(fourteen.canvas.paths.size(), 14u);
  EXPECT_TRUE(std::equal(twelve.canvas.paths.begin(), twelve.canvas.paths.end(),
                         fourteen.canvas.paths.begin()));
}

TEST(DeltaNets, TypedSizes) {
  struct Case {
    int item;
    int width, height;
    const char* size;
    int drawn;
  } cases[] = {
      {27, 530, 405, "191", 191},  // drawn as typed, far beyond the image
      {27, 530, 405, "192", 96},
      {28, 530, 405, "0", 70},
      {29, 530, 405, "-4", 58},
      {31, 530, 405, "109.9", 109},
      {31, 530, 405, "110", 55},
      // A very wide target: the height decides.
      {29, 1000, 200, "標準", 100},
  };
  for (const Case& c : cases) {
    Drawing d;
    Draw(*FindItem(c.item), c.width, c.height, c.size, d);
    EXPECT_EQ(d.status,
              std::string(kLabels[c.item - 27]) + "サイズは" + std::to_string(c.drawn) + "です");
    EXPECT_EQ(d.canvas.paths.size(), static_cast<std::size_t>(kTriangles[c.item - 27]));
  }
}

// Any size and target: one connected net of the right number of non-overlapping triangles.
TEST(DeltaNets, EveryNetIsOneFlatNet) {
  const char* sizes[] = {"標準", "12", "23", "37", "61", "100"};
  const std::pair<int, int> targets[] = {{530, 405}, {1000, 333}, {777, 1201}};
  for (int item = 27; item <= 31; ++item) {
    for (const auto& [w, h] : targets) {
      for (const char* size : sizes) {
        Drawing d;
        Draw(*FindItem(item), w, h, size, d);
        const auto faces = ClosedPaths(d.canvas.paths);
        EXPECT_EQ(faces.size(), d.canvas.paths.size()) << "every triangle is closed";
        EXPECT_EQ(FaceCounts(faces), (std::map<int, int>{{3, kTriangles[item - 27]}}))
            << "item " << item << " size " << size;
        EXPECT_EQ(CheckNet(faces), "")
            << "item " << item << " size " << size << " on " << w << "x" << h;
      }
    }
  }
}

}  // namespace
}  // namespace korvesta::testing
