// Folding a net onto its solid: the face map by propagation across folds, glue pairs, fold motion.
#include "solids/fold.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <tuple>
#include <utility>

#include "items/menu.h"
#include "items/model.h"
#include "pieces/fold_graph.h"

namespace korvesta {
namespace {

// Nets come from exact geometry; a length off by more than this share of the net's longest edge,
// or an angle off by more than this many radians, is a wrong net.
constexpr long double kTolerance = 1e-9L;

std::string Name(EdgeRef e) {
  return "face " + std::to_string(e.face) + " edge " + std::to_string(e.edge);
}

std::string Name(const Fold& fold, size_t index) {
  return "fold " + std::to_string(index) + " (" + Name(fold.a) + " / " + Name(fold.b) + ")";
}

std::string Number(long double x) {
  std::ostringstream out;
  out << static_cast<double>(x);
  return out.str();
}

long double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Vec2 Corner(const Piece& net, int face, int k) {
  const auto& corners = net.faces[face].corners;
  return corners[k % corners.size()];
}

int Size(const Piece& net, int face) { return static_cast<int>(net.faces[face].corners.size()); }

// A face's shape up to its place: side k runs from corner k to corner k + 1, angle k is the
// interior angle at corner k. Two faces are congruent (same hand) when these agree in turn.
struct Shape {
  std::vector<long double> side, angle;
};

// The shape of a solid face, its corners in loop order (counter-clockwise from outside).
Shape ShapeOf(const Solid& solid, int face) {
  const auto& loop = solid.faces[face];
  const size_t n = loop.size();
  Shape shape;
  for (size_t k = 0; k < n; ++k) {
    const Vec3 prev = solid.vertices[loop[(k + n - 1) % n]], at = solid.vertices[loop[k]],
               next = solid.vertices[loop[(k + 1) % n]];
    const Vec3 u = prev - at, v = next - at;
    shape.side.push_back(Norm(v));
    shape.angle.push_back(std::atan2(Norm(Cross(u, v)), Dot(u, v)));
  }
  return shape;
}

// Empty when the face is a convex polygon whose corners run counter-clockwise on the page (y
// down, so every turn to the left comes out < 0); fills its shape.
std::string CheckFace(const Piece& net, int face, Shape& shape) {
  const int n = Size(net, face);
  const std::string name = "face " + std::to_string(face);
  if (n < 3) return name + " has " + std::to_string(n) + " corners";
  for (int k = 0; k < n; ++k) {
    const Vec2 p = Corner(net, face, k);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      return name + " corner " + std::to_string(k) + " is not a point";
    }
  }
  long double turning = 0;
  bool left = true, right = true;
  shape = {};
  for (int k = 0; k < n; ++k) {
    const Vec2 a = Corner(net, face, k + n - 1), b = Corner(net, face, k),
               c = Corner(net, face, k + 1);
    const Vec2 u{b.x - a.x, b.y - a.y}, v{c.x - b.x, c.y - b.y};
    if (!(Distance(b, c) > 0)) {
      return name + " edge " + std::to_string(k) + " has no length";
    }
    const long double turn = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
    turning += turn;
    left = left && turn < 0;
    right = right && turn > 0;
    shape.side.push_back(Distance(b, c));
    shape.angle.push_back(kPi - std::fabs(turn));
  }
  if (right && std::fabs(turning - 2 * kPi) < 1e-6L) return name + " runs clockwise on the page";
  if (!left || std::fabs(turning + 2 * kPi) > 1e-6L) return name + " is not a convex polygon";
  return {};
}

// Empty when the net face, its corner k on the solid face's corner (turn + k), has the solid
// face's shape; else the first side or angle that differs.
std::string Congruence(const Shape& face, const Shape& solidFace, int turn, long double length) {
  const size_t n = face.side.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t at = (turn + k) % n;
    if (!(std::fabs(face.side[k] - solidFace.side[at]) <= kTolerance * length)) {
      return "edge " + std::to_string(k) + " is " + Number(face.side[k]) +
             " long where the solid's is " + Number(solidFace.side[at]);
    }
    if (!(std::fabs(face.angle[k] - solidFace.angle[at]) <= kTolerance)) {
      return "corner " + std::to_string(k) + " has " + Number(face.angle[k] * 180 / kPi) +
             "° where the solid has " + Number(solidFace.angle[at] * 180 / kPi) + "°";
    }
  }
  return {};
}

// The net checked: its faces, their shapes, the folds in a graph, the longest edge as the scale.
struct NetFacts {
  std::vector<Shape> shapes;
  FoldGraph graph;
  long double length = 1;
};

std::string CheckNet(const Piece& net, const Solid& solid, NetFacts& facts) {
  const int faces = static_cast<int>(net.faces.size());
  if (faces != static_cast<int>(solid.faces.size())) {
    return "the net has " + std::to_string(faces) + " faces, the " + std::string(solid.name) + " " +
           std::to_string(solid.faces.size());
  }
  facts.shapes.resize(faces);
  facts.length = 1;
  for (int f = 0; f < faces; ++f) {
    if (std::string error = CheckFace(net, f, facts.shapes[f]); !error.empty()) return error;
    for (long double side : facts.shapes[f].side) facts.length = std::max(facts.length, side);
  }
  facts.graph = FoldGraph(net);
  for (size_t i = 0; i < net.folds.size(); ++i) {
    const Fold& fold = net.folds[i];
    for (EdgeRef e : {fold.a, fold.b}) {
      if (e.face < 0 || e.face >= faces || e.edge < 0 || e.edge >= Size(net, e.face)) {
        return Name(fold, i) + " names an edge the net does not have";
      }
    }
    if (fold.a.face == fold.b.face) return Name(fold, i) + " joins a face to itself";
    const long double tolerance = kTolerance * facts.length;
    if (Distance(Corner(net, fold.a.face, fold.a.edge), Corner(net, fold.b.face, fold.b.edge + 1)) >
            tolerance ||
        Distance(Corner(net, fold.a.face, fold.a.edge + 1), Corner(net, fold.b.face, fold.b.edge)) >
            tolerance) {
      return Name(fold, i) + ": the two edges do not meet on the page";
    }
    for (EdgeRef e : {fold.a, fold.b}) {
      if (const int at = facts.graph.FoldAt(e); at != static_cast<int>(i)) {
        return Name(e) + " is in folds " + std::to_string(at) + " and " + std::to_string(i);
      }
    }
  }
  return {};
}

// The solid's faces with their shapes, and where its edges lie.
struct SolidFacts {
  const Solid& solid;
  FaceGraph edges;
  std::vector<Shape> shapes;
  explicit SolidFacts(const Solid& s)
      : solid(s), edges(FaceGraph::OfLoops(s.faces, static_cast<int>(s.vertices.size()))) {
    for (int f = 0; f < static_cast<int>(s.faces.size()); ++f) shapes.push_back(ShapeOf(s, f));
  }
};

// One placement of the net on the solid, grown from the root's face and turn.
struct Placement {
  std::vector<int> face, turn;
  int placed = 0;
  std::string error;
};

// The solid vertices at the ends of a net face edge under a placement.
std::pair<int, int> SolidEdge(const Solid& solid, const Placement& p, EdgeRef e) {
  const auto& loop = solid.faces[p.face[e.face]];
  const size_t n = loop.size();
  return {loop[(p.turn[e.face] + e.edge) % n], loop[(p.turn[e.face] + e.edge + 1) % n]};
}

// The net being folded: its faces, what was checked of them, and the tree it folds along.
struct FoldingNet {
  const Piece& net;
  const NetFacts& facts;
  const SpanningTree& tree;
};

bool Place(const FoldingNet& folding, const SolidFacts& target, int rootFace, int rootTurn,
           Placement& p) {
  const auto& [net, facts, tree] = folding;
  const Solid& solid = target.solid;
  const int faces = static_cast<int>(net.faces.size());
  p.face.assign(faces, -1);
  p.turn.assign(faces, 0);
  std::vector<int> owner(solid.faces.size(), -1);
  p.face[tree.root] = rootFace;
  p.turn[tree.root] = rootTurn;
  owner[rootFace] = tree.root;
  p.placed = 1;
  for (size_t i = 1; i < tree.order.size(); ++i) {
    const int child = tree.order[i];
    const Fold& hinge = net.folds[tree.hinge[child]];
    const EdgeRef parentEdge = hinge.a.face == child ? hinge.b : hinge.a;
    const EdgeRef childEdge = hinge.a.face == child ? hinge.a : hinge.b;
    const auto [u, w] = SolidEdge(solid, p, parentEdge);
    const auto [across, position] = target.edges.Dart(w, u);
    const std::string where =
        "face " + std::to_string(child) + " (across " + Name(parentEdge) + ")";
    const int n = Size(net, child);
    if (across < 0) {
      p.error = where + " finds no face of the " + std::string(solid.name) + " there";
      return false;
    }
    if (static_cast<int>(solid.faces[across].size()) != n) {
      p.error = where + " has " + std::to_string(n) + " corners but the " +
                std::string(solid.name) + " has a " + std::to_string(solid.faces[across].size()) +
                "-gon there";
      return false;
    }
    if (owner[across] >= 0) {
      p.error = where + " lands on the " + std::string(solid.name) + " face that face " +
                std::to_string(owner[across]) + " already covers";
      return false;
    }
    const int turn = ((position - childEdge.edge) % n + n) % n;
    if (std::string differs =
            Congruence(facts.shapes[child], target.shapes[across], turn, facts.length);
        !differs.empty()) {
      p.error =
          where + " does not match the " + std::string(solid.name) + " face there: its " + differs;
      return false;
    }
    owner[across] = child;
    p.face[child] = across;
    p.turn[child] = turn;
    ++p.placed;
  }
  for (size_t i = 0; i < net.folds.size(); ++i) {
    const auto [u, w] = SolidEdge(solid, p, net.folds[i].a);
    const auto [w2, u2] = SolidEdge(solid, p, net.folds[i].b);
    if (u != u2 || w != w2) {
      p.error =
          Name(net.folds[i], i) + " joins edges that lie apart on the " + std::string(solid.name);
      return false;
    }
  }
  return true;
}

// Tries the root face on every solid face and turn it matches; keeps the attempt that got
// furthest.
bool Match(const FoldingNet& folding, const Solid& solid, Placement& best) {
  const auto& [net, facts, tree] = folding;
  const SolidFacts target(solid);
  const int n = Size(net, tree.root);
  Placement attempt;
  std::string mismatch;
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    if (static_cast<int>(solid.faces[f].size()) != n) continue;
    for (int turn = 0; turn < n; ++turn) {
      std::string differs =
          Congruence(facts.shapes[tree.root], target.shapes[f], turn, facts.length);
      if (!differs.empty()) {
        if (mismatch.empty()) mismatch = std::move(differs);
        continue;
      }
      const bool ok = Place(folding, target, static_cast<int>(f), turn, attempt);
      if (ok || attempt.placed > best.placed || best.error.empty()) best = attempt;
      if (ok) return true;
    }
  }
  if (best.error.empty()) {
    best.error = "the " + std::string(solid.name) + " has no face like face " +
                 std::to_string(tree.root) +
                 (mismatch.empty() ? " (" + std::to_string(n) + " corners)" : ": its " + mismatch);
  }
  return false;
}

// Pairs the outline edges that land on one solid edge.
std::string GluePairs(const Piece& net, const Solid& solid, const Placement& p,
                      const FoldGraph& graph, std::vector<Glue>& glues) {
  std::vector<std::pair<std::uint64_t, EdgeRef>> outline;  // (solid edge key, net edge)
  for (int f = 0; f < static_cast<int>(net.faces.size()); ++f) {
    for (int e = 0; e < Size(net, f); ++e) {
      if (graph.FoldAt({f, e}) >= 0) continue;
      const auto [u, w] = SolidEdge(solid, p, {f, e});
      outline.push_back({UndirectedEdgeKey(u, w), {f, e}});
    }
  }
  std::sort(outline.begin(), outline.end(), [](const auto& x, const auto& y) {
    return std::tie(x.first, x.second.face, x.second.edge) <
           std::tie(y.first, y.second.face, y.second.edge);
  });
  for (size_t i = 0; i < outline.size(); i += 2) {
    if (i + 1 == outline.size() || outline[i].first != outline[i + 1].first) {
      return Name(outline[i].second) + " has no partner edge to glue to";
    }
    glues.push_back({GlueKind::kSelf, outline[i].second, outline[i + 1].second});
  }
  std::sort(glues.begin(), glues.end(), [](const Glue& x, const Glue& y) {
    return std::tie(x.a.face, x.a.edge) < std::tie(y.a.face, y.a.edge);
  });
  return {};
}

}  // namespace

FoldResult FoldNet(const Piece& net, const Solid& solid) {
  FoldResult result;
  NetFacts facts;
  result.error = CheckNet(net, solid, facts);
  if (!result.error.empty()) return result;
  result.tree = BreadthFirstTree(facts.graph, 0);
  for (int f = 0; f < facts.graph.Faces(); ++f) {
    if (!result.tree.Reached(f)) {
      result.error = "face " + std::to_string(f) + " is not joined to face 0 by folds";
      return result;
    }
  }

  Placement placement;
  Solid mirror;
  const Solid* target = &solid;
  const FoldingNet folding{net, facts, result.tree};
  if (!Match(folding, solid, placement)) {
    // A chiral solid's net may be drawn for the other hand; an achiral solid's mirror is itself.
    mirror = MirrorImage(solid);
    Placement mirrored;
    if (!Match(folding, mirror, mirrored)) {
      result.error =
          "the net does not fold into the " + std::string(solid.name) + ": " + placement.error;
      return result;
    }
    placement = std::move(mirrored);
    target = &mirror;
    result.mirrored = true;
  }
  result.error = GluePairs(net, *target, placement, facts.graph, result.glues);
  if (!result.error.empty()) return result;
  result.folds = net.folds;
  for (Fold& fold : result.folds) {
    fold.kind = FoldKind::kMountain;  // convex, printed side out
    fold.dihedral =
        DihedralAngle(*target, placement.face[fold.a.face], placement.face[fold.b.face]);
  }
  result.solidFace = std::move(placement.face);
  result.solidTurn = std::move(placement.turn);
  result.ok = true;
  return result;
}

namespace {

// Moves every face along the tree, its hinge turned by amountOf(face) of the way to closed.
template <typename AmountOf>
void FoldBy(const Piece& net, const FoldResult& fold, AmountOf amountOf, std::span<Rigid> out) {
  const SpanningTree& tree = fold.tree;
  if (!fold.ok || tree.order.size() != net.faces.size() || out.size() < tree.order.size()) return;
  out[tree.root] = Rigid{};
  for (size_t i = 1; i < tree.order.size(); ++i) {
    const int child = tree.order[i];
    const int parent = tree.parent[child];
    const Fold& hinge = fold.folds[tree.hinge[child]];
    const EdgeRef edge = hinge.a.face == parent ? hinge.a : hinge.b;
    // The parent's edge runs counter-clockwise around it seen from +z, so the child lies to its
    // right; a positive turn about it takes the child below the plane, away from the print.
    const Vec3 from = FlatPoint(Corner(net, edge.face, edge.edge));
    const Vec3 axis = FlatPoint(Corner(net, edge.face, edge.edge + 1)) - from;
    const Rotation turn =
        TurnAbout((1 / Norm(axis)) * axis, amountOf(child) * (kPi - hinge.dihedral));
    // child = parent ∘ (turn about the hinge): p -> M·(turn·(p - from) + from) + shift.
    const Rigid& up = out[parent];
    out[child] = {up.rotation * turn, Apply(up, from - turn * from)};
  }
}

}  // namespace

void FoldState(const Piece& net, const FoldResult& fold, long double t, std::span<Rigid> out) {
  FoldBy(
      net, fold, [t](int) { return t; }, out);
}

void FoldState(const Piece& net, const FoldResult& fold, std::span<const long double> amount,
               std::span<Rigid> out) {
  if (amount.size() < net.faces.size()) return;
  FoldBy(
      net, fold, [amount](int face) { return amount[face]; }, out);
}

std::vector<Rigid> FoldState(const Piece& net, const FoldResult& fold, long double t) {
  std::vector<Rigid> motions(fold.ok ? fold.tree.order.size() : 0);
  FoldState(net, fold, t, motions);
  return motions;
}

const FoldedNet* FoldedNetOf(NetType type) {
  static const auto kFolded = [] {
    std::array<std::optional<FoldedNet>, kItemCount> folded;
    for (int t = 0; t < kItemCount; ++t) {
      const auto code = static_cast<NetType>(t);
      const Solid* solid = IsNet(code) ? SolidOf(t) : nullptr;
      std::optional<Piece> net = DescribeItem(code);
      if (solid == nullptr || !net) continue;
      FoldResult fold = FoldNet(*net, *solid);
      folded[static_cast<std::size_t>(t)] = FoldedNet{std::move(*net), std::move(fold)};
    }
    return folded;
  }();
  if (type >= kItemCount || !kFolded[type]) return nullptr;
  return &*kFolded[type];
}

}  // namespace korvesta
