// The face graph of a polyhedron or a net, and its breadth-first spanning trees.
#include "geometry/face_graph.h"

#include <algorithm>

namespace korvesta {

FaceGraph::FaceGraph(std::span<const int> corners, std::span<const FaceEdge> edges)
    : edges_(edges.begin(), edges.end()) {
  const int faces = static_cast<int>(corners.size());
  edgeAt_.resize(faces);
  for (int f = 0; f < faces; ++f) edgeAt_[f].assign(std::max(corners[f], 0), -1);
  const auto valid = [&](EdgeRef e) {
    return e.face >= 0 && e.face < faces && e.edge >= 0 &&
           e.edge < static_cast<int>(edgeAt_[e.face].size());
  };
  for (int i = 0; i < static_cast<int>(edges_.size()); ++i) {
    const FaceEdge& edge = edges_[i];
    if (!valid(edge.a) || !valid(edge.b) || edge.a.face == edge.b.face) continue;
    int& a = edgeAt_[edge.a.face][edge.a.edge];
    int& b = edgeAt_[edge.b.face][edge.b.edge];
    if (a >= 0 || b >= 0) continue;
    a = b = i;
  }
  Link();
}

FaceGraph FaceGraph::OfLoops(std::span<const std::vector<int>> loops, int vertices) {
  FaceGraph graph;
  const int faces = static_cast<int>(loops.size());
  graph.edgeAt_.resize(faces);
  graph.darts_.resize(std::max(vertices, 0));
  for (int f = 0; f < faces; ++f) {
    const auto& loop = loops[f];
    const int n = static_cast<int>(loop.size());
    graph.edgeAt_[f].assign(n, -1);
    for (int k = 0; k < n; ++k) {
      const int u = loop[k], w = loop[(k + 1) % n];
      if (u < 0 || u >= vertices || w < 0 || w >= vertices) continue;
      const EdgeRef side{f, k};
      const EdgeRef reverse = graph.Dart(w, u);
      graph.darts_[u].push_back({w, side});
      if (reverse.face >= 0 && reverse.face != f) {
        const int i = graph.edgeAt_[reverse.face][reverse.edge];
        if (graph.edges_[i].b.face < 0) {
          graph.edges_[i].b = side;
          graph.edgeAt_[f][k] = i;
          continue;
        }
      }
      graph.edgeAt_[f][k] = static_cast<int>(graph.edges_.size());
      graph.edges_.push_back({side, {}});
    }
  }
  graph.Link();
  return graph;
}

void FaceGraph::Link() {
  links_.assign(edgeAt_.size(), {});
  for (int f = 0; f < static_cast<int>(edgeAt_.size()); ++f) {
    for (int k = 0; k < static_cast<int>(edgeAt_[f].size()); ++k) {
      const int i = edgeAt_[f][k];
      if (i < 0 || edges_[i].b.face < 0) continue;
      const FaceEdge& edge = edges_[i];
      const bool onA = edge.a.face == f && edge.a.edge == k;
      links_[f].push_back({i, {f, k}, onA ? edge.b : edge.a});
    }
  }
}

int FaceGraph::EdgeAt(EdgeRef e) const {
  if (e.face < 0 || e.face >= Faces() || e.edge < 0 ||
      e.edge >= static_cast<int>(edgeAt_[e.face].size())) {
    return -1;
  }
  return edgeAt_[e.face][e.edge];
}

EdgeRef FaceGraph::Across(EdgeRef e) const {
  const int i = EdgeAt(e);
  if (i < 0) return {};
  const FaceEdge& edge = edges_[i];
  return edge.a == e ? edge.b : edge.a;
}

EdgeRef FaceGraph::Dart(int from, int to) const {
  if (from < 0 || from >= static_cast<int>(darts_.size())) return {};
  for (const Out& out : darts_[from]) {
    if (out.to == to) return out.side;
  }
  return {};
}

int SpanningTree::Height() const {
  return depth.empty() ? 0 : std::max(0, *std::max_element(depth.begin(), depth.end()));
}

SpanningTree BreadthFirstTree(const FaceGraph& graph, int root, const AdmitFace& admit) {
  SpanningTree tree;
  const int faces = graph.Faces();
  tree.root = root;
  tree.parent.assign(faces, -1);
  tree.hinge.assign(faces, -1);
  tree.depth.assign(faces, -1);
  GrowTree(graph, root, tree, admit);
  return tree;
}

void GrowTree(const FaceGraph& graph, int root, SpanningTree& tree, const AdmitFace& admit) {
  if (root < 0 || root >= graph.Faces() || tree.Reached(root)) return;
  tree.depth[root] = 0;
  size_t next = tree.order.size();
  tree.order.push_back(root);
  for (; next < tree.order.size(); ++next) {
    const int f = tree.order[next];
    for (const FaceLink& link : graph.Links(f)) {
      const int other = link.across.face;
      if (tree.Reached(other) || (admit && !admit(other))) continue;
      tree.depth[other] = tree.depth[f] + 1;
      tree.parent[other] = f;
      tree.hinge[other] = link.edge;
      tree.order.push_back(other);
    }
  }
}

}  // namespace korvesta
