// One description of what an item draws: its pieces, their faces, strokes and each edge's role.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geometry/face_graph.h"
#include "geometry/point.h"

namespace korvesta {

class DrawingItem;

// An edge or stroke by its two end points.
struct Segment {
  Vec2 from;
  Vec2 to;
};

// Seen from the printed side: a mountain fold bends the paper away from the viewer (the faces of
// a convex solid printed outside), a valley fold towards the viewer.
enum class FoldKind { kMountain, kValley };

// What an outline edge is glued to when the model is built.
enum class GlueKind {
  kSelf,     // another outline edge of the same piece (a net or a point closing on itself)
  kBase,     // the solid the part sits on (no partner edge in the kit)
  kOwnFlap,  // the part's own flap, drawn with it: no tab needed
};

// Receives an item's description, call by call. The pixel view truncates each point and draws it
// on a canvas; the model view keeps the exact geometry.
class PieceSink {
 public:
  virtual ~PieceSink() = default;
  // A regular n-gon as the face primitive takes it: start vertex (u, v) with v up about the
  // centre (X, Y) with y down, turned counter-clockwise in steps of 2π/n.
  virtual void Face(int n, double u, double v, double X, double Y) = 0;
  // A face its neighbours' edges already outline: a face of the piece that is not drawn.
  virtual void HiddenFace(std::span<const Vec2> corners) { (void)corners; }
  // The same for a regular n-gon given as the face primitive takes it. The picture has nothing
  // to do here, so the corners are worked out only where they are kept.
  virtual void HiddenFace(int n, double u, double v, double X, double Y) {
    (void)n;
    (void)u;
    (void)v;
    (void)X;
    (void)Y;
  }
  // A line-drawn part's face, outlined by its strokes; a flap is the part's own glue flap.
  virtual void PartFace(std::span<const Vec2> corners, bool flap = false) {
    (void)corners;
    (void)flap;
  }
  // Two outline edges of a part that meet when the model is built (b unused for kBase).
  virtual void PartGlue(GlueKind kind, const Segment& a, const Segment& b = {}) {
    (void)kind;
    (void)a;
    (void)b;
  }
  // How the part's folds bend, seen from the printed side.
  virtual void PartFolds(FoldKind kind) { (void)kind; }
  // How the one fold along a segment (either way round) bends, where it differs from the rest.
  virtual void PartFold(FoldKind kind, const Segment& along) {
    (void)kind;
    (void)along;
  }
  virtual void MoveTo(long double x, long double y) = 0;
  virtual void LineTo(long double x, long double y) = 0;
};

// Part of a picture on a face: a triangle whose corners are weighted sums of three of the face's
// corners, so that it follows the face wherever a copy of it goes (the kit's sheet, the solid
// view, the window's net), and the points of the picture (u right, v up, 0 to 1) at them.
struct FacePicture {
  int image = -1;  // index into the pictures' files that come with the faces
  std::array<int, 3> corners{};
  std::array<std::array<float, 3>, 3> weights{};  // per triangle corner, one per face corner
  std::array<std::array<float, 2>, 3> picture{};
};

// The part's triangle on a copy of its face: `face` the copy's corners, in the face's order.
template <typename Point, typename Corners>
std::array<Point, 3> PictureTriangle(const FacePicture& part, const Corners& face) {
  std::array<Point, 3> triangle{};
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 3; ++c) {
      const int corner = part.corners[c];
      if (corner < 0 || static_cast<std::size_t>(corner) >= static_cast<std::size_t>(face.size())) {
        continue;
      }
      triangle[k] = triangle[k] + part.weights[k][c] * face[corner];
    }
  }
  return triangle;
}

struct ModelFace {
  std::vector<Vec2> corners;  // counter-clockwise as seen on the page
  bool drawn = true;          // false: outlined by other calls (its neighbours, or strokes)
  bool flap = false;          // the part's own glue flap, not a face of the solid
};

// Two faces of one piece hinged along an edge they share.
struct Fold {
  EdgeRef a;
  EdgeRef b;
  FoldKind kind = FoldKind::kMountain;
  long double dihedral = 0;  // the solid's interior angle at this edge, radians (0: unknown)
};

struct Glue {
  GlueKind kind = GlueKind::kSelf;
  EdgeRef a;
  EdgeRef b;  // unused for kBase and kOwnFlap
};

// A line-drawn stroke of a part that is no face edge: a fold across a face.
struct Stroke {
  std::vector<Vec2> points;
  FoldKind kind = FoldKind::kMountain;
};

// One piece of paper: faces joined by folds, outline edges (the face edges that are no fold) cut.
struct Piece {
  std::vector<ModelFace> faces;
  std::vector<Fold> folds;
  std::vector<Glue> glues;
  std::vector<Stroke> strokes;  // lines inside the outline beyond the face edges
};

}  // namespace korvesta
