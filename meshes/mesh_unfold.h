// Unfolding any mesh into pieces of paper that never overlap, glued across their seams.
#pragma once

#include <functional>
#include <vector>

#include "geometry/face_graph.h"
#include "meshes/mesh_model.h"
#include "pieces/piece.h"
#include "solids/fold.h"

namespace korvesta::meshes {

struct UnfoldOptions {
  // The model's largest extent in millimetres that the pieces are made for, and the paper's
  // printable area less room for tabs: no piece grows beyond it. 0: AutoModelMm.
  double modelMm = 0;
  double pageWidthMm = 180;
  double pageHeightMm = 267;
  // Further runs, each joining the edges in another order; the result with the fewest pieces is
  // kept.
  int restarts = 16;
  // The one run to make, where the search was made before and its winner is known (MeshPieces::
  // run): -1 the first run, 0, 1, ... a later one; kSearch for the whole search.
  static constexpr int kSearch = -2;
  int onlyRun = kSearch;
  // Asked now and then; returning false stops the search, keeping the best result so far.
  std::function<bool()> keepGoing;
};

// The pieces of a mesh as one kit piece: every face of the model once, at unit length = the
// model's largest extent, pieces side by side and joined only by their own folds. Each seam
// between pieces, and each edge a piece closes on itself, is a glued pair (kSelf); the border
// edges of an open mesh are plain cuts.
struct MeshPieces {
  Piece piece;
  int pieceCount = 0;
  std::vector<int> pieceOfFace;  // per face of `piece`
  // The model face each face of `piece` is: corner k is the model face's vertex k.
  std::vector<int> modelFace;
  // The forest the pieces unfold along: each piece's faces follow its root (its first face), every
  // face after the face it hangs from (tree.parent) across the fold tree.hinge.
  SpanningTree tree;
  bool stopped = false;  // the search was stopped early
  int run = -1;          // the run the pieces come from: -1 the first, 0, 1, ... a later one
};

// The size a model's pieces are made for when none is asked: its surface a third of the page, so
// that small models come out in one piece, yet faces of 10 mm by 10 mm on average at least.
double AutoModelMm(const MeshModel& model, const UnfoldOptions& options);

// The size a model's kit takes when none is asked: its surface about one and a half pages, so
// that the kit fills a few sheets, yet faces of 50 mm² on average at least (a triangle of 11 mm
// sides, with room for its numbers); never larger than the pieces were made for (AutoModelMm).
double PreferredModelMm(const MeshModel& model, const UnfoldOptions& options);

MeshPieces UnfoldMesh(const MeshModel& model, const UnfoldOptions& options = {});

}  // namespace korvesta::meshes
