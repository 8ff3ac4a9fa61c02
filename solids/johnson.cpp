// The 92 Johnson solids, built from rings, caps and the Archimedean solids, or solved numerically.
#include "solids/johnson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

#include "geometry/polygon.h"

namespace korvesta {
namespace {

using Points = std::vector<Vec3>;

// The circumradius of a regular n-gon of unit edge (an apex for n = 1, an edge for n = 2).

Vec3 Unit(Vec3 v) { return (1 / Norm(v)) * v; }

Points Centred(Points points) {
  Vec3 centre;
  for (const Vec3& p : points) centre = centre + p;
  centre = (1.0L / points.size()) * centre;
  for (Vec3& p : points) p = p - centre;
  return points;
}

// A solid stacked along the z axis ring by ring, each ring a regular polygon of unit edge with
// its corner 0 at `angle` (one point for an apex, two for an edge). Caps go on the top ring;
// Flip() turns the stack over so that the bottom ring becomes the top.
class Stack {
 public:
  Stack(int n, long double angle) { bottom_ = top_ = Add(n, angle, 0); }

  // A ring above the top one, as high as its corners must be to lie a unit from the nearest
  // corners below.
  Stack& Ring(int n, long double angle) {
    const Vec3 corner = RingCorner(n, angle, 0, 0);
    long double nearest = INFINITY;
    for (int k = 0; k < top_.n; ++k) {
      const Vec3 below = RingCorner(top_.n, top_.angle, k, 0);
      nearest = std::min(nearest, Norm(corner - below));
    }
    top_ = Add(n, angle, top_.z + std::sqrt(1 - nearest * nearest));
    return *this;
  }
  Stack& Pyramid() { return Ring(1, 0); }
  Stack& Prism() { return Ring(top_.n, top_.angle); }
  Stack& Antiprism() { return Ring(top_.n, top_.angle + kPi / top_.n); }
  // From a 2n ring to an n ring: its triangles stand on the top ring's edges 0-1, 2-3, ..., or
  // on 1-2, 3-4, ... when turned.
  Stack& Cupola(bool turned) {
    const int n = top_.n / 2;
    return Ring(n, top_.angle + kPi / (2 * n) + (turned ? kPi / n : 0));
  }
  // Half an icosidodecahedron on a decagon: its triangles stand on the decagon's edges 0-1,
  // 2-3, ..., or on 1-2, 3-4, ... when turned. All its corners lie on the sphere through the
  // decagon about the decagon's centre.
  Stack& Rotunda(bool turned) {
    const long double r = Circumradius(10), r5 = Circumradius(5);
    // The corner above a decagon edge lies a unit from both of the edge's ends.
    const long double middle = (2 * r * r - 1) / (2 * r * std::cos(kPi / 10));
    const long double angle = top_.angle + kPi / 10 + (turned ? kPi / 5 : 0);
    const long double z = top_.z;
    Add(5, angle, z + std::sqrt(r * r - middle * middle), middle);
    top_ = Add(5, angle + kPi / 5, z + std::sqrt(r * r - r5 * r5));
    return *this;
  }
  Stack& Flip() {
    for (Vec3& p : points_) p.z = -p.z;
    std::swap(top_, bottom_);
    top_.z = -top_.z;
    bottom_.z = -bottom_.z;
    return *this;
  }
  Points Take() const { return Centred(points_); }

 private:
  struct Level {
    int n;
    long double angle, z;
  };
  Level Add(int n, long double angle, long double z, long double radius = -1) {
    AddRing(points_, n, angle, z, radius);
    return {n, angle, z};
  }
  Points points_;
  Level bottom_{}, top_{};
};

// ---- Operations on the faces of a point set's hull ----

struct Face {
  std::vector<int> loop;
  Vec3 centre, normal;
};

std::vector<Face> FacesOf(const Points& points) {
  std::vector<Face> faces;
  for (auto& loop : HullFaces(points)) {
    Face face;
    Vec3 newell;
    for (size_t k = 0; k < loop.size(); ++k) {
      face.centre = face.centre + points[loop[k]];
      newell = newell + Cross(points[loop[k]], points[loop[(k + 1) % loop.size()]]);
    }
    face.centre = (1.0L / loop.size()) * face.centre;
    face.normal = Unit(newell);
    face.loop = std::move(loop);
    faces.push_back(std::move(face));
  }
  return faces;
}

// The face with `sides` corners whose outward normal is nearest to `direction`.
Face FaceToward(const Points& points, Vec3 direction, int sides) {
  std::vector<Face> faces = FacesOf(points);
  const Face* best = nullptr;
  for (const Face& face : faces) {
    if (static_cast<int>(face.loop.size()) != sides) continue;
    if (best == nullptr || Dot(face.normal, direction) > Dot(best->normal, direction)) {
      best = &face;
    }
  }
  if (best == nullptr) throw std::logic_error("no such face");
  return *best;
}

// The outward normals of the faces with `sides` corners.
std::vector<Vec3> NormalsOf(const Points& points, int sides) {
  std::vector<Vec3> normals;
  for (const Face& face : FacesOf(points)) {
    if (static_cast<int>(face.loop.size()) == sides) normals.push_back(face.normal);
  }
  return normals;
}

// Which faces of a family get a cap: one; two opposite (para); two at the widest angle short of
// opposite (meta); three pairwise at that angle (tri). The normals may be any common length.
enum class Pick { kOne, kPara, kMeta, kTri };

std::vector<Vec3> Choose(const std::vector<Vec3>& normals, Pick pick) {
  constexpr long double kSame = 1e-9L;
  const Vec3 first = normals.front();
  std::vector<Vec3> chosen = {first};
  if (pick == Pick::kOne) return chosen;
  // Unit normals: opposite is -1; meta the widest angle short of that.
  long double meta = INFINITY;
  for (const Vec3& n : normals) {
    const long double d = Dot(n, first) / Dot(first, first);
    if (d > -1 + kSame) meta = std::min(meta, d);
  }
  const long double wanted = (pick == Pick::kPara ? -1 : meta) * Dot(first, first);
  const size_t count = pick == Pick::kTri ? 3 : 2;
  for (const Vec3& n : normals) {
    bool fits = true;
    for (const Vec3& c : chosen) fits = fits && std::abs(Dot(n, c) - wanted) < kSame;
    if (fits) chosen.push_back(n);
    if (chosen.size() == count) return chosen;
  }
  throw std::logic_error("no such choice of faces");
}

// A pyramid on the face: its apex a unit from the face's corners.
void AddPyramid(Points& points, Vec3 direction, int sides) {
  const Face face = FaceToward(points, direction, sides);
  const long double r = Norm(points[face.loop[0]] - face.centre);
  points.push_back(face.centre + std::sqrt(1 - r * r) * face.normal);
}

// A cupola on the 2n-gon face, turned the one way of the two that keeps the solid strictly
// convex (the other lays a cupola face flat against a neighbour).
void AddCupola(Points& points, Vec3 direction, int sides) {
  const Face face = FaceToward(points, direction, sides);
  const size_t faceCount = FacesOf(points).size();
  const int n = sides / 2;
  for (int turn = 0; turn < 2; ++turn) {
    Points grown = points;
    for (int k = 0; k < n; ++k) {
      const Vec3 a = points[face.loop[2 * k + turn]];
      const Vec3 b = points[face.loop[(2 * k + turn + 1) % sides]];
      const Vec3 out = Unit(0.5L * (a + b) - face.centre);
      grown.push_back(face.centre + Circumradius(n) * out);
    }
    const long double d = Norm(grown[points.size()] - points[face.loop[turn]]);
    for (size_t k = points.size(); k < grown.size(); ++k) {
      grown[k] = grown[k] + std::sqrt(1 - d * d) * face.normal;
    }
    // A cupola adds n triangles, n squares and its top, and takes the face it stands on.
    if (FacesOf(grown).size() == faceCount + 2 * n) {
      points = std::move(grown);
      return;
    }
  }
  throw std::logic_error("no convex cupola");
}

// Removes the face's corners: a cap whose top is that face comes off, leaving its base.
void RemoveFace(Points& points, Vec3 direction, int sides) {
  const Face face = FaceToward(points, direction, sides);
  std::vector<int> gone = face.loop;
  std::sort(gone.rbegin(), gone.rend());
  for (int i : gone) points.erase(points.begin() + i);
}

// Turns the face's corners about its axis by half a corner: the cap whose top it is turns
// onto its base the other way round.
void TurnFace(Points& points, Vec3 direction, int sides) {
  const Face face = FaceToward(points, direction, sides);
  const long double c = std::cos(kPi / sides), s = std::sin(kPi / sides);
  for (int i : face.loop) {
    const Vec3 v = points[i] - face.centre;
    // Rodrigues' rotation; v is perpendicular to the axis.
    points[i] = face.centre + c * v + s * Cross(face.normal, v);
  }
}

// Removes the vertex farthest toward `direction`: a pyramid of the icosahedron comes off.
void RemoveVertex(Points& points, Vec3 direction) {
  const auto farthest = std::max_element(points.begin(), points.end(), [&](Vec3 a, Vec3 b) {
    return Dot(a, direction) < Dot(b, direction);
  });
  points.erase(farthest);
}

// One of the nets' Platonic or Archimedean solids. Those nets' deltahedra come from here, so
// the five of them must never ask for one.
Points Named(std::string_view name) { return SolidNamed(name)->vertices; }

// ---- Solved numerically ----

// D2d: a top edge along x at height h, a bottom edge along y at -h, and four middle vertices
// (0, ±a, b), (±a, 0, -b). The unit edges fix a and h from b, and b from the one edge left;
// that residual rises monotonically in b, so bisection finds it to the last bit.
Points SnubDisphenoid() {
  struct Shape {
    long double a, h, residual;
  };
  const auto shape = [](long double b) {
    const long double a = std::sqrt((1 - 4 * b * b) / 2);
    const long double h = b + std::sqrt(0.75L - a * a);
    return Shape{a, h, (b + h) * (b + h) + (a - 0.5L) * (a - 0.5L) - 1};
  };
  long double lo = 0, hi = 0.5L;
  for (int i = 0; i < 80; ++i) {
    const long double mid = (lo + hi) / 2;
    (shape(mid).residual < 0 ? lo : hi) = mid;
  }
  const long double b = (lo + hi) / 2;
  const Shape s = shape(b);
  return {{0.5L, 0, s.h}, {-0.5L, 0, s.h}, {0, 0.5L, -s.h}, {0, -0.5L, -s.h},
          {0, s.a, b},    {0, -s.a, b},    {s.a, 0, -b},    {-s.a, 0, -b}};
}

// D4d: a square at height a and one turned by 45° at -a, and between them a zigzag of eight
// vertices at radius r, alternately at heights b (under the top square's edges) and -b (under
// its corners). With T = (s, 0, a), U = (r/√2, r/√2, b), L = (r, 0, -b), s = 1/√2, the unit
// edges are TU, TL and UL; UL gives b from r, TL gives a, and TU is left to bisection in r.
Points SnubSquareAntiprism() {
  const long double s = 1 / std::numbers::sqrt2_v<long double>;
  struct Shape {
    long double a, b, residual;
  };
  const auto shape = [s](long double r) {
    const long double b = std::sqrt(std::max(0.0L, 1 - r * r * (2 - 2 * s))) / 2;
    const long double a = std::sqrt(1 - (s - r) * (s - r)) - b;
    const long double dx = s - r * s, dy = r * s, dz = a - b;
    return Shape{a, b, dx * dx + dy * dy + dz * dz - 1};
  };
  // The zigzag's vertices must lie outside the squares' radius and its edges stay real.
  long double lo = s, hi = std::sqrt(1 / (2 - 2 * s));
  const bool rising = shape(hi).residual > shape(lo).residual;
  for (int i = 0; i < 80; ++i) {
    const long double mid = (lo + hi) / 2;
    ((shape(mid).residual < 0) == rising ? lo : hi) = mid;
  }
  const long double r = (lo + hi) / 2;
  const Shape shaped = shape(r);
  Points points;
  for (int k = 0; k < 4; ++k) {
    const long double t = k * kPi / 2;
    points.push_back({s * std::cos(t), s * std::sin(t), shaped.a});
    points.push_back({s * std::cos(t + kPi / 4), s * std::sin(t + kPi / 4), -shaped.a});
    points.push_back({r * std::cos(t + kPi / 4), r * std::sin(t + kPi / 4), shaped.b});
    points.push_back({r * std::cos(t), r * std::sin(t), -shaped.b});
  }
  return points;
}

// Two points apart along a distance that must come out as `length`.
struct Link {
  int a, b;
  long double length;
};

// Newton's method on a symmetric ansatz: `shape` turns the parameters into the vertices, and
// each link is one equation |a - b|² = length², as many as there are parameters. The equations
// are quadratic in the parameters, so central differences give the Jacobian exactly; steps are
// halved while they make the residual worse.
template <class Shape>
Points Solve(Shape shape, std::vector<long double> x, std::span<const Link> links) {
  const size_t n = x.size();
  const auto residuals = [&](const std::vector<long double>& y) {
    const Points p = shape(y);
    std::vector<long double> r;
    for (const Link& link : links) {
      const Vec3 d = p[link.a] - p[link.b];
      r.push_back(Dot(d, d) - link.length * link.length);
    }
    return r;
  };
  const auto size = [](const std::vector<long double>& r) {
    long double largest = 0;
    for (long double v : r) largest = std::max(largest, std::abs(v));
    return largest;
  };
  std::vector<long double> r = residuals(x);
  for (int iteration = 0; iteration < 100 && size(r) > 1e-18L; ++iteration) {
    std::vector<std::vector<long double>> m(n, std::vector<long double>(n + 1));
    for (size_t c = 0; c < n; ++c) {
      constexpr long double kStep = 1e-4L;
      std::vector<long double> up = x, down = x;
      up[c] += kStep;
      down[c] -= kStep;
      const std::vector<long double> ru = residuals(up), rd = residuals(down);
      for (size_t e = 0; e < n; ++e) m[e][c] = (ru[e] - rd[e]) / (2 * kStep);
    }
    for (size_t e = 0; e < n; ++e) m[e][n] = -r[e];
    for (size_t c = 0; c < n; ++c) {
      size_t pivot = c;
      for (size_t e = c + 1; e < n; ++e) {
        if (std::abs(m[e][c]) > std::abs(m[pivot][c])) pivot = e;
      }
      std::swap(m[c], m[pivot]);
      if (m[c][c] == 0) throw std::logic_error("singular ansatz");
      for (size_t e = 0; e < n; ++e) {
        if (e == c) continue;
        const long double f = m[e][c] / m[c][c];
        for (size_t k = c; k <= n; ++k) m[e][k] -= f * m[c][k];
      }
    }
    long double scale = 1;
    for (int halving = 0; halving < 40; ++halving, scale /= 2) {
      std::vector<long double> next = x;
      for (size_t c = 0; c < n; ++c) next[c] += scale * m[c][n] / m[c][c];
      const std::vector<long double> rn = residuals(next);
      if (size(rn) < size(r) || halving == 39) {
        x = next;
        r = rn;
        break;
      }
    }
  }
  if (size(r) > 1e-15L) throw std::logic_error("no solution near the start");
  return shape(x);
}

// The four mirror images of p in the planes x = 0 and y = 0, or two when p lies on one.
void AddMirrored(Points& points, Vec3 p) {
  for (int sx : {1, -1}) {
    for (int sy : {1, -1}) {
      const Vec3 q{sx * p.x, sy * p.y, p.z};
      if ((sx < 0 && p.x == 0) || (sy < 0 && p.y == 0)) continue;
      points.push_back(q);
    }
  }
}

// The coronae: a wedge of lunes (squares with triangles on two opposite edges) on top, hinged
// along edges parallel to x and mirrored in x = 0 and y = 0, and a crown of triangles below.
// Vertices by pairs: A (the wedge's ridge), B and C (the outer edges of its squares), D (the
// apex of the wedge's triangles), E and F (the crown).
//
// Sphenocorona: two lunes, A± = (0, ±½, 0); the crown is the edge E± = (±½, 0, ze) under the
// two outer square edges. Parameters xb, zb, yd, zd, ze.
Points Sphenocorona() {
  const auto shape = [](const std::vector<long double>& q) {
    Points p;
    AddMirrored(p, {0, 0.5L, 0});        // A 0, 1
    AddMirrored(p, {q[0], 0.5L, q[1]});  // B, C 2-5
    AddMirrored(p, {0, q[2], q[3]});     // D 6, 7
    AddMirrored(p, {0.5L, 0, q[4]});     // E 8, 9
    return p;
  };
  // A+B+, A+D+, B+D+, B+E+, D+E+ (the others are their mirror images).
  constexpr Link kLinks[] = {{0, 2, 1}, {0, 6, 1}, {2, 6, 1}, {2, 8, 1}, {6, 8, 1}};
  // The start: a wedge opened to about 120°, the crown a unit and a half below its ridge.
  return Solve(shape, {0.85L, -0.5L, 0.8L, -0.9L, -1.3L}, kLinks);
}

// Two lunes (sphenomegacorona) or three in a row (hebesphenomegacorona) over a crown of four:
// E± = (±½, 0, ze) under the outer square edges, F± = (0, ±yf, zf) under the wedge's triangles.
// Parameters xb, zb, yd, zd, ze, yf, zf.
Points Megacorona(int lunes) {
  const long double ridge = lunes == 2 ? 0 : 0.5L;
  const auto shape = [ridge](const std::vector<long double>& q) {
    Points p;
    AddMirrored(p, {ridge, 0.5L, 0});    // the ridge, 2 or 4 points
    AddMirrored(p, {q[0], 0.5L, q[1]});  // B, C
    AddMirrored(p, {0, q[2], q[3]});     // D
    AddMirrored(p, {0.5L, 0, q[4]});     // E
    AddMirrored(p, {0, q[5], q[6]});     // F
    return p;
  };
  const int a = 0, b = lunes == 2 ? 2 : 4, d = b + 4, e = d + 2, f = e + 2;
  const Link links[] = {{a, b, 1}, {a, d, 1}, {b, d, 1}, {b, e, 1},
                        {b, f, 1}, {d, f, 1}, {e, f, 1}};
  return lunes == 2 ? Solve(shape, {0.6L, -0.8L, 1.3L, -0.6L, -1.7L, 0.75L, -1.55L}, links)
                    : Solve(shape, {0.72L, -0.98L, 1.1L, -0.62L, -1.8L, 0.7L, -1.6L}, links);
}

// Two sphenocorona wedges, one turned a quarter and upside down, joined by a zigzag belt of
// twelve triangles: A± = (0, ±½, a), B, C = (±xb, ±½, zb), D± = (0, ±yd, zd), and the images
// under (x, y, z) -> (y, -x, -z). Parameters a, xb, zb, yd, zd.
Points Disphenocingulum() {
  const auto shape = [](const std::vector<long double>& q) {
    Points top;
    AddMirrored(top, {0, 0.5L, q[0]});     // A 0, 1
    AddMirrored(top, {q[1], 0.5L, q[2]});  // B+ 2, B- 3, C+ 4, C- 5
    AddMirrored(top, {0, q[3], q[4]});     // D 6, 7
    Points p = top;
    for (const Vec3& v : top) p.push_back({v.y, -v.x, -v.z});  // the bottom: 8 ... 15
    return p;
  };
  // A+B+, A+D+, B+D+, and across the belt B+ to its neighbours below: the images of D+ (14)
  // and of C+ (12).
  constexpr Link kLinks[] = {{0, 2, 1}, {0, 6, 1}, {2, 6, 1}, {2, 14, 1}, {2, 12, 1}};
  return Solve(shape, {1.1L, 0.75L, 0.45L, 1.2L, 0.45L}, kLinks);
}

// Two lunes facing out along x (squares in the planes x = ±φ/2, as far apart as a pentagon's
// diagonal, which spans from one to the other), pairs of pentagons hinged on ridges along x
// above and below, U± = (±½, 0, ±h), and W± = (0, ±w, 0) on the y axis, where two pentagons
// and two lune triangles meet. The unit edges U-S and S-W give h and w.
Points Bilunabirotunda() {
  constexpr long double kPhi = std::numbers::phi_v<long double>;
  const long double half = kPhi / 2;
  const long double h = 0.5L + std::sqrt(0.75L - (half - 0.5L) * (half - 0.5L));
  const long double w = 0.5L + std::sqrt(0.75L - half * half);
  Points points;
  for (long double z : {0.5L, -0.5L}) AddMirrored(points, {half, 0.5L, z});
  for (long double z : {h, -h}) AddMirrored(points, {0.5L, 0, z});
  AddMirrored(points, {0, w, 0});
  return points;
}

// A triangle of the icosidodecahedron with the three pentagons on its edges (shaped like a
// rotunda: the corners between the pentagons are triangles too), and below it a hexagon with
// an edge under each pentagon's lowest corner, a unit from it.
Points TriangularHebesphenorotunda() {
  const Points ico = Named("icosidodecahedron");
  const std::vector<Face> faces = FacesOf(ico);
  const Face top = FaceToward(ico, faces.front().centre, 3);
  Points points;
  for (const Face& face : faces) {
    if (face.loop.size() != 5) continue;
    int shared = 0;
    for (int i : face.loop) shared += std::count(top.loop.begin(), top.loop.end(), i);
    if (shared != 2) continue;
    for (int i : face.loop) {
      const Vec3 v = ico[i];
      if (std::none_of(points.begin(), points.end(), [&](Vec3 q) { return Norm(q - v) < 1e-9L; })) {
        points.push_back(v);
      }
    }
  }
  const Vec3 axis = top.normal;
  std::vector<Vec3> byHeight = points;
  std::sort(byHeight.begin(), byHeight.end(),
            [&](Vec3 a, Vec3 b) { return Dot(a, axis) < Dot(b, axis); });
  for (int k = 0; k < 3; ++k) {
    const Vec3 tip = byHeight[k] - top.centre;
    const long double height = Dot(tip, axis);
    const Vec3 radial = tip - height * axis;
    const long double rho = Norm(radial);
    const Vec3 e1 = (1 / rho) * radial, e2 = Cross(axis, e1);
    // The hexagon's circumradius is 1; its corners lie 30° either side of the tip.
    const long double gap2 = rho * rho + 1 - 2 * rho * std::cos(kPi / 6);
    const long double z = height - std::sqrt(1 - gap2);
    for (long double side : {1.0L, -1.0L}) {
      points.push_back(top.centre + z * axis + std::cos(kPi / 6) * e1 + side * 0.5L * e2);
    }
  }
  return points;
}

Points Build(int n) {
  constexpr long double p = kPi;
  switch (n) {
    case 1:
      return Stack(4, 0).Pyramid().Take();
    case 2:
      return Stack(5, 0).Pyramid().Take();
    case 3:
      return Stack(6, 0).Cupola(false).Take();
    case 4:
      return Stack(8, 0).Cupola(false).Take();
    case 5:
      return Stack(10, 0).Cupola(false).Take();
    case 6:
      return Stack(10, 0).Rotunda(false).Take();
    case 7:
      return Stack(3, 0).Prism().Pyramid().Take();
    case 8:
      return Stack(4, 0).Prism().Pyramid().Take();
    case 9:
      return Stack(5, 0).Prism().Pyramid().Take();
    case 10:
      return Stack(4, 0).Antiprism().Pyramid().Take();
    case 11:
      return Stack(5, 0).Antiprism().Pyramid().Take();
    case 12:
      return Stack(3, 0).Pyramid().Flip().Pyramid().Take();
    case 13:
      return Stack(5, 0).Pyramid().Flip().Pyramid().Take();
    case 14:
      return Stack(3, 0).Pyramid().Flip().Prism().Pyramid().Take();
    case 15:
      return Stack(4, 0).Pyramid().Flip().Prism().Pyramid().Take();
    case 16:
      return Stack(5, 0).Pyramid().Flip().Prism().Pyramid().Take();
    case 17:
      return Stack(4, 0).Pyramid().Flip().Antiprism().Pyramid().Take();
    case 18:
      return Stack(6, 0).Prism().Cupola(false).Take();
    case 19:
      return Stack(8, 0).Prism().Cupola(false).Take();
    case 20:
      return Stack(10, 0).Prism().Cupola(false).Take();
    case 21:
      return Stack(10, 0).Prism().Rotunda(false).Take();
    case 22:
      return Stack(6, 0).Antiprism().Cupola(false).Take();
    case 23:
      return Stack(8, 0).Antiprism().Cupola(false).Take();
    case 24:
      return Stack(10, 0).Antiprism().Cupola(false).Take();
    case 25:
      return Stack(10, 0).Antiprism().Rotunda(false).Take();
    // Two triangular prisms on one square, their ridges crossed.
    case 26:
      return Stack(4, p / 4).Ring(2, 0).Flip().Ring(2, p / 2).Take();
    // Ortho: like faces meet across the middle (a mirror image); gyro: turned by one edge.
    case 27:
      return Stack(6, 0).Cupola(false).Flip().Cupola(false).Take();
    case 28:
      return Stack(8, 0).Cupola(false).Flip().Cupola(false).Take();
    case 29:
      return Stack(8, 0).Cupola(false).Flip().Cupola(true).Take();
    case 30:
      return Stack(10, 0).Cupola(false).Flip().Cupola(false).Take();
    case 31:
      return Stack(10, 0).Cupola(false).Flip().Cupola(true).Take();
    case 32:
      return Stack(10, 0).Cupola(false).Flip().Rotunda(false).Take();
    case 33:
      return Stack(10, 0).Cupola(false).Flip().Rotunda(true).Take();
    case 34:
      return Stack(10, 0).Rotunda(false).Flip().Rotunda(false).Take();
    case 35:
      return Stack(6, 0).Cupola(false).Flip().Prism().Cupola(false).Take();
    case 36:
      return Stack(6, 0).Cupola(false).Flip().Prism().Cupola(true).Take();
    case 37:
      return Stack(8, 0).Cupola(false).Flip().Prism().Cupola(true).Take();
    case 38:
      return Stack(10, 0).Cupola(false).Flip().Prism().Cupola(false).Take();
    case 39:
      return Stack(10, 0).Cupola(false).Flip().Prism().Cupola(true).Take();
    case 40:
      return Stack(10, 0).Cupola(false).Flip().Prism().Rotunda(false).Take();
    case 41:
      return Stack(10, 0).Cupola(false).Flip().Prism().Rotunda(true).Take();
    case 42:
      return Stack(10, 0).Rotunda(false).Flip().Prism().Rotunda(false).Take();
    case 43:
      return Stack(10, 0).Rotunda(false).Flip().Prism().Rotunda(true).Take();
    case 44:
      return Stack(6, 0).Cupola(false).Flip().Antiprism().Cupola(false).Take();
    case 45:
      return Stack(8, 0).Cupola(false).Flip().Antiprism().Cupola(false).Take();
    case 46:
      return Stack(10, 0).Cupola(false).Flip().Antiprism().Cupola(false).Take();
    case 47:
      return Stack(10, 0).Cupola(false).Flip().Antiprism().Rotunda(false).Take();
    case 48:
      return Stack(10, 0).Rotunda(false).Flip().Antiprism().Rotunda(false).Take();
    default:
      break;
  }
  // Square pyramids on the side faces of prisms.
  const auto augmentedPrism = [](int sides, Pick pick) {
    Points points = Stack(sides, 0).Prism().Take();
    for (const Vec3& d : Choose(NormalsOf(points, 4), pick)) AddPyramid(points, d, 4);
    return Centred(points);
  };
  // Caps on the faces of an Archimedean solid.
  const auto augmented = [](std::string_view name, int sides, Pick pick) {
    Points points = Named(name);
    for (const Vec3& d : Choose(NormalsOf(points, sides), pick)) {
      if (sides == 5) {
        AddPyramid(points, d, sides);
      } else {
        AddCupola(points, d, sides);
      }
    }
    return Centred(points);
  };
  // The rhombicosidodecahedron's pentagonal cupolas, each turned (true) or taken off (false).
  const auto rhombicosidodecahedron = [](Pick pick, std::initializer_list<bool> turns) {
    Points points = Named("small rhombicosidodecahedron");
    const std::vector<Vec3> chosen = Choose(NormalsOf(points, 5), pick);
    auto turn = turns.begin();
    // Turn first: taking a cupola off renumbers the points.
    for (size_t k = 0; k < chosen.size(); ++k, ++turn) {
      if (*turn) TurnFace(points, chosen[k], 5);
    }
    turn = turns.begin();
    for (size_t k = 0; k < chosen.size(); ++k, ++turn) {
      if (!*turn) RemoveFace(points, chosen[k], 5);
    }
    return Centred(points);
  };
  // Pentagonal pyramids taken off the icosahedron: its vertices pick like a dodecahedron's faces.
  const auto diminishedIcosahedron = [](Pick pick) {
    Points points = Named("icosahedron");
    const std::vector<Vec3> chosen = Choose(Centred(Named("icosahedron")), pick);
    for (const Vec3& d : chosen) RemoveVertex(points, d);
    return std::pair{points, chosen};
  };
  switch (n) {
    case 49:
      return augmentedPrism(3, Pick::kOne);
    case 50:
      return augmentedPrism(3, Pick::kMeta);
    case 51:
      return augmentedPrism(3, Pick::kTri);
    case 52:
      return augmentedPrism(5, Pick::kOne);
    case 53:
      return augmentedPrism(5, Pick::kMeta);
    case 54:
      return augmentedPrism(6, Pick::kOne);
    case 55:
      return augmentedPrism(6, Pick::kPara);
    case 56:
      return augmentedPrism(6, Pick::kMeta);
    case 57:
      return augmentedPrism(6, Pick::kTri);
    case 58:
      return augmented("dodecahedron", 5, Pick::kOne);
    case 59:
      return augmented("dodecahedron", 5, Pick::kPara);
    case 60:
      return augmented("dodecahedron", 5, Pick::kMeta);
    case 61:
      return augmented("dodecahedron", 5, Pick::kTri);
    case 62:
      return Centred(diminishedIcosahedron(Pick::kMeta).first);
    case 63:
      return Centred(diminishedIcosahedron(Pick::kTri).first);
    case 64: {
      // A tetrahedron on the triangle that the three pentagons surround.
      auto [points, chosen] = diminishedIcosahedron(Pick::kTri);
      AddPyramid(points, chosen[0] + chosen[1] + chosen[2], 3);
      return Centred(points);
    }
    case 65:
      return augmented("truncated tetrahedron", 6, Pick::kOne);
    case 66:
      return augmented("truncated cube", 8, Pick::kOne);
    case 67:
      return augmented("truncated cube", 8, Pick::kPara);
    case 68:
      return augmented("truncated dodecahedron", 10, Pick::kOne);
    case 69:
      return augmented("truncated dodecahedron", 10, Pick::kPara);
    case 70:
      return augmented("truncated dodecahedron", 10, Pick::kMeta);
    case 71:
      return augmented("truncated dodecahedron", 10, Pick::kTri);
    case 72:
      return rhombicosidodecahedron(Pick::kOne, {true});
    case 73:
      return rhombicosidodecahedron(Pick::kPara, {true, true});
    case 74:
      return rhombicosidodecahedron(Pick::kMeta, {true, true});
    case 75:
      return rhombicosidodecahedron(Pick::kTri, {true, true, true});
    case 76:
      return rhombicosidodecahedron(Pick::kOne, {false});
    case 77:
      return rhombicosidodecahedron(Pick::kPara, {false, true});
    case 78:
      return rhombicosidodecahedron(Pick::kMeta, {false, true});
    case 79:
      return rhombicosidodecahedron(Pick::kTri, {false, true, true});
    case 80:
      return rhombicosidodecahedron(Pick::kPara, {false, false});
    case 81:
      return rhombicosidodecahedron(Pick::kMeta, {false, false});
    case 82:
      return rhombicosidodecahedron(Pick::kTri, {false, false, true});
    case 83:
      return rhombicosidodecahedron(Pick::kTri, {false, false, false});
    case 84:
      return Centred(SnubDisphenoid());
    case 85:
      return Centred(SnubSquareAntiprism());
    case 86:
      return Centred(Sphenocorona());
    case 87: {
      Points points = Sphenocorona();
      AddPyramid(points, NormalsOf(points, 4).front(), 4);
      return Centred(points);
    }
    case 88:
      return Centred(Megacorona(2));
    case 89:
      return Centred(Megacorona(3));
    case 90:
      return Centred(Disphenocingulum());
    case 91:
      return Centred(Bilunabirotunda());
    case 92:
      return Centred(TriangularHebesphenorotunda());
    default:
      break;
  }
  return {};
}

// The Japanese names are composed from the usual terms, word by word from the English: pyramid 錐,
// cupola 台塔, rotunda 円塔, elongated …柱, gyroelongated …反柱, ortho-bi 双, gyro- ねじれ,
// augmented 側錐 (by a pyramid) or 側台塔 (by a cupola), diminished 欠損, para-/meta- パラ/メタ,
// snub 変形; the five deltahedra keep their names, and the last few, which have no parts to
// compose from, are read out in katakana.
constexpr std::array<JohnsonName, kJohnsonCount> kNames = {{
    {"正四角錐", "square pyramid"},
    {"正五角錐", "pentagonal pyramid"},
    {"正三角台塔", "triangular cupola"},
    {"正四角台塔", "square cupola"},
    {"正五角台塔", "pentagonal cupola"},
    {"正五角円塔", "pentagonal rotunda"},
    {"正三角錐柱", "elongated triangular pyramid"},
    {"正四角錐柱", "elongated square pyramid"},
    {"正五角錐柱", "elongated pentagonal pyramid"},
    {"正四角錐反柱", "gyroelongated square pyramid"},
    {"正五角錐反柱", "gyroelongated pentagonal pyramid"},
    {"デルタ六面体", "triangular bipyramid"},
    {"デルタ十面体", "pentagonal bipyramid"},
    {"正三角双錐柱", "elongated triangular bipyramid"},
    {"正四角双錐柱", "elongated square bipyramid"},
    {"正五角双錐柱", "elongated pentagonal bipyramid"},
    {"デルタ十六面体", "gyroelongated square bipyramid"},
    {"正三角台塔柱", "elongated triangular cupola"},
    {"正四角台塔柱", "elongated square cupola"},
    {"正五角台塔柱", "elongated pentagonal cupola"},
    {"正五角円塔柱", "elongated pentagonal rotunda"},
    {"正三角台塔反柱", "gyroelongated triangular cupola"},
    {"正四角台塔反柱", "gyroelongated square cupola"},
    {"正五角台塔反柱", "gyroelongated pentagonal cupola"},
    {"正五角円塔反柱", "gyroelongated pentagonal rotunda"},
    {"ねじれ双三角柱", "gyrobifastigium"},
    {"正三角双台塔", "triangular orthobicupola"},
    {"正四角双台塔", "square orthobicupola"},
    {"正四角ねじれ双台塔", "square gyrobicupola"},
    {"正五角双台塔", "pentagonal orthobicupola"},
    {"正五角ねじれ双台塔", "pentagonal gyrobicupola"},
    {"正五角台塔円塔", "pentagonal orthocupolarotunda"},
    {"正五角ねじれ台塔円塔", "pentagonal gyrocupolarotunda"},
    {"正五角双円塔", "pentagonal orthobirotunda"},
    {"正三角双台塔柱", "elongated triangular orthobicupola"},
    {"正三角ねじれ双台塔柱", "elongated triangular gyrobicupola"},
    {"正四角ねじれ双台塔柱", "elongated square gyrobicupola"},
    {"正五角双台塔柱", "elongated pentagonal orthobicupola"},
    {"正五角ねじれ双台塔柱", "elongated pentagonal gyrobicupola"},
    {"正五角台塔円塔柱", "elongated pentagonal orthocupolarotunda"},
    {"正五角ねじれ台塔円塔柱", "elongated pentagonal gyrocupolarotunda"},
    {"正五角双円塔柱", "elongated pentagonal orthobirotunda"},
    {"正五角ねじれ双円塔柱", "elongated pentagonal gyrobirotunda"},
    {"正三角双台塔反柱", "gyroelongated triangular bicupola"},
    {"正四角双台塔反柱", "gyroelongated square bicupola"},
    {"正五角双台塔反柱", "gyroelongated pentagonal bicupola"},
    {"正五角台塔円塔反柱", "gyroelongated pentagonal cupolarotunda"},
    {"正五角双円塔反柱", "gyroelongated pentagonal birotunda"},
    {"側錐三角柱", "augmented triangular prism"},
    {"二側錐三角柱", "biaugmented triangular prism"},
    {"デルタ十四面体", "triaugmented triangular prism"},
    {"側錐五角柱", "augmented pentagonal prism"},
    {"二側錐五角柱", "biaugmented pentagonal prism"},
    {"側錐六角柱", "augmented hexagonal prism"},
    {"パラ二側錐六角柱", "parabiaugmented hexagonal prism"},
    {"メタ二側錐六角柱", "metabiaugmented hexagonal prism"},
    {"三側錐六角柱", "triaugmented hexagonal prism"},
    {"側錐十二面体", "augmented dodecahedron"},
    {"パラ二側錐十二面体", "parabiaugmented dodecahedron"},
    {"メタ二側錐十二面体", "metabiaugmented dodecahedron"},
    {"三側錐十二面体", "triaugmented dodecahedron"},
    {"メタ二欠損二十面体", "metabidiminished icosahedron"},
    {"三欠損二十面体", "tridiminished icosahedron"},
    {"側錐三欠損二十面体", "augmented tridiminished icosahedron"},
    {"側台塔切頭四面体", "augmented truncated tetrahedron"},
    {"側台塔切頭六面体", "augmented truncated cube"},
    {"二側台塔切頭六面体", "biaugmented truncated cube"},
    {"側台塔切頭十二面体", "augmented truncated dodecahedron"},
    {"パラ二側台塔切頭十二面体", "parabiaugmented truncated dodecahedron"},
    {"メタ二側台塔切頭十二面体", "metabiaugmented truncated dodecahedron"},
    {"三側台塔切頭十二面体", "triaugmented truncated dodecahedron"},
    {"ねじれ小菱形二十面十二面体", "gyrate rhombicosidodecahedron"},
    {"パラ二ねじれ小菱形二十面十二面体", "parabigyrate rhombicosidodecahedron"},
    {"メタ二ねじれ小菱形二十面十二面体", "metabigyrate rhombicosidodecahedron"},
    {"三ねじれ小菱形二十面十二面体", "trigyrate rhombicosidodecahedron"},
    {"欠損小菱形二十面十二面体", "diminished rhombicosidodecahedron"},
    {"パラねじれ欠損小菱形二十面十二面体", "paragyrate diminished rhombicosidodecahedron"},
    {"メタねじれ欠損小菱形二十面十二面体", "metagyrate diminished rhombicosidodecahedron"},
    {"二ねじれ欠損小菱形二十面十二面体", "bigyrate diminished rhombicosidodecahedron"},
    {"パラ二欠損小菱形二十面十二面体", "parabidiminished rhombicosidodecahedron"},
    {"メタ二欠損小菱形二十面十二面体", "metabidiminished rhombicosidodecahedron"},
    {"ねじれ二欠損小菱形二十面十二面体", "gyrate bidiminished rhombicosidodecahedron"},
    {"三欠損小菱形二十面十二面体", "tridiminished rhombicosidodecahedron"},
    {"デルタ十二面体", "snub disphenoid"},
    {"変形四角反柱", "snub square antiprism"},
    {"スフェノコロナ", "sphenocorona"},
    {"側錐スフェノコロナ", "augmented sphenocorona"},
    {"スフェノメガコロナ", "sphenomegacorona"},
    {"ヘベスフェノメガコロナ", "hebesphenomegacorona"},
    {"ディスフェノシングラム", "disphenocingulum"},
    {"ビルナビロタンダ", "bilunabirotunda"},
    {"三角ヘベスフェノロタンダ", "triangular hebesphenorotunda"},
}};

}  // namespace

JohnsonName JohnsonNameOf(int n) {
  if (n < 1 || n > kJohnsonCount) return {};
  return kNames[n - 1];
}

std::vector<Vec3> JohnsonVertices(int n) {
  if (n < 1 || n > kJohnsonCount) return {};
  return Build(n);
}

}  // namespace korvesta
