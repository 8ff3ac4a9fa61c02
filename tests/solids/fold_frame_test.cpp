// The solid view's geometry: every net flat at the start, on its solid at the end, no face
// passing through another on the way, and hinges folding in stages.
#include "solids/fold_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "items/model.h"
#include "subject/kit_source.h"
#include "tests/net_items.h"
#include "tests/solids/fold_checks.h"

namespace korvesta {
namespace {

// An orthonormal frame on three points: origin a, first axis towards b, third normal to abc.
struct Frame3 {
  Vec3 origin, u, v, w;
};
Frame3 FrameOn(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 u = (1 / Norm(b - a)) * (b - a);
  const Vec3 n = Cross(b - a, c - a);
  const Vec3 w = (1 / Norm(n)) * n;
  return {a, u, Cross(w, u), w};
}
// The point with the same coordinates in frame `to` as p has in frame `from`.
Vec3 Carry(const Frame3& from, const Frame3& to, Vec3 p) {
  const Vec3 d = p - from.origin;
  return to.origin + Dot(d, from.u) * to.u + Dot(d, from.v) * to.v + Dot(d, from.w) * to.w;
}

// Do two flat convex polygons share a point, each first shrunk about its middle by `margin` of
// its size? Separating axes: both normals, each edge within its plane, and the edge pairs.
bool Overlap(std::vector<Vec3> a, std::vector<Vec3> b, long double margin) {
  for (auto* p : {&a, &b}) {
    Vec3 middle;
    for (const Vec3& q : *p) middle = middle + (1.0L / p->size()) * q;
    for (Vec3& q : *p) q = middle + (1 - margin) * (q - middle);
  }
  const auto normal = [](const std::vector<Vec3>& p) { return Cross(p[1] - p[0], p[2] - p[0]); };
  const auto edge = [](const std::vector<Vec3>& p, size_t i) {
    return p[(i + 1) % p.size()] - p[i];
  };
  std::vector<Vec3> axes{normal(a), normal(b)};
  for (size_t i = 0; i < a.size(); ++i) axes.push_back(Cross(normal(a), edge(a, i)));
  for (size_t j = 0; j < b.size(); ++j) axes.push_back(Cross(normal(b), edge(b, j)));
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) axes.push_back(Cross(edge(a, i), edge(b, j)));
  }
  const auto span = [](const std::vector<Vec3>& p, Vec3 axis) {
    long double low = Dot(p[0], axis), high = low;
    for (const Vec3& q : p) low = std::min(low, Dot(q, axis)), high = std::max(high, Dot(q, axis));
    return std::pair{low, high};
  };
  for (const Vec3& axis : axes) {
    if (Norm(axis) < 1e-12L) continue;
    const auto [aLow, aHigh] = span(a, axis);
    const auto [bLow, bHigh] = span(b, axis);
    if (aHigh < bLow || bHigh < aLow) return false;
  }
  return true;
}

TEST(Overlap, TellsCrossingFacesFromNeighbours) {
  const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // Hinged on a shared edge at 90°: they touch, and the margin keeps that apart.
  EXPECT_FALSE(Overlap(square, {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, 1e-3L));
  // A square standing through the middle of the other.
  EXPECT_TRUE(Overlap(square, {{0.5L, -1, -0.5L}, {0.5L, 2, -0.5L}, {0.5L, 2, 0.5L}}, 1e-3L));
  // Lying on it, shifted by half: coplanar overlap.
  EXPECT_TRUE(Overlap(square, {{0.5L, 0.5L, 0}, {1.5L, 0.5L, 0}, {1.5L, 1.5L, 0}}, 1e-3L));
  // Above it.
  EXPECT_FALSE(Overlap(square, {{0, 0, 0.1L}, {1, 0, 0.1L}, {1, 1, 0.1L}}, 1e-3L));
}

class NetFrameTest : public ::testing::TestWithParam<int> {};

TEST_P(NetFrameTest, FlatAtTheStartIsTheKitsNet) {
  const auto folding = NetFoldingOf(static_cast<NetType>(GetParam()));
  ASSERT_TRUE(folding.has_value());
  const auto source = kit::KitSourceOf(static_cast<NetType>(GetParam()));
  ASSERT_TRUE(source.has_value());
  const auto& net = source->piece.faces;
  const SolidFrame frame = folding->FrameAt(0);
  ASSERT_EQ(frame.faces.size(), net.size());
  EXPECT_FALSE(frame.closed);
  // One shift (the centring) takes every page corner to its place, all in the plane z = 0.
  const Vec3 shift = frame.faces[0].corners[0] - FlatPoint(net[0].corners[0]);
  EXPECT_NEAR(shift.z, 0, 1e-15L);
  for (size_t f = 0; f < net.size(); ++f) {
    ASSERT_EQ(frame.faces[f].corners.size(), net[f].corners.size());
    for (size_t k = 0; k < net[f].corners.size(); ++k) {
      const Vec3 expected = FlatPoint(net[f].corners[k]) + shift;
      EXPECT_LT(Norm(frame.faces[f].corners[k] - expected), 1e-12L) << "face " << f << " " << k;
    }
  }
}

TEST_P(NetFrameTest, ClosedAtTheEndOnTheSolid) {
  const int code = GetParam();
  const auto folding = NetFoldingOf(static_cast<NetType>(code));
  ASSERT_TRUE(folding.has_value());
  const FoldResult& fold = folding->fold();
  const Solid solid = fold.mirrored ? MirrorImage(*SolidOf(code)) : *SolidOf(code);
  const SolidFrame frame = folding->FrameAt(1);
  EXPECT_TRUE(frame.closed);
  // The solid vertex each corner lands on, by the face map.
  const auto vertexOf = [&](int f, int k) {
    const auto& loop = solid.faces[fold.solidFace[f]];
    return loop[(fold.solidTurn[f] + k) % loop.size()];
  };
  // Carry the solid onto the frame by three corners of face 0, then every corner must sit on its
  // vertex: each face lies on its face of the solid.
  const auto& v = solid.vertices;
  const auto& first = frame.faces[0].corners;
  const Frame3 onSolid = FrameOn(v[vertexOf(0, 0)], v[vertexOf(0, 1)], v[vertexOf(0, 2)]);
  const Frame3 onFrame = FrameOn(first[0], first[1], first[2]);
  for (size_t f = 0; f < frame.faces.size(); ++f) {
    for (size_t k = 0; k < frame.faces[f].corners.size(); ++k) {
      const Vec3 expected = Carry(onSolid, onFrame, v[vertexOf(static_cast<int>(f), k)]);
      EXPECT_LT(Norm(frame.faces[f].corners[k] - expected), 1e-9L)
          << solid.name << " face " << f << " corner " << k;
    }
  }
  // Glued edges run along one segment in opposite directions; each pair marks both its edges.
  ASSERT_EQ(frame.glueCount, static_cast<int>(fold.glues.size()));
  for (int g = 0; g < frame.glueCount; ++g) {
    const EdgeRef a = fold.glues[g].a, b = fold.glues[g].b;
    const auto& pa = frame.faces[a.face].corners;
    const auto& pb = frame.faces[b.face].corners;
    EXPECT_LT(Norm(pa[a.edge] - pb[(b.edge + 1) % pb.size()]), 1e-9L) << solid.name;
    EXPECT_LT(Norm(pa[(a.edge + 1) % pa.size()] - pb[b.edge]), 1e-9L) << solid.name;
    EXPECT_EQ(frame.faces[a.face].glue[a.edge], g);
    EXPECT_EQ(frame.faces[b.face].glue[b.edge], g);
  }
}

TEST_P(NetFrameTest, NoFacePassesThroughAnother) {
  const auto folding = NetFoldingOf(static_cast<NetType>(GetParam()));
  ASSERT_TRUE(folding.has_value());
  constexpr int kSteps = 40;
  for (int step = 1; step < kSteps; ++step) {
    const SolidFrame frame = folding->FrameAt(static_cast<long double>(step) / kSteps);
    const size_t faces = frame.faces.size();
    for (size_t a = 0; a < faces; ++a) {
      for (size_t b = a + 1; b < faces; ++b) {
        EXPECT_FALSE(Overlap(frame.faces[a].corners, frame.faces[b].corners, 1e-3L))
            << "faces " << a << ", " << b << " at t = " << step << "/" << kSteps;
      }
    }
  }
}

TEST_P(NetFrameTest, RootIsAFaceInTheMiddleAndHingesFoldOutwards) {
  const auto folding = NetFoldingOf(static_cast<NetType>(GetParam()));
  ASSERT_TRUE(folding.has_value());
  const FoldResult& fold = folding->fold();
  const int faces = static_cast<int>(folding->net().faces.size());
  // Folds from each face to the farthest, by breadth-first search over the folds.
  const auto reach = [&](int from) {
    std::vector<int> depth(faces, -1);
    std::vector<int> queue{from};
    depth[from] = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
      for (const Fold& h : fold.folds) {
        for (auto [x, y] : {std::pair{h.a.face, h.b.face}, std::pair{h.b.face, h.a.face}}) {
          if (x == queue[i] && depth[y] < 0) depth[y] = depth[x] + 1, queue.push_back(y);
        }
      }
    }
    return depth[queue.back()];
  };
  for (int f = 0; f < faces; ++f) EXPECT_LE(reach(fold.tree.root), reach(f)) << "face " << f;
  // A hinge never runs ahead of the one it hangs from, and all are 0 at the start, 1 at the end.
  for (long double t : {0.0L, 0.1L, 0.3L, 0.5L, 0.7L, 0.9L, 1.0L}) {
    for (int f = 0; f < faces; ++f) {
      const long double stage = folding->Stage(f, t);
      if (f != fold.tree.root) {
        EXPECT_LE(stage, folding->Stage(fold.tree.parent[f], t)) << "face " << f << " t " << t;
      }
      if (t == 0 && f != fold.tree.root) {
        EXPECT_EQ(stage, 0);
      }
      if (t == 1) {
        EXPECT_EQ(stage, 1);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllNets, NetFrameTest, ::testing::ValuesIn(testing::NetItems()),
                         [](const auto& info) { return "net" + std::to_string(info.param); });

TEST(FoldState, EachHingeAtItsOwnStage) {
  // The Latin cross: arm 1 left flat while the rest fold shut; the others as the uniform fold.
  const Piece net =
      testing::WalkNet({{-1, -1, 4}, {0, 0, 4}, {0, 1, 4}, {0, 2, 4}, {0, 3, 4}, {1, 2, 4}});
  const FoldResult fold = FoldNet(net, *SolidOf(1));
  ASSERT_TRUE(fold.ok);
  std::vector<long double> amount{1, 0, 1, 1, 1, 1};
  std::vector<Rigid> staged(6);
  FoldState(net, fold, amount, staged);
  const auto closed = FoldState(net, fold, 1);
  for (int f = 0; f < 6; ++f) {
    for (const Vec2& p : net.faces[f].corners) {
      const Vec3 q = Apply(staged[f], FlatPoint(p));
      if (f == 1) {
        EXPECT_LT(Norm(q - FlatPoint(p)), 1e-15L);  // still on the page
      } else if (f == 5) {
        // The lid hangs from arm 1's far edge (y = -1) and stands square to the flat arm.
        EXPECT_NEAR(q.y, -1, 1e-15L);
        EXPECT_LE(q.z, 1e-15L);
      } else {
        EXPECT_LT(Norm(q - Apply(closed[f], FlatPoint(p))), 1e-15L) << "face " << f;
      }
    }
  }
}

TEST(FlatFrame, PartsLieFlatAndCentred) {
  for (int code : {19, 22, 26, 32, 41}) {
    const auto piece = DescribeItem(static_cast<NetType>(code));
    ASSERT_TRUE(piece.has_value()) << code;
    const SolidFrame frame = FlatFrame(*piece);
    ASSERT_EQ(frame.faces.size(), piece->faces.size()) << code;
    EXPECT_FALSE(frame.closed);
    long double area = 0;
    Vec3 moment;
    for (const FrameFace& face : frame.faces) {
      const auto& p = face.corners;
      for (size_t k = 1; k + 1 < p.size(); ++k) {
        const long double a = Norm(Cross(p[k] - p[0], p[k + 1] - p[0])) / 2;
        area += a;
        moment = moment + (a / 3) * (p[0] + p[k] + p[k + 1]);
      }
      for (const Vec3& q : p) EXPECT_EQ(q.z, 0) << code;
    }
    EXPECT_LT(Norm(moment), 1e-12L * area) << code;
    EXPECT_GT(FrameRadius(frame), 0) << code;
  }
}

}  // namespace
}  // namespace korvesta
