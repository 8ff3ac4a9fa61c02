// Test support: nets built by hand or unfolded from a solid, and the checks a folded net passes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <span>
#include <vector>

#include "solids/fold.h"
#include "solids/solid.h"
#include "tests/solids/measures.h"

namespace korvesta::testing {

// In these helpers y points up (the flat net's own frame); nets are handed out with y down.
struct Point2 {
  long double x, y;
};

// The next corner of a regular n-gon counter-clockwise (y up) after the edge from a to b.
inline Point2 NextCorner(Point2 a, Point2 b, int n) {
  const long double turn = 2 * std::numbers::pi_v<long double> / n;
  const long double dx = b.x - a.x, dy = b.y - a.y;
  return {b.x + dx * std::cos(turn) - dy * std::sin(turn),
          b.y + dx * std::sin(turn) + dy * std::cos(turn)};
}

// Corners (y up) of a regular n-gon whose corner `at` is a and corner `at` + 1 is b.
inline std::vector<Point2> RegularFrom(Point2 a, Point2 b, int n, int at) {
  std::vector<Point2> corners(n);
  corners[at] = a;
  corners[(at + 1) % n] = b;
  for (int k = 2; k < n; ++k) {
    corners[(at + k) % n] = NextCorner(corners[(at + k - 2) % n], corners[(at + k - 1) % n], n);
  }
  return corners;
}

inline ModelFace PageFace(const std::vector<Point2>& corners) {
  ModelFace face;
  for (const Point2& p : corners) face.corners.push_back({p.x, -p.y});
  return face;
}

// One step of a hand-made net: a regular `sides`-gon hinged on edge `edge` of face `on`
// (the first step, with on = -1, lays the first face with edge 0 from (0, 0) to (1, 0)).
struct Step {
  int on, edge, sides;
};

inline Piece WalkNet(std::span<const Step> steps) {
  Piece net;
  std::vector<std::vector<Point2>> flat;
  for (const Step& step : steps) {
    if (step.on < 0) {
      flat.push_back(RegularFrom({0, 0}, {1, 0}, step.sides, 0));
    } else {
      const auto& parent = flat[step.on];
      const Point2 a = parent[step.edge], b = parent[(step.edge + 1) % parent.size()];
      flat.push_back(RegularFrom(b, a, step.sides, 0));
      net.folds.push_back({{step.on, step.edge}, {static_cast<int>(flat.size()) - 1, 0}});
    }
    net.faces.push_back(PageFace(flat.back()));
  }
  return net;
}

inline Piece WalkNet(std::initializer_list<Step> steps) {
  return WalkNet(std::span(steps.begin(), steps.size()));
}

// Corners (y up) of face f of the solid as it lies in its own plane, seen from outside: corner
// `at` is a and corner `at` + 1 lies on the ray from a through b.
inline std::vector<Point2> FaceFrom(const Solid& solid, int f, int at, Point2 a, Point2 b) {
  const auto& loop = solid.faces[f];
  const int n = static_cast<int>(loop.size());
  const Vec3 origin = solid.vertices[loop[at]];
  const Vec3 edge = solid.vertices[loop[(at + 1) % n]] - origin;
  const Vec3 ex = (1 / Norm(edge)) * edge;
  const Vec3 ey = Cross(FaceNormal(solid, f), ex);
  const long double length = std::hypot(b.x - a.x, b.y - a.y);
  const Point2 u{(b.x - a.x) / length, (b.y - a.y) / length}, v{-u.y, u.x};
  std::vector<Point2> corners(n);
  for (int k = 0; k < n; ++k) {
    const Vec3 d = solid.vertices[loop[k]] - origin;
    const long double x = Dot(d, ex), y = Dot(d, ey);
    corners[k] = {a.x + x * u.x + y * v.x, a.y + x * u.y + y * v.y};
  }
  return corners;
}

// Unfolds the solid along a breadth-first tree of its faces, each face laid out in the shape it
// has on the solid; each net face starts its corners
// at loop position `shift` (mod its size) and the faces are listed in reverse order, so that
// folding must find both the face and the turn.
inline Piece Unfold(const Solid& solid, int shift) {
  const int faces = static_cast<int>(solid.faces.size());
  std::vector<std::vector<Point2>> flat(faces);  // by loop position
  std::vector<int> order{0};
  struct Hinge {
    int parent, parentPos, child, childPos;
  };
  std::vector<Hinge> hinges;
  flat[0] = FaceFrom(solid, 0, 0, {0, 0}, {1, 0});
  for (size_t i = 0; i < order.size(); ++i) {
    const int f = order[i];
    const auto& loop = solid.faces[f];
    const int n = static_cast<int>(loop.size());
    for (int k = 0; k < n; ++k) {
      const int g = FaceAcross(solid, loop[k], loop[(k + 1) % n]);
      if (!flat[g].empty()) continue;
      const auto& other = solid.faces[g];
      int j = 0;
      while (other[j] != loop[(k + 1) % n]) ++j;
      flat[g] = FaceFrom(solid, g, j, flat[f][(k + 1) % n], flat[f][k]);
      hinges.push_back({f, k, g, j});
      order.push_back(g);
    }
  }
  const auto netIndex = [&](int f) { return faces - 1 - f; };
  const auto netEdge = [&](int f, int k) {
    const int n = static_cast<int>(solid.faces[f].size());
    return ((k - shift) % n + n) % n;
  };
  Piece net;
  net.faces.resize(faces);
  for (int f = 0; f < faces; ++f) {
    const int n = static_cast<int>(flat[f].size());
    std::vector<Point2> corners;
    for (int k = 0; k < n; ++k) corners.push_back(flat[f][(shift + k) % n]);
    net.faces[netIndex(f)] = PageFace(corners);
  }
  for (const Hinge& h : hinges) {
    net.folds.push_back({{netIndex(h.parent), netEdge(h.parent, h.parentPos)},
                         {netIndex(h.child), netEdge(h.child, h.childPos)}});
  }
  return net;
}

// The net reflected left to right, corners reversed to stay counter-clockwise on the page.
inline Piece MirrorNet(const Piece& net) {
  Piece mirror = net;
  for (ModelFace& face : mirror.faces) {
    for (Vec2& p : face.corners) p.x = -p.x;
    std::reverse(face.corners.begin(), face.corners.end());
  }
  // Edge k (corner k to k + 1) becomes edge n - 2 - k of the reversed loop.
  const auto remap = [&](EdgeRef& e) {
    const int n = static_cast<int>(net.faces[e.face].corners.size());
    e.edge = ((n - 2 - e.edge) % n + n) % n;
  };
  for (Fold& fold : mirror.folds) {
    remap(fold.a);
    remap(fold.b);
  }
  return mirror;
}

// Everything a fold of `net` onto `solid` must satisfy once it reports ok.
inline void ExpectFoldsOnto(const Piece& net, const Solid& original, const FoldResult& fold) {
  ASSERT_TRUE(fold.ok) << original.name << ": " << fold.error;
  const Solid solid = fold.mirrored ? MirrorImage(original) : original;
  const int faces = static_cast<int>(solid.faces.size());
  // Every face on a distinct solid face, so all are covered.
  ASSERT_EQ(fold.solidFace.size(), net.faces.size());
  EXPECT_EQ(std::set<int>(fold.solidFace.begin(), fold.solidFace.end()).size(),
            static_cast<size_t>(faces));
  // Each outline edge glued exactly once, and the glues with the folds use every edge once.
  std::set<std::pair<int, int>> used;
  const auto use = [&](EdgeRef e) {
    EXPECT_TRUE(used.insert({e.face, e.edge}).second) << "face " << e.face << " edge " << e.edge;
  };
  for (const Fold& f : fold.folds) use(f.a), use(f.b);
  for (const Glue& g : fold.glues) {
    EXPECT_EQ(g.kind, GlueKind::kSelf);
    use(g.a), use(g.b);
  }
  size_t edgeSides = 0;
  for (const auto& face : net.faces) edgeSides += face.corners.size();
  EXPECT_EQ(used.size(), edgeSides);
  // The folds carry the solid's dihedral angle between the faces they join.
  for (const Fold& f : fold.folds) {
    EXPECT_NEAR(f.dihedral,
                DihedralAngle(solid, fold.solidFace[f.a.face], fold.solidFace[f.b.face]), 1e-15L);
  }

  // Flat at t = 0: every face where the net has it, in the plane z = 0.
  const auto flat = FoldState(net, fold, 0);
  for (int f = 0; f < faces; ++f) {
    for (const Vec2& p : net.faces[f].corners) {
      const Vec3 q = Apply(flat[f], FlatPoint(p));
      EXPECT_NEAR(q.x, p.x, 1e-12L);
      EXPECT_NEAR(q.y, -p.y, 1e-12L);
      EXPECT_NEAR(q.z, 0, 1e-12L);
    }
  }

  // Closed at t = 1: each corner at one place per solid vertex, those places congruent to the
  // solid (same hand: the signed volume of the folded faces is the solid's), glued edges on one
  // segment, and the printed sides outward.
  const auto closed = FoldState(net, fold, 1);
  const int vertices = static_cast<int>(solid.vertices.size());
  std::vector<Vec3> at(vertices);
  std::vector<bool> seen(vertices, false);
  const auto place = [&](int f, int k) {
    return Apply(closed[f], FlatPoint(net.faces[f].corners[k % net.faces[f].corners.size()]));
  };
  long double volume = 0;
  for (int f = 0; f < faces; ++f) {
    const auto& loop = solid.faces[fold.solidFace[f]];
    const int n = static_cast<int>(loop.size());
    for (int k = 0; k < n; ++k) {
      const int v = loop[(fold.solidTurn[f] + k) % n];
      const Vec3 p = place(f, k);
      if (seen[v]) {
        EXPECT_LT(Norm(p - at[v]), 1e-9L) << solid.name << " vertex " << v << " face " << f;
      }
      at[v] = p;
      seen[v] = true;
      if (k >= 1 && k + 1 < n) volume += Dot(place(f, 0), Cross(place(f, k), place(f, k + 1))) / 6;
    }
  }
  for (int a = 0; a < vertices; ++a) {
    for (int b = a + 1; b < vertices; ++b) {
      EXPECT_NEAR(Norm(at[a] - at[b]), Norm(solid.vertices[a] - solid.vertices[b]), 1e-9L)
          << solid.name << " vertices " << a << ", " << b;
    }
  }
  EXPECT_NEAR(volume, Volume(solid), 1e-9L) << solid.name;
  const auto triple = [](Vec3 o, Vec3 a, Vec3 b, Vec3 c) {
    return Dot(a - o, Cross(b - o, c - o));
  };
  for (int b = 1; b + 2 < vertices; ++b) {
    const auto& v = solid.vertices;
    EXPECT_NEAR(triple(at[0], at[b], at[b + 1], at[b + 2]), triple(v[0], v[b], v[b + 1], v[b + 2]),
                1e-9L)
        << solid.name << " hand";
  }
  for (const Glue& g : fold.glues) {
    EXPECT_LT(Norm(place(g.a.face, g.a.edge) - place(g.b.face, g.b.edge + 1)), 1e-9L);
    EXPECT_LT(Norm(place(g.a.face, g.a.edge + 1) - place(g.b.face, g.b.edge)), 1e-9L);
  }
}

}  // namespace korvesta::testing
