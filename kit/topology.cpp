// The piece's faces and edge relations at unit length, checked before the kit lays it out.
#include <cmath>
#include <limits>

#include "geometry/polygon.h"
#include "kit/layout.h"

namespace korvesta::kit::layout {
namespace {

Mm Point(const Vec2& v) { return {static_cast<double>(v.x), static_cast<double>(v.y)}; }

bool Valid(const Piece& piece, EdgeRef e) {
  return e.face >= 0 && e.face < static_cast<int>(piece.faces.size()) && e.edge >= 0 &&
         e.edge < static_cast<int>(piece.faces[e.face].corners.size());
}

Mm Corner(const Piece& piece, int face, int k) {
  const auto& corners = piece.faces[face].corners;
  return Point(corners[k % corners.size()]);
}

// More faces, or corners on a face, than any real piece has: a broken file, not a model.
constexpr std::size_t kMostFaces = 100000;

}  // namespace

double Topology::EdgeLength(EdgeRef e) const {
  const auto& corners = faces[e.face];
  return Length(corners[(e.edge + 1) % corners.size()] - corners[e.edge]);
}

KitProblem Check(const Piece& piece) {
  auto fault = [](KitFault f, std::size_t index = 0) {
    return KitProblem{.fault = f, .index = static_cast<int>(index)};
  };
  if (piece.faces.empty()) return fault(KitFault::kNoFaces);
  if (piece.faces.size() > kMostFaces) {
    return {.fault = KitFault::kTooManyFaces, .most = double(kMostFaces)};
  }
  double longest = 0;
  for (std::size_t f = 0; f < piece.faces.size(); ++f) {
    const ModelFace& face = piece.faces[f];
    if (face.corners.size() < 3 || face.corners.size() > kMostFaces) {
      return fault(KitFault::kFewCorners, f);
    }
    std::vector<Mm> corners;
    for (const Vec2& v : face.corners) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e6 ||
          std::abs(v.y) > 1e6) {
        return fault(KitFault::kCornerNotFinite, f);
      }
      corners.push_back(Point(v));
    }
    if (std::abs(SignedArea(corners)) < 1e-12) return fault(KitFault::kFaceWithoutArea, f);
    for (size_t k = 0; k < corners.size(); ++k) {
      longest = std::max(longest, Length(corners[(k + 1) % corners.size()] - corners[k]));
    }
  }
  const double tolerance = 1e-6 * std::max(1.0, longest);
  std::vector<std::vector<int>> use(piece.faces.size());
  for (size_t f = 0; f < piece.faces.size(); ++f) use[f].assign(piece.faces[f].corners.size(), 0);
  for (std::size_t i = 0; i < piece.folds.size(); ++i) {
    const Fold& fold = piece.folds[i];
    if (!Valid(piece, fold.a) || !Valid(piece, fold.b) || fold.a.face == fold.b.face) {
      return fault(KitFault::kFoldWithoutEdge, i);
    }
    if (use[fold.a.face][fold.a.edge]++ || use[fold.b.face][fold.b.edge]++) {
      return fault(KitFault::kEdgeInTwoFolds, i);
    }
    Mm a0 = Corner(piece, fold.a.face, fold.a.edge),
       a1 = Corner(piece, fold.a.face, fold.a.edge + 1);
    Mm b0 = Corner(piece, fold.b.face, fold.b.edge),
       b1 = Corner(piece, fold.b.face, fold.b.edge + 1);
    if (Length(a0 - b1) > tolerance || Length(a1 - b0) > tolerance) {
      return fault(KitFault::kFoldApart, i);
    }
  }
  for (std::size_t i = 0; i < piece.strokes.size(); ++i) {
    for (const Vec2& v : piece.strokes[i].points) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e6 ||
          std::abs(v.y) > 1e6) {
        return fault(KitFault::kStrokeNotFinite, i);
      }
    }
  }
  for (std::size_t i = 0; i < piece.glues.size(); ++i) {
    const Glue& glue = piece.glues[i];
    bool paired = glue.kind == GlueKind::kSelf;
    if (!Valid(piece, glue.a) || (paired && !Valid(piece, glue.b)) ||
        (paired && glue.a == glue.b)) {
      return fault(KitFault::kGlueWithoutEdge, i);
    }
    if (use[glue.a.face][glue.a.edge] || (paired && use[glue.b.face][glue.b.edge])) {
      return fault(KitFault::kEdgeFoldedAndGlued, i);
    }
  }
  return {};
}

Topology TopologyOf(const Piece& piece) {
  Topology topo;
  topo.piece = &piece;
  topo.graph = FoldGraph(piece);
  for (const ModelFace& face : piece.faces) {
    std::vector<Mm> corners;
    for (const Vec2& v : face.corners) corners.push_back(Point(v));
    topo.glued.emplace_back(corners.size(), false);
    topo.faces.push_back(std::move(corners));
  }
  for (const Glue& glue : piece.glues) {
    if (glue.kind == GlueKind::kOwnFlap) continue;
    topo.glued[glue.a.face][glue.a.edge] = true;
    if (glue.kind == GlueKind::kSelf) topo.glued[glue.b.face][glue.b.edge] = true;
  }
  // A stroke goes with the face under its first segment's middle, else the nearest face.
  for (const Stroke& stroke : piece.strokes) {
    std::vector<Mm> points;
    for (const Vec2& v : stroke.points) points.push_back(Point(v));
    Mm at = points.empty() ? Mm{} : points[0];
    if (points.size() > 1) at = 0.5 * (at + points[1]);
    topo.strokes.push_back(std::move(points));
    int best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t f = 0; f < topo.faces.size(); ++f) {
      double distance = Contains(topo.faces[f], at) ? -1 : Length(Centroid(topo.faces[f]) - at);
      if (distance < nearest) {
        nearest = distance;
        best = static_cast<int>(f);
      }
    }
    topo.strokeFace.push_back(best);
  }
  return topo;
}

}  // namespace korvesta::kit::layout
