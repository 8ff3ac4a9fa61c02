// The geometry layer: face graphs of surfaces and nets, their trees, and the polygon operations
// every layer above relies on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/face_graph.h"
#include "geometry/polygon.h"

namespace korvesta {
namespace {

// A cube's faces, outward: bottom, top, then the four sides.
const std::vector<std::vector<int>> kCube = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                             {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

TEST(FaceGraph, ACubeHasTwelveEdgesEachJoiningTwoFaces) {
  const FaceGraph graph = FaceGraph::OfLoops(kCube, 8);
  EXPECT_EQ(graph.Faces(), 6);
  ASSERT_EQ(graph.Edges(), 12);  // Euler: V - E + F = 2
  for (int i = 0; i < graph.Edges(); ++i) {
    const FaceEdge& e = graph.Edge(i);
    EXPECT_GE(e.b.face, 0) << "edge " << i;
    // Both sides run between the same two vertices, opposite ways.
    const auto& a = kCube[e.a.face];
    const auto& b = kCube[e.b.face];
    EXPECT_EQ(a[e.a.edge], b[(e.b.edge + 1) % 4]) << "edge " << i;
    EXPECT_EQ(a[(e.a.edge + 1) % 4], b[e.b.edge]) << "edge " << i;
    EXPECT_EQ(graph.Across(e.a), e.b);
    EXPECT_EQ(graph.Across(e.b), e.a);
  }
  for (int f = 0; f < 6; ++f) EXPECT_EQ(graph.Links(f).size(), 4u) << "face " << f;
}

TEST(FaceGraph, EdgesAreNumberedAsTheLoopsFirstReachThem) {
  const FaceGraph graph = FaceGraph::OfLoops(kCube, 8);
  // Face 0's four sides come first, in order; face 1 shares none of them.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(graph.EdgeAt({0, k}), k);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(graph.EdgeAt({1, k}), 4 + k);
  EXPECT_EQ(graph.Dart(0, 3), (EdgeRef{0, 0}));
  EXPECT_EQ(graph.Dart(3, 0), (EdgeRef{5, 0}));
  EXPECT_EQ(graph.Dart(0, 6), EdgeRef{});  // no side runs there
}

TEST(FaceGraph, OpenAndNonManifoldSurfacesKeepTheirBorders) {
  // Two triangles on one edge, and a third on the same edge: the first two join, the third's
  // side is a border edge of its own; the outer sides are borders too.
  const std::vector<std::array<int, 3>> fin = {{0, 1, 2}, {1, 0, 3}, {1, 0, 4}};
  const FaceGraph graph = FaceGraph::OfTriangles(fin, 5);
  EXPECT_EQ(graph.Across({0, 0}), (EdgeRef{1, 0}));
  EXPECT_EQ(graph.Across({2, 0}), EdgeRef{});
  EXPECT_EQ(graph.Edges(), 8);  // 3 sides each, one pair joined
  EXPECT_EQ(graph.Links(2).size(), 0u);
  // Vertex indices out of range make no edge and no crash.
  const FaceGraph broken = FaceGraph::OfLoops(std::vector<std::vector<int>>{{0, 9, 1}}, 3);
  EXPECT_EQ(broken.EdgeAt({0, 0}), -1);
  EXPECT_EQ(broken.EdgeAt({0, 2}), 0);
}

TEST(FaceGraph, JoinsThatCannotBeTrustedAreLeftOut) {
  const int corners[] = {3, 3, 3};
  const FaceEdge joins[] = {
      {{0, 0}, {1, 0}},  // kept
      {{0, 0}, {2, 0}},  // side {0, 0} already held
      {{1, 1}, {1, 2}},  // a face to itself
      {{2, 5}, {0, 1}},  // no such side
      {{2, 1}, {0, 2}},  // kept
  };
  const FaceGraph graph(corners, joins);
  EXPECT_EQ(graph.EdgeAt({0, 0}), 0);
  EXPECT_EQ(graph.EdgeAt({2, 0}), -1);
  EXPECT_EQ(graph.EdgeAt({1, 1}), -1);
  EXPECT_EQ(graph.EdgeAt({0, 1}), -1);
  EXPECT_EQ(graph.EdgeAt({0, 2}), 4);
  EXPECT_EQ(graph.EdgeAt({7, 0}), -1);
}

TEST(SpanningTree, BreadthFirstOverACubeAndAForest) {
  const FaceGraph graph = FaceGraph::OfLoops(kCube, 8);
  const SpanningTree tree = BreadthFirstTree(graph, 0);
  ASSERT_EQ(tree.order.size(), 6u);
  EXPECT_EQ(tree.order.front(), 0);
  EXPECT_EQ(tree.order.back(), 1);  // the top is two folds from the bottom
  EXPECT_EQ(tree.Height(), 2);
  for (int f : {2, 3, 4, 5}) EXPECT_EQ(tree.parent[f], 0) << f;
  // Without the sides, the top and the bottom are two trees of one forest.
  SpanningTree forest = BreadthFirstTree(graph, 0, [](int face) { return face < 2; });
  EXPECT_EQ(forest.order, std::vector<int>{0});
  GrowTree(graph, 1, forest, [](int face) { return face < 2; });
  EXPECT_EQ(forest.order, (std::vector<int>{0, 1}));
  EXPECT_EQ(forest.parent[1], -1);
  EXPECT_FALSE(forest.Reached(3));
}

TEST(Polygon, FittingTurnedAndOnAPage) {
  // A 4 x 1 bar turned 45°: its box is 3.54 square as it lies, 4 x 1 turned back level.
  const double c = std::sqrt(0.5);
  const std::vector<Vec2d> bar = {{0, 0}, {4 * c, 4 * c}, {4 * c - c, 4 * c + c}, {-c, c}};
  const std::vector<Vec2d> hull = ConvexHull(bar);
  EXPECT_EQ(hull.size(), 4u);
  EXPECT_TRUE(FitsTurned(hull, 4.1, 1.1));
  EXPECT_TRUE(FitsTurned(hull, 1.1, 4.1));
  EXPECT_FALSE(FitsTurned(hull, 3.5, 3.5));
  // On a 200 x 100 page the bar prints at 50 per unit, lying level.
  const PageFit fit = BestFit(bar, 200, 100);
  EXPECT_NEAR(fit.scale, 50, 1e-9);
}

TEST(Polygon, OverlapTouchingAndCrossing) {
  const std::vector<Vec2d> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const std::vector<Vec2d> beside = {{1, 0}, {2, 0}, {2, 1}, {1, 1}};
  const std::vector<Vec2d> over = {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}};
  const std::vector<Vec2d> inside = {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
  struct Case {
    const std::vector<Vec2d>& other;
    bool overlaps;
  } cases[] = {{beside, false}, {over, true}, {inside, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(square, c.other), c.overlaps);
    EXPECT_EQ(ConvexOverlap(square, c.other, 1e-9), c.overlaps);
  }
  EXPECT_TRUE(SegmentsCross({0, 0}, {1, 1}, {0, 1}, {1, 0}));
  EXPECT_FALSE(SegmentsCross({0, 0}, {1, 0}, {1, 0}, {2, 1}));  // touching at an end
  EXPECT_DOUBLE_EQ(SegmentDistance({0.5, 2}, {0, 0}, {1, 0}), 2);
  EXPECT_DOUBLE_EQ(SegmentDistance({3, 0}, {0, 0}, {1, 0}), 2);
}

TEST(Polygon, RegularRingsHaveUnitEdges) {
  for (int n = 3; n <= 12; ++n) {
    std::vector<Vec3> ring;
    AddRing(ring, n, 0.3L, 2);
    ASSERT_EQ(static_cast<int>(ring.size()), n);
    for (int k = 0; k < n; ++k) {
      EXPECT_NEAR(static_cast<double>(Norm(ring[(k + 1) % n] - ring[k])), 1, 1e-15) << n;
      EXPECT_EQ(ring[k].z, 2);
    }
  }
  EXPECT_EQ(Circumradius(1), 0);
  EXPECT_NEAR(static_cast<double>(Circumradius(6)), 1, 1e-15);
}

}  // namespace
}  // namespace korvesta
