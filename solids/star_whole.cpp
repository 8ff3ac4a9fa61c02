// Building the star polyhedra from their parts: where each corner of a closed part lies, the fold
// that takes the flat part there, and the copies about the core.
#include "solids/star_whole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "items/menu.h"
#include "items/model.h"
#include "pieces/fold_graph.h"

namespace korvesta {

namespace {

constexpr long double kPhi = std::numbers::phi_v<long double>;
constexpr NetType kFirstStar = 22;
constexpr NetType kLastStar = 26;
// Points of a part closer than this (at unit size) are one point. The great icosahedron's part
// takes its lengths to about six figures, so its corners land within about 1e-6 of the places
// its neighbours give them.
constexpr long double kSame = 1e-5L;

Vec3 Unit(Vec3 v) { return (1 / Norm(v)) * v; }

long double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Near(Vec2 a, Vec2 b) { return Distance(a, b) < kSame; }

// The rotation whose columns are x, y, z.
Rotation Columns(Vec3 x, Vec3 y, Vec3 z) {
  Rotation r;
  const Vec3 c[3] = {x, y, z};
  for (int j = 0; j < 3; ++j) {
    r.m[0][j] = c[j].x;
    r.m[1][j] = c[j].y;
    r.m[2][j] = c[j].z;
  }
  return r;
}

Rotation Transposed(const Rotation& r) {
  Rotation t;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) t.m[i][j] = r.m[j][i];
  }
  return t;
}

// The turn taking the frame (a, b) onto the frame (c, d): a onto c, and b's part across a onto
// d's part across c.
Rotation FrameTurn(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const auto frame = [](Vec3 axis, Vec3 towards) {
    const Vec3 x = Unit(axis);
    const Vec3 y = Unit(towards - Dot(towards, x) * x);
    return Columns(x, y, Cross(x, y));
  };
  return frame(c, d) * Transposed(frame(a, b));
}

// Twice the signed area of a page face in the printed side's view (x right, y up).
long double PrintedArea(const ModelFace& face) {
  long double area = 0;
  const auto& p = face.corners;
  for (size_t k = 0; k < p.size(); ++k) {
    const Vec2 a = p[k], b = p[(k + 1) % p.size()];
    area += a.x * (-b.y) - b.x * (-a.y);
  }
  return area;
}

// The unit normal of the side printed on, for a face's corners in space in the page's order.
Vec3 PrintedNormal(const ModelFace& face, const std::vector<Vec3>& corners) {
  Vec3 n;
  for (size_t k = 1; k + 1 < corners.size(); ++k) {
    n = n + Cross(corners[k] - corners[0], corners[k + 1] - corners[0]);
  }
  return PrintedArea(face) > 0 ? Unit(n) : Unit(-1 * n);
}

Vec3 Centroid(const std::vector<Vec3>& corners) {
  Vec3 sum;
  for (const Vec3& p : corners) sum = sum + p;
  return (1.0L / static_cast<long double>(corners.size())) * sum;
}

// The part's points, each page point once, with where it lies on the whole.
struct PointMap {
  std::vector<Vec2> page;
  std::vector<std::optional<Vec3>> space;
  int Index(Vec2 p) {
    for (size_t i = 0; i < page.size(); ++i) {
      if (Near(page[i], p)) return static_cast<int>(i);
    }
    page.push_back(p);
    space.emplace_back();
    return static_cast<int>(page.size()) - 1;
  }
};

// The fan of a star's point: its apex and the rim from one closing leg to the other.
struct Fan {
  Vec2 apex;
  std::vector<Vec2> rim;
  bool everyRimOnBase = true;
};

std::optional<Fan> FindFan(const Piece& part) {
  // The apex is the corner most faces share.
  PointMap points;
  std::vector<int> uses;
  for (const ModelFace& face : part.faces) {
    for (const Vec2& p : face.corners) {
      const int i = points.Index(p);
      uses.resize(points.page.size());
      ++uses[static_cast<size_t>(i)];
    }
  }
  if (uses.empty()) return std::nullopt;
  Fan fan;
  fan.apex = points.page[std::max_element(uses.begin(), uses.end()) - uses.begin()];
  // The rim starts at one closing leg and walks face by face round the apex.
  const auto closing = std::find_if(part.glues.begin(), part.glues.end(),
                                    [](const Glue& g) { return g.kind == GlueKind::kSelf; });
  if (closing == part.glues.end() || closing->a.face < 0 ||
      closing->a.face >= static_cast<int>(part.faces.size())) {
    return std::nullopt;
  }
  const auto& legFace = part.faces[static_cast<size_t>(closing->a.face)].corners;
  const Vec2 from = legFace[static_cast<size_t>(closing->a.edge) % legFace.size()];
  const Vec2 to = legFace[static_cast<size_t>(closing->a.edge + 1) % legFace.size()];
  fan.rim.push_back(Near(from, fan.apex) ? to : from);
  std::vector<bool> used(part.faces.size());
  for (bool walked = true; walked;) {
    walked = false;
    for (size_t f = 0; f < part.faces.size() && !walked; ++f) {
      const auto& corners = part.faces[f].corners;
      const auto has = [&](Vec2 q) {
        return std::any_of(corners.begin(), corners.end(), [&](Vec2 p) { return Near(p, q); });
      };
      if (used[f] || corners.size() != 3 || !has(fan.apex) || !has(fan.rim.back())) continue;
      for (const Vec2& p : corners) {
        if (!Near(p, fan.apex) && !Near(p, fan.rim.back())) {
          fan.rim.push_back(p);
          used[f] = true;
          walked = true;
          break;
        }
      }
    }
  }
  if (fan.rim.size() < 3) return std::nullopt;
  int base = 0;
  for (const Glue& glue : part.glues) base += glue.kind == GlueKind::kBase ? 1 : 0;
  fan.everyRimOnBase = base + 1 == static_cast<int>(fan.rim.size());
  return fan;
}

// The first fan face's printed side must face away from the centre: the rim runs one way
// round or the other.
bool Outward(const Piece& part, PointMap& points) {
  for (const ModelFace& face : part.faces) {
    std::vector<Vec3> corners;
    for (const Vec2& p : face.corners) {
      const auto& at = points.space[static_cast<size_t>(points.Index(p))];
      if (!at) break;
      corners.push_back(*at);
    }
    if (corners.size() != face.corners.size()) continue;
    return Dot(PrintedNormal(face, corners), Centroid(corners)) > 0;
  }
  return false;
}

// A point at distance r1 from p1 and r2 from p2 and p3: of the two, the one nearer the centre.
std::optional<Vec3> Trilaterate(Vec3 p1, Vec3 p2, Vec3 p3, long double r1, long double r2,
                                long double r3) {
  const long double d = Norm(p2 - p1);
  const Vec3 ex = Unit(p2 - p1);
  const long double i = Dot(ex, p3 - p1);
  const Vec3 ey = Unit(p3 - p1 - i * ex);
  const Vec3 ez = Cross(ex, ey);
  const long double j = Dot(ey, p3 - p1);
  const long double x = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const long double y = (r1 * r1 - r3 * r3 + i * i + j * j) / (2 * j) - (i / j) * x;
  const long double zz = r1 * r1 - x * x - y * y;
  if (zz < -kSame) return std::nullopt;
  const long double z = std::sqrt(std::max(0.0L, zz));
  const Vec3 base = p1 + x * ex + y * ey;
  const Vec3 a = base + z * ez, b = base - z * ez;
  return Norm(a) < Norm(b) ? a : b;
}

Solid Scaled(const Solid& solid, long double factor) {
  Solid out = solid;
  for (Vec3& v : out.vertices) v = factor * v;
  return out;
}

// A spike (or dimple) whose rim lies on a face of a Platonic solid: the rim runs round the face,
// the apex stands over its middle, out for a spike and in for a dimple.
struct Placed {
  std::optional<Solid> core;
  std::vector<Rotation> copies;
  std::string error;
};

Placed PlaceOnCore(const Piece& part, const Fan& fan, int copies, PointMap& points) {
  Placed placed;
  const int n = static_cast<int>(fan.rim.size()) - 1;
  const long double edge = Distance(fan.rim[0], fan.rim[1]);
  const long double leg = Distance(fan.apex, fan.rim[0]);
  for (const char* name : {"tetrahedron", "cube", "octahedron", "dodecahedron", "icosahedron"}) {
    const Solid* solid = SolidNamed(name);
    if (solid != nullptr && static_cast<int>(solid->faces.size()) == copies &&
        static_cast<int>(solid->faces[0].size()) == n) {
      placed.core = Scaled(*solid, edge);
    }
  }
  if (!placed.core) {
    placed.error = "no Platonic solid has " + std::to_string(copies) + " faces of " +
                   std::to_string(n) + " sides";
    return placed;
  }
  const Solid& core = *placed.core;
  const auto& loop = core.faces[0];
  std::vector<Vec3> face;
  for (int v : loop) face.push_back(core.vertices[static_cast<size_t>(v)]);
  const Vec3 middle = Centroid(face);
  const long double across = Norm(face[0] - middle);
  if (!(leg > across)) {
    placed.error = "the legs are too short to reach over the core face";
    return placed;
  }
  const long double height = std::sqrt(leg * leg - across * across);
  const bool dimple = !part.folds.empty() && part.folds[0].kind == FoldKind::kValley;
  const Vec3 apex = middle + (dimple ? -height : height) * FaceNormal(core, 0);
  for (int way : {1, -1}) {
    for (auto& at : points.space) at.reset();
    points.space[static_cast<size_t>(points.Index(fan.apex))] = apex;
    for (int k = 0; k <= n; ++k) {
      points.space[static_cast<size_t>(points.Index(fan.rim[static_cast<size_t>(k)]))] =
          face[static_cast<size_t>(((way * k) % n + n) % n)];
    }
    if (Outward(part, points)) break;
  }
  for (size_t f = 0; f < core.faces.size(); ++f) {
    std::vector<Vec3> other;
    for (int v : core.faces[f]) other.push_back(core.vertices[static_cast<size_t>(v)]);
    placed.copies.push_back(FrameTurn(middle, face[0], Centroid(other), other[0]));
  }
  return placed;
}

// Where the great icosahedron's short legs end: on the axis through each face of the apexes'
// icosahedron, a short leg from that face's corners; `around` gets the ends about apex 0, in turn
// round it. Empty, or why the legs do not reach.
std::string ShortLegEnds(const Solid& apexes, long double shortLeg, std::vector<Vec3>& ends,
                         std::vector<Vec3>& around) {
  for (size_t f = 0; f < apexes.faces.size(); ++f) {
    std::vector<Vec3> corners;
    for (int v : apexes.faces[f]) corners.push_back(apexes.vertices[static_cast<size_t>(v)]);
    const Vec3 axis = Unit(Centroid(corners));
    const long double along = Dot(axis, corners[0]);
    const long double off = along * along - Dot(corners[0], corners[0]) + shortLeg * shortLeg;
    if (off < 0) return "the short leg does not reach the face's axis";
    ends.push_back((along - std::sqrt(off)) * axis);
    const auto& loop = apexes.faces[f];
    if (std::find(loop.begin(), loop.end(), 0) != loop.end()) around.push_back(ends.back());
  }
  const Vec3 axis = Unit(apexes.vertices[0]);
  const Vec3 x = Unit(around[0] - Dot(around[0], axis) * axis);
  const Vec3 y = Cross(axis, x);
  std::sort(around.begin(), around.end(), [&](Vec3 a, Vec3 b) {
    return std::atan2(Dot(a, y), Dot(a, x)) < std::atan2(Dot(b, y), Dot(b, x));
  });
  return {};
}

// The spike's lengths on the page.
struct SpikeLegs {
  long double longLeg = 0;
  long double rimEdge = 0;
};

// One spike on the top apex, its rim running `way` round it: short legs to the ends around the
// apex, long legs where they are the rim's length from the short legs' ends beside them. Empty,
// or why they do not meet.
std::string PlaceSpike(const Fan& fan, Vec3 top, const std::vector<Vec3>& around, SpikeLegs legs,
                       int way, PointMap& points) {
  const int n = static_cast<int>(fan.rim.size()) - 1;
  const int m = static_cast<int>(around.size());
  for (auto& at : points.space) at.reset();
  points.space[static_cast<size_t>(points.Index(fan.apex))] = top;
  for (int k = 0; k <= n; k += 2) {
    const Vec3 end = around[static_cast<size_t>(((way * k / 2) % m + m) % m)];
    points.space[static_cast<size_t>(points.Index(fan.rim[static_cast<size_t>(k)]))] = end;
  }
  for (int k = 1; k < n; k += 2) {
    const Vec3 before = *points.space[static_cast<size_t>(points.Index(fan.rim[k - 1]))];
    const Vec3 after = *points.space[static_cast<size_t>(points.Index(fan.rim[k + 1]))];
    const std::optional<Vec3> end =
        Trilaterate(top, before, after, legs.longLeg, legs.rimEdge, legs.rimEdge);
    if (!end) return "the long leg and the rim do not meet";
    points.space[static_cast<size_t>(points.Index(fan.rim[static_cast<size_t>(k)]))] = *end;
  }
  return {};
}

// Every other corner is some spike's short-leg end, its distances to the face's placed corners
// as on the page.
void PlaceFarCorners(const Piece& part, const std::vector<Vec3>& ends, PointMap& points) {
  for (const ModelFace& face : part.faces) {
    for (const Vec2& p : face.corners) {
      auto& at = points.space[static_cast<size_t>(points.Index(p))];
      if (at) continue;
      for (const Vec3& end : ends) {
        bool fits = true;
        for (const Vec2& q : face.corners) {
          const auto& there = points.space[static_cast<size_t>(points.Index(q))];
          if (there && !Near(q, p) && std::abs(Norm(*there - end) - Distance(p, q)) > 10 * kSame) {
            fits = false;
          }
        }
        if (fits) at = end;
      }
    }
  }
}

// Each apex with the corner after it in the first face round it: the turn taking one such
// directed edge onto another is one of the icosahedron's own.
std::vector<Rotation> IcosahedronTurns(const Solid& apexes) {
  const auto edgeFrom = [&](int v) {
    for (const auto& loop : apexes.faces) {
      for (size_t k = 0; k < loop.size(); ++k) {
        if (loop[k] == v) return apexes.vertices[static_cast<size_t>(loop[(k + 1) % loop.size()])];
      }
    }
    return Vec3{};
  };
  std::vector<Rotation> turns;
  const Vec3 top = apexes.vertices[0];
  for (size_t v = 0; v < apexes.vertices.size(); ++v) {
    turns.push_back(FrameTurn(top, edgeFrom(0), apexes.vertices[v], edgeFrom(static_cast<int>(v))));
  }
  return turns;
}

// The great icosahedron's five-sided spike: its apexes are the vertices of an icosahedron whose
// edge is φ times the spike's short leg; the short legs end on the axes through the icosahedron's
// faces, each shared by three spikes; each long leg ends where it is the rim's length from the
// short legs' ends beside it, on the inner side. The rim triangles' far corners are the short legs'
// ends of neighbouring spikes.
Placed PlaceGreatIcosahedron(const Piece& part, const Fan& fan, PointMap& points) {
  Placed placed;
  const long double shortLeg = Distance(fan.apex, fan.rim[0]);
  const SpikeLegs legs{Distance(fan.apex, fan.rim[1]), Distance(fan.rim[0], fan.rim[1])};
  const int n = static_cast<int>(fan.rim.size()) - 1;
  const Solid* icosahedron = SolidNamed("icosahedron");
  if (icosahedron == nullptr || n != 10) {
    placed.error = "the spike has " + std::to_string(n) + " faces, not 10";
    return placed;
  }
  const Solid apexes = Scaled(*icosahedron, kPhi * shortLeg);
  std::vector<Vec3> ends;
  std::vector<Vec3> around;  // the ends of the top spike's short legs
  placed.error = ShortLegEnds(apexes, shortLeg, ends, around);
  if (!placed.error.empty()) return placed;
  for (int way : {1, -1}) {
    placed.error = PlaceSpike(fan, apexes.vertices[0], around, legs, way, points);
    if (!placed.error.empty()) return placed;
    PlaceFarCorners(part, ends, points);
    if (Outward(part, points)) break;
  }
  for (const auto& at : points.space) {
    if (!at) {
      placed.error = "a rim triangle's far corner is no spike's short-leg end";
      return placed;
    }
  }
  placed.copies = IcosahedronTurns(apexes);
  return placed;
}

// The rigid motion taking a page face onto its corners in space, printed side along `normal`.
Rigid FaceMotion(const ModelFace& face, const std::vector<Vec3>& corners, Vec3 normal) {
  const Vec3 p0 = FlatPoint(face.corners[0]), p1 = FlatPoint(face.corners[1]);
  const Vec3 x = Unit(p1 - p0), z{0, 0, 1};
  const Rotation from = Columns(x, Cross(z, x), z);
  const Vec3 x2 = Unit(corners[1] - corners[0]);
  const Rotation to = Columns(x2, Cross(normal, x2), normal);
  const Rotation turn = to * Transposed(from);
  return {turn, corners[0] - turn * p0};
}

// The fold that closes the part onto the corners it has in space: each hinge's angle from the
// two faces' printed normals. Checks that every face lands where it should.
std::string FoldOnto(const Piece& part, const std::vector<std::vector<Vec3>>& target,
                     FoldResult& fold, Rigid& home) {
  const FoldGraph graph(part);
  const int faces = static_cast<int>(part.faces.size());
  int root = 0;
  int height = faces + 1;
  for (int f = 0; f < faces; ++f) {
    const SpanningTree tree = BreadthFirstTree(graph, f);
    if (static_cast<int>(tree.order.size()) == faces && tree.Height() < height) {
      root = f;
      height = tree.Height();
    }
  }
  fold.tree = BreadthFirstTree(graph, root);
  if (static_cast<int>(fold.tree.order.size()) != faces) return "the part's faces are not joined";
  std::vector<Vec3> normal;
  for (int f = 0; f < faces; ++f) normal.push_back(PrintedNormal(part.faces[f], target[f]));
  fold.folds = part.folds;
  for (Fold& hinge : fold.folds) {
    // The turn about the edge as it runs round face a from its printed side, from a's normal to
    // b's; the fold's interior angle is π less that turn.
    const auto& a = target[hinge.a.face];
    const Vec3 along =
        Unit(a[(hinge.a.edge + 1) % a.size()] - a[static_cast<size_t>(hinge.a.edge)]);
    const Vec3 na = normal[hinge.a.face], nb = normal[hinge.b.face];
    const long double turn = std::atan2(Dot(Cross(na, nb), along), Dot(na, nb));
    hinge.dihedral = kPi - turn;
  }
  fold.glues = part.glues;
  fold.ok = true;
  home = FaceMotion(part.faces[root], target[root], normal[root]);
  const std::vector<Rigid> motions = FoldState(part, fold, 1);
  for (int f = 0; f < faces; ++f) {
    for (size_t k = 0; k < part.faces[f].corners.size(); ++k) {
      const Vec3 at = Apply(home, Apply(motions[f], FlatPoint(part.faces[f].corners[k])));
      if (Norm(at - target[f][k]) > 10 * kSame) {
        fold.ok = false;
        return "face " + std::to_string(f) + " does not fold onto its place";
      }
    }
  }
  return {};
}

struct Built {
  std::optional<StarWhole> whole;
  std::string error;
};

Built Build(NetType type) {
  Built built;
  const DrawingItem* item = FindItem(type);
  std::optional<Piece> part = DescribeItem(type);
  if (item == nullptr || !part) {
    built.error = "no part";
    return built;
  }
  const std::optional<Fan> fan = FindFan(*part);
  if (!fan) {
    built.error = "the part is no fan about an apex";
    return built;
  }
  PointMap points;
  for (const ModelFace& face : part->faces) {
    for (const Vec2& p : face.corners) points.Index(p);
  }
  Placed placed = fan->everyRimOnBase ? PlaceOnCore(*part, *fan, item->CopiesNeeded(), points)
                                      : PlaceGreatIcosahedron(*part, *fan, points);
  if (!placed.error.empty()) {
    built.error = placed.error;
    return built;
  }
  if (static_cast<int>(placed.copies.size()) != item->CopiesNeeded()) {
    built.error = "the core takes " + std::to_string(placed.copies.size()) + " copies, not " +
                  std::to_string(item->CopiesNeeded());
    return built;
  }
  std::vector<std::vector<Vec3>> target;
  for (const ModelFace& face : part->faces) {
    std::vector<Vec3> corners;
    for (const Vec2& p : face.corners) corners.push_back(*points.space[points.Index(p)]);
    target.push_back(std::move(corners));
  }
  StarWhole whole;
  whole.part = std::move(*part);
  built.error = FoldOnto(whole.part, target, whole.fold, whole.home);
  if (!built.error.empty()) return built;
  whole.copies = std::move(placed.copies);
  whole.core = std::move(placed.core);
  whole.coreFace = whole.core ? 0 : -1;
  whole.outward = Unit(*points.space[points.Index(fan->apex)]);
  for (const auto& at : points.space) whole.radius = std::max(whole.radius, Norm(*at));
  built.whole = std::move(whole);
  return built;
}

const std::array<Built, kLastStar - kFirstStar + 1>& AllBuilt() {
  static const auto kBuilt = [] {
    std::array<Built, kLastStar - kFirstStar + 1> all;
    for (NetType t = kFirstStar; t <= kLastStar; ++t) all[t - kFirstStar] = Build(t);
    return all;
  }();
  return kBuilt;
}

// Where each face of the part lies under a motion per face, then the copy's turn.
void PlaceCopy(const StarWhole& whole, const std::vector<Rigid>& motions, const Rigid& first,
               const Rotation& turn, std::vector<std::vector<Vec3>>& out) {
  for (size_t f = 0; f < whole.part.faces.size(); ++f) {
    const ModelFace& face = whole.part.faces[f];
    std::vector<Vec3> corners;
    for (const Vec2& p : face.corners)
      corners.push_back(turn * Apply(first, Apply(motions[f], FlatPoint(p))));
    // Counter-clockwise from outside: the page's order if it runs counter-clockwise in print.
    if (PrintedArea(face) < 0) std::reverse(corners.begin(), corners.end());
    out.push_back(std::move(corners));
  }
}

}  // namespace

const StarWhole* StarWholeOf(NetType type) {
  if (type < kFirstStar || type > kLastStar) return nullptr;
  const Built& built = AllBuilt()[type - kFirstStar];
  return built.whole ? &*built.whole : nullptr;
}

std::string StarWholeError(NetType type) {
  if (type < kFirstStar || type > kLastStar) return "no star item";
  return AllBuilt()[type - kFirstStar].error;
}

std::vector<std::vector<Vec3>> StarPolygons(const StarWhole& whole) {
  std::vector<std::vector<Vec3>> faces;
  const std::vector<Rigid> closed = FoldState(whole.part, whole.fold, 1);
  for (const Rotation& turn : whole.copies) PlaceCopy(whole, closed, whole.home, turn, faces);
  return faces;
}

SolidFrame StarFrameAt(const StarWhole& whole, long double t, Vec3 towards) {
  t = std::isnan(t) ? 0 : std::clamp(t, 0.0L, 1.0L);
  const long double s = t * t * (3 - 2 * t);  // eased: starts and stops gently
  SolidFrame frame;
  std::vector<std::vector<Vec3>> faces;
  const std::vector<Rigid> closed = FoldState(whole.part, whole.fold, 1);
  // Copy 0 folds as it comes down: its faces' mean printed normal and its first face's side
  // keep the part's bearing, turned from lying flat above its place to standing on it.
  const std::vector<Rigid> folding = FoldState(whole.part, whole.fold, s);
  const auto bearing = [&](const std::vector<Rigid>& motions, Vec3& middle, Vec3& up, Vec3& side) {
    Vec3 sum, normal;
    long double count = 0;
    for (size_t f = 0; f < whole.part.faces.size(); ++f) {
      const ModelFace& face = whole.part.faces[f];
      std::vector<Vec3> corners;
      for (const Vec2& p : face.corners) corners.push_back(Apply(motions[f], FlatPoint(p)));
      for (const Vec3& p : corners) sum = sum + p;
      count += static_cast<long double>(corners.size());
      const Vec3 n = Cross(corners[1] - corners[0], corners[2] - corners[0]);
      normal = normal + (PrintedArea(face) > 0 ? n : -1 * n);
    }
    middle = (1 / count) * sum;
    up = Unit(normal);
    // Across the root face from its first corner: never along the axis of a spike or dimple.
    const size_t root = static_cast<size_t>(whole.fold.tree.root);
    std::vector<Vec3> corners;
    for (const Vec2& p : whole.part.faces[root].corners) {
      corners.push_back(Apply(motions[root], FlatPoint(p)));
    }
    side = Centroid(corners) - corners[0];
  };
  Vec3 middle, up, side, middleClosed, upClosed, sideClosed;
  bearing(folding, middle, up, side);
  bearing(closed, middleClosed, upClosed, sideClosed);
  const Vec3 place = Apply(whole.home, middleClosed);
  // The turn taking the folding part's bearing onto the closed part's bearing in place.
  const Rotation turn =
      FrameTurn(up, side, whole.home.rotation * upClosed, whole.home.rotation * sideClosed);
  // The copy that folds is the one whose place faces `towards` most.
  size_t chosen = 0;
  for (size_t c = 1; c < whole.copies.size(); ++c) {
    if (Dot(whole.copies[c] * whole.outward, towards) >
        Dot(whole.copies[chosen] * whole.outward, towards)) {
      chosen = c;
    }
  }
  const Rotation& chosenTurn = whole.copies[chosen];
  const long double lift = (1 - s) * whole.radius * 0.8L;
  const Vec3 at = place + lift * whole.outward;
  const Rigid first{turn, at - turn * middle};
  PlaceCopy(whole, folding, first, chosenTurn, faces);
  for (size_t c = 0; c < whole.copies.size(); ++c) {
    if (c != chosen) PlaceCopy(whole, closed, whole.home, whole.copies[c], faces);
  }
  for (auto& corners : faces) {
    FrameFace face;
    face.corners = std::move(corners);
    face.glue.assign(face.corners.size(), -1);
    frame.faces.push_back(std::move(face));
  }
  // The folding part's closing legs share a colour while it folds, as a net's glued edges do.
  for (const Glue& glue : whole.part.glues) {
    if (glue.kind != GlueKind::kSelf || t >= 1) continue;
    for (const EdgeRef& e : {glue.a, glue.b}) {
      FrameFace& face = frame.faces[static_cast<size_t>(e.face)];
      const int n = static_cast<int>(face.glue.size());
      // A face turned to run counter-clockwise from outside has its edges in reverse.
      const int edge = PrintedArea(whole.part.faces[static_cast<size_t>(e.face)]) < 0
                           ? ((n - 2 - e.edge) % n + n) % n
                           : e.edge;
      face.glue[static_cast<size_t>(edge)] = frame.glueCount;
    }
    ++frame.glueCount;
  }
  if (t < 1 && whole.core) {
    const Solid& core = *whole.core;
    FrameFace base;
    for (int v : core.faces[static_cast<size_t>(whole.coreFace)]) {
      base.corners.push_back(chosenTurn * core.vertices[static_cast<size_t>(v)]);
    }
    base.glue.assign(base.corners.size(), -1);
    frame.faces.push_back(std::move(base));
  }
  frame.closed = t >= 1;
  return frame;
}

Surface StarSurface(const StarWhole& whole, long double sizeMm) {
  Surface mesh;
  const long double tolerance = kSame * 10;
  for (const auto& corners : StarPolygons(whole)) {
    std::vector<int> loop;
    for (const Vec3& p : corners) {
      int index = -1;
      for (size_t v = 0; v < mesh.vertices.size() && index < 0; ++v) {
        if (Norm(mesh.vertices[v] - sizeMm * p) <= tolerance * sizeMm) index = static_cast<int>(v);
      }
      if (index < 0) {
        mesh.vertices.push_back(sizeMm * p);
        index = static_cast<int>(mesh.vertices.size()) - 1;
      }
      loop.push_back(index);
    }
    for (size_t k = 1; k + 1 < loop.size(); ++k)
      mesh.triangles.push_back({loop[0], loop[k], loop[k + 1]});
    mesh.polygons.push_back(std::move(loop));
  }
  return mesh;
}

std::optional<Surface> StarSurfaceOf(NetType type, long double sizeMm) {
  const StarWhole* whole = StarWholeOf(type);
  if (whole == nullptr) return std::nullopt;
  return StarSurface(*whole, sizeMm);
}

}  // namespace korvesta
