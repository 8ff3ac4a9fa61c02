// The fold graph of a piece.
#include "pieces/fold_graph.h"

namespace korvesta {
namespace {

std::vector<int> CornerCounts(const Piece& piece) {
  std::vector<int> corners;
  for (const ModelFace& face : piece.faces)
    corners.push_back(static_cast<int>(face.corners.size()));
  return corners;
}

std::vector<FaceEdge> Joins(const Piece& piece) {
  std::vector<FaceEdge> joins;
  for (const Fold& fold : piece.folds) joins.push_back({fold.a, fold.b});
  return joins;
}

}  // namespace

FoldGraph::FoldGraph(const Piece& piece) : FaceGraph(CornerCounts(piece), Joins(piece)) {}

}  // namespace korvesta
