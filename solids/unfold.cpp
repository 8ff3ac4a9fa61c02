// Unfolding a convex solid: for a direction, cut at every vertex but the highest the edge that
// climbs most steeply; the uncut edges join the faces in a tree, laid flat and checked for overlap.
// Many seeded directions are tried and the net that prints largest on a page is kept.
#include "solids/unfold.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "geometry/face_graph.h"
#include "geometry/polygon.h"

namespace korvesta {
namespace {

// The search: directions are drawn until this many nets without overlap were found, or until
// this much more work (faces laid out) was spent after the first.
constexpr int kEnoughNets = 12;
constexpr long kWorkAfterFirst = 60000;
constexpr std::uint64_t kSeed = 0x6b6f7276657374aULL;

// No more work than this (faces laid out) is spent on random directions: a solid too large for
// it to find a net is joined greedily into pieces instead.
constexpr long kMostWork = 2000000;

// Directions along at most this many vertices and face normals, and breadth-first trees from at
// most this many faces, are tried too, each kind within this much work (faces laid out).
constexpr int kAxes = 48;
constexpr int kBreadthFirstRoots = 48;
constexpr long kWorkPerKind = 6000;

// Nets are compared by the edge they print at on the printable part of an A4 page (10 mm
// margins) less room for glue tabs, turned as suits them best.
constexpr double kPageWidth = 180, kPageHeight = 267;

// Faces closer than this (times the longest edge) count as touching, not overlapping.
constexpr double kTouch = 1e-9;

// The solid's edges, and each face in its own plane, worked out once per solid.
struct SolidGraph {
  struct Edge {
    int u = 0, w = 0;  // face `left` runs from u to w at corner leftPos, `right` from w to u
    int left = 0, leftPos = 0, right = 0, rightPos = 0;
  };
  struct Step {
    int edge = 0, to = 0;
    double dx = 0, dy = 0, dz = 0;  // unit vector along the edge
  };
  std::vector<Edge> edges;
  std::vector<std::vector<Step>> around;  // per vertex
  std::vector<int> used;                  // the vertices on some face
  std::vector<int> start;                 // per face: its first corner in the corner arrays
  std::vector<int> edgeAt;                // per corner: the edge from it to the next corner
  std::vector<Vec2> local;                // per corner: the face in its own plane, y up
  long double scale = 0;                  // the longest edge
  int faces = 0;

  int Size(int f) const { return start[f + 1] - start[f]; }
  // The corner of face f where `edge` starts, and the face across it.
  std::pair<int, int> Across(int f, int edge) const {
    const Edge& e = edges[edge];
    return e.left == f ? std::pair{e.leftPos, e.right} : std::pair{e.rightPos, e.left};
  }
};

// Each face's corners in the graph's corner arrays; why the faces cannot make a solid, if so.
std::string CountCorners(const Solid& solid, SolidGraph& g) {
  const int vertices = static_cast<int>(solid.vertices.size());
  const int faces = static_cast<int>(solid.faces.size());
  if (faces < 4) return "a closed solid has at least 4 faces, this one " + std::to_string(faces);
  g.faces = faces;
  g.start.assign(1, 0);
  for (int f = 0; f < faces; ++f) {
    const auto& loop = solid.faces[f];
    if (loop.size() < 3) return "face " + std::to_string(f) + " has fewer than 3 corners";
    for (int v : loop) {
      if (v < 0 || v >= vertices) return "face " + std::to_string(f) + " names no vertex";
    }
    g.start.push_back(g.start.back() + static_cast<int>(loop.size()));
  }
  g.edgeAt.assign(g.start.back(), -1);
  g.local.assign(g.start.back(), {});
  g.around.assign(vertices, {});
  return {};
}

// The edges, each between the two faces that run along it opposite ways, and the vertices used;
// why they do not close into one sphere-like surface, if so.
std::string JoinEdges(const Solid& solid, SolidGraph& g) {
  const int vertices = static_cast<int>(solid.vertices.size());
  std::unordered_set<std::uint64_t> directed;
  std::vector<char> isUsed(vertices, 0);
  for (int f = 0; f < g.faces; ++f) {
    const auto& loop = solid.faces[f];
    const int n = static_cast<int>(loop.size());
    for (int k = 0; k < n; ++k) {
      const int u = loop[k], w = loop[(k + 1) % n];
      if (u == w) return "face " + std::to_string(f) + " repeats a corner";
      if (!directed.insert(EdgeKey(u, w)).second) {
        return "the edge from vertex " + std::to_string(u) + " to " + std::to_string(w) +
               " runs the same way in two faces";
      }
      isUsed[u] = 1;
    }
  }
  const FaceGraph graph = FaceGraph::OfLoops(solid.faces, vertices);
  for (int i = 0; i < graph.Edges(); ++i) {
    const FaceEdge& e = graph.Edge(i);
    if (e.b.face < 0) return "an edge belongs to one face only: the surface is not closed";
    const auto& loop = solid.faces[e.a.face];
    g.edges.push_back({loop[e.a.edge], loop[(e.a.edge + 1) % loop.size()], e.a.face, e.a.edge,
                       e.b.face, e.b.edge});
    g.edgeAt[g.start[e.a.face] + e.a.edge] = i;
    g.edgeAt[g.start[e.b.face] + e.b.edge] = i;
  }
  for (int v = 0; v < vertices; ++v) {
    if (!isUsed[v]) continue;
    const Vec3& p = solid.vertices[v];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      return "vertex " + std::to_string(v) + " is not a finite point";
    }
    g.used.push_back(v);
  }
  const long euler = static_cast<long>(g.used.size()) - static_cast<long>(g.edges.size()) + g.faces;
  if (euler != 2) return "the faces do not close into one sphere-like surface";
  return {};
}

// The unit steps along the edges from each vertex, and the longest edge as the scale.
std::string StepAlongEdges(const Solid& solid, SolidGraph& g) {
  for (int i = 0; i < static_cast<int>(g.edges.size()); ++i) {
    const SolidGraph::Edge& e = g.edges[i];
    const Vec3 d = solid.vertices[e.w] - solid.vertices[e.u];
    const long double length = Norm(d);
    if (!(length > 0)) return "an edge has no length";
    g.scale = std::max(g.scale, length);
    const Vec3 unit = (1 / length) * d;
    const auto dx = static_cast<double>(unit.x), dy = static_cast<double>(unit.y),
               dz = static_cast<double>(unit.z);
    g.around[e.u].push_back({i, e.w, dx, dy, dz});
    g.around[e.w].push_back({i, e.u, -dx, -dy, -dz});
  }
  return {};
}

// Each face in a frame of its plane whose normal points out: its loop runs counter-clockwise.
std::string LayInPlanes(const Solid& solid, SolidGraph& g) {
  for (int f = 0; f < g.faces; ++f) {
    const auto& loop = solid.faces[f];
    const int n = static_cast<int>(loop.size());
    Vec3 normal;
    for (int k = 0; k < n; ++k) {
      normal = normal + Cross(solid.vertices[loop[k]], solid.vertices[loop[(k + 1) % n]]);
    }
    const long double area = Norm(normal);
    if (!(area > 0)) return "face " + std::to_string(f) + " has no area";
    normal = (1 / area) * normal;
    const Vec3 origin = solid.vertices[loop[0]];
    Vec3 e1 = solid.vertices[loop[1]] - origin;
    e1 = (1 / Norm(e1)) * e1;
    const Vec3 e2 = Cross(normal, e1);
    for (int k = 0; k < n; ++k) {
      const Vec3 p = solid.vertices[loop[k]] - origin;
      g.local[g.start[f] + k] = {Dot(p, e1), Dot(p, e2)};
    }
    for (int k = 0; k < n; ++k) {
      const Vec2 a = g.local[g.start[f] + k], b = g.local[g.start[f] + (k + 1) % n],
                 c = g.local[g.start[f] + (k + 2) % n];
      const long double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
      if (turn < -kTouch * g.scale * g.scale) {
        return "face " + std::to_string(f) + " is not convex";
      }
    }
  }
  return {};
}

// The solid's graph, or why the solid cannot be unfolded.
std::string Describe(const Solid& solid, SolidGraph& g) {
  for (const auto step : {CountCorners, JoinEdges, StepAlongEdges, LayInPlanes}) {
    if (std::string error = step(solid, g); !error.empty()) return error;
  }
  return {};
}

// A spanning tree of the faces: parents before children in `order`, hinge[f] the edge that
// joins face f to parent[f] (-1 for the root).
struct FaceTree {
  std::vector<int> parent, hinge, order;
};

struct Box {
  double x0, y0, x1, y1;
};

bool FacesOverlap(const Vec2d* a, int na, const Vec2d* b, int nb, double eps) {
  return ConvexOverlap({a, static_cast<std::size_t>(na)}, {b, static_cast<std::size_t>(nb)}, eps);
}

// Counts pairs of faces that overlap (stopping at `cap`): boxes sorted into a grid of cells about
// a face wide, each pair looked at in the first cell both boxes share.
class OverlapFinder {
 public:
  int Count(const SolidGraph& g, const std::vector<Vec2d>& at, int cap) {
    const int faces = g.faces;
    const double eps = kTouch * static_cast<double>(g.scale);
    boxes_.resize(faces);
    Box all{INFINITY, INFINITY, -INFINITY, -INFINITY};
    double widest = 0;
    for (int f = 0; f < faces; ++f) {
      Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
      for (int c = g.start[f]; c < g.start[f + 1]; ++c) {
        b.x0 = std::min(b.x0, at[c].x);
        b.y0 = std::min(b.y0, at[c].y);
        b.x1 = std::max(b.x1, at[c].x);
        b.y1 = std::max(b.y1, at[c].y);
      }
      boxes_[f] = b;
      widest = std::max({widest, b.x1 - b.x0, b.y1 - b.y0});
      all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
             std::max(all.y1, b.y1)};
    }
    if (!(widest > 0) || !std::isfinite(all.x1 - all.x0 + all.y1 - all.y0)) return cap;
    double cell = widest;
    const auto cellsAlong = [&](double extent) { return static_cast<long>(extent / cell) + 1; };
    while (cellsAlong(all.x1 - all.x0) * cellsAlong(all.y1 - all.y0) > 4L * faces + 64) cell *= 2;
    const long nx = cellsAlong(all.x1 - all.x0), ny = cellsAlong(all.y1 - all.y0);
    const auto cx = [&](double x) {
      return std::clamp(static_cast<long>((x - all.x0) / cell), 0L, nx - 1);
    };
    const auto cy = [&](double y) {
      return std::clamp(static_cast<long>((y - all.y0) / cell), 0L, ny - 1);
    };
    // Counting sort of (cell, face) into cells.
    first_.assign(nx * ny + 1, 0);
    for (int f = 0; f < faces; ++f) {
      for (long y = cy(boxes_[f].y0); y <= cy(boxes_[f].y1); ++y) {
        for (long x = cx(boxes_[f].x0); x <= cx(boxes_[f].x1); ++x) ++first_[y * nx + x + 1];
      }
    }
    for (long i = 0; i < nx * ny; ++i) first_[i + 1] += first_[i];
    fill_.assign(first_.begin(), first_.end() - 1);
    members_.resize(first_.back());
    for (int f = 0; f < faces; ++f) {
      for (long y = cy(boxes_[f].y0); y <= cy(boxes_[f].y1); ++y) {
        for (long x = cx(boxes_[f].x0); x <= cx(boxes_[f].x1); ++x) {
          members_[fill_[y * nx + x]++] = f;
        }
      }
    }
    int found = 0;
    for (long cellIndex = 0; cellIndex < nx * ny; ++cellIndex) {
      const long x = cellIndex % nx, y = cellIndex / nx;
      for (int i = first_[cellIndex]; i < first_[cellIndex + 1]; ++i) {
        const int f = members_[i];
        const Box& a = boxes_[f];
        for (int j = i + 1; j < first_[cellIndex + 1]; ++j) {
          const int h = members_[j];
          const Box& b = boxes_[h];
          if (a.x1 <= b.x0 + eps || b.x1 <= a.x0 + eps || a.y1 <= b.y0 + eps ||
              b.y1 <= a.y0 + eps) {
            continue;
          }
          if (std::max(cx(a.x0), cx(b.x0)) != x || std::max(cy(a.y0), cy(b.y0)) != y) continue;
          if (FacesOverlap(&at[g.start[f]], g.Size(f), &at[g.start[h]], g.Size(h), eps) &&
              ++found >= cap) {
            return found;
          }
        }
      }
    }
    return found;
  }

 private:
  std::vector<Box> boxes_;
  std::vector<int> first_, fill_, members_;
};

// A deterministic stream of directions spread evenly over the sphere (splitmix64).
class Directions {
 public:
  Vec3 Next() {
    const double z = 2 * Uniform() - 1, phi = 2 * std::numbers::pi * Uniform();
    const double r = std::sqrt(std::max(0.0, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
  }

 private:
  double Uniform() {
    std::uint64_t x = (state_ += 0x9e3779b97f4a7c15ULL);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return static_cast<double>(x >> 11) * 0x1.0p-53;
  }
  std::uint64_t state_ = kSeed;
};

// Puts `child` beside its placed parent across `edge`, turned about the shared edge; corners in
// the graph's corner order, y up.
template <typename T, typename P>
void PlaceChild(const SolidGraph& g, int parent, int child, int edge, std::vector<P>& at) {
  const int parentPos = g.Across(parent, edge).first, childPos = g.Across(child, edge).first;
  const int n = g.Size(child), np = g.Size(parent);
  // The parent's edge runs from a to b; the child's runs from b to a.
  const P a = at[g.start[parent] + parentPos];
  const P b = at[g.start[parent] + (parentPos + 1) % np];
  const int from = g.start[child] + childPos, to = g.start[child] + (childPos + 1) % n;
  const T ox = static_cast<T>(g.local[from].x), oy = static_cast<T>(g.local[from].y);
  const T lx = static_cast<T>(g.local[to].x) - ox, ly = static_cast<T>(g.local[to].y) - oy;
  const T px = a.x - b.x, py = a.y - b.y;
  const T norm = std::sqrt((lx * lx + ly * ly) * (px * px + py * py));
  const T cs = (lx * px + ly * py) / norm, sn = (lx * py - ly * px) / norm;
  for (int k = 0; k < n; ++k) {
    const int c = g.start[child] + k;
    const T x = static_cast<T>(g.local[c].x) - ox, y = static_cast<T>(g.local[c].y) - oy;
    at[c] = {b.x + cs * x - sn * y, b.y + sn * x + cs * y};
  }
  at[from] = b;  // the shared corners exactly where the parent has them
  at[to] = a;
}

template <typename T, typename P>
void PlaceRoot(const SolidGraph& g, int root, std::vector<P>& at) {
  for (int c = g.start[root]; c < g.start[root + 1]; ++c) {
    at[c] = {static_cast<T>(g.local[c].x), static_cast<T>(g.local[c].y)};
  }
}

// Lays the faces of the tree flat, the root in its own frame.
template <typename T, typename P>
void LayFlat(const SolidGraph& g, const FaceTree& tree, std::vector<P>& at) {
  at.resize(g.local.size());
  PlaceRoot<T>(g, tree.order[0], at);
  for (std::size_t i = 1; i < tree.order.size(); ++i) {
    const int child = tree.order[i];
    PlaceChild<T>(g, tree.parent[child], child, tree.hinge[child], at);
  }
}

PageFit FitOnPage(const std::vector<Vec2d>& points) {
  return BestFit(points, kPageWidth, kPageHeight);
}

// One piece from the faces of a tree laid flat: turned to suit the page, page coordinates with
// the top left corner of its box at the origin, the fold rooted at the face nearest its middle.
FoldedNet MakePiece(const Solid& solid, const SolidGraph& g, const FaceTree& tree) {
  std::vector<Vec2> at;
  LayFlat<long double>(g, tree, at);
  std::vector<int> members = tree.order;
  std::sort(members.begin(), members.end());
  std::vector<Vec2d> points;
  for (int f : members) {
    for (int c = g.start[f]; c < g.start[f + 1]; ++c) {
      points.push_back({static_cast<double>(at[c].x), static_cast<double>(at[c].y)});
    }
  }
  const PageFit fit = FitOnPage(points);
  const long double cs = std::cos(static_cast<long double>(fit.angle)),
                    sn = std::sin(static_cast<long double>(fit.angle));
  long double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int f : members) {
    for (int c = g.start[f]; c < g.start[f + 1]; ++c) {
      long double u = cs * at[c].x + sn * at[c].y, v = -sn * at[c].x + cs * at[c].y;
      if (fit.quarter) std::tie(u, v) = std::pair{-v, u};
      at[c] = {u, -v};  // y down on the page
      x0 = std::min(x0, u), y0 = std::min(y0, -v), x1 = std::max(x1, u), y1 = std::max(y1, -v);
    }
  }
  const int faces = g.faces;
  std::vector<int> net(faces, -1);
  for (std::size_t i = 0; i < members.size(); ++i) net[members[i]] = static_cast<int>(i);
  FoldedNet result;
  Piece& piece = result.net;
  FoldResult& fold = result.fold;
  long double nearest = INFINITY;
  int root = members[0];
  for (int f : members) {
    ModelFace face;
    Vec2 centre;
    for (int c = g.start[f]; c < g.start[f + 1]; ++c) {
      at[c] = {at[c].x - x0, at[c].y - y0};
      face.corners.push_back(at[c]);
      centre = {centre.x + at[c].x / g.Size(f), centre.y + at[c].y / g.Size(f)};
    }
    const long double d = std::hypot(centre.x - (x1 - x0) / 2, centre.y - (y1 - y0) / 2);
    if (d < nearest) nearest = d, root = f;
    piece.faces.push_back(std::move(face));
    fold.solidFace.push_back(f);
  }
  fold.solidTurn.assign(members.size(), 0);
  // The tree again from the middle face: the folds in breadth-first order from it.
  std::vector<std::vector<int>> hinges(faces);
  for (int f : members) {
    if (tree.parent[f] < 0) continue;
    hinges[f].push_back(tree.hinge[f]);
    hinges[tree.parent[f]].push_back(tree.hinge[f]);
  }
  const auto edgeOf = [&](int f, int edge) { return EdgeRef{net[f], g.Across(f, edge).first}; };
  std::vector<int> order{net[root]};
  std::vector<char> isHinge(g.edges.size(), 0);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int f = members[order[i]];
    for (int e : hinges[f]) {
      const int child = g.Across(f, e).second;
      if (isHinge[e]) continue;
      isHinge[e] = 1;
      order.push_back(net[child]);
      piece.folds.push_back(
          {edgeOf(f, e), edgeOf(child, e), FoldKind::kMountain, DihedralAngle(solid, f, child)});
    }
  }
  for (std::size_t e = 0; e < g.edges.size(); ++e) {
    const SolidGraph::Edge& edge = g.edges[e];
    if (isHinge[e] || net[edge.left] < 0 || net[edge.right] < 0) continue;
    EdgeRef a{net[edge.left], edge.leftPos}, b{net[edge.right], edge.rightPos};
    if (std::pair{b.face, b.edge} < std::pair{a.face, a.edge}) std::swap(a, b);
    piece.glues.push_back({GlueKind::kSelf, a, b});
  }
  std::sort(piece.glues.begin(), piece.glues.end(), [](const Glue& x, const Glue& y) {
    return std::pair{x.a.face, x.a.edge} < std::pair{y.a.face, y.a.edge};
  });
  fold.folds = piece.folds;
  fold.glues = piece.glues;
  fold.tree = BreadthFirstTree(FoldGraph(piece), net[root]);
  fold.ok = true;
  return result;
}

// The search's working state for one solid, reused from direction to direction.
class Unfolder {
 public:
  Unfolder(const Solid& solid) : solid_(solid) { error_ = Describe(solid, g_); }
  const std::string& error() const { return error_; }

  Unfolding Run(int maxDirections) {
    Unfolding result;
    best_ = {};
    bestMm_ = 0;
    found_ = 0;
    Directions directions;
    long workAfterFirst = 0, work = 0;
    for (int i = 0; i < maxDirections && work < kMostWork; ++i) {
      ++result.directions;
      if (!SteepestEdgeTree(directions.Next())) continue;
      work += g_.faces;
      if (found_ > 0) workAfterFirst += g_.faces;
      Consider();
      if (found_ == 1 && result.firstNet == 0) result.firstNet = result.directions;
      if (found_ >= kEnoughNets || (found_ > 0 && workAfterFirst >= kWorkAfterFirst)) break;
    }
    // Directions along the solid's own axes, nudged off their ties: towards its vertices and
    // along its faces' normals, where nets of symmetric solids line up in bands and flowers.
    const int axes = static_cast<int>(
        std::min<long>({maxDirections - result.directions, 2 * kAxes, kWorkPerKind / g_.faces}));
    Vec3 centre;
    for (int v : g_.used) centre = centre + solid_.vertices[v];
    centre = (1.0L / g_.used.size()) * centre;
    for (int i = 0; i < axes; ++i) {
      const int which = i / 2;
      const Vec3 axis = i % 2 == 0
                            ? solid_.vertices[g_.used[static_cast<long>(which) * g_.used.size() /
                                                      kAxes % g_.used.size()]] -
                                  centre
                            : FaceNormal(solid_, static_cast<int>(static_cast<long>(which) *
                                                                  g_.faces / kAxes % g_.faces));
      const long double length = Norm(axis);
      if (!(length > 0)) continue;
      ++result.directions;
      if (SteepestEdgeTree((1 / length) * axis + 1e-4L * directions.Next())) Consider();
    }
    // Breadth-first trees from faces spread over the solid: compact nets, as people draw them
    // for small solids, where they often print larger than any steepest-edge net.
    const int roots = maxDirections > 0
                          ? static_cast<int>(std::min<long>(
                                {g_.faces, kBreadthFirstRoots, kWorkPerKind / (2 * g_.faces)}))
                          : 0;
    for (int i = 0; i < roots; ++i) {
      for (int turn : {0, 1}) {
        BreadthFirstTree(static_cast<int>(static_cast<long>(i) * g_.faces / roots), turn);
        Consider();
      }
    }
    if (found_ > 0) {
      result.pieces.push_back(MakePiece(solid_, g_, best_));
    } else {
      Greedy(result.pieces);
    }
    result.ok = true;
    return result;
  }

 private:
  // Lays the tree in tree_ flat and keeps it when it overlaps nowhere and prints larger than the
  // best so far.
  void Consider() {
    LayFlat<double>(g_, tree_, at_);
    if (finder_.Count(g_, at_, 1) != 0) return;
    ++found_;
    const PageFit fit = FitOnPage(at_);
    if (fit.scale > bestMm_) bestMm_ = fit.scale, best_ = tree_;
  }

  // The tree of shortest paths from `root` across the edges, each face's edges looked at from
  // corner `turn` on.
  void BreadthFirstTree(int root, int turn) {
    tree_.parent.assign(g_.faces, -1);
    tree_.hinge.assign(g_.faces, -1);
    tree_.order.assign(1, root);
    reached_.assign(g_.faces, 0);
    reached_[root] = 1;
    for (std::size_t i = 0; i < tree_.order.size(); ++i) {
      const int f = tree_.order[i], n = g_.Size(f);
      for (int k = 0; k < n; ++k) {
        const int e = g_.edgeAt[g_.start[f] + (k + turn) % n];
        const int other = g_.Across(f, e).second;
        if (reached_[other]) continue;
        reached_[other] = 1;
        tree_.parent[other] = f;
        tree_.hinge[other] = e;
        tree_.order.push_back(other);
      }
    }
  }

  // The steepest-edge cut tree for direction c: at every vertex but the highest, the edge that
  // climbs most steeply is cut; the faces joined across the other edges form the tree, rooted at
  // face 0. False when c lies too close to a tie to give a tree.
  bool SteepestEdgeTree(Vec3 c) {
    const double cx = static_cast<double>(c.x), cy = static_cast<double>(c.y),
                 cz = static_cast<double>(c.z);
    int top = g_.used[0];
    double highest = -INFINITY;
    for (int v : g_.used) {
      const Vec3& p = solid_.vertices[v];
      const double h = cx * static_cast<double>(p.x) + cy * static_cast<double>(p.y) +
                       cz * static_cast<double>(p.z);
      if (h > highest) highest = h, top = v;
    }
    cut_.assign(g_.edges.size(), 0);
    for (int v : g_.used) {
      if (v == top) continue;
      int best = -1;
      double steepest = 0;
      for (const SolidGraph::Step& s : g_.around[v]) {
        const double slope = cx * s.dx + cy * s.dy + cz * s.dz;
        if (slope > steepest) steepest = slope, best = s.edge;
      }
      if (best < 0 || cut_[best]) return false;  // no way up, or two vertices on one edge
      cut_[best] = 1;
    }
    const int faces = g_.faces;
    tree_.parent.assign(faces, -1);
    tree_.hinge.assign(faces, -1);
    tree_.order.assign(1, 0);
    reached_.assign(faces, 0);
    reached_[0] = 1;
    for (std::size_t i = 0; i < tree_.order.size(); ++i) {
      const int f = tree_.order[i];
      for (int k = g_.start[f]; k < g_.start[f + 1]; ++k) {
        const int e = g_.edgeAt[k];
        if (cut_[e] || e == tree_.hinge[f]) continue;
        const int other = g_.Across(f, e).second;
        if (reached_[other]) return false;  // uncut edges closing a loop
        reached_[other] = 1;
        tree_.parent[other] = f;
        tree_.hinge[other] = e;
        tree_.order.push_back(other);
      }
    }
    return static_cast<int>(tree_.order.size()) == faces;
  }

  // Joins faces one by one across any edge to a piece while they overlap none of it; a face that
  // fits nowhere starts the next piece.
  void Greedy(std::vector<FoldedNet>& pieces) {
    const int faces = g_.faces;
    const double eps = kTouch * static_cast<double>(g_.scale);
    std::vector<int> pieceOf(faces, -1);
    at_.assign(g_.local.size(), {});
    std::vector<Box> boxes(faces);
    const auto boxOf = [&](int f) {
      Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
      for (int c = g_.start[f]; c < g_.start[f + 1]; ++c) {
        b = {std::min(b.x0, at_[c].x), std::min(b.y0, at_[c].y), std::max(b.x1, at_[c].x),
             std::max(b.y1, at_[c].y)};
      }
      return b;
    };
    for (int seed = 0; seed < faces; ++seed) {
      if (pieceOf[seed] >= 0) continue;
      const int id = static_cast<int>(pieces.size());
      FaceTree tree;
      tree.parent.assign(faces, -1);
      tree.hinge.assign(faces, -1);
      tree.order.assign(1, seed);
      pieceOf[seed] = id;
      PlaceRoot<double>(g_, seed, at_);
      boxes[seed] = boxOf(seed);
      for (std::size_t i = 0; i < tree.order.size(); ++i) {
        const int f = tree.order[i];
        for (int k = g_.start[f]; k < g_.start[f + 1]; ++k) {
          const int e = g_.edgeAt[k];
          const int other = g_.Across(f, e).second;
          if (pieceOf[other] >= 0) continue;
          PlaceChild<double>(g_, f, other, e, at_);
          const Box b = boxOf(other);
          bool free = true;
          for (std::size_t j = 0; j < tree.order.size() && free; ++j) {
            const int h = tree.order[j];
            const Box& a = boxes[h];
            if (a.x1 <= b.x0 + eps || b.x1 <= a.x0 + eps || a.y1 <= b.y0 + eps ||
                b.y1 <= a.y0 + eps) {
              continue;
            }
            free = !FacesOverlap(&at_[g_.start[h]], g_.Size(h), &at_[g_.start[other]],
                                 g_.Size(other), eps);
          }
          if (!free) continue;
          pieceOf[other] = id;
          boxes[other] = b;
          tree.parent[other] = f;
          tree.hinge[other] = e;
          tree.order.push_back(other);
        }
      }
      pieces.push_back(MakePiece(solid_, g_, tree));
    }
  }

  const Solid& solid_;
  SolidGraph g_;
  std::string error_;
  std::vector<char> cut_, reached_;
  FaceTree tree_;
  std::vector<Vec2d> at_;
  OverlapFinder finder_;
  FaceTree best_;
  double bestMm_ = 0;
  int found_ = 0;
};

}  // namespace

Unfolding UnfoldSolid(const Solid& solid, const UnfoldOptions& options) {
  Unfolder unfolder(solid);
  if (!unfolder.error().empty()) {
    Unfolding result;
    result.error = "cannot unfold the " + std::string(solid.name) + ": " + unfolder.error();
    return result;
  }
  return unfolder.Run(options.maxDirections);
}

}  // namespace korvesta
