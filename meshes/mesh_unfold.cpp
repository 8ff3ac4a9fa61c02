// Unfolding any mesh into pieces: greedy joins across edges, best first, never overlapping, with
// room kept beside every seam for its tab.
#include "meshes/mesh_unfold.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "geometry/face_graph.h"
#include "geometry/motion.h"
#include "geometry/polygon.h"
#include "kit/layout.h"
#include "solids/unfold.h"

namespace korvesta::meshes {
namespace {

// The kit's tab depth; room for it is kept free beside every seam while the pieces grow.
constexpr double kTabMm = 5;
// The kit may lay the pieces out a little smaller than they were made for (a whole millimetre
// length), which makes the tabs a little larger next to the faces: room for that too.
constexpr double kTabRoom = 1.05;
// A kit whose longest edge is this long is printed small: every tab is a third of its edge deep.
constexpr double kSmallEdgeMm = 5;
// Faces closer than this (in units of the model's size) count as touching, not overlapping.
constexpr double kTouch = 1e-9;

struct Triangle {
  std::array<Vec2d, 3> p;
  double x0, y0, x1, y1;  // bounding box
};

Triangle MakeTriangle(Vec2d a, Vec2d b, Vec2d c) {
  return {{a, b, c},
          std::min({a.x, b.x, c.x}),
          std::min({a.y, b.y, c.y}),
          std::max({a.x, b.x, c.x}),
          std::max({a.y, b.y, c.y})};
}

// An axis-aligned box, to skip pairs of triangles far apart.
struct Box {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  void Add(const Triangle& t) {
    x0 = std::min(x0, t.x0);
    y0 = std::min(y0, t.y0);
    x1 = std::max(x1, t.x1);
    y1 = std::max(y1, t.y1);
  }
  void Add(const Box& b) {
    x0 = std::min(x0, b.x0);
    y0 = std::min(y0, b.y0);
    x1 = std::max(x1, b.x1);
    y1 = std::max(y1, b.y1);
  }
  bool Meets(const Triangle& t) const {
    return t.x0 <= x1 && x0 <= t.x1 && t.y0 <= y1 && y0 <= t.y1;
  }
};

double Cross(Vec2d o, Vec2d a, Vec2d b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether the interiors of two counter-clockwise triangles overlap by more than kTouch: no edge
// of either separates them.
bool Overlap(const Triangle& a, const Triangle& b) {
  if (a.x1 <= b.x0 + kTouch || b.x1 <= a.x0 + kTouch || a.y1 <= b.y0 + kTouch ||
      b.y1 <= a.y0 + kTouch) {
    return false;
  }
  return ConvexOverlap(a.p, b.p, kTouch);
}

bool OverlapsAny(const Triangle& t, const std::vector<Triangle>& others) {
  return std::any_of(others.begin(), others.end(),
                     [&](const Triangle& u) { return Overlap(t, u); });
}

// Triangles covering a simple counter-clockwise polygon: a fan when it is convex, else ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2d>& polygon) {
  const int n = static_cast<int>(polygon.size());
  std::vector<std::array<int, 3>> out;
  bool convex = true;
  for (int k = 0; k < n; ++k) {
    convex = convex && Cross(polygon[k], polygon[(k + 1) % n], polygon[(k + 2) % n]) >= 0;
  }
  if (convex) {
    for (int k = 1; k + 1 < n; ++k) out.push_back({0, k, k + 1});
    return out;
  }
  std::vector<int> left(n);
  for (int k = 0; k < n; ++k) left[k] = k;
  for (int guard = 0; left.size() > 3 && guard < n * n; ++guard) {
    const int m = static_cast<int>(left.size());
    bool cut = false;
    for (int i = 0; i < m && !cut; ++i) {
      const int a = left[(i + m - 1) % m], b = left[i], c = left[(i + 1) % m];
      if (Cross(polygon[a], polygon[b], polygon[c]) <= 0) continue;
      bool empty = true;
      for (int v : left) {
        if (v == a || v == b || v == c) continue;
        const Vec2d q = polygon[v];
        if (Cross(polygon[a], polygon[b], q) >= 0 && Cross(polygon[b], polygon[c], q) >= 0 &&
            Cross(polygon[c], polygon[a], q) >= 0) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      left.erase(left.begin() + i);
      cut = true;
    }
    if (!cut) break;
  }
  if (left.size() == 3) {
    out.push_back({left[0], left[1], left[2]});
  } else {
    out.clear();  // not simple after all: fall back to a fan, which at least covers it
    for (int k = 1; k + 1 < n; ++k) out.push_back({0, k, k + 1});
  }
  return out;
}

struct Edge {
  int f = -1, k = -1;    // face and its edge
  int g = -1, j = -1;    // the face across and its edge; g < 0 on a border
  double deviation = 0;  // how far the fold is from flat, radians
  double length = 0;
  long double dihedral = 0;
  FoldKind kind = FoldKind::kMountain;
};

struct Layout {
  std::vector<int> pieceOf;        // per face
  std::vector<PlaneMotion> place;  // per face: local coordinates -> its piece's frame
  std::vector<char> joined;        // per edge
  // Per edge, the side its tab is kept free on: 0 face f, 1 face g, -1 neither had room.
  std::vector<signed char> tabSide;
  int pieces = 0;
};

class Unfolder {
 public:
  Unfolder(const MeshModel& model, const UnfoldOptions& options) {
    const Solid& solid = model.solid;
    const long double unit = model.size > 0 ? model.size : 1;
    const double scale = options.modelMm > 0 ? options.modelMm : AutoModelMm(model, options);
    pageWidth_ = options.pageWidthMm / scale;
    pageHeight_ = options.pageHeightMm / scale;
    tabDepth_ = kTabRoom * kTabMm / scale;
    const int n = static_cast<int>(solid.faces.size());
    local_.resize(n);
    normal_.resize(n);
    triangles_.resize(n);
    for (int f = 0; f < n; ++f) {
      const auto& loop = solid.faces[f];
      Vec3 sum;
      for (size_t k = 0; k < loop.size(); ++k) {
        sum = sum + Cross(solid.vertices[loop[k]], solid.vertices[loop[(k + 1) % loop.size()]]);
      }
      const Vec3 normal = (1 / Norm(sum)) * sum;
      normal_[f] = normal;
      const Vec3 origin = solid.vertices[loop[0]];
      const Vec3 e1 =
          (1 / Norm(solid.vertices[loop[1]] - origin)) * (solid.vertices[loop[1]] - origin);
      const Vec3 e2 = Cross(normal, e1);
      for (int v : loop) {
        const Vec3 d = solid.vertices[v] - origin;
        local_[f].push_back(
            {static_cast<double>(Dot(d, e1) / unit), static_cast<double>(Dot(d, e2) / unit)});
      }
      triangles_[f] = Triangulate(local_[f]);
    }
    // Edges: each pair of faces across an edge once, and every border edge.
    const FaceGraph graph =
        FaceGraph::OfLoops(solid.faces, static_cast<int>(solid.vertices.size()));
    for (int i = 0; i < graph.Edges(); ++i) {
      const FaceEdge& side = graph.Edge(i);
      Edge e;
      e.f = side.a.face;
      e.k = side.a.edge;
      const auto& loop = solid.faces[e.f];
      const int a = loop[e.k], b = loop[(e.k + 1) % loop.size()];
      const Vec3 d = solid.vertices[b] - solid.vertices[a];
      e.length = static_cast<double>(Norm(d) / unit);
      if (side.b.face >= 0) {
        e.g = side.b.face;
        e.j = side.b.edge;
        const Bend bend = BendAcross(normal_[e.f], normal_[e.g], d);
        e.dihedral = bend.convex ? std::numbers::pi - bend.angle : std::numbers::pi + bend.angle;
        e.kind = bend.convex ? FoldKind::kMountain : FoldKind::kValley;
        e.deviation = static_cast<double>(bend.angle);
      }
      edges_.push_back(e);
    }
    // Best joins first: flat before sharp, long before short.
    for (size_t i = 0; i < edges_.size(); ++i) {
      if (edges_[i].g >= 0) ranked_.push_back(static_cast<int>(i));
    }
    std::stable_sort(ranked_.begin(), ranked_.end(), [&](int a, int b) {
      const double da = std::round(edges_[a].deviation * 1e6),
                   db = std::round(edges_[b].deviation * 1e6);
      if (da != db) return da < db;
      return edges_[a].length > edges_[b].length;
    });
    for (int e : ranked_) longestShared_ = std::max(longestShared_, edges_[e].length);
    rank_.assign(edges_.size(), 0);
    for (size_t r = 0; r < ranked_.size(); ++r) rank_[ranked_[r]] = static_cast<int>(r);
    edgeAt_.resize(n);
    for (int f = 0; f < n; ++f) edgeAt_[f].assign(solid.faces[f].size(), -1);
    for (size_t i = 0; i < edges_.size(); ++i) {
      edgeAt_[edges_[i].f][edges_[i].k] = static_cast<int>(i);
      if (edges_[i].g >= 0) edgeAt_[edges_[i].g][edges_[i].j] = static_cast<int>(i);
    }
    PrepareNets(model, unit);
  }

  int FaceCount() const { return static_cast<int>(local_.size()); }
  double LongestEdge() const {
    double longest = 0;
    for (const Edge& e : edges_) longest = std::max(longest, e.length);
    return longest > 0 ? longest : 1;
  }
  size_t NetCount() const { return nets_.size(); }

  // Joins across the edges in the order run `run` tries them (OrderOf).
  Layout Greedy(int run, const std::function<bool()>& keepGoing, bool& stopped) {
    const std::vector<int> order = OrderOf(run);
    Start();
    for (size_t r = 0; r < order.size(); ++r) {
      if ((r & 255) == 0 && keepGoing && !keepGoing()) {
        stopped = true;
        break;
      }
      TryJoin(order[r]);
    }
    return Finish();
  }

  // The shared edges in the order run `run` joins them: -1 the ranking (flat before sharp, long
  // before short). No one order makes the fewest pieces of every shape, so later runs weigh
  // length and flatness otherwise: long seams first; flat and long together; flatness per length;
  // then the ranking shuffled, a little more each run.
  std::vector<int> OrderOf(int run) const {
    if (run < 0) return ranked_;
    // How far, as a share of all the edges, each shuffled run lets an edge move from its rank.
    constexpr double kShuffle = 0.15;
    std::vector<std::pair<double, int>> keyed;
    for (int e : ranked_) {
      const Edge& edge = edges_[e];
      const double length = edge.length / longestShared_;
      double key = 0;
      switch (run) {
        case 0:
          key = -length;
          break;
        case 1:
          key = edge.deviation - 0.2 * length;
          break;
        case 2:
          key = edge.deviation / std::max(length, 1e-9);
          break;
        default: {
          // A fixed hash of edge and run: the same run always makes the same pieces.
          std::uint64_t h = (static_cast<std::uint64_t>(e) << 20) ^ static_cast<std::uint64_t>(run);
          h *= 0x9E3779B97F4A7C15ull;
          h ^= h >> 29;
          h *= 0xBF58476D1CE4E5B9ull;
          h ^= h >> 32;
          const double u = static_cast<double>(h >> 11) / 9007199254740992.0;
          key = rank_[e] + kShuffle * (run - 2) * static_cast<double>(ranked_.size()) * u;
        }
      }
      keyed.push_back({key, e});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& [key, e] : keyed) order.push_back(e);
    return order;
  }

  MeshPieces Build(const Layout& layout) const;

  // Lays every convex part the convex unfolder could unfold in one piece out as its net.
  void ApplyNets(Layout& layout) const {
    for (const NetPreset& net : nets_) {
      for (size_t i = 0; i < net.faces.size(); ++i) {
        layout.place[net.faces[i]] = net.place[i];
        for (int e : edgeAt_[net.faces[i]]) {
          if (e >= 0) layout.joined[e] = 0;
        }
      }
      for (int e : net.folds) layout.joined[e] = 1;
    }
  }

  // The edge each glued pair of a built result lies on, and the edge each face hangs from.
  mutable std::vector<int> glueEdge_;
  mutable std::vector<int> hingeEdge_;

 private:
  // The room a seam's tab needs beside its edge in a piece: the kit's trapezoid at its full
  // depth, whose sides rise at 45°, as two triangles.
  struct Reserved {
    int edge = -1;
    std::array<Triangle, 2> room;
  };

  struct PieceState {
    std::vector<int> faces;
    std::vector<Triangle> triangles;
    std::vector<Vec2d> hull;
    std::vector<Reserved> tabs;
    Box box;  // of its triangles and tabs
  };

  // The room for edge `index`'s tab on its side `side`, placed by `place` (the face's motion).
  Reserved TabRoom(int index, int side, const PlaneMotion& place) const {
    const Edge& e = edges_[index];
    const int face = side == 0 ? e.f : e.g, k = side == 0 ? e.k : e.j;
    const auto& loop = local_[face];
    const Vec2d from = loop[k], to = loop[(k + 1) % loop.size()];
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Vec2d u{(to.x - from.x) / length, (to.y - from.y) / length};
    const Vec2d out{u.y, -u.x};  // faces run counter-clockwise: their outside is on the right
    const double depth = std::min(tabDepth_, length / 3);
    const Vec2d q0 = place(from), q3 = place(to);
    const Vec2d q1 = place({from.x + depth * (out.x + u.x), from.y + depth * (out.y + u.y)});
    const Vec2d q2 = place({to.x + depth * (out.x - u.x), to.y + depth * (out.y - u.y)});
    return {index, {MakeTriangle(q0, q1, q2), MakeTriangle(q0, q2, q3)}};
  }

  static bool Collide(const Reserved& r, const std::vector<Triangle>& triangles) {
    return OverlapsAny(r.room[0], triangles) || OverlapsAny(r.room[1], triangles);
  }
  static bool Collide(const Reserved& r, const Reserved& other) {
    for (const Triangle& t : r.room) {
      for (const Triangle& u : other.room) {
        if (Overlap(t, u)) return true;
      }
    }
    return false;
  }
  static bool CollideAny(const Reserved& r, const std::vector<Reserved>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const Reserved& o) { return Collide(r, o); });
  }

  void Start() {
    const int n = FaceCount();
    layout_ = Layout{};
    layout_.pieceOf.resize(n);
    layout_.place.assign(n, PlaneMotion{});
    layout_.joined.assign(edges_.size(), 0);
    pieces_.assign(n, PieceState{});
    layout_.tabSide.assign(edges_.size(), -1);
    for (int f = 0; f < n; ++f) {
      layout_.pieceOf[f] = f;
      pieces_[f].faces = {f};
      std::vector<Vec2d> points;
      for (const auto& t : triangles_[f]) {
        pieces_[f].triangles.push_back(
            MakeTriangle(local_[f][t[0]], local_[f][t[1]], local_[f][t[2]]));
        pieces_[f].box.Add(pieces_[f].triangles.back());
      }
      for (Vec2d p : local_[f]) points.push_back({p.x, p.y});
      pieces_[f].hull = ConvexHull(points);
    }
    // Every seam's tab on the first side of it with room, each face still a piece of its own.
    for (int index : ranked_) {
      for (int side = 0; side < 2; ++side) {
        const int face = side == 0 ? edges_[index].f : edges_[index].g;
        PieceState& piece = pieces_[face];
        const Reserved room = TabRoom(index, side, PlaneMotion{});
        if (Collide(room, piece.triangles) || CollideAny(room, piece.tabs)) continue;
        piece.tabs.push_back(room);
        for (const Triangle& t : room.room) piece.box.Add(t);
        layout_.tabSide[index] = static_cast<signed char>(side);
        break;
      }
    }
  }

  Layout Finish() {
    int count = 0;
    for (const PieceState& piece : pieces_) count += piece.faces.empty() ? 0 : 1;
    layout_.pieces = count;
    return layout_;
  }

  Vec2d At(int face, int corner) const {
    const auto& loop = local_[face];
    return layout_.place[face](loop[corner % loop.size()]);
  }

  bool FitsPage(const std::vector<Vec2d>& points) const {
    return FitsTurned(ConvexHull(points), pageWidth_, pageHeight_);
  }

  // Joins the pieces on either side of edge e when the one laid onto the other overlaps nothing
  // and the two still fit the page.
  bool TryJoin(int index) {
    const Edge& e = edges_[index];
    const int pf = layout_.pieceOf[e.f], pg = layout_.pieceOf[e.g];
    if (pf == pg) return false;
    // f's edge runs A -> B in f's piece; g's runs B -> A in g's piece.
    const Vec2d a = At(e.f, e.k), b = At(e.f, e.k + 1);
    const Vec2d b2 = At(e.g, e.j), a2 = At(e.g, e.j + 1);
    const bool moveG = pieces_[pg].faces.size() <= pieces_[pf].faces.size();
    const int stay = moveG ? pf : pg, move = moveG ? pg : pf;
    const PlaneMotion motion = moveG ? Aligning(a, b, a2, b2) : Aligning(a2, b2, a, b);
    PieceState& still = pieces_[stay];
    PieceState& moving = pieces_[move];
    std::vector<Vec2d> points = still.hull;
    for (Vec2d q : moving.hull) {
      const Vec2d p = motion(Vec2d{q.x, q.y});
      points.push_back({p.x, p.y});
    }
    if (!FitsPage(points)) return false;
    std::vector<Triangle> moved;
    moved.reserve(moving.triangles.size());
    Box movedBox;
    for (const Triangle& t : moving.triangles) {
      moved.push_back(MakeTriangle(motion(t.p[0]), motion(t.p[1]), motion(t.p[2])));
      movedBox.Add(moved.back());
    }
    std::vector<Reserved> movedTabs;
    for (const Reserved& r : moving.tabs) {
      if (r.edge == index) continue;  // the seam becomes a fold
      Reserved m{r.edge, {}};
      for (int i = 0; i < 2; ++i) {
        const Triangle& t = r.room[i];
        m.room[i] = MakeTriangle(motion(t.p[0]), motion(t.p[1]), motion(t.p[2]));
        movedBox.Add(m.room[i]);
      }
      movedTabs.push_back(m);
    }
    // Only what lies near the moved piece can collide with it.
    std::vector<Triangle> near;
    for (const Triangle& t : still.triangles) {
      if (movedBox.Meets(t)) near.push_back(t);
    }
    for (const Triangle& t : moved) {
      if (OverlapsAny(t, near)) return false;
    }
    std::vector<Reserved> stillTabs;
    std::vector<char> nearTab;
    for (const Reserved& r : still.tabs) {
      if (r.edge == index) continue;
      stillTabs.push_back(r);
      nearTab.push_back(movedBox.Meets(r.room[0]) || movedBox.Meets(r.room[1]));
    }
    // A tab whose room the join takes moves to the other side of its seam, if it has room there.
    std::vector<char> flipMoved(movedTabs.size(), 0), flipStill(stillTabs.size(), 0);
    for (size_t i = 0; i < movedTabs.size(); ++i) {
      if (Collide(movedTabs[i], near)) {
        flipMoved[i] = 1;
        continue;
      }
      for (size_t j = 0; j < stillTabs.size() && !flipMoved[i]; ++j) {
        flipMoved[i] = nearTab[j] && Collide(movedTabs[i], stillTabs[j]);
      }
    }
    for (size_t j = 0; j < stillTabs.size(); ++j) {
      flipStill[j] = nearTab[j] && Collide(stillTabs[j], moved);
    }
    struct Flip {
      int piece;  // `stay` for the joined piece
      Reserved room;
    };
    std::vector<Flip> flips;
    auto flip = [&](const Reserved& r) {
      const Edge& seam = edges_[r.edge];
      const int side = 1 - layout_.tabSide[r.edge];
      const int face = side == 0 ? seam.f : seam.g;
      const int owner = layout_.pieceOf[face];
      const bool joinedPiece = owner == stay || owner == move;
      const Reserved room = TabRoom(
          r.edge, side, owner == move ? Then(motion, layout_.place[face]) : layout_.place[face]);
      const int target = joinedPiece ? stay : owner;
      for (const Flip& other : flips) {
        if (other.piece == target && Collide(room, other.room)) return false;
      }
      if (joinedPiece) {
        if (Collide(room, still.triangles) || Collide(room, moved)) return false;
        for (size_t j = 0; j < stillTabs.size(); ++j) {
          if (!flipStill[j] && Collide(room, stillTabs[j])) return false;
        }
        for (size_t i = 0; i < movedTabs.size(); ++i) {
          if (!flipMoved[i] && Collide(room, movedTabs[i])) return false;
        }
      } else if (Collide(room, pieces_[owner].triangles) || CollideAny(room, pieces_[owner].tabs)) {
        return false;
      }
      flips.push_back({target, room});
      return true;
    };
    for (size_t i = 0; i < movedTabs.size(); ++i) {
      if (flipMoved[i] && !flip(movedTabs[i])) return false;
    }
    for (size_t j = 0; j < stillTabs.size(); ++j) {
      if (flipStill[j] && !flip(stillTabs[j])) return false;
    }
    for (int face : moving.faces) {
      layout_.place[face] = Then(motion, layout_.place[face]);
      layout_.pieceOf[face] = stay;
    }
    still.faces.insert(still.faces.end(), moving.faces.begin(), moving.faces.end());
    still.triangles.insert(still.triangles.end(), moved.begin(), moved.end());
    still.hull = ConvexHull(points);
    still.box.Add(movedBox);
    still.tabs.clear();
    for (size_t j = 0; j < stillTabs.size(); ++j) {
      if (!flipStill[j]) still.tabs.push_back(stillTabs[j]);
    }
    for (size_t i = 0; i < movedTabs.size(); ++i) {
      if (!flipMoved[i]) still.tabs.push_back(movedTabs[i]);
    }
    for (const Flip& f : flips) {
      PieceState& target = pieces_[f.piece];
      target.tabs.push_back(f.room);
      for (const Triangle& t : f.room.room) target.box.Add(t);
      layout_.tabSide[f.room.edge] = static_cast<signed char>(1 - layout_.tabSide[f.room.edge]);
    }
    moving = PieceState{};
    layout_.joined[index] = 1;
    return true;
  }

  double pageWidth_ = 1, pageHeight_ = 1;
  double tabDepth_ = 0;                    // at unit = the model's size
  std::vector<std::vector<Vec2d>> local_;  // each face in its own plane, counter-clockwise
  std::vector<Vec3> normal_;
  std::vector<std::vector<std::array<int, 3>>> triangles_;
  std::vector<Edge> edges_;
  std::vector<int> ranked_;   // the shared edges, best join first
  std::vector<int> rank_;     // per edge
  double longestShared_ = 0;  // the longest edge two faces share
  std::vector<std::vector<int>> edgeAt_;  // per face corner: the edge starting there
  struct NetPreset {
    std::vector<int> faces;
    std::vector<PlaneMotion> place;
    std::vector<int> folds;  // edges
  };
  std::vector<NetPreset> nets_;
  Layout layout_;

  // A closed convex part takes the convex unfolder's net when it is one piece that fits the page.
  void PrepareNets(const MeshModel& model, long double unit) {
    const Solid& solid = model.solid;
    for (int part = 0; part < static_cast<int>(model.closedPart.size()); ++part) {
      if (!IsConvexPart(model, part)) continue;
      Solid sub;
      sub.name = "mesh part";
      std::vector<int> faces;
      std::unordered_map<int, int> vertexOf;
      for (size_t f = 0; f < solid.faces.size(); ++f) {
        if (model.partOfFace[f] != part) continue;
        faces.push_back(static_cast<int>(f));
        std::vector<int> loop;
        for (int v : solid.faces[f]) {
          auto [it, added] = vertexOf.emplace(v, static_cast<int>(sub.vertices.size()));
          if (added) sub.vertices.push_back((1 / unit) * solid.vertices[v]);
          loop.push_back(it->second);
        }
        sub.faces.push_back(std::move(loop));
      }
      const Unfolding unfolding = UnfoldSolid(sub);
      if (!unfolding.ok || unfolding.pieces.size() != 1) continue;
      const FoldedNet& net = unfolding.pieces[0];
      if (net.net.faces.size() != faces.size()) continue;
      NetPreset preset;
      std::vector<Vec2d> points;
      bool matches = true;
      for (size_t s = 0; s < net.net.faces.size() && matches; ++s) {
        const int f = faces[net.fold.solidFace[s]];
        const auto& corners = net.net.faces[s].corners;
        matches = corners.size() == local_[f].size() && net.fold.solidTurn[s] == 0;
        if (!matches) break;
        auto inner = [&](int k) {
          return Vec2d{static_cast<double>(corners[k].x), -static_cast<double>(corners[k].y)};
        };
        preset.faces.push_back(f);
        preset.place.push_back(Aligning(inner(0), inner(1), local_[f][0], local_[f][1]));
        for (size_t k = 0; k < corners.size(); ++k) {
          points.push_back({inner(static_cast<int>(k)).x, inner(static_cast<int>(k)).y});
        }
      }
      if (!matches || !FitsPage(points)) continue;
      for (const Fold& fold : net.fold.folds) {
        const int f = faces[net.fold.solidFace[fold.a.face]];
        preset.folds.push_back(edgeAt_[f][fold.a.edge]);
      }
      nets_.push_back(std::move(preset));
    }
  }
  std::vector<PieceState> pieces_;
};

MeshPieces Unfolder::Build(const Layout& layout) const {
  MeshPieces out;
  const int n = FaceCount();
  glueEdge_.clear();
  hingeEdge_.assign(n, -1);
  // Pieces in order of their first face; faces breadth first from it along the folds.
  std::vector<std::vector<std::pair<int, int>>> foldsOf(n);  // (edge, other face)
  for (size_t i = 0; i < edges_.size(); ++i) {
    if (!layout.joined[i]) continue;
    foldsOf[edges_[i].f].push_back({static_cast<int>(i), edges_[i].g});
    foldsOf[edges_[i].g].push_back({static_cast<int>(i), edges_[i].f});
  }
  std::vector<int> slot(n, -1);  // face of the model -> face of the piece
  std::vector<int> parentEdge(n, -1);
  std::vector<int> order;
  std::vector<int> pieceStart;
  for (int root = 0; root < n; ++root) {
    if (slot[root] >= 0) continue;
    pieceStart.push_back(static_cast<int>(order.size()));
    slot[root] = static_cast<int>(order.size());
    order.push_back(root);
    for (size_t q = order.size() - 1; q < order.size(); ++q) {
      for (auto [edge, other] : foldsOf[order[q]]) {
        if (slot[other] >= 0) continue;
        slot[other] = static_cast<int>(order.size());
        parentEdge[other] = edge;
        order.push_back(other);
      }
    }
  }
  pieceStart.push_back(n);
  out.pieceCount = static_cast<int>(pieceStart.size()) - 1;
  // Page coordinates: y down, so the faces, counter-clockwise seen from outside, run the way
  // the nets' faces run on the page; pieces side by side, a tenth of the model apart.
  double offset = 0;
  out.piece.faces.resize(n);
  out.pieceOfFace.resize(n);
  out.modelFace.resize(n);
  for (int p = 0; p < out.pieceCount; ++p) {
    double low = INFINITY, high = -INFINITY, top = INFINITY;
    for (int s = pieceStart[p]; s < pieceStart[p + 1]; ++s) {
      for (size_t k = 0; k < local_[order[s]].size(); ++k) {
        const Vec2d q = layout.place[order[s]](local_[order[s]][k]);
        low = std::min(low, q.x);
        high = std::max(high, q.x);
        top = std::min(top, -q.y);
      }
    }
    for (int s = pieceStart[p]; s < pieceStart[p + 1]; ++s) {
      const int f = order[s];
      ModelFace face;
      for (const Vec2d& corner : local_[f]) {
        const Vec2d q = layout.place[f](corner);
        face.corners.push_back(
            {static_cast<long double>(q.x - low + offset), static_cast<long double>(-q.y - top)});
      }
      out.piece.faces[s] = std::move(face);
      out.pieceOfFace[s] = p;
      out.modelFace[s] = f;
    }
    offset += high - low + 0.1;
  }
  out.tree.parent.assign(n, -1);
  out.tree.hinge.assign(n, -1);
  out.tree.depth.assign(n, 0);
  std::vector<int> foldOfEdge(edges_.size(), -1);
  for (size_t i = 0; i < edges_.size(); ++i) {
    const Edge& e = edges_[i];
    if (e.g < 0) continue;
    const EdgeRef a{slot[e.f], e.k}, b{slot[e.g], e.j};
    if (layout.joined[i]) {
      foldOfEdge[i] = static_cast<int>(out.piece.folds.size());
      out.piece.folds.push_back({a, b, e.kind, e.dihedral});
    } else {
      // The side kept free for the tab first: the kit tries that one first.
      if (layout.tabSide[i] == 1) {
        out.piece.glues.push_back({GlueKind::kSelf, b, a});
      } else {
        out.piece.glues.push_back({GlueKind::kSelf, a, b});
      }
      glueEdge_.push_back(static_cast<int>(i));
    }
  }
  for (int s = 0; s < n; ++s) {
    const int f = order[s];
    if (parentEdge[f] < 0) continue;
    const Edge& e = edges_[parentEdge[f]];
    out.tree.parent[s] = slot[e.f == f ? e.g : e.f];
    out.tree.hinge[s] = foldOfEdge[parentEdge[f]];
    out.tree.depth[s] = out.tree.depth[out.tree.parent[s]] + 1;
    hingeEdge_[s] = parentEdge[f];
  }
  out.tree.order.resize(n);
  for (int s = 0; s < n; ++s) out.tree.order[s] = s;
  return out;
}

}  // namespace

namespace {

// The model's surface at unit = its largest extent; 0 for none.
long double SurfacePerUnit(const MeshModel& model) {
  const Solid& solid = model.solid;
  long double area = 0;
  for (const auto& loop : solid.faces) {
    Vec3 sum;
    for (size_t k = 0; k < loop.size(); ++k) {
      sum = sum + Cross(solid.vertices[loop[k]], solid.vertices[loop[(k + 1) % loop.size()]]);
    }
    area += Norm(sum) / 2;
  }
  return model.size > 0 ? area / (model.size * model.size) : 0;
}

// The largest extent at which the surface covers `targetMm2`; 100 mm for a model of no surface.
double ExtentForSurface(const MeshModel& model, double targetMm2) {
  const long double area = SurfacePerUnit(model);
  return area > 0 ? std::sqrt(targetMm2 / static_cast<double>(area)) : 100;
}

}  // namespace

double AutoModelMm(const MeshModel& model, const UnfoldOptions& options) {
  constexpr double kFaceMm2 = 100;
  return ExtentForSurface(model,
                          std::max(options.pageWidthMm * options.pageHeightMm / 3,
                                   kFaceMm2 * static_cast<double>(model.solid.faces.size())));
}

double PreferredModelMm(const MeshModel& model, const UnfoldOptions& options) {
  constexpr double kFaceMm2 = 50;
  const double pages = 1.5 * options.pageWidthMm * options.pageHeightMm;
  return std::min(
      AutoModelMm(model, options),
      ExtentForSurface(model,
                       std::max(pages, kFaceMm2 * static_cast<double>(model.solid.faces.size()))));
}

namespace {

// The glued pairs (by index) that get no tab when the kit lays the pieces out at `edgeMm`.
std::vector<int> PairsWithoutTab(const MeshPieces& pieces, double edgeMm, double tabMm) {
  const Piece& piece = pieces.piece;
  const kit::layout::Topology topo = kit::layout::TopologyOf(piece);
  std::vector<std::vector<Vec2d>> faces;
  for (const auto& corners : topo.faces) {
    std::vector<Vec2d> scaled;
    for (Vec2d c : corners) scaled.push_back({edgeMm * c.x, edgeMm * c.y});
    faces.push_back(std::move(scaled));
  }
  std::vector<std::vector<EdgeRef>> outer;
  for (int p = 0; p < pieces.pieceCount; ++p) {
    kit::layout::Group group(faces.size(), 0);
    for (size_t f = 0; f < faces.size(); ++f) group[f] = pieces.pieceOfFace[f] == p;
    auto loops = kit::layout::OutlineLoops(topo, group);
    if (loops.empty()) continue;
    auto area = [&](const std::vector<EdgeRef>& loop) {
      std::vector<Vec2d> polygon;
      for (EdgeRef e : loop) polygon.push_back(faces[e.face][e.edge]);
      return std::abs(SignedArea(polygon));
    };
    outer.push_back(
        *std::max_element(loops.begin(), loops.end(),
                          [&](const auto& a, const auto& b) { return area(a) < area(b); }));
  }
  std::vector<kit::layout::GluedPair> pairs;
  for (size_t g = 0; g < piece.glues.size(); ++g) {
    pairs.push_back({GlueKind::kSelf, piece.glues[g].a, piece.glues[g].b, static_cast<int>(g) + 1});
  }
  // The pairs without room for a tab on either side: the kit would give them glue strips.
  return kit::layout::PlaceTabs(faces, pieces.pieceOfFace, outer, pairs, tabMm).strips;
}

}  // namespace

// A seam whose tab has no room on either side (the room kept while the pieces grew makes this
// rare: a convex part's net, a piece closing round a hole): the face beside it is cut from its
// piece (with the faces hanging from it), and the kit tried again, until every seam has its tab.
MeshPieces WithRoomForTabs(Unfolder& unfolder, Layout layout, double modelMm) {
  MeshPieces pieces = unfolder.Build(layout);
  for (int round = 0; round < unfolder.FaceCount(); ++round) {
    const std::vector<int> missing = PairsWithoutTab(pieces, modelMm, kTabMm);
    if (missing.empty()) break;
    // Faces hanging from each face (itself included): cutting the smaller side loses least.
    const int n = static_cast<int>(pieces.piece.faces.size());
    std::vector<int> hanging(n, 1);
    for (int s = n - 1; s >= 0; --s) {
      if (pieces.tree.parent[s] >= 0) hanging[pieces.tree.parent[s]] += hanging[s];
    }
    // One cut per piece and round at first: a cut often makes room for its neighbours' tabs too.
    constexpr int kCarefulRounds = 30;
    std::vector<char> cutPiece(pieces.pieceCount, 0);
    bool cut = false;
    for (int g : missing) {
      const Glue& glue = pieces.piece.glues[g];
      EdgeRef best{-1, -1};
      for (EdgeRef side : {glue.a, glue.b}) {
        const int hinge = unfolder.hingeEdge_[side.face];
        if (hinge < 0 || !layout.joined[hinge]) continue;
        if (round < kCarefulRounds && cutPiece[pieces.pieceOfFace[side.face]]) continue;
        if (best.face < 0 || hanging[side.face] < hanging[best.face]) best = side;
      }
      if (best.face < 0) continue;
      cutPiece[pieces.pieceOfFace[best.face]] = 1;
      layout.joined[unfolder.hingeEdge_[best.face]] = 0;
      cut = true;
    }
    if (!cut) break;
    pieces = unfolder.Build(layout);
  }
  return pieces;
}

MeshPieces UnfoldMesh(const MeshModel& model, const UnfoldOptions& options) {
  Unfolder unfolder(model, options);
  const double modelMm = options.modelMm > 0 ? options.modelMm : AutoModelMm(model, options);
  bool stopped = false;
  const int n = unfolder.FaceCount();
  const bool one = options.onlyRun != UnfoldOptions::kSearch;
  const int firstRun = one && options.onlyRun >= 0 ? options.onlyRun : -1;
  // Each run takes time in proportion to the faces: a large mesh gets fewer, so that opening one
  // of 10,000 faces stays within a couple of seconds.
  constexpr long long kFaceRuns = 40000;
  const int restarts =
      static_cast<int>(std::min<long long>(options.restarts, std::max(2LL, kFaceRuns / n)));
  std::vector<std::pair<Layout, int>> runs;  // (layout, run)
  runs.push_back({unfolder.Greedy(firstRun, options.keepGoing, stopped), firstRun});
  for (int r = 0; r < restarts && !one && !stopped && runs[0].first.pieces > 1; ++r) {
    Layout layout = unfolder.Greedy(r, options.keepGoing, stopped);
    if (!stopped) runs.push_back({std::move(layout), r});
  }
  std::stable_sort(runs.begin(), runs.end(),
                   [](const auto& a, const auto& b) { return a.first.pieces < b.first.pieces; });
  // Of the runs with fewest pieces, the one that leaves fewest pieces and glue strips once every
  // seam has its tab at the size the pieces are made for, and the kit is printed small: there a
  // tab may not shrink below a third of its edge, and where an outline corner is sharp a seam
  // beside it gets a strip instead. A strip is one more thing to cut and glue, as a piece is.
  constexpr size_t kFinalists = 3;
  const double smallMm = kSmallEdgeMm / unfolder.LongestEdge();
  auto work = [&](const MeshPieces& made) {
    return made.pieceCount + static_cast<int>(PairsWithoutTab(made, smallMm, kTabMm).size());
  };
  size_t kept = 0;
  MeshPieces pieces = WithRoomForTabs(unfolder, runs[0].first, modelMm);
  if (runs.size() > 1) {
    int leastWork = work(pieces);
    for (size_t k = 1; k < std::min(kFinalists, runs.size()); ++k) {
      MeshPieces made = WithRoomForTabs(unfolder, runs[k].first, modelMm);
      if (const int w = work(made); w < leastWork) {
        leastWork = w;
        pieces = std::move(made);
        kept = k;
      }
    }
  }
  Layout best = std::move(runs[kept].first);
  if (unfolder.NetCount() > 0) {
    // The convex parts' nets leave no room for tabs by design; they are kept when their tabs,
    // once every seam has room, still make no more pieces.
    unfolder.ApplyNets(best);
    MeshPieces nets = WithRoomForTabs(unfolder, std::move(best), modelMm);
    if (nets.pieceCount <= pieces.pieceCount) pieces = std::move(nets);
  }
  pieces.stopped = stopped;
  pieces.run = runs[kept].second;
  return pieces;
}

}  // namespace korvesta::meshes
