// The five star polyhedra built from their parts: closed, outward, edge to edge, their faces in
// the star's planes and their points where the star's geometry puts them.
#include "solids/star_whole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

#include "items/menu.h"
#include "items/model.h"
#include "tests/solids/measures.h"

namespace korvesta {
namespace {

constexpr long double kPhi = std::numbers::phi_v<long double>;
// The great icosahedron's part gives its lengths to about six figures.
constexpr long double kTolerance = 1e-5L;
// Its smallest triangles' normals are good to about 1e-5: planes are told apart more loosely
// (distinct face planes of these stars differ by far more).
constexpr long double kLoose = 1e-4L;

long double Sqrt(long double x) { return std::sqrt(x); }
long double Sin(long double x) { return std::sin(x); }

// Volumes from the classical formulas: the core and one pyramid over a regular n-gon of edge e
// with lateral edges l.
long double PyramidVolume(int n, long double e, long double l) {
  const long double across = e / (2 * Sin(kPi / n));
  const long double area = n * e * e / (4 * std::tan(kPi / n));
  return area * Sqrt(l * l - across * across) / 3;
}
long double OctahedronVolume(long double a) { return Sqrt(2) / 3 * a * a * a; }
long double DodecahedronVolume(long double a) { return (15 + 7 * Sqrt(5)) / 4 * a * a * a; }
long double IcosahedronVolume(long double a) { return 5 * (3 + Sqrt(5)) / 12 * a * a * a; }

struct StarCase {
  NetType type;
  const char* name;
  int faces;     // of the whole's visible surface
  int vertices;  // apexes, rim corners and dimples
  int planes;    // the star's face planes
  int facesPerPlane;
  int points;          // the corners farthest from the centre
  int pointsPerPlane;  // of them in each face plane
  int neighbours;      // nearest points about each point: 3 cube or dodecahedron, 5 icosahedron
  long double pointsOverCore;  // farthest corners' radius over the core's circumradius; 0: none
  long double volume;          // at part size 1; 0: not checked
  int valleys;                 // the part's folds that bend reflex on the closed star
};

// The stella octangula's points are a cube's corners, its core octahedron's corners the cube's
// face centres: radius √3 against 1. Its volume is the octahedron's and eight tetrahedra's.
// The small stellated dodecahedron's pentagram chord is leg + core edge + leg = 1 + 1/φ + 1 = φ²;
// its points are an icosahedron whose edge is the chord over φ; the core dodecahedron of edge
// 1/φ has circumradius √3/2. The great stellated dodecahedron's chord is φ + 1 + φ = φ³, its
// points a dodecahedron of edge φ³/φ² = φ (circumradius √3·φ²/2) about the unit icosahedron
// (circumradius sin 72°). The great dodecahedron's points are its core icosahedron's corners.
// The great icosahedron's 180 visible triangles lie nine to each of its 20 face planes.
// Reflex on the closed star: the great dodecahedron's dimple bends in at both its folds; the
// great icosahedron's spike at its five long legs, which run in to where neighbouring spikes
// meet, and at the five hinges of its rim triangles; every other fold is convex.
const StarCase kCases[] = {
    {22, "stellated octahedron", 24, 14, 8, 3, 8, 3, 3, Sqrt(3),
     OctahedronVolume(1) + 8 * PyramidVolume(3, 1, 1), 0},
    {23, "small stellated dodecahedron", 60, 32, 12, 5, 12, 5, 5,
     kPhi* Sin(2 * kPi / 5) / (Sqrt(3) / 2),
     DodecahedronVolume(1 / kPhi) + 12 * PyramidVolume(5, 1 / kPhi, 1), 0},
    {24, "great dodecahedron", 60, 32, 12, 5, 12, 5, 5, 1,
     IcosahedronVolume(kPhi) - 20 * PyramidVolume(3, kPhi, 1), 2},
    {25, "great stellated dodecahedron", 60, 32, 12, 5, 20, 5, 3,
     Sqrt(3) * kPhi* kPhi / 2 / Sin(2 * kPi / 5),
     IcosahedronVolume(1) + 20 * PyramidVolume(3, 1, kPhi), 0},
    {26, "great icosahedron", 180, 92, 20, 9, 12, 3, 5, 0, 0, 10},
};

void PrintTo(const StarCase& c, std::ostream* out) { *out << c.name; }

class StarWholeTest : public testing::TestWithParam<StarCase> {};

std::string Describe(const testing::TestParamInfo<StarCase>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

const StarWhole& Whole(const StarCase& c) {
  const StarWhole* whole = StarWholeOf(c.type);
  EXPECT_NE(whole, nullptr) << StarWholeError(c.type);
  static const StarWhole kNone;
  return whole != nullptr ? *whole : kNone;
}

TEST_P(StarWholeTest, EveryCopyOfThePartIsInPlace) {
  const StarCase& c = GetParam();
  const StarWhole& whole = Whole(c);
  EXPECT_EQ(static_cast<int>(whole.copies.size()), FindItem(c.type)->CopiesNeeded());
  EXPECT_EQ(static_cast<int>(StarPolygons(whole).size()), c.faces);
}

// Every edge of the welded surface runs once each way: closed, no T-junctions, one orientation.
TEST_P(StarWholeTest, TheSurfaceIsClosedEdgeToEdgeAndOutward) {
  const StarCase& c = GetParam();
  const Surface mesh = StarSurface(Whole(c), 1);
  EXPECT_EQ(static_cast<int>(mesh.vertices.size()), c.vertices);
  std::map<std::pair<int, int>, int> directed;
  for (const auto& t : mesh.triangles) {
    for (int k = 0; k < 3; ++k) ++directed[{t[k], t[(k + 1) % 3]}];
  }
  int edges = 0;
  for (const auto& [edge, count] : directed) {
    EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second;
    EXPECT_EQ(directed.count({edge.second, edge.first}), 1u)
        << "edge " << edge.first << "-" << edge.second << " has no face across it";
    ++edges;
  }
  edges /= 2;
  EXPECT_EQ(
      static_cast<int>(mesh.vertices.size()) - edges + static_cast<int>(mesh.triangles.size()), 2);
  const long double volume = MeshVolume(mesh);
  EXPECT_GT(volume, 0);
  if (c.volume > 0) {
    EXPECT_NEAR(volume, c.volume, kTolerance * c.volume);
  }
  // Each face of these stars looks away from the centre.
  for (int t = 0; t < static_cast<int>(mesh.triangles.size()); ++t) {
    EXPECT_GT(Dot(TriangleNormal(mesh, t), mesh.vertices[mesh.triangles[t][0]]), 0) << t;
  }
}

TEST_P(StarWholeTest, FacesLieInTheStarsPlanesThroughItsPoints) {
  const StarCase& c = GetParam();
  const StarWhole& whole = Whole(c);
  const Surface mesh = StarSurface(whole, 1);
  long double radius = 0;
  for (const Vec3& v : mesh.vertices) radius = std::max(radius, Norm(v));
  std::vector<Vec3> points;
  for (const Vec3& v : mesh.vertices) {
    if (Norm(v) > radius * (1 - kTolerance)) points.push_back(v);
  }
  ASSERT_EQ(static_cast<int>(points.size()), c.points);
  // The points' configuration: each has the same number of nearest others.
  for (const Vec3& p : points) {
    long double nearest = 1e9L;
    for (const Vec3& q : points) {
      if (Norm(q - p) > kTolerance) nearest = std::min(nearest, Norm(q - p));
    }
    int count = 0;
    for (const Vec3& q : points) {
      if (Norm(q - p) > kTolerance && Norm(q - p) < nearest * (1 + kTolerance)) ++count;
    }
    EXPECT_EQ(count, c.neighbours);
  }
  if (c.pointsOverCore > 0) {
    ASSERT_TRUE(whole.core.has_value());
    long double core = 0;
    for (const Vec3& v : whole.core->vertices) core = std::max(core, Norm(v));
    EXPECT_NEAR(radius / core, c.pointsOverCore, kTolerance);
  }
  // Faces grouped by plane.
  struct Plane {
    Vec3 normal;
    long double offset;
    int faces = 0;
  };
  std::vector<Plane> planes;
  for (int t = 0; t < static_cast<int>(mesh.triangles.size()); ++t) {
    const Vec3 n = TriangleNormal(mesh, t);
    const long double d = Dot(n, mesh.vertices[mesh.triangles[t][0]]);
    bool found = false;
    for (Plane& plane : planes) {
      if (Norm(plane.normal - n) < kLoose && std::abs(plane.offset - d) < kLoose) {
        ++plane.faces;
        found = true;
      }
    }
    if (!found) planes.push_back({n, d, 1});
  }
  EXPECT_EQ(static_cast<int>(planes.size()), c.planes);
  for (const Plane& plane : planes) {
    EXPECT_EQ(plane.faces, c.facesPerPlane);
    int through = 0;
    for (const Vec3& p : points) {
      if (std::abs(Dot(plane.normal, p) - plane.offset) < kTolerance * radius) ++through;
    }
    EXPECT_EQ(through, c.pointsPerPlane);
    EXPECT_NEAR(plane.offset, planes[0].offset, kLoose) << "the planes are one distance out";
  }
}

// The view: closed at 1, every copy there; copy 0 flat above its place at 0.
TEST_P(StarWholeTest, TheViewFoldsOnePartOntoItsPlace) {
  const StarCase& c = GetParam();
  const StarWhole& whole = Whole(c);
  const SolidFrame closed = StarFrameAt(whole, 1, whole.outward);  // copy 0 folds, and comes first
  EXPECT_TRUE(closed.closed);
  const auto surface = StarPolygons(whole);
  ASSERT_EQ(closed.faces.size(), surface.size());
  for (size_t f = 0; f < surface.size(); ++f) {
    for (size_t k = 0; k < surface[f].size(); ++k) {
      EXPECT_LT(Norm(closed.faces[f].corners[k] - surface[f][k]), kTolerance) << f << " " << k;
    }
  }
  // The copy whose place faces the viewer folds: at 0 it lies flat, first in the frame, facing
  // the viewer above its place, the core face it lands on showing.
  const Vec3 towards = whole.copies.back() * whole.outward;
  const SolidFrame flat = StarFrameAt(whole, 0, towards);
  EXPECT_FALSE(flat.closed);
  EXPECT_EQ(flat.faces.size(), surface.size() + (whole.core ? 1 : 0));
  const size_t part = whole.part.faces.size();
  const auto& first = flat.faces[0].corners;
  const Vec3 n = (1 / Norm(Cross(first[1] - first[0], first[2] - first[0]))) *
                 Cross(first[1] - first[0], first[2] - first[0]);
  EXPECT_NEAR(Dot(n, towards), 1, kTolerance);
  for (size_t f = 0; f < part; ++f) {
    for (const Vec3& p : flat.faces[f].corners) {
      EXPECT_NEAR(Dot(n, p - first[0]), 0, kTolerance);
      EXPECT_GT(Dot(n, p), whole.radius * 0.5L);
    }
  }
  // Its closing legs share a colour while it folds.
  EXPECT_EQ(flat.glueCount, 1);
}

// A maker folds the part by its marks: each fold must bend the way the closed star bends there,
// a mountain where the faces meet convex seen from outside, a valley where they meet reflex.
TEST_P(StarWholeTest, EachFoldIsMarkedTheWayTheClosedStarBendsThere) {
  const StarCase& c = GetParam();
  const StarWhole& whole = Whole(c);
  const std::optional<Piece> part = DescribeItem(c.type);
  ASSERT_TRUE(part.has_value());
  // Copy 0's faces come first, in the part's order, counter-clockwise seen from outside.
  const std::vector<std::vector<Vec3>> surface = StarPolygons(whole);
  ASSERT_GE(surface.size(), part->faces.size());
  const auto centroid = [](const std::vector<Vec3>& corners) {
    Vec3 sum;
    for (const Vec3& p : corners) sum = sum + p;
    return (1.0L / static_cast<long double>(corners.size())) * sum;
  };
  int valleys = 0;
  for (const Fold& fold : part->folds) {
    const auto& a = surface[static_cast<size_t>(fold.a.face)];
    const auto& b = surface[static_cast<size_t>(fold.b.face)];
    const Vec3 outward = Cross(a[1] - a[0], a[2] - a[0]);
    // Face b lies behind face a's outer side where the edge is convex, in front where reflex.
    const long double side = Dot(outward, centroid(b) - a[0]) / Norm(outward);
    ASSERT_GT(std::fabs(side), kLoose) << "faces " << fold.a.face << " and " << fold.b.face;
    const FoldKind bends = side < 0 ? FoldKind::kMountain : FoldKind::kValley;
    EXPECT_EQ(fold.kind, bends) << "fold between faces " << fold.a.face << " and " << fold.b.face;
    valleys += bends == FoldKind::kValley ? 1 : 0;
  }
  EXPECT_EQ(valleys, c.valleys);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarWholeTest, testing::ValuesIn(kCases), Describe);

TEST(StarWhole, OnlyTheStarItemsHaveOne) {
  for (NetType type = 0; type < kItemCount; ++type) {
    EXPECT_EQ(StarWholeOf(type) != nullptr, type >= 22 && type <= 26) << type;
  }
  EXPECT_FALSE(StarSurfaceOf(0, 30).has_value());
}

}  // namespace
}  // namespace korvesta
