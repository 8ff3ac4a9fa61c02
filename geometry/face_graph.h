// Which faces of a polyhedron or a net meet across which edges, and trees that span them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace korvesta {

// An edge of a face: edge k runs from corner k to corner k + 1 (mod the corner count).
struct EdgeRef {
  int face = -1;
  int edge = -1;
  friend bool operator==(const EdgeRef&, const EdgeRef&) = default;
};

// A directed edge between two vertices as one key (from in the high half, to in the low).
inline std::uint64_t EdgeKey(int from, int to) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
         static_cast<std::uint32_t>(to);
}
// The same key for both directions: the lower vertex first.
inline std::uint64_t UndirectedEdgeKey(int a, int b) {
  return a < b ? EdgeKey(a, b) : EdgeKey(b, a);
}

// Two faces' edges joined: a fold of a net, or an edge two faces of a solid share. b is {-1, -1}
// for a border edge that only face a.face has.
struct FaceEdge {
  EdgeRef a;
  EdgeRef b;
};

// An edge seen from one of its faces: its index, the edge on this face and the edge across it.
struct FaceLink {
  int edge = -1;
  EdgeRef here;
  EdgeRef across;
};

class FaceGraph {
 public:
  FaceGraph() = default;
  // Faces of `corners[f]` corners joined by `edges`. An edge that names a side the faces lack,
  // joins a face to itself, or claims a side an earlier edge holds is left out: what is joined is
  // checked before it is trusted, and the graph must never index out of range on what was not.
  FaceGraph(std::span<const int> corners, std::span<const FaceEdge> edges);
  // The faces of a surface as loops of vertex indices: each edge once, numbered in the order the
  // loops first reach it; two faces share an edge where their loops run along it opposite ways,
  // and an edge only one loop runs along is a border edge.
  static FaceGraph OfLoops(std::span<const std::vector<int>> loops, int vertices);
  // The same for triangles.
  static FaceGraph OfTriangles(std::span<const std::array<int, 3>> triangles, int vertices);

  int Faces() const { return static_cast<int>(start_.size()) - 1; }
  int Edges() const { return static_cast<int>(edges_.size()); }
  const FaceEdge& Edge(int i) const { return edges_[i]; }
  // The edge on a face's side; -1 where the face has no such side or nothing is joined there.
  int EdgeAt(EdgeRef e) const;
  // The side the edge on `e` joins it to; {-1, -1} where there is none.
  EdgeRef Across(EdgeRef e) const;
  // The joined edges on a face's sides, in side order.
  std::span<const FaceLink> Links(int face) const {
    return std::span(links_).subspan(linkStart_[face], linkStart_[face + 1] - linkStart_[face]);
  }
  // The side of the face whose loop runs from vertex `from` to vertex `to` (OfLoops only);
  // {-1, -1} where none does.
  EdgeRef Dart(int from, int to) const;

 private:
  // Pairs the sides of faces whose corners are `corners[start[f]]`..., the loops' vertices.
  static FaceGraph Pair(std::vector<int> start, std::span<const int> corners, int vertices);
  void Link();

  // Flat per-side arrays: face f's side k is entry start_[f] + k.
  std::vector<int> start_{0};
  std::vector<FaceEdge> edges_;
  std::vector<int> edgeAt_;
  std::vector<FaceLink> links_;
  std::vector<int> linkStart_{0};
  // Per vertex, the sides leaving it: dartStart_[v] .. dartStart_[v + 1] in darts_.
  struct Out {
    int to;
    EdgeRef side;
  };
  std::vector<int> dartStart_;
  std::vector<Out> darts_;
};

// Faces hung from a root across joined edges: breadth first, so each face is as few edges from
// the root as the graph allows.
struct SpanningTree {
  int root = 0;
  std::vector<int> parent;  // per face: the face it hangs from; -1 for a root or a face not reached
  std::vector<int> hinge;   // per face: the edge joining it to its parent; -1 likewise
  std::vector<int> depth;   // per face: edges from its root; -1 for a face not reached
  std::vector<int> order;   // the faces reached, every parent before its children

  bool Reached(int face) const { return depth[face] >= 0; }
  // The greatest depth: the edges from the root to the farthest face.
  int Height() const;
};

// A face may join the tree across an edge only when this says so (every face when empty).
using AdmitFace = std::function<bool(int face)>;

// The breadth-first tree from `root` over the faces `admit` lets in; faces beyond reach keep
// depth -1. Faces are visited in the order of their sides, so the tree is the same in every run.
SpanningTree BreadthFirstTree(const FaceGraph& graph, int root, const AdmitFace& admit = {});

// Grows a further tree of the same forest from `root` (a face not yet reached): its faces follow
// the others in `order`. `tree` must come from BreadthFirstTree on the same graph.
void GrowTree(const FaceGraph& graph, int root, SpanningTree& tree, const AdmitFace& admit = {});

}  // namespace korvesta
