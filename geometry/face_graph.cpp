// The face graph of a polyhedron or a net, and its breadth-first spanning trees.
#include "geometry/face_graph.h"

#include <algorithm>

namespace korvesta {

FaceGraph::FaceGraph(std::span<const int> corners, std::span<const FaceEdge> edges)
    : edges_(edges.begin(), edges.end()) {
  const int faces = static_cast<int>(corners.size());
  for (int f = 0; f < faces; ++f) start_.push_back(start_.back() + std::max(corners[f], 0));
  edgeAt_.assign(start_.back(), -1);
  const auto valid = [&](EdgeRef e) {
    return e.face >= 0 && e.face < faces && e.edge >= 0 &&
           e.edge < start_[e.face + 1] - start_[e.face];
  };
  for (int i = 0; i < static_cast<int>(edges_.size()); ++i) {
    const FaceEdge& edge = edges_[i];
    if (!valid(edge.a) || !valid(edge.b) || edge.a.face == edge.b.face) continue;
    int& a = edgeAt_[start_[edge.a.face] + edge.a.edge];
    int& b = edgeAt_[start_[edge.b.face] + edge.b.edge];
    if (a >= 0 || b >= 0) continue;
    a = b = i;
  }
  Link();
}

FaceGraph FaceGraph::OfLoops(std::span<const std::vector<int>> loops, int vertices) {
  std::vector<int> start{0};
  std::vector<int> corners;
  for (const auto& loop : loops) {
    corners.insert(corners.end(), loop.begin(), loop.end());
    start.push_back(static_cast<int>(corners.size()));
  }
  return Pair(std::move(start), corners, vertices);
}

FaceGraph FaceGraph::OfTriangles(std::span<const std::array<int, 3>> triangles, int vertices) {
  std::vector<int> start(triangles.size() + 1);
  for (std::size_t t = 0; t <= triangles.size(); ++t) start[t] = static_cast<int>(3 * t);
  std::vector<int> corners;
  corners.reserve(3 * triangles.size());
  for (const auto& t : triangles) corners.insert(corners.end(), t.begin(), t.end());
  return Pair(std::move(start), corners, vertices);
}

FaceGraph FaceGraph::Pair(std::vector<int> start, std::span<const int> corners, int vertices) {
  FaceGraph graph;
  graph.start_ = std::move(start);
  const int faces = graph.Faces();
  const auto inRange = [&](int v) { return v >= 0 && v < vertices; };
  // Every side leaving each vertex, in the order the loops list them.
  graph.dartStart_.assign(std::max(vertices, 0) + 1, 0);
  for (int f = 0; f < faces; ++f) {
    const int first = graph.start_[f], n = graph.start_[f + 1] - first;
    for (int k = 0; k < n; ++k) {
      const int u = corners[first + k], w = corners[first + (k + 1) % n];
      if (inRange(u) && inRange(w)) ++graph.dartStart_[u + 1];
    }
  }
  for (int v = 0; v < vertices; ++v) graph.dartStart_[v + 1] += graph.dartStart_[v];
  graph.darts_.resize(graph.dartStart_.back());
  std::vector<int> fill(graph.dartStart_.begin(), graph.dartStart_.end());
  for (int f = 0; f < faces; ++f) {
    const int first = graph.start_[f], n = graph.start_[f + 1] - first;
    for (int k = 0; k < n; ++k) {
      const int u = corners[first + k], w = corners[first + (k + 1) % n];
      if (inRange(u) && inRange(w)) graph.darts_[fill[u]++] = {w, {f, k}};
    }
  }
  // Edges numbered as the loops first reach them: the side that runs back along an edge whose
  // first side came before it joins that edge.
  graph.edgeAt_.assign(graph.start_.back(), -1);
  for (int f = 0; f < faces; ++f) {
    const int first = graph.start_[f], n = graph.start_[f + 1] - first;
    for (int k = 0; k < n; ++k) {
      const int u = corners[first + k], w = corners[first + (k + 1) % n];
      if (!inRange(u) || !inRange(w)) continue;
      const EdgeRef side{f, k};
      const EdgeRef reverse = graph.Dart(w, u);
      const int i = reverse.face >= 0 && reverse.face != f
                        ? graph.edgeAt_[graph.start_[reverse.face] + reverse.edge]
                        : -1;
      if (i >= 0 && graph.edges_[i].b.face < 0 && graph.edges_[i].a == reverse) {
        graph.edges_[i].b = side;
        graph.edgeAt_[first + k] = i;
        continue;
      }
      graph.edgeAt_[first + k] = static_cast<int>(graph.edges_.size());
      graph.edges_.push_back({side, {}});
    }
  }
  graph.Link();
  return graph;
}

void FaceGraph::Link() {
  const int faces = Faces();
  links_.clear();
  linkStart_.assign(1, 0);
  for (int f = 0; f < faces; ++f) {
    for (int k = 0; k < start_[f + 1] - start_[f]; ++k) {
      const int i = edgeAt_[start_[f] + k];
      if (i >= 0 && edges_[i].b.face >= 0) {
        const FaceEdge& edge = edges_[i];
        const bool onA = edge.a.face == f && edge.a.edge == k;
        links_.push_back({i, {f, k}, onA ? edge.b : edge.a});
      }
    }
    linkStart_.push_back(static_cast<int>(links_.size()));
  }
}

int FaceGraph::EdgeAt(EdgeRef e) const {
  if (e.face < 0 || e.face >= Faces() || e.edge < 0 ||
      e.edge >= start_[e.face + 1] - start_[e.face]) {
    return -1;
  }
  return edgeAt_[start_[e.face] + e.edge];
}

EdgeRef FaceGraph::Across(EdgeRef e) const {
  const int i = EdgeAt(e);
  if (i < 0) return {};
  const FaceEdge& edge = edges_[i];
  return edge.a == e ? edge.b : edge.a;
}

EdgeRef FaceGraph::Dart(int from, int to) const {
  if (from < 0 || from + 1 >= static_cast<int>(dartStart_.size())) return {};
  for (int d = dartStart_[from]; d < dartStart_[from + 1]; ++d) {
    if (darts_[d].to == to) return darts_[d].side;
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
