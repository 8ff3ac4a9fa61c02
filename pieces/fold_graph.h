// The faces of a piece as a graph joined by its folds.
#pragma once

#include "geometry/face_graph.h"
#include "pieces/piece.h"

namespace korvesta {

// Which face edges the folds join: edge i of the graph is the piece's fold i. A fold that names an
// edge the piece lacks, joins a face to itself, or claims an edge an earlier fold holds is left
// out.
class FoldGraph : public FaceGraph {
 public:
  FoldGraph() = default;
  explicit FoldGraph(const Piece& piece);
  // The same for faces and folds not yet in a piece.
  FoldGraph(std::span<const ModelFace> faces, std::span<const Fold> folds);

  // The fold on a face edge; -1 for an outline edge or an edge the piece does not have.
  int FoldAt(EdgeRef e) const { return EdgeAt(e); }
};

}  // namespace korvesta
