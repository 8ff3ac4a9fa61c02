// Fitting a piece to the paper and splitting it along folds into parts that fit.
#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/layout.h"
#include "kit/plane.h"

namespace korvesta::kit::layout {
namespace {

using plane::operator+;
using plane::operator-;
using plane::operator*;

Mm Point(const Vec2& v) { return {static_cast<double>(v.x), static_cast<double>(v.y)}; }

bool Valid(const Piece& piece, EdgeRef e) {
  return e.face >= 0 && e.face < static_cast<int>(piece.faces.size()) && e.edge >= 0 &&
         e.edge < static_cast<int>(piece.faces[e.face].corners.size());
}

Mm Corner(const Piece& piece, int face, int k) {
  const auto& corners = piece.faces[face].corners;
  return Point(corners[k % corners.size()]);
}

bool FitsTurned(std::span<const Mm> hull, Area area) {
  constexpr double kSlack = 1e-7;
  for (double turn : plane::CandidateTurns(hull)) {
    plane::Extent e = plane::ExtentAt(hull, turn);
    if ((e.width <= area.width + kSlack && e.height <= area.height + kSlack) ||
        (e.height <= area.width + kSlack && e.width <= area.height + kSlack)) {
      return true;
    }
  }
  return false;
}

bool Connected(const Topology& topo, const Group& inGroup) {
  const auto first = std::find(inGroup.begin(), inGroup.end(), 1);
  if (first == inGroup.end()) return false;
  const SpanningTree tree = BreadthFirstTree(topo.graph, static_cast<int>(first - inGroup.begin()),
                                             [&](int face) { return inGroup[face] != 0; });
  return std::count_if(inGroup.begin(), inGroup.end(), [](char in) { return in != 0; }) ==
         static_cast<std::ptrdiff_t>(tree.order.size());
}

}  // namespace

double Topology::EdgeLength(EdgeRef e) const {
  const auto& corners = faces[e.face];
  return plane::Length(corners[(e.edge + 1) % corners.size()] - corners[e.edge]);
}

std::string Check(const Piece& piece) {
  if (piece.faces.empty()) return "the piece has no faces";
  if (piece.faces.size() > 100000) return "the piece has too many faces";
  double longest = 0;
  for (const ModelFace& face : piece.faces) {
    if (face.corners.size() < 3 || face.corners.size() > 100000) {
      return "a face of the piece has fewer than three corners";
    }
    std::vector<Mm> corners;
    for (const Vec2& v : face.corners) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e6 ||
          std::abs(v.y) > 1e6) {
        return "a corner of the piece is not a finite point";
      }
      corners.push_back(Point(v));
    }
    if (std::abs(plane::SignedArea(corners)) < 1e-12) return "a face of the piece has no area";
    for (size_t k = 0; k < corners.size(); ++k) {
      longest = std::max(longest, plane::Length(corners[(k + 1) % corners.size()] - corners[k]));
    }
  }
  const double tolerance = 1e-6 * std::max(1.0, longest);
  std::vector<std::vector<int>> use(piece.faces.size());
  for (size_t f = 0; f < piece.faces.size(); ++f) use[f].assign(piece.faces[f].corners.size(), 0);
  for (const Fold& fold : piece.folds) {
    if (!Valid(piece, fold.a) || !Valid(piece, fold.b) || fold.a.face == fold.b.face) {
      return "a fold of the piece names an edge that does not exist";
    }
    if (use[fold.a.face][fold.a.edge]++ || use[fold.b.face][fold.b.edge]++) {
      return "an edge of the piece takes part in two folds";
    }
    Mm a0 = Corner(piece, fold.a.face, fold.a.edge),
       a1 = Corner(piece, fold.a.face, fold.a.edge + 1);
    Mm b0 = Corner(piece, fold.b.face, fold.b.edge),
       b1 = Corner(piece, fold.b.face, fold.b.edge + 1);
    if (plane::Length(a0 - b1) > tolerance || plane::Length(a1 - b0) > tolerance) {
      return "a fold of the piece joins two edges that do not meet";
    }
  }
  for (const Stroke& stroke : piece.strokes) {
    for (const Vec2& v : stroke.points) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e6 ||
          std::abs(v.y) > 1e6) {
        return "a stroke of the piece has a point that is not finite";
      }
    }
  }
  for (const Glue& glue : piece.glues) {
    bool paired = glue.kind == GlueKind::kSelf || glue.kind == GlueKind::kNextCopy;
    if (!Valid(piece, glue.a) || (paired && !Valid(piece, glue.b)) ||
        (paired && glue.a == glue.b)) {
      return "a glued pair of the piece names an edge that does not exist";
    }
    if (use[glue.a.face][glue.a.edge] || (paired && use[glue.b.face][glue.b.edge])) {
      return "an edge of the piece is both folded and glued";
    }
  }
  return "";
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
    Mm at = stroke.points.empty() ? Mm{} : Point(stroke.points[0]);
    if (stroke.points.size() > 1) at = 0.5 * (at + Point(stroke.points[1]));
    int best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t f = 0; f < topo.faces.size(); ++f) {
      double distance = plane::Contains(topo.faces[f], at)
                            ? -1
                            : plane::Length(plane::Centroid(topo.faces[f]) - at);
      if (distance < nearest) {
        nearest = distance;
        best = static_cast<int>(f);
      }
    }
    topo.strokeFace.push_back(best);
  }
  return topo;
}

std::vector<Mm> ReachOf(const Topology& topo, const Group& inGroup, double edgeMm, double tabMm) {
  std::vector<Mm> points;
  for (size_t f = 0; f < topo.faces.size(); ++f) {
    if (!inGroup[f]) continue;
    const auto& corners = topo.faces[f];
    for (Mm c : corners) points.push_back(edgeMm * c);
    for (size_t s = 0; s < topo.strokeFace.size(); ++s) {
      if (topo.strokeFace[s] != static_cast<int>(f)) continue;
      for (const Vec2& v : topo.piece->strokes[s].points) points.push_back(edgeMm * Point(v));
    }
    if (tabMm <= 0) continue;
    const double turning = plane::SignedArea(corners);
    for (int k = 0; k < topo.Corners(static_cast<int>(f)); ++k) {
      EdgeRef e{static_cast<int>(f), k};
      bool tabbed =
          topo.graph.FoldAt(e) < 0 ? topo.glued[f][k] : !inGroup[topo.graph.Across(e).face];
      if (!tabbed) continue;
      double depth = std::min(tabMm, edgeMm * topo.EdgeLength(e) / 3);
      Tab tab = MakeTab(e, edgeMm * corners[k], edgeMm * corners[(k + 1) % corners.size()], turning,
                        depth);
      points.push_back(tab.corners[1]);
      points.push_back(tab.corners[2]);
    }
  }
  return points;
}

bool Fits(const Topology& topo, const Group& inGroup, double edgeMm, double tabMm, Area area) {
  std::vector<Mm> reach = ReachOf(topo, inGroup, edgeMm, tabMm);
  return !reach.empty() && FitsTurned(plane::ConvexHull(std::move(reach)), area);
}

int LargestWholeLength(const Topology& topo, const Group& inGroup, double tabMm, Area area) {
  // Without tabs the part scales exactly, which bounds the length from above.
  std::vector<Mm> hull = plane::ConvexHull(ReachOf(topo, inGroup, 1, 0));
  double upper = 0;
  auto ratio = [](double room, double size) {
    return size > 0 ? room / size : std::numeric_limits<double>::infinity();
  };
  for (double turn : plane::CandidateTurns(hull)) {
    plane::Extent e = plane::ExtentAt(hull, turn);
    upper = std::max({upper, std::min(ratio(area.width, e.width), ratio(area.height, e.height)),
                      std::min(ratio(area.width, e.height), ratio(area.height, e.width))});
  }
  int low = 0, high = static_cast<int>(std::min(upper, 1e6));
  while (low < high) {
    int mid = low + (high - low + 1) / 2;
    if (Fits(topo, inGroup, mid, tabMm, area)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

namespace {

// Faces in breadth-first order along folds from `start`, then any the folds do not reach.
std::vector<int> BreadthFirst(const Topology& topo, int start) {
  SpanningTree tree = BreadthFirstTree(topo.graph, start);
  for (int f = 0; f < topo.graph.Faces(); ++f) GrowTree(topo.graph, f, tree);
  return tree.order;
}

// Grows each part from the first face of `seeds` left over, breadth first along folds, while it
// fits.
std::vector<Group> Grow(const Topology& topo, std::span<const int> seeds, double edgeMm,
                        double tabMm, Area area) {
  const size_t n = topo.faces.size();
  std::vector<int> partOf(n, -1);
  std::vector<Group> groups;
  for (int seed : seeds) {
    if (partOf[seed] >= 0) continue;
    const int id = static_cast<int>(groups.size());
    Group group(n, 0);
    group[seed] = 1;
    partOf[seed] = id;
    BreadthFirstTree(topo.graph, seed, [&](int face) {
      if (partOf[face] >= 0) return false;
      group[face] = 1;
      if (Fits(topo, group, edgeMm, tabMm, area)) {
        partOf[face] = id;
        return true;
      }
      group[face] = 0;
      return false;
    });
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace

std::vector<Group> Split(const Topology& topo, double edgeMm, double tabMm, Area area) {
  Group all(topo.faces.size(), 1);
  if (Connected(topo, all) && Fits(topo, all, edgeMm, tabMm, area)) return {all};
  // Growing from the middle of the net can leave scraps all round; growing from its far edge
  // inwards often needs fewer parts. Keep the better of the two.
  std::vector<int> fromFirst = BreadthFirst(topo, 0);
  std::vector<int> fromFar = BreadthFirst(topo, fromFirst.back());
  std::vector<Group> groups = Grow(topo, fromFirst, edgeMm, tabMm, area);
  std::vector<Group> other = Grow(topo, fromFar, edgeMm, tabMm, area);
  return other.size() < groups.size() ? other : groups;
}

std::vector<std::vector<EdgeRef>> OutlineLoops(const Topology& topo, const Group& inGroup) {
  auto isOutline = [&](EdgeRef e) {
    return topo.graph.FoldAt(e) < 0 || !inGroup[topo.graph.Across(e).face];
  };
  // Around the end corner of an outline edge, step across inner folds to the next outline edge.
  auto next = [&](EdgeRef e) {
    EdgeRef at{e.face, (e.edge + 1) % topo.Corners(e.face)};
    for (size_t guard = 0; guard <= topo.faces.size() && !isOutline(at); ++guard) {
      EdgeRef across = topo.graph.Across(at);
      at = {across.face, (across.edge + 1) % topo.Corners(across.face)};
    }
    return at;
  };
  std::vector<std::vector<char>> seen(topo.faces.size());
  for (size_t f = 0; f < topo.faces.size(); ++f) seen[f].assign(topo.faces[f].size(), 0);
  std::vector<std::vector<EdgeRef>> loops;
  for (int f = 0; f < static_cast<int>(topo.faces.size()); ++f) {
    if (!inGroup[f]) continue;
    for (int k = 0; k < topo.Corners(f); ++k) {
      EdgeRef start{f, k};
      if (seen[f][k] || !isOutline(start)) continue;
      std::vector<EdgeRef> loop;
      for (EdgeRef e = start; !seen[e.face][e.edge] && isOutline(e); e = next(e)) {
        seen[e.face][e.edge] = 1;
        loop.push_back(e);
      }
      loops.push_back(std::move(loop));
    }
  }
  return loops;
}

}  // namespace korvesta::kit::layout
