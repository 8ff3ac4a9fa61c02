// The fold graph of a piece.
#include "pieces/fold_graph.h"

namespace korvesta {
namespace {

std::vector<int> CornerCounts(std::span<const ModelFace> faces) {
  std::vector<int> corners;
  for (const ModelFace& face : faces) corners.push_back(static_cast<int>(face.corners.size()));
  return corners;
}

std::vector<FaceEdge> Joins(std::span<const Fold> folds) {
  std::vector<FaceEdge> joins;
  for (const Fold& fold : folds) joins.push_back({fold.a, fold.b});
  return joins;
}

}  // namespace

FoldGraph::FoldGraph(const Piece& piece) : FoldGraph(piece.faces, piece.folds) {}

FoldGraph::FoldGraph(std::span<const ModelFace> faces, std::span<const Fold> folds)
    : FaceGraph(CornerCounts(faces), Joins(folds)) {}

}  // namespace korvesta
