// The 24 solids from their coordinate constructions; faces found as supporting planes of the hull.
#include "solids/solid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

#include "geometry/face_graph.h"
#include "items/menu.h"
#include "solids/johnson.h"

namespace korvesta {
namespace {

using Triple = std::array<long double, 3>;

enum class Perms { kAll, kEven, kOdd };
// Which sign choices of the nonzero coordinates belong to the orbit, by the count of minus signs.
enum class Signs { kAll, kEvenMinus, kOddMinus };

// One orbit of a coordinate construction: the permutations and sign changes of a base triple.
struct Orbit {
  Triple base;
  Perms perms = Perms::kAll;
  Signs signs = Signs::kAll;
};

constexpr std::array<std::array<int, 3>, 6> kPermutations = {{
    {0, 1, 2},
    {1, 2, 0},
    {2, 0, 1},  // even
    {0, 2, 1},
    {2, 1, 0},
    {1, 0, 2},  // odd
}};

void AddUnique(std::vector<Vec3>& points, Vec3 p) {
  for (const Vec3& q : points) {
    if (Norm(p - q) < 1e-12L) return;
  }
  points.push_back(p);
}

std::vector<Vec3> Expand(std::initializer_list<Orbit> orbits) {
  std::vector<Vec3> points;
  for (const Orbit& orbit : orbits) {
    const int first = orbit.perms == Perms::kOdd ? 3 : 0;
    const int last = orbit.perms == Perms::kEven ? 3 : 6;
    for (int p = first; p < last; ++p) {
      for (int mask = 0; mask < 8; ++mask) {
        const int minus = std::popcount(static_cast<unsigned>(mask));
        if ((orbit.signs == Signs::kEvenMinus && minus % 2 != 0) ||
            (orbit.signs == Signs::kOddMinus && minus % 2 == 0)) {
          continue;
        }
        Triple c;
        for (int i = 0; i < 3; ++i) {
          const long double v = orbit.base[kPermutations[p][i]];
          c[i] = (mask >> i & 1) ? -v : v;
        }
        AddUnique(points, {c[0], c[1], c[2]});
      }
    }
  }
  return points;
}

constexpr long double kPhi = std::numbers::phi_v<long double>;
constexpr long double kSqrt2 = std::numbers::sqrt2_v<long double>;

enum class Kind {
  kTetrahedron,
  kCube,
  kOctahedron,
  kDodecahedron,
  kIcosahedron,
  kTruncatedTetrahedron,
  kTruncatedCube,
  kTruncatedOctahedron,
  kTruncatedDodecahedron,
  kTruncatedIcosahedron,
  kCuboctahedron,
  kIcosidodecahedron,
  kGreatRhombicuboctahedron,
  kGreatRhombicosidodecahedron,
  kSmallRhombicuboctahedron,
  kSmallRhombicosidodecahedron,
  kSnubCube,
  kSnubDodecahedron,
  kTriangularBipyramid,
  kPentagonalBipyramid,
  kSnubDisphenoid,
  kTriaugmentedTriangularPrism,
  kGyroelongatedSquareBipyramid,
};

// Vertices at any scale, centred at the origin.
std::vector<Vec3> VerticesOf(Kind kind) {
  const long double p = kPhi, ip = 1 / kPhi, p2 = kPhi * kPhi, p3 = p2 * kPhi;
  switch (kind) {
    case Kind::kTetrahedron:
      return Expand({{{1, 1, 1}, Perms::kEven, Signs::kEvenMinus}});
    case Kind::kCube:
      return Expand({{{1, 1, 1}}});
    case Kind::kOctahedron:
      return Expand({{{1, 0, 0}}});
    case Kind::kDodecahedron:
      return Expand({{{1, 1, 1}}, {{0, ip, p}, Perms::kEven}});
    case Kind::kIcosahedron:
      return Expand({{{0, 1, p}, Perms::kEven}});
    case Kind::kTruncatedTetrahedron:
      return Expand({{{3, 1, 1}, Perms::kAll, Signs::kEvenMinus}});
    case Kind::kTruncatedCube:
      return Expand({{{kSqrt2 - 1, 1, 1}}});
    case Kind::kTruncatedOctahedron:
      return Expand({{{0, 1, 2}}});
    case Kind::kTruncatedDodecahedron:
      return Expand({{{0, ip, 2 + p}, Perms::kEven},
                     {{ip, p, 2 * p}, Perms::kEven},
                     {{p, 2, p + 1}, Perms::kEven}});
    case Kind::kTruncatedIcosahedron:
      return Expand({{{0, 1, 3 * p}, Perms::kEven},
                     {{1, 2 + p, 2 * p}, Perms::kEven},
                     {{p, 2, p3}, Perms::kEven}});
    case Kind::kCuboctahedron:
      return Expand({{{1, 1, 0}}});
    case Kind::kIcosidodecahedron:
      return Expand({{{0, 0, p}, Perms::kEven}, {{0.5L, p / 2, p2 / 2}, Perms::kEven}});
    case Kind::kGreatRhombicuboctahedron:
      return Expand({{{1, 1 + kSqrt2, 1 + 2 * kSqrt2}}});
    case Kind::kGreatRhombicosidodecahedron:
      return Expand({{{ip, ip, 3 + p}, Perms::kEven},
                     {{2 * ip, p, 1 + 2 * p}, Perms::kEven},
                     {{ip, p2, 3 * p - 1}, Perms::kEven},
                     {{2 * p - 1, 2, 2 + p}, Perms::kEven},
                     {{p, 3, 2 * p}, Perms::kEven}});
    case Kind::kSmallRhombicuboctahedron:
      return Expand({{{1, 1, 1 + kSqrt2}}});
    case Kind::kSmallRhombicosidodecahedron:
      return Expand({{{1, 1, p3}, Perms::kEven},
                     {{p2, p, 2 * p}, Perms::kEven},
                     {{2 + p, 0, p2}, Perms::kEven}});
    case Kind::kSnubCube: {
      // The tribonacci constant, the real root of t³ = t² + t + 1. Of the two hands, the one the
      // program's net is drawn for: even permutations with an odd number of plus signs.
      const long double r = 3 * std::sqrt(33.0L);
      const long double t = (1 + std::cbrt(19 + r) + std::cbrt(19 - r)) / 3;
      return Expand({{{1, 1 / t, t}, Perms::kEven, Signs::kEvenMinus},
                     {{1, 1 / t, t}, Perms::kOdd, Signs::kOddMinus}});
    }
    case Kind::kSnubDodecahedron: {
      // ξ, the real root of ξ³ - 2ξ = φ (Cardano: one real root as the discriminant is positive).
      const long double d = std::sqrt(p2 / 4 - 8.0L / 27);
      const long double xi = std::cbrt(p / 2 + d) + std::cbrt(p / 2 - d);
      const long double a = xi - 1 / xi, b = xi * p + p2 + p / xi;
      // The hand the program's net is drawn for.
      constexpr Perms e = Perms::kEven;
      constexpr Signs s = Signs::kOddMinus;  // an even number of plus signs
      return Expand({{{2 * a, 2, 2 * b}, e, s},
                     {{a + b / p + p, -a * p + b + 1 / p, a / p + b * p - 1}, e, s},
                     {{-a / p + b * p + 1, -a + b / p - p, a * p + b - 1 / p}, e, s},
                     {{-a / p + b * p - 1, a - b / p - p, a * p + b + 1 / p}, e, s},
                     {{a + b / p - p, a * p - b + 1 / p, a / p + b * p + 1}, e, s}});
    }
    // The deltahedra among the Johnson solids.
    case Kind::kTriangularBipyramid:
      return JohnsonVertices(12);
    case Kind::kPentagonalBipyramid:
      return JohnsonVertices(13);
    case Kind::kSnubDisphenoid:
      return JohnsonVertices(84);
    case Kind::kTriaugmentedTriangularPrism:
      return JohnsonVertices(51);
    case Kind::kGyroelongatedSquareBipyramid:
      return JohnsonVertices(17);
  }
  return {};
}

// Scales to unit edge (the shortest distance between two vertices) about the centroid.
void Normalize(std::vector<Vec3>& points) {
  Vec3 centre;
  for (const Vec3& p : points) centre = centre + p;
  centre = (1.0L / points.size()) * centre;
  long double shortest = INFINITY;
  for (size_t i = 0; i < points.size(); ++i) {
    for (size_t j = i + 1; j < points.size(); ++j) {
      shortest = std::min(shortest, Norm(points[i] - points[j]));
    }
  }
  for (Vec3& p : points) p = (1 / shortest) * (p - centre);
}

Solid Build(std::string_view name, Kind kind) {
  Solid solid{name, VerticesOf(kind), {}};
  Normalize(solid.vertices);
  solid.faces = HullFaces(solid.vertices);
  return solid;
}

constexpr long double kFlat = 1e-12L;

// A triangle of the growing hull, counter-clockwise from outside, with its outward plane.
struct HullTriangle {
  int a, b, c;
  Vec3 normal;  // unit, or zero for a triangle with no area, which nothing can see
  long double offset;
  bool alive = true;
};

HullTriangle MakeTriangle(std::span<const Vec3> v, int a, int b, int c) {
  Vec3 normal = Cross(v[b] - v[a], v[c] - v[a]);
  const long double length = Norm(normal);
  normal = length < kFlat ? Vec3{} : (1 / length) * normal;
  return {a, b, c, normal, Dot(normal, v[a])};
}

// The finished hull's triangles, which triangles meet at each point, and the points that were
// neither seen inside nor joined (within kFlat of the hull's surface).
struct HullMesh {
  std::span<const Vec3> v;
  std::vector<HullTriangle> triangles;
  std::vector<std::vector<int>> at;  // per point: its triangles
  std::vector<int> near;
  std::vector<int> stamp;  // per triangle: the last search that reached it
  int search = 0;
};

// The points within kFlat of a plane through triangle `start`: the corners of the triangles
// reached from it across triangles lying wholly on the plane, and the points near the surface.
std::vector<int> PointsOnPlane(HullMesh& mesh, int start, Vec3 normal, long double offset) {
  const auto onPlane = [&](int m) { return std::fabs(Dot(normal, mesh.v[m]) - offset) <= kFlat; };
  const auto flat = [&](const HullTriangle& t) {
    return onPlane(t.a) && onPlane(t.b) && onPlane(t.c);
  };
  std::vector<int> on;
  if (!flat(mesh.triangles[start])) return on;
  ++mesh.search;
  std::vector<int> queue{start};
  mesh.stamp[start] = mesh.search;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const HullTriangle& t = mesh.triangles[queue[i]];
    for (int corner : {t.a, t.b, t.c}) {
      on.push_back(corner);
      for (int next : mesh.at[corner]) {
        if (mesh.stamp[next] == mesh.search || !flat(mesh.triangles[next])) continue;
        mesh.stamp[next] = mesh.search;
        queue.push_back(next);
      }
    }
  }
  for (int m : mesh.near) {
    if (onPlane(m)) on.push_back(m);
  }
  std::sort(on.begin(), on.end());
  on.erase(std::unique(on.begin(), on.end()), on.end());
  return on;
}

// The loop of a face from its points (ascending) and outward normal: counter-clockwise from
// outside about their centre, from the lowest index.
void OrderLoop(std::span<const Vec3> v, Vec3 normal, std::vector<int>& on) {
  Vec3 centre;
  for (int m : on) centre = centre + v[m];
  centre = (1.0L / on.size()) * centre;
  const Vec3 e1 = v[on[0]] - centre, e2 = Cross(normal, e1);
  const auto angle = [&](int m) {
    const long double a = std::atan2(Dot(v[m] - centre, e2), Dot(v[m] - centre, e1));
    return a < 0 ? a + 2 * kPi : a;
  };
  std::sort(on.begin() + 1, on.end(), [&](int a, int b) { return angle(a) < angle(b); });
}

// The points of the face on a hull triangle's plane (ascending), and its outward normal. The plane
// is taken again through the face's three lowest points, so that which points lie within kFlat
// of it does not depend on the triangle that found it.
std::pair<std::vector<int>, Vec3> FaceAt(HullMesh& mesh, int triangle) {
  const std::span<const Vec3> v = mesh.v;
  const HullTriangle& t = mesh.triangles[triangle];
  std::vector<int> on = PointsOnPlane(mesh, triangle, t.normal, t.offset);
  if (on.size() < 3) return {};
  Vec3 normal = Cross(v[on[1]] - v[on[0]], v[on[2]] - v[on[0]]);
  const long double length = Norm(normal);
  if (length >= kFlat) {
    normal = (Dot(normal, t.normal) < 0 ? -1 / length : 1 / length) * normal;
    std::vector<int> again = PointsOnPlane(mesh, triangle, normal, Dot(normal, v[on[0]]));
    if (again.size() >= 3 && again[0] == on[0] && again[1] == on[1] && again[2] == on[2]) {
      return {std::move(again), normal};
    }
  }
  return {std::move(on), t.normal};
}

// Four far-apart points to start the hull from: the leftmost, the farthest from it, the farthest
// from their line and the farthest from their plane (`height` its distance from it).
struct Start {
  int i0 = 0, i1 = 0, i2 = 0, i3 = 0;
  long double wide = 0;    // twice the area of the first three: 0 when all lie on one line
  long double height = 0;  // 0 when all lie on one plane
};

Start FarApart(std::span<const Vec3> v) {
  const int n = static_cast<int>(v.size());
  Start s;
  for (int i = 1; i < n; ++i) {
    if (v[i].x < v[s.i0].x) s.i0 = i;
  }
  s.i1 = s.i0;
  for (int i = 0; i < n; ++i) {
    if (Norm(v[i] - v[s.i0]) > Norm(v[s.i1] - v[s.i0])) s.i1 = i;
  }
  s.i2 = s.i0;
  for (int i = 0; i < n; ++i) {
    const long double w = Norm(Cross(v[s.i1] - v[s.i0], v[i] - v[s.i0]));
    if (w > s.wide) s.wide = w, s.i2 = i;
  }
  if (s.i1 == s.i0 || s.wide < kFlat) return s;
  const HullTriangle base = MakeTriangle(v, s.i0, s.i1, s.i2);
  s.i3 = s.i0;
  for (int i = 0; i < n; ++i) {
    const long double h = std::fabs(Dot(base.normal, v[i]) - base.offset);
    if (h > s.height) s.height = h, s.i3 = i;
  }
  return s;
}

// The hull's triangles, grown point by point from the start's tetrahedron: each point removes
// the triangles it sees and joins the edges around them.
std::vector<HullTriangle> GrowHull(std::span<const Vec3> v, const Start& s) {
  const int n = static_cast<int>(v.size());
  const HullTriangle base = MakeTriangle(v, s.i0, s.i1, s.i2);
  std::vector<HullTriangle> hull;
  const bool below = Dot(base.normal, v[s.i3]) - base.offset < 0;
  const int a = s.i0, b = below ? s.i1 : s.i2, c = below ? s.i2 : s.i1;  // faces away from i3
  hull.push_back(MakeTriangle(v, a, b, c));
  hull.push_back(MakeTriangle(v, a, s.i3, b));
  hull.push_back(MakeTriangle(v, b, s.i3, c));
  hull.push_back(MakeTriangle(v, c, s.i3, a));
  std::vector<std::uint64_t> edges;  // directed edges of the triangles a point sees
  int dead = 0;
  for (int p = 0; p < n; ++p) {
    if (p == s.i0 || p == s.i1 || p == s.i2 || p == s.i3) continue;
    edges.clear();
    for (HullTriangle& t : hull) {
      if (!t.alive || Dot(t.normal, v[p]) - t.offset <= kFlat) continue;
      t.alive = false;
      ++dead;
      edges.insert(edges.end(), {EdgeKey(t.a, t.b), EdgeKey(t.b, t.c), EdgeKey(t.c, t.a)});
    }
    if (edges.empty()) continue;
    std::sort(edges.begin(), edges.end());
    // The horizon: edges of seen triangles whose neighbour across them is not seen.
    for (std::uint64_t e : edges) {
      const int from = static_cast<int>(e >> 32), to = static_cast<int>(e & 0xffffffffU);
      if (!std::binary_search(edges.begin(), edges.end(), EdgeKey(to, from))) {
        hull.push_back(MakeTriangle(v, from, to, p));
      }
    }
    if (dead > static_cast<int>(hull.size()) / 2) {
      std::erase_if(hull, [](const HullTriangle& t) { return !t.alive; });
      dead = 0;
    }
  }
  std::erase_if(hull, [](const HullTriangle& t) { return !t.alive; });
  return hull;
}

// The living triangles with the triangles at each point, and the points on no triangle that lie
// on the hull's surface all the same.
HullMesh Index(std::span<const Vec3> v, std::vector<HullTriangle> hull) {
  const int n = static_cast<int>(v.size());
  HullMesh mesh{v, std::move(hull), std::vector<std::vector<int>>(n), {}, {}, 0};
  mesh.stamp.assign(mesh.triangles.size(), 0);
  for (int i = 0; i < static_cast<int>(mesh.triangles.size()); ++i) {
    const HullTriangle& t = mesh.triangles[i];
    for (int corner : {t.a, t.b, t.c}) mesh.at[corner].push_back(i);
  }
  for (int p = 0; p < n; ++p) {
    if (!mesh.at[p].empty()) continue;
    for (const HullTriangle& t : mesh.triangles) {
      if (Dot(t.normal, v[p]) - t.offset >= -kFlat) {
        mesh.near.push_back(p);
        break;
      }
    }
  }
  return mesh;
}

// Every triangle's supporting plane taken once with all the points on it, each face as its loop:
// a triangle whose corners all lie on one face found already adds nothing.
std::vector<std::vector<int>> FacesOfPlanes(HullMesh& mesh) {
  std::vector<std::vector<int>> faces;
  std::vector<std::vector<int>> facesAt(mesh.v.size());  // per point: the faces it lies on
  std::vector<Vec3> normals;
  for (int i = 0; i < static_cast<int>(mesh.triangles.size()); ++i) {
    const HullTriangle& t = mesh.triangles[i];
    if (Norm(t.normal) == 0) continue;
    bool known = false;
    for (int f : facesAt[t.a]) {
      const auto& on = faces[f];
      known = known || (std::binary_search(on.begin(), on.end(), t.b) &&
                        std::binary_search(on.begin(), on.end(), t.c));
    }
    if (known) continue;
    auto [face, normal] = FaceAt(mesh, i);
    if (face.size() < 3) continue;
    for (int m : face) facesAt[m].push_back(static_cast<int>(faces.size()));
    faces.push_back(std::move(face));
    normals.push_back(normal);
  }
  // Sorted point sets told the faces apart; now each becomes its loop.
  for (std::size_t f = 0; f < faces.size(); ++f) OrderLoop(mesh.v, normals[f], faces[f]);
  return faces;
}

// Faces in the order of their three lowest points, the same whatever order they were found in.
void SortByLowestPoints(std::vector<std::vector<int>>& faces) {
  const auto lowest = [](const std::vector<int>& face) {
    std::array<int, 3> three{face[0], std::numeric_limits<int>::max(),
                             std::numeric_limits<int>::max()};
    for (std::size_t k = 1; k < face.size(); ++k) {
      if (face[k] < three[1]) {
        three[2] = three[1], three[1] = face[k];
      } else if (face[k] < three[2]) {
        three[2] = face[k];
      }
    }
    return three;
  };
  std::sort(faces.begin(), faces.end(),
            [&](const auto& x, const auto& y) { return lowest(x) < lowest(y); });
}

}  // namespace

std::vector<std::vector<int>> HullFaces(std::span<const Vec3> v) {
  const int n = static_cast<int>(v.size());
  if (n < 3) return {};
  const Start start = FarApart(v);
  if (start.i1 == start.i0 || start.wide < kFlat) return {};  // all on one line: no face
  if (start.height <= kFlat) {
    // All on one plane: one face, facing the way its three lowest points turn.
    std::vector<int> on(n);
    for (int i = 0; i < n; ++i) on[i] = i;
    Vec3 normal = Cross(v[1] - v[0], v[2] - v[0]);
    const long double length = Norm(normal);
    if (length < kFlat) return {};
    OrderLoop(v, (1 / length) * normal, on);
    return {on};
  }
  HullMesh mesh = Index(v, GrowHull(v, start));
  std::vector<std::vector<int>> faces = FacesOfPlanes(mesh);
  SortByLowestPoints(faces);
  return faces;
}

namespace {

// The 24 nets' solids: the menu's name for it, the name, the construction.
struct Named {
  std::string_view key;
  std::string_view name;
  Kind kind;
};
constexpr Named kNames[] = {
    {"tetrahedron", "tetrahedron", Kind::kTetrahedron},
    {"cube", "cube", Kind::kCube},
    {"octahedron", "octahedron", Kind::kOctahedron},
    {"dodecahedron", "dodecahedron", Kind::kDodecahedron},
    {"icosahedron", "icosahedron", Kind::kIcosahedron},
    {"truncated-tetrahedron", "truncated tetrahedron", Kind::kTruncatedTetrahedron},
    {"truncated-cube", "truncated cube", Kind::kTruncatedCube},
    {"truncated-octahedron", "truncated octahedron", Kind::kTruncatedOctahedron},
    {"truncated-dodecahedron", "truncated dodecahedron", Kind::kTruncatedDodecahedron},
    {"truncated-icosahedron", "truncated icosahedron", Kind::kTruncatedIcosahedron},
    {"cuboctahedron", "cuboctahedron", Kind::kCuboctahedron},
    {"icosidodecahedron", "icosidodecahedron", Kind::kIcosidodecahedron},
    {"truncated-cuboctahedron", "great rhombicuboctahedron", Kind::kGreatRhombicuboctahedron},
    {"truncated-icosidodecahedron", "great rhombicosidodecahedron",
     Kind::kGreatRhombicosidodecahedron},
    {"rhombicuboctahedron", "small rhombicuboctahedron", Kind::kSmallRhombicuboctahedron},
    {"rhombicosidodecahedron", "small rhombicosidodecahedron", Kind::kSmallRhombicosidodecahedron},
    {"snub-cube", "snub cube", Kind::kSnubCube},
    {"snub-dodecahedron", "snub dodecahedron", Kind::kSnubDodecahedron},
    {"J12", "triangular bipyramid", Kind::kTriangularBipyramid},
    {"J13", "pentagonal bipyramid", Kind::kPentagonalBipyramid},
    {"J84", "snub disphenoid", Kind::kSnubDisphenoid},
    {"J51", "triaugmented triangular prism", Kind::kTriaugmentedTriangularPrism},
    {"J17", "gyroelongated square bipyramid", Kind::kGyroelongatedSquareBipyramid},
};

// The solids of kNames, built once on first use.
const std::vector<Solid>& BuiltSolids() {
  static const std::vector<Solid> kSolids = [] {
    std::vector<Solid> solids;
    for (const Named& named : kNames) solids.push_back(Build(named.name, named.kind));
    return solids;
  }();
  return kSolids;
}

}  // namespace

const Solid* SolidNamed(std::string_view name) {
  for (const Solid& solid : BuiltSolids()) {
    if (solid.name == name) return &solid;
  }
  return nullptr;
}

const Solid* SolidOf(int netType) {
  const MenuEntry* row = MenuRow(netType);
  if (row == nullptr || row->solid.empty()) return nullptr;
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i].key == row->solid) return &BuiltSolids()[i];
  }
  return nullptr;
}

Solid MirrorImage(const Solid& solid) {
  Solid mirror = solid;
  for (Vec3& v : mirror.vertices) v.x = -v.x;
  for (auto& loop : mirror.faces) std::reverse(loop.begin(), loop.end());
  return mirror;
}

Vec3 FaceNormal(const Solid& solid, int face) {
  // Newell's sum: exact for a planar loop and independent of the starting corner.
  const auto& loop = solid.faces[face];
  Vec3 normal;
  for (size_t k = 0; k < loop.size(); ++k) {
    normal = normal + Cross(solid.vertices[loop[k]], solid.vertices[loop[(k + 1) % loop.size()]]);
  }
  return (1 / Norm(normal)) * normal;
}

long double DihedralAngle(const Solid& solid, int faceA, int faceB) {
  const Vec3 a = FaceNormal(solid, faceA), b = FaceNormal(solid, faceB);
  return kPi - std::atan2(Norm(Cross(a, b)), Dot(a, b));
}

Bend BendAcross(Vec3 n, Vec3 m, Vec3 along) {
  return {std::atan2(Norm(Cross(n, m)), Dot(n, m)), Dot(Cross(n, m), along) >= 0};
}

EdgeRange EdgeLengths(const Solid& solid) {
  EdgeRange range{INFINITY, 0};
  for (const auto& loop : solid.faces) {
    for (std::size_t k = 0; k < loop.size(); ++k) {
      const long double length =
          Norm(solid.vertices[static_cast<std::size_t>(loop[(k + 1) % loop.size()])] -
               solid.vertices[static_cast<std::size_t>(loop[k])]);
      range.shortest = std::min(range.shortest, length);
      range.longest = std::max(range.longest, length);
    }
  }
  return range;
}

bool EdgesEqual(const Solid& solid) {
  const EdgeRange range = EdgeLengths(solid);
  return range.longest - range.shortest <= 1e-9L * range.longest;
}

}  // namespace korvesta
