// Builds a piece from an item's description: recorded at a large size, scaled to unit length,
// faces made exactly regular and hinged where they share an edge.
#include "pieces/record.h"

#include <algorithm>
#include <cmath>

#include "pieces/fold_graph.h"
#include "pieces/sinks.h"

namespace korvesta {

namespace {

// Large enough that the whole-pixel rounding some tiles do on the way vanishes against the edge.
constexpr double kDescribeSize = 1 << 20;
// Two recorded corners closer than this (in edges) are one corner of the net.
constexpr long double kSameCorner = 1e-4L;

bool Near(const Vec2& a, const Vec2& b, long double tolerance) {
  return std::hypot(a.x - b.x, a.y - b.y) < tolerance;
}

// Twice the signed area with y down: negative for corners counter-clockwise on the page.
long double TwiceArea(const std::vector<Vec2>& corners) {
  long double sum = 0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const Vec2& a = corners[k];
    const Vec2& b = corners[(k + 1) % corners.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// Corners counter-clockwise on the page, however they were given.
void Orient(ModelFace& face) {
  if (TwiceArea(face.corners) > 0) std::reverse(face.corners.begin(), face.corners.end());
}

// A closed path (its ends closer than `tolerance`) of a line-drawn item is one face.
std::optional<ModelFace> FaceOfPath(std::vector<Vec2> path, long double tolerance) {
  if (path.size() < 4 || !Near(path.front(), path.back(), tolerance)) return std::nullopt;
  path.pop_back();
  ModelFace face{std::move(path), true};
  Orient(face);
  return face;
}

std::size_t Next(const ModelFace& face, int k) {
  return (static_cast<std::size_t>(k) + 1) % face.corners.size();
}

// Every pair of face edges that run between the same two corners, in opposite directions.
std::vector<Fold> SharedEdges(const std::vector<ModelFace>& faces) {
  std::vector<Fold> folds;
  for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
    for (int j = i + 1; j < static_cast<int>(faces.size()); ++j) {
      const ModelFace& a = faces[static_cast<std::size_t>(i)];
      const ModelFace& b = faces[static_cast<std::size_t>(j)];
      for (int ea = 0; ea < static_cast<int>(a.corners.size()); ++ea) {
        for (int eb = 0; eb < static_cast<int>(b.corners.size()); ++eb) {
          if (Near(a.corners[static_cast<std::size_t>(ea)], b.corners[Next(b, eb)], kSameCorner) &&
              Near(a.corners[Next(a, ea)], b.corners[static_cast<std::size_t>(eb)], kSameCorner)) {
            folds.push_back({{i, ea}, {j, eb}, FoldKind::kMountain, 0});
          }
        }
      }
    }
  }
  return folds;
}

// The regular polygon with `corners.size()` sides, counter-clockwise on the page, whose edge
// `edge` runs from `from` to `to`.
void RegularOn(ModelFace& face, int edge, const Vec2& from, const Vec2& to) {
  const std::size_t n = face.corners.size();
  const long double turn = 2 * std::numbers::pi_v<long double> / static_cast<long double>(n);
  // Counter-clockwise on the page is clockwise in these y-down coordinates.
  const long double c = std::cos(turn);
  const long double s = -std::sin(turn);
  long double dx = to.x - from.x;
  long double dy = to.y - from.y;
  const long double length = std::hypot(dx, dy);
  dx /= length;
  dy /= length;
  std::size_t k = static_cast<std::size_t>(edge);
  Vec2 at = from;
  for (std::size_t step = 0; step < n; ++step) {
    face.corners[k] = at;
    at = {at.x + dx, at.y + dy};
    const long double rx = c * dx - s * dy;
    dy = s * dx + c * dy;
    dx = rx;
    k = (k + 1) % n;
  }
}

// Rebuilds the faces as exact regular polygons of edge 1 from the first face outwards, each
// hinged on the edge it shares with a face already rebuilt. False when a face is out of reach
// or moves by more than the rounding the description may carry.
bool MakeExact(std::vector<ModelFace>& faces, const std::vector<Fold>& folds) {
  if (faces.empty()) return false;
  const std::vector<ModelFace> recorded = faces;
  const FoldGraph graph(faces, folds);
  const SpanningTree tree = BreadthFirstTree(graph, 0);
  RegularOn(faces[0], 0, recorded[0].corners[0], recorded[0].corners[1]);
  for (std::size_t i = 1; i < tree.order.size(); ++i) {
    const int child = tree.order[i];
    const ModelFace& parent = faces[static_cast<std::size_t>(tree.parent[child])];
    const FaceEdge& hinge = graph.Edge(tree.hinge[child]);
    const bool onA = hinge.a.face == tree.parent[child];
    const EdgeRef mine = onA ? hinge.a : hinge.b, theirs = onA ? hinge.b : hinge.a;
    // The shared edge runs the other way round the child.
    RegularOn(faces[static_cast<std::size_t>(child)], theirs.edge,
              parent.corners[Next(parent, mine.edge)],
              parent.corners[static_cast<std::size_t>(mine.edge)]);
  }
  for (std::size_t f = 0; f < faces.size(); ++f) {
    if (!tree.Reached(static_cast<int>(f))) return false;
    for (std::size_t k = 0; k < faces[f].corners.size(); ++k) {
      if (!Near(faces[f].corners[k], recorded[f].corners[k], kSameCorner)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Piece> RecordNet(const DrawingItem& item, double pi) {
  PieceRecorder recorder(pi);
  item.Describe(recorder, kDescribeSize, pi);
  std::vector<ModelFace> faces = std::move(recorder.faces);
  for (auto& path : recorder.paths) {
    if (auto face = FaceOfPath(std::move(path), kSameCorner * kDescribeSize)) {
      faces.push_back(std::move(*face));
    }
  }
  if (faces.empty()) return std::nullopt;
  // Some nets measure in half edges: the first face's edge is the unit.
  const Vec2& a = faces.front().corners[0];
  const Vec2& b = faces.front().corners[1];
  const long double edge = std::hypot(b.x - a.x, b.y - a.y);
  for (ModelFace& face : faces) {
    if (face.drawn && TwiceArea(face.corners) > 0) return std::nullopt;
    for (Vec2& p : face.corners) p = {p.x / edge, p.y / edge};
  }
  // A hidden face may be given either way round.
  for (ModelFace& face : faces) Orient(face);
  Piece piece;
  piece.folds = SharedEdges(faces);
  if (!MakeExact(faces, piece.folds)) return std::nullopt;
  piece.faces = std::move(faces);
  return piece;
}

namespace {

// Corners of a part closer than this (in units of its size) are one corner.
constexpr long double kSamePartCorner = 1e-9L;

// Whether a and b are the segment's two ends, either way round.
bool Spans(const Vec2& a, const Vec2& b, const Segment& segment, long double tolerance) {
  return (Near(a, segment.from, tolerance) && Near(b, segment.to, tolerance)) ||
         (Near(a, segment.to, tolerance) && Near(b, segment.from, tolerance));
}

// The outline edge running between the segment's two ends, either way round.
std::optional<EdgeRef> OutlineEdge(const Piece& piece, const Segment& segment) {
  for (int f = 0; f < static_cast<int>(piece.faces.size()); ++f) {
    const ModelFace& face = piece.faces[static_cast<std::size_t>(f)];
    for (int k = 0; k < static_cast<int>(face.corners.size()); ++k) {
      const Vec2& a = face.corners[static_cast<std::size_t>(k)];
      const Vec2& b = face.corners[Next(face, k)];
      if (Spans(a, b, segment, kSamePartCorner)) return EdgeRef{f, k};
    }
  }
  return std::nullopt;
}

// Gives the fold or stroke along the segment its kind; false when there is none.
bool SetFoldKind(Piece& piece, const Segment& along, FoldKind kind) {
  for (Fold& fold : piece.folds) {
    const ModelFace& face = piece.faces[static_cast<std::size_t>(fold.a.face)];
    if (Spans(face.corners[static_cast<std::size_t>(fold.a.edge)],
              face.corners[Next(face, fold.a.edge)], along, kSameCorner)) {
      fold.kind = kind;
      return true;
    }
  }
  for (Stroke& stroke : piece.strokes) {
    if (Spans(stroke.points.front(), stroke.points.back(), along, kSameCorner)) {
      stroke.kind = kind;
      return true;
    }
  }
  return false;
}

// Whether the segment runs along some face edge (then it only draws that edge, or part of a
// longer line of edges): its middle lies on an edge parallel to it.
bool OnFaceEdge(const Piece& piece, const Vec2& a, const Vec2& b) {
  const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  for (const ModelFace& face : piece.faces) {
    for (int k = 0; k < static_cast<int>(face.corners.size()); ++k) {
      const Vec2& p = face.corners[static_cast<std::size_t>(k)];
      const Vec2& q = face.corners[Next(face, k)];
      const long double ex = q.x - p.x;
      const long double ey = q.y - p.y;
      const long double length = std::hypot(ex, ey);
      if (length == 0) continue;
      const long double across = (ex * (mid.y - p.y) - ey * (mid.x - p.x)) / length;
      const long double along = (ex * (mid.x - p.x) + ey * (mid.y - p.y)) / (length * length);
      const long double turn = ex * (b.y - a.y) - ey * (b.x - a.x);
      if (std::fabs(across) < kSamePartCorner && along > -kSamePartCorner &&
          along < 1 + kSamePartCorner && std::fabs(turn) < kSamePartCorner * length) {
        return true;
      }
    }
  }
  return false;
}

// A part at size 1: its faces (those it names, else its closed paths), folds where faces meet or
// where a stroke crosses a face, and the glues it names.
}  // namespace

std::optional<Piece> RecordPart(const DrawingItem& item, double pi) {
  PieceRecorder recorder(pi);
  item.Describe(recorder, 1, pi);
  Piece piece;
  piece.faces = std::move(recorder.faces);
  const bool named = !piece.faces.empty();
  if (!named) {
    for (const auto& path : recorder.paths) {
      if (auto face = FaceOfPath(path, kSamePartCorner)) piece.faces.push_back(std::move(*face));
    }
  }
  if (piece.faces.empty()) return std::nullopt;
  for (ModelFace& face : piece.faces) Orient(face);
  piece.folds = SharedEdges(piece.faces);
  for (Fold& fold : piece.folds) fold.kind = recorder.foldKind;
  for (const auto& path : recorder.paths) {
    for (std::size_t k = 1; k < path.size(); ++k) {
      if (!OnFaceEdge(piece, path[k - 1], path[k])) {
        piece.strokes.push_back({{path[k - 1], path[k]}, recorder.foldKind});
      }
    }
  }
  for (const auto& fold : recorder.foldsAlong) {
    if (!SetFoldKind(piece, fold.along, fold.kind)) return std::nullopt;
  }
  for (const auto& glue : recorder.glues) {
    const auto a = OutlineEdge(piece, glue.a);
    const bool paired = glue.kind == GlueKind::kSelf;
    const auto b = paired ? OutlineEdge(piece, glue.b) : std::optional<EdgeRef>(EdgeRef{});
    if (!a || !b) return std::nullopt;
    piece.glues.push_back({glue.kind, *a, *b});
  }
  return piece;
}

void ScaleBy(Piece& piece, long double factor) {
  for (ModelFace& face : piece.faces) {
    for (Vec2& p : face.corners) p = {p.x * factor, p.y * factor};
  }
  for (Stroke& stroke : piece.strokes) {
    for (Vec2& p : stroke.points) p = {p.x * factor, p.y * factor};
  }
}

}  // namespace korvesta
