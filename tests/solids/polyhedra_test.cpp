// The polyhedron catalogue checked from each solid's geometry: closed, convex, outward, regular or
// face-transitive, edges touching one sphere for the duals, and the lookup by key.
#include "solids/polyhedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "solids/dual.h"
#include "tests/solids/catalogue_keys.h"
#include "tests/solids/measures.h"

namespace korvesta {
namespace {

using Family = PolyhedronFamily;

using testing::CatalogueKeys;
using testing::CatalogueTestName;

const PolyhedronInfo& InfoOf(const std::string& key) {
  for (const PolyhedronInfo& info : Polyhedra()) {
    if (info.key == key) return info;
  }
  throw std::out_of_range(key);
}

bool IsUniform(Family f) {
  return f == Family::kPlatonic || f == Family::kArchimedean || f == Family::kPrism ||
         f == Family::kAntiprism;
}

bool IsDual(Family f) {
  return f == Family::kCatalan || f == Family::kBipyramid || f == Family::kTrapezohedron;
}

struct Edge {
  int a, b;  // a < b
  auto operator<=>(const Edge&) const = default;
};

std::set<Edge> EdgesOf(const Solid& solid) {
  std::set<Edge> edges;
  for (const auto& loop : solid.faces) {
    for (size_t k = 0; k < loop.size(); ++k) {
      const int a = loop[k], b = loop[(k + 1) % loop.size()];
      edges.insert({std::min(a, b), std::max(a, b)});
    }
  }
  return edges;
}

Vec3 Unit(Vec3 v) { return (1 / Norm(v)) * v; }

Vec3 FaceCentre(const Solid& solid, const std::vector<int>& loop) {
  Vec3 centre;
  for (int v : loop) centre = centre + solid.vertices[v];
  return (1.0L / loop.size()) * centre;
}

// The point of an edge nearest the origin, and whether it lies strictly inside the edge.
std::pair<Vec3, bool> Nearest(Vec3 a, Vec3 b) {
  const long double t = -Dot(a, b - a) / Dot(b - a, b - a);
  return {a + t * (b - a), t > 1e-9L && t < 1 - 1e-9L};
}

class PolyhedronTest : public ::testing::TestWithParam<std::string> {
 protected:
  const Solid& TheSolid() {
    const Solid* solid = FindPolyhedron(GetParam());
    if (solid == nullptr) throw std::out_of_range(GetParam());
    return *solid;
  }
  Family TheFamily() { return InfoOf(GetParam()).family; }
};

TEST_P(PolyhedronTest, ClosedOrientedSurfaceWithEulersFigure) {
  const Solid& solid = TheSolid();
  // Messages name the solid in English, as the catalogue does.
  EXPECT_EQ(solid.name, InfoOf(GetParam()).nameEn);
  // Every directed edge once and its reverse once: a closed surface, consistently oriented.
  std::set<std::pair<int, int>> directed;
  std::set<int> used;
  for (const auto& loop : solid.faces) {
    ASSERT_GE(loop.size(), 3u);
    for (size_t k = 0; k < loop.size(); ++k) {
      EXPECT_TRUE(directed.insert({loop[k], loop[(k + 1) % loop.size()]}).second);
      used.insert(loop[k]);
    }
  }
  for (const auto& [a, b] : directed) EXPECT_TRUE(directed.contains({b, a})) << a << "-" << b;
  EXPECT_EQ(used.size(), solid.vertices.size());
  const long long v = solid.vertices.size(), e = EdgesOf(solid).size(), f = solid.faces.size();
  EXPECT_EQ(v - e + f, 2) << "V " << v << " E " << e << " F " << f;
}

TEST_P(PolyhedronTest, StrictlyConvexWithPlanarConvexOutwardFaces) {
  const Solid& solid = TheSolid();
  EXPECT_GT(Volume(solid), 0);
  std::vector<Vec3> normals;
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    const auto& loop = solid.faces[f];
    const Vec3 normal = FaceNormal(solid, static_cast<int>(f));
    normals.push_back(normal);
    const long double offset = Dot(normal, FaceCentre(solid, loop));
    EXPECT_GT(offset, 0.01L) << "face " << f << " faces inward or passes the centre";
    for (size_t k = 0; k < loop.size(); ++k) {
      const Vec3 a = solid.vertices[loop[k]], b = solid.vertices[loop[(k + 1) % loop.size()]],
                 c = solid.vertices[loop[(k + 2) % loop.size()]];
      EXPECT_NEAR(Dot(normal, a), offset, 1e-12L) << "face " << f << " is not flat";
      EXPECT_GT(Dot(Cross(b - a, c - b), normal), 1e-6L) << "face " << f << " corner " << k;
    }
    for (size_t v = 0; v < solid.vertices.size(); ++v) {
      EXPECT_LE(Dot(normal, solid.vertices[v]), offset + 1e-12L) << "vertex " << v << " face " << f;
    }
  }
  // No two faces across an edge lie in one plane (they would be one face).
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    const auto& loop = solid.faces[f];
    for (size_t k = 0; k < loop.size(); ++k) {
      const int g = FaceAcross(solid, loop[k], loop[(k + 1) % loop.size()]);
      ASSERT_GE(g, 0);
      EXPECT_GT(Norm(Cross(normals[f], normals[g])), 1e-6L) << "faces " << f << " and " << g;
    }
  }
}

TEST_P(PolyhedronTest, LongestEdgeIsOne) {
  const Solid& solid = TheSolid();
  long double longest = 0;
  for (const Edge& e : EdgesOf(solid)) {
    longest = std::max(longest, Norm(solid.vertices[e.b] - solid.vertices[e.a]));
  }
  EXPECT_NEAR(longest, 1, 1e-15L);
}

TEST_P(PolyhedronTest, CentredAtTheOrigin) {
  const Solid& solid = TheSolid();
  Vec3 centroid;
  if (IsDual(TheFamily())) {
    // The centre of a canonical solid is the centroid of the points where its edges touch the
    // midsphere.
    const std::set<Edge> edges = EdgesOf(solid);
    for (const Edge& e : edges) {
      centroid = centroid + Nearest(solid.vertices[e.a], solid.vertices[e.b]).first;
    }
    centroid = (1.0L / edges.size()) * centroid;
  } else {
    for (const Vec3& v : solid.vertices) centroid = centroid + v;
    centroid = (1.0L / solid.vertices.size()) * centroid;
  }
  EXPECT_LT(Norm(centroid), 1e-15L) << centroid.x << " " << centroid.y << " " << centroid.z;
}

using RegularFacedTest = PolyhedronTest;
using UniformTest = PolyhedronTest;
using MidsphereTest = PolyhedronTest;
using DualTest = PolyhedronTest;

TEST_P(RegularFacedTest, UnitEdgesAndRegularFaces) {
  const Solid& solid = TheSolid();
  for (const Edge& e : EdgesOf(solid)) {
    EXPECT_NEAR(Norm(solid.vertices[e.b] - solid.vertices[e.a]), 1, 1e-9L) << e.a << "-" << e.b;
  }
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    const auto& loop = solid.faces[f];
    const Vec3 centre = FaceCentre(solid, loop);
    // A regular n-gon of unit edge has circumradius 1 / (2 sin(π/n)).
    for (int v : loop) {
      EXPECT_NEAR(Norm(solid.vertices[v] - centre), 0.5L / std::sin(kPi / loop.size()), 1e-9L)
          << "face " << f;
    }
  }
}

TEST_P(UniformTest, OneSphereThroughEveryVertex) {
  const Solid& solid = TheSolid();
  const long double radius = Norm(solid.vertices[0]);
  for (const Vec3& v : solid.vertices) EXPECT_NEAR(Norm(v), radius, 1e-12L);
}

// Every edge touches one sphere about the centre: the duals by construction, the uniform solids
// because equal edges between points of one sphere have their midpoints at one distance from it.
TEST_P(MidsphereTest, EdgesTouchOneSphereAboutTheCentre) {
  const Solid& solid = TheSolid();
  const std::set<Edge> edges = EdgesOf(solid);
  const long double radius =
      Norm(Nearest(solid.vertices[edges.begin()->a], solid.vertices[edges.begin()->b]).first);
  for (const Edge& e : edges) {
    const auto [point, inside] = Nearest(solid.vertices[e.a], solid.vertices[e.b]);
    EXPECT_TRUE(inside) << e.a << "-" << e.b;
    EXPECT_NEAR(Norm(point), radius, 1e-12L) << e.a << "-" << e.b;
  }
}

// The cyclic sequence of (edge, angle) pairs of a face, counter-clockwise from outside.
std::vector<std::pair<long double, long double>> Shape(const Solid& solid,
                                                       const std::vector<int>& loop) {
  std::vector<std::pair<long double, long double>> shape;
  const size_t n = loop.size();
  for (size_t k = 0; k < n; ++k) {
    const Vec3 a = solid.vertices[loop[k]], b = solid.vertices[loop[(k + 1) % n]],
               c = solid.vertices[loop[(k + 2) % n]];
    shape.push_back({Norm(b - a), std::acos(Dot(Unit(a - b), Unit(c - b)))});
  }
  return shape;
}

// Whether two faces are congruent: one's sequence of edges and angles is the other's, turned or
// read backwards (a mirror image).
bool Congruent(const std::vector<std::pair<long double, long double>>& p,
               const std::vector<std::pair<long double, long double>>& q) {
  if (p.size() != q.size()) return false;
  const size_t n = p.size();
  const auto near = [](long double x, long double y) { return std::fabs(x - y) < 1e-9L; };
  for (size_t shift = 0; shift < n; ++shift) {
    bool forward = true, backward = true;
    for (size_t k = 0; k < n; ++k) {
      // Edge k runs from corner k to k+1 and the angle sits at corner k+1; read backwards, the
      // edge before a corner is the one after it.
      forward = forward && near(p[k].first, q[(k + shift) % n].first) &&
                near(p[k].second, q[(k + shift) % n].second);
      const size_t j = (shift + n - k) % n;
      backward =
          backward && near(p[k].first, q[j].first) && near(p[k].second, q[(j + n - 1) % n].second);
    }
    if (forward || backward) return true;
  }
  return false;
}

TEST_P(DualTest, FacesAreCongruent) {
  const Solid& solid = TheSolid();
  const auto first = Shape(solid, solid.faces[0]);
  for (size_t f = 1; f < solid.faces.size(); ++f) {
    EXPECT_TRUE(Congruent(first, Shape(solid, solid.faces[f]))) << "face " << f;
  }
}

// Each vertex of `dual` lies in the direction of the normal of a face of `primal` and each face
// normal of `dual` in the direction of a vertex of `primal`, one to one.
void ExpectPolar(const Solid& primal, const Solid& dual) {
  ASSERT_EQ(dual.vertices.size(), primal.faces.size());
  ASSERT_EQ(dual.faces.size(), primal.vertices.size());
  EXPECT_EQ(EdgesOf(dual).size(), EdgesOf(primal).size());
  const auto matchAll = [](const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    std::set<size_t> taken;
    for (const Vec3& u : a) {
      size_t found = b.size();
      for (size_t j = 0; j < b.size(); ++j) {
        if (Norm(Unit(u) - Unit(b[j])) < 1e-9L) found = j;
      }
      if (found == b.size() || !taken.insert(found).second) return false;
    }
    return true;
  };
  std::vector<Vec3> primalNormals, dualNormals;
  for (size_t f = 0; f < primal.faces.size(); ++f) {
    primalNormals.push_back(FaceNormal(primal, static_cast<int>(f)));
  }
  for (size_t f = 0; f < dual.faces.size(); ++f) {
    dualNormals.push_back(FaceNormal(dual, static_cast<int>(f)));
  }
  EXPECT_TRUE(matchAll(dual.vertices, primalNormals));
  EXPECT_TRUE(matchAll(dualNormals, primal.vertices));
}

TEST_P(DualTest, PolarToItsPrimal) {
  const PolyhedronInfo& info = InfoOf(GetParam());
  const Solid* primal = FindPolyhedron(info.dualOf);
  ASSERT_NE(primal, nullptr) << info.dualOf;
  ExpectPolar(*primal, TheSolid());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PolyhedronTest, ::testing::ValuesIn(CatalogueKeys()),
                         CatalogueTestName);
INSTANTIATE_TEST_SUITE_P(Catalogue, RegularFacedTest,
                         ::testing::ValuesIn(CatalogueKeys([](Family f) {
                           return IsUniform(f) || f == Family::kJohnson;
                         })),
                         CatalogueTestName);
INSTANTIATE_TEST_SUITE_P(Catalogue, UniformTest, ::testing::ValuesIn(CatalogueKeys(IsUniform)),
                         CatalogueTestName);
INSTANTIATE_TEST_SUITE_P(Catalogue, MidsphereTest, ::testing::ValuesIn(CatalogueKeys([](Family f) {
                           return IsUniform(f) || IsDual(f);
                         })),
                         CatalogueTestName);
INSTANTIATE_TEST_SUITE_P(Catalogue, DualTest, ::testing::ValuesIn(CatalogueKeys(IsDual)),
                         CatalogueTestName);

// The snub duals keep the hand of their snub: the mirror image of the dual is not polar to it.
TEST(Polyhedra, SnubDualsHaveTheHandOfTheirSnub) {
  for (const std::string key : {"pentagonal-icositetrahedron", "pentagonal-hexecontahedron"}) {
    SCOPED_TRACE(key);
    const Solid& dual = *FindPolyhedron(key);
    const Solid& snub = *FindPolyhedron(InfoOf(key).dualOf);
    ExpectPolar(snub, dual);
    const Solid mirror = MirrorImage(dual);
    bool everyVertexOnANormal = true;
    for (const Vec3& v : mirror.vertices) {
      bool found = false;
      for (size_t f = 0; f < snub.faces.size(); ++f) {
        found = found || Norm(Unit(v) - FaceNormal(snub, static_cast<int>(f))) < 1e-9L;
      }
      everyVertexOnANormal = everyVertexOnANormal && found;
    }
    EXPECT_FALSE(everyVertexOnANormal);
  }
}

// Shapes known in closed form: the ratio of a dual's shortest edge to its longest, and of the
// diagonals of its first face (the short one over the long one) for the rhombic solids.
TEST(Polyhedra, DualsMatchTheirKnownProportions) {
  const long double r2 = std::numbers::sqrt2_v<long double>, phi = std::numbers::phi_v<long double>;
  struct Row {
    const char* key;
    long double edges, diagonals;
  };
  const Row rows[] = {
      {"triakis-tetrahedron", 3.0L / 5, 0},
      {"rhombic-dodecahedron", 1, 1 / r2},
      {"triakis-octahedron", 2 - r2, 0},
      {"tetrakis-hexahedron", 3.0L / 4, 0},
      {"deltoidal-icositetrahedron", 1 / (2 - 1 / r2), 0},
      {"rhombic-triacontahedron", 1, 1 / phi},
      {"bipyramid-4", 1, 0},      // the octahedron
      {"trapezohedron-3", 1, 1},  // the cube: square faces
  };
  for (const Row& row : rows) {
    const Solid& solid = *FindPolyhedron(row.key);
    long double shortest = INFINITY, longest = 0;
    for (const Edge& e : EdgesOf(solid)) {
      const long double length = Norm(solid.vertices[e.b] - solid.vertices[e.a]);
      shortest = std::min(shortest, length);
      longest = std::max(longest, length);
    }
    EXPECT_NEAR(shortest / longest, row.edges, 1e-15L) << row.key;
    if (row.diagonals == 0) continue;
    const auto& loop = solid.faces[0];
    ASSERT_EQ(loop.size(), 4u) << row.key;
    const long double d1 = Norm(solid.vertices[loop[2]] - solid.vertices[loop[0]]),
                      d2 = Norm(solid.vertices[loop[3]] - solid.vertices[loop[1]]);
    EXPECT_NEAR(std::min(d1, d2) / std::max(d1, d2), row.diagonals, 1e-15L) << row.key;
  }
}

// Face counts read from the names: the Greek numeral of "-hedron", times the "-kis" of a kis solid.
TEST(Polyhedra, FaceCountsAgreeWithTheNames) {
  const std::map<std::string, int> kHedra = {{"tetrahedron", 4},       {"cube", 6},
                                             {"hexahedron", 6},        {"octahedron", 8},
                                             {"dodecahedron", 12},     {"icosahedron", 20},
                                             {"icositetrahedron", 24}, {"triacontahedron", 30},
                                             {"hexecontahedron", 60}};
  const std::map<std::string, int> kKis = {
      {"triakis", 3}, {"tetrakis", 4}, {"pentakis", 5}, {"disdyakis", 4}};
  for (const PolyhedronInfo& info : Polyhedra()) {
    if (info.family != Family::kPlatonic && info.family != Family::kCatalan) continue;
    const size_t dash = info.key.find('-');
    const std::string last = dash == std::string::npos ? info.key : info.key.substr(dash + 1);
    const std::string first = info.key.substr(0, dash);
    const int times = kKis.contains(first) ? kKis.at(first) : 1;
    ASSERT_TRUE(kHedra.contains(last)) << info.key;
    EXPECT_EQ(FindPolyhedron(info.key)->faces.size(), static_cast<size_t>(times * kHedra.at(last)))
        << info.key;
  }
}

// Prisms and their kin from the n-gon they are built on.
TEST(Polyhedra, PrismFamiliesHaveTheirFacesAndVertices) {
  for (const PolyhedronInfo& info : Polyhedra()) {
    const size_t dash = info.key.rfind('-');
    if (dash == std::string::npos || info.key[0] == 'J' || !std::isdigit(info.key[dash + 1])) {
      continue;
    }
    SCOPED_TRACE(info.key);
    const int n = std::stoi(info.key.substr(dash + 1));
    const Solid& solid = *FindPolyhedron(info.key);
    std::map<size_t, int> sides;
    for (const auto& loop : solid.faces) ++sides[loop.size()];
    switch (info.family) {
      case Family::kPrism:
        EXPECT_EQ(solid.vertices.size(), 2u * n);
        if (n != 4) {  // the square prism is a cube: six squares
          EXPECT_EQ(sides, (std::map<size_t, int>{{4, n}, {n, 2}}));
        }
        break;
      case Family::kAntiprism:
        EXPECT_EQ(solid.vertices.size(), 2u * n);
        if (n != 3) {  // the triangular antiprism is an octahedron: eight triangles
          EXPECT_EQ(sides, (std::map<size_t, int>{{3, 2 * n}, {n, 2}}));
        }
        break;
      case Family::kBipyramid:
        EXPECT_EQ(solid.vertices.size(), n + 2u);
        EXPECT_EQ(sides, (std::map<size_t, int>{{3, 2 * n}}));
        break;
      case Family::kTrapezohedron:
        EXPECT_EQ(solid.vertices.size(), 2u * n + 2);
        EXPECT_EQ(sides, (std::map<size_t, int>{{4, 2 * n}}));
        break;
      default:
        ADD_FAILURE() << "a numbered key outside the prism families";
    }
  }
}

TEST(Polyhedra, KeysAndNamesAreDistinctAndComplete) {
  // A name picks one solid in either language: J12 is the triangular bipyramid of equal edges,
  // bipyramid-3 the prism's dual. A Japanese name is all Japanese (no "J27" placeholder).
  std::set<std::string> keys, ja, en;
  for (const PolyhedronInfo& info : Polyhedra()) {
    EXPECT_TRUE(keys.insert(info.key).second) << info.key;
    EXPECT_TRUE(ja.insert(info.nameJa).second) << info.nameJa;
    EXPECT_TRUE(en.insert(info.nameEn).second) << info.nameEn;
    EXPECT_FALSE(info.nameJa.empty()) << info.key;
    EXPECT_FALSE(info.nameEn.empty()) << info.key;
    EXPECT_TRUE(std::none_of(info.nameJa.begin(), info.nameJa.end(),
                             [](unsigned char c) { return c < 0x80; }))
        << info.key << " " << info.nameJa;
  }
  for (const char* key : {"tetrahedron",
                          "cube",
                          "octahedron",
                          "dodecahedron",
                          "icosahedron",
                          "truncated-tetrahedron",
                          "truncated-cube",
                          "truncated-octahedron",
                          "truncated-dodecahedron",
                          "truncated-icosahedron",
                          "cuboctahedron",
                          "icosidodecahedron",
                          "rhombicuboctahedron",
                          "truncated-cuboctahedron",
                          "rhombicosidodecahedron",
                          "truncated-icosidodecahedron",
                          "snub-cube",
                          "snub-dodecahedron",
                          "triakis-tetrahedron",
                          "rhombic-dodecahedron",
                          "triakis-octahedron",
                          "tetrakis-hexahedron",
                          "deltoidal-icositetrahedron",
                          "disdyakis-dodecahedron",
                          "pentagonal-icositetrahedron",
                          "rhombic-triacontahedron",
                          "triakis-icosahedron",
                          "pentakis-dodecahedron",
                          "deltoidal-hexecontahedron",
                          "disdyakis-triacontahedron",
                          "pentagonal-hexecontahedron"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }
  for (int n = 3; n <= 20; ++n) {
    for (const char* family : {"prism-", "antiprism-", "bipyramid-", "trapezohedron-"}) {
      EXPECT_TRUE(keys.contains(family + std::to_string(n))) << family << n;
    }
  }
  for (int n = 1; n <= 92; ++n) {
    std::string key = std::to_string(n);
    key.insert(key.begin(), 'J');  // not "J" + ..., which GCC 12 warns about wrongly (-Wrestrict)
    EXPECT_TRUE(keys.contains(key)) << key;
  }
}

TEST(Polyhedra, NamesOfTheSolidsTheMenusAlreadyHave) {
  const std::pair<const char*, const char*> rows[] = {
      {"cube", "立方体"},
      {"truncated-cube", "切頭六面体"},
      {"truncated-cuboctahedron", "大菱形立方八面体"},
      {"snub-dodecahedron", "変形十二面体"},
      {"rhombic-dodecahedron", "菱形十二面体"},
      {"prism-5", "正五角柱"},
      {"antiprism-12", "正十二角反柱"},
      {"bipyramid-20", "二十角双錐"},
      {"trapezohedron-5", "五角ねじれ双角錐"},
  };
  for (const auto& [key, ja] : rows) EXPECT_EQ(InfoOf(key).nameJa, ja) << key;
  EXPECT_EQ(InfoOf("trapezohedron-5").nameEn, "pentagonal trapezohedron");
}

// Each part of a Johnson solid's English name shows in its Japanese name (the deltahedra keep
// their own names; the last few have no parts to compose).
TEST(Polyhedra, JohnsonNamesAreComposedFromTheirParts) {
  const std::pair<const char*, const char*> kTerms[] = {{"pyramid", "錐"},
                                                        {"cupola", "台塔"},
                                                        {"rotunda", "円塔"},
                                                        {"gyroelongated", "反柱"},
                                                        {"elongated ", "柱"},
                                                        {"augmented", "側"},
                                                        {"diminished", "欠損"},
                                                        {"gyrate", "ねじれ"},
                                                        {"gyrobi", "ねじれ双"},
                                                        {"orthobi", "双"},
                                                        {"para", "パラ"},
                                                        {"meta", "メタ"},
                                                        {"triangular", "三"},
                                                        {"square", "四"},
                                                        {"pentagonal", "五"},
                                                        {"hexagonal", "六"},
                                                        {"dodecahedron", "十二面体"},
                                                        {"icosahedron", "二十面体"}};
  for (const PolyhedronInfo& info : Polyhedra()) {
    if (info.family != Family::kJohnson || info.nameJa.starts_with("デルタ") ||
        std::stoi(info.key.substr(1)) >= 86) {
      continue;
    }
    for (const auto& [en, ja] : kTerms) {
      if (info.nameEn.find(en) == std::string::npos) continue;
      EXPECT_NE(info.nameJa.find(ja), std::string::npos)
          << info.key << " " << info.nameJa << " " << en;
    }
  }
  EXPECT_EQ(InfoOf("J27").nameJa, "正三角双台塔");
  EXPECT_EQ(InfoOf("J37").nameJa, "正四角ねじれ双台塔柱");
  EXPECT_EQ(InfoOf("J12").nameEn, "triangular bipyramid");
  EXPECT_EQ(InfoOf("bipyramid-3").nameEn, "canonical triangular bipyramid");
}

TEST(Polyhedra, LookupIsCachedAndSafeFromManyThreads) {
  EXPECT_EQ(FindPolyhedron("no-such-solid"), nullptr);
  EXPECT_EQ(FindPolyhedron(""), nullptr);
  EXPECT_FALSE(BuildPolyhedron("prism-21").has_value());
  std::vector<const Solid*> seen(4);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&seen, t] { seen[t] = FindPolyhedron("disdyakis-triacontahedron"); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const Solid* solid : seen) EXPECT_EQ(solid, seen[0]);
  EXPECT_EQ(FindPolyhedron("disdyakis-triacontahedron"), seen[0]);
  // A fresh build is the same solid.
  const Solid fresh = *BuildPolyhedron("disdyakis-triacontahedron");
  ASSERT_EQ(fresh.vertices.size(), seen[0]->vertices.size());
  for (size_t v = 0; v < fresh.vertices.size(); ++v) {
    EXPECT_EQ(Norm(fresh.vertices[v] - seen[0]->vertices[v]), 0);
  }
}

TEST(Polyhedra, ClosestKeysForMistypedKeys) {
  const std::pair<const char*, const char*> rows[] = {
      {"rhombic-dodecahedorn", "rhombic-dodecahedron"},  // two letters swapped
      {"Cube", "cube"},
      {"prism5", "prism-5"},
      {"trapezohedron-05", "trapezohedron-5"},
      {"snub_cube", "snub-cube"},
      {"icosahedrom", "icosahedron"},
      {"j27", "J27"},
  };
  for (const auto& [typed, nearest] : rows) {
    const std::vector<std::string> keys = ClosestKeys(typed);
    ASSERT_FALSE(keys.empty()) << typed;
    EXPECT_EQ(keys[0], nearest) << typed;
    EXPECT_LE(keys.size(), 3u);
  }
  EXPECT_EQ(ClosestKeys("cube", 5).size(), 5u);
  EXPECT_TRUE(ClosestKeys("cube", 0).empty());
  EXPECT_TRUE(ClosestKeys("cube", -1).empty());
}

// Polar reciprocation about one sphere undoes itself, and needs a sphere that every edge touches.
TEST(CanonicalDual, IsAnInvolutionAndNeedsAMidsphere) {
  const Solid& cube = *FindPolyhedron("truncated-octahedron");
  const std::optional<Solid> dual = CanonicalDual(cube);
  ASSERT_TRUE(dual.has_value());
  const std::optional<Solid> back = CanonicalDual(*dual);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->vertices.size(), cube.vertices.size());
  for (size_t v = 0; v < cube.vertices.size(); ++v) {
    // Vertex v is the pole of the dual's face v, which is the polar of vertex v.
    EXPECT_LT(Norm(back->vertices[v] - cube.vertices[v]), 1e-15L) << v;
  }

  Solid box = *FindPolyhedron("cube");
  for (Vec3& v : box.vertices) v.z *= 2;  // a 1 x 1 x 2 box has no midsphere
  EXPECT_FALSE(MidsphereRadius(box).has_value());
  EXPECT_FALSE(CanonicalDual(box).has_value());
  Solid moved = *FindPolyhedron("cube");
  for (Vec3& v : moved.vertices) v.x += 0.1L;  // a midsphere, but not about the origin
  EXPECT_FALSE(CanonicalDual(moved).has_value());
  EXPECT_FALSE(CanonicalDual(Solid{}).has_value());
}

}  // namespace
}  // namespace korvesta
