// The fold graph of a piece and its breadth-first spanning trees.
#include "items/fold_graph.h"

#include <algorithm>

namespace korvesta {

FoldGraph::FoldGraph(const Piece& piece) {
  const int faces = static_cast<int>(piece.faces.size());
  foldAt_.resize(faces);
  links_.resize(faces);
  for (int f = 0; f < faces; ++f) foldAt_[f].assign(piece.faces[f].corners.size(), -1);
  const auto valid = [&](EdgeRef e) {
    return e.face >= 0 && e.face < faces && e.edge >= 0 &&
           e.edge < static_cast<int>(foldAt_[e.face].size());
  };
  for (int i = 0; i < static_cast<int>(piece.folds.size()); ++i) {
    const Fold& fold = piece.folds[i];
    if (!valid(fold.a) || !valid(fold.b) || fold.a.face == fold.b.face) continue;
    int& a = foldAt_[fold.a.face][fold.a.edge];
    int& b = foldAt_[fold.b.face][fold.b.edge];
    if (a >= 0 || b >= 0) continue;
    a = b = i;
  }
  for (int f = 0; f < faces; ++f) {
    for (int k = 0; k < static_cast<int>(foldAt_[f].size()); ++k) {
      if (const int i = foldAt_[f][k]; i >= 0) {
        const Fold& fold = piece.folds[i];
        const bool onA = fold.a.face == f && fold.a.edge == k;
        links_[f].push_back({i, {f, k}, onA ? fold.b : fold.a});
      }
    }
  }
}

int FoldGraph::FoldAt(EdgeRef e) const {
  if (e.face < 0 || e.face >= Faces() || e.edge < 0 ||
      e.edge >= static_cast<int>(foldAt_[e.face].size())) {
    return -1;
  }
  return foldAt_[e.face][e.edge];
}

EdgeRef FoldGraph::Across(EdgeRef e) const {
  if (FoldAt(e) < 0) return {};
  for (const FoldLink& link : links_[e.face]) {
    if (link.here.edge == e.edge) return link.across;
  }
  return {};
}

int SpanningTree::Height() const {
  return depth.empty() ? 0 : std::max(0, *std::max_element(depth.begin(), depth.end()));
}

SpanningTree BreadthFirstTree(const FoldGraph& graph, int root, const AdmitFace& admit) {
  SpanningTree tree;
  const int faces = graph.Faces();
  tree.root = root;
  tree.parent.assign(faces, -1);
  tree.hinge.assign(faces, -1);
  tree.depth.assign(faces, -1);
  GrowTree(graph, root, tree, admit);
  return tree;
}

void GrowTree(const FoldGraph& graph, int root, SpanningTree& tree, const AdmitFace& admit) {
  if (root < 0 || root >= graph.Faces() || tree.Reached(root)) return;
  tree.depth[root] = 0;
  size_t next = tree.order.size();
  tree.order.push_back(root);
  for (; next < tree.order.size(); ++next) {
    const int f = tree.order[next];
    for (const FoldLink& link : graph.Links(f)) {
      const int other = link.across.face;
      if (tree.Reached(other) || (admit && !admit(other))) continue;
      tree.depth[other] = tree.depth[f] + 1;
      tree.parent[other] = f;
      tree.hinge[other] = link.fold;
      tree.order.push_back(other);
    }
  }
}

}  // namespace korvesta
