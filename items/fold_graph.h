// The faces of a piece as a graph joined by its folds, and the trees that span it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "items/piece.h"

namespace korvesta {

// A fold seen from one of its faces: its index in the piece's folds, the edge on this face and
// the edge across it.
struct FoldLink {
  int fold = -1;
  EdgeRef here;
  EdgeRef across;
};

// Which face edges the folds join. A fold that names an edge the piece lacks, joins a face to
// itself, or claims an edge an earlier fold holds is left out: pieces are checked before they are
// trusted, and the graph must never index out of range on one that was not.
class FoldGraph {
 public:
  FoldGraph() = default;
  explicit FoldGraph(const Piece& piece);

  int Faces() const { return static_cast<int>(links_.size()); }
  // The fold on a face edge; -1 for an outline edge or an edge the piece does not have.
  int FoldAt(EdgeRef e) const;
  // The edge the fold on `e` joins it to; {-1, -1} where there is no fold.
  EdgeRef Across(EdgeRef e) const;
  // The folds on a face's edges, in edge order.
  std::span<const FoldLink> Links(int face) const { return links_[face]; }

 private:
  std::vector<std::vector<int>> foldAt_;
  std::vector<std::vector<FoldLink>> links_;
};

// Faces hung from a root across folds: breadth first, so each face is as few folds from the root
// as the graph allows.
struct SpanningTree {
  int root = 0;
  std::vector<int> parent;  // per face: the face it hangs from; -1 for a root or a face not reached
  std::vector<int> hinge;   // per face: the fold joining it to its parent; -1 likewise
  std::vector<int> depth;   // per face: folds from its root; -1 for a face not reached
  std::vector<int> order;   // the faces reached, every parent before its children

  bool Reached(int face) const { return depth[face] >= 0; }
  // The greatest depth: the folds from the root to the farthest face.
  int Height() const;
};

// A face may join the tree across a fold only when this says so (every face when empty).
using AdmitFace = std::function<bool(int face)>;

// The breadth-first tree from `root` over the faces `admit` lets in; faces beyond reach keep
// depth -1. Faces are visited in the order of their edges, so the tree is the same in every run.
SpanningTree BreadthFirstTree(const FoldGraph& graph, int root, const AdmitFace& admit = {});

// Grows a further tree of the same forest from `root` (a face not yet reached): its faces follow
// the others in `order`. `tree` must come from BreadthFirstTree on the same graph.
void GrowTree(const FoldGraph& graph, int root, SpanningTree& tree, const AdmitFace& admit = {});

}  // namespace korvesta
