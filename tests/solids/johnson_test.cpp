// The Johnson solids checked from their geometry: unit edges, regular faces, strict convexity.
#include "solids/johnson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "tests/solids/measures.h"

namespace korvesta {
namespace {

Solid Hull(std::vector<Vec3> vertices) {
  Solid solid{"", std::move(vertices), {}};
  solid.faces = HullFaces(solid.vertices);
  return solid;
}

const std::vector<Solid>& Johnson() {
  static const std::vector<Solid> solids = [] {
    std::vector<Solid> built;
    for (int n = 1; n <= kJohnsonCount; ++n) {
      built.push_back(Hull(JohnsonVertices(n)));
      built.back().name = JohnsonNameOf(n).en;
    }
    return built;
  }();
  return solids;
}

std::map<std::pair<int, int>, std::vector<int>> EdgeFaces(const Solid& solid) {
  std::map<std::pair<int, int>, std::vector<int>> edges;
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    const auto& loop = solid.faces[f];
    for (size_t k = 0; k < loop.size(); ++k) {
      const int a = loop[k], b = loop[(k + 1) % loop.size()];
      edges[{std::min(a, b), std::max(a, b)}].push_back(static_cast<int>(f));
    }
  }
  return edges;
}

class JohnsonSolid : public testing::TestWithParam<int> {
 protected:
  const Solid& solid() const { return Johnson()[GetParam() - 1]; }
};

TEST_P(JohnsonSolid, HasNames) {
  const JohnsonName name = JohnsonNameOf(GetParam());
  EXPECT_FALSE(name.ja.empty());
  EXPECT_FALSE(name.en.empty());
}

TEST_P(JohnsonSolid, IsCentredWithUnitEdges) {
  const Solid& s = solid();
  ASSERT_GE(s.vertices.size(), 5u);
  Vec3 centre;
  for (const Vec3& v : s.vertices) centre = centre + v;
  EXPECT_LT(Norm(centre) / s.vertices.size(), 1e-12L);
  for (const auto& [edge, faces] : EdgeFaces(s)) {
    EXPECT_NEAR(Norm(s.vertices[edge.first] - s.vertices[edge.second]), 1.0L, 1e-9L)
        << edge.first << "-" << edge.second;
  }
}

TEST_P(JohnsonSolid, FacesAreRegularPolygons) {
  const Solid& s = solid();
  for (const auto& loop : s.faces) {
    const size_t n = loop.size();
    const long double interior = kPi * (n - 2) / n;
    for (size_t k = 0; k < n; ++k) {
      const Vec3 here = s.vertices[loop[k]];
      const Vec3 prev = s.vertices[loop[(k + n - 1) % n]] - here;
      const Vec3 next = s.vertices[loop[(k + 1) % n]] - here;
      EXPECT_NEAR(Norm(next), 1.0L, 1e-9L);
      const long double angle = std::atan2(Norm(Cross(prev, next)), Dot(prev, next));
      EXPECT_NEAR(angle, interior, 1e-9L) << n << "-gon, corner " << k;
    }
  }
}

TEST_P(JohnsonSolid, IsStrictlyConvexWithOutwardFaces) {
  const Solid& s = solid();
  ASSERT_FALSE(s.faces.empty());
  EXPECT_GT(Volume(s), 0);
  std::vector<bool> used(s.vertices.size());
  for (size_t f = 0; f < s.faces.size(); ++f) {
    const Vec3 normal = FaceNormal(s, static_cast<int>(f));
    const long double offset = Dot(normal, s.vertices[s.faces[f][0]]);
    EXPECT_GT(offset, 0) << "face " << f << " faces inward";
    for (int v : s.faces[f]) used[v] = true;
    for (size_t v = 0; v < s.vertices.size(); ++v) {
      if (std::find(s.faces[f].begin(), s.faces[f].end(), v) != s.faces[f].end()) continue;
      EXPECT_LT(Dot(normal, s.vertices[v]) - offset, -1e-6L) << "vertex " << v << ", face " << f;
    }
  }
  EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "a vertex on no face";
  for (const auto& [edge, faces] : EdgeFaces(s)) {
    ASSERT_EQ(faces.size(), 2u) << edge.first << "-" << edge.second;
    // Each edge runs both ways: the loops agree on which side is out.
    EXPECT_EQ(FaceAcross(s, edge.first, edge.second) + FaceAcross(s, edge.second, edge.first),
              faces[0] + faces[1]);
    EXPECT_LT(DihedralAngle(s, faces[0], faces[1]), kPi - 1e-6L);
  }
}

TEST_P(JohnsonSolid, SatisfiesEulersFormula) {
  const Solid& s = solid();
  const int v = static_cast<int>(s.vertices.size());
  const int e = static_cast<int>(EdgeFaces(s).size());
  const int f = static_cast<int>(s.faces.size());
  EXPECT_EQ(v - e + f, 2) << v << " " << e << " " << f;
}

// Named J1 ... J92 after the solids.
std::string JohnsonKey(const testing::TestParamInfo<int>& info) {
  std::string key = "J";
  key += std::to_string(info.param);
  return key;
}

INSTANTIATE_TEST_SUITE_P(All, JohnsonSolid, testing::Range(1, kJohnsonCount + 1), JohnsonKey);

// What tells solids apart: counts, the sorted dihedral angles, and the sorted distances between
// vertices (which part isomers such as the para and meta ones, whose dihedral angles agree).
struct Signature {
  std::array<int, 11> facesBySides{};
  int vertices = 0, edges = 0;
  std::vector<long double> dihedrals;
  std::vector<long double> distances;
};

Signature SignatureOf(const Solid& s) {
  Signature sig;
  for (const auto& loop : s.faces) ++sig.facesBySides[std::min<size_t>(loop.size(), 10)];
  sig.vertices = static_cast<int>(s.vertices.size());
  for (const auto& [edge, faces] : EdgeFaces(s)) {
    ++sig.edges;
    sig.dihedrals.push_back(DihedralAngle(s, faces[0], faces[1]));
  }
  std::sort(sig.dihedrals.begin(), sig.dihedrals.end());
  for (size_t i = 0; i < s.vertices.size(); ++i) {
    for (size_t j = i + 1; j < s.vertices.size(); ++j) {
      sig.distances.push_back(Norm(s.vertices[i] - s.vertices[j]));
    }
  }
  std::sort(sig.distances.begin(), sig.distances.end());
  return sig;
}

bool Same(const Signature& a, const Signature& b) {
  if (a.facesBySides != b.facesBySides || a.vertices != b.vertices || a.edges != b.edges) {
    return false;
  }
  for (size_t k = 0; k < a.dihedrals.size(); ++k) {
    if (std::abs(a.dihedrals[k] - b.dihedrals[k]) > 1e-7L) return false;
  }
  for (size_t k = 0; k < a.distances.size(); ++k) {
    if (std::abs(a.distances[k] - b.distances[k]) > 1e-7L) return false;
  }
  return true;
}

// A prism or an antiprism of unit edge on a regular n-gon.
Solid Prismatic(int n, bool anti) {
  const long double r = 0.5L / std::sin(kPi / n);
  const long double turn = anti ? kPi / n : 0;
  // The side edges: a unit long, climbing over the horizontal gap between their ends.
  const long double gap = 2 * r * std::sin(turn / 2);
  const long double h = std::sqrt(1 - gap * gap);
  std::vector<Vec3> v;
  for (int k = 0; k < n; ++k) {
    const long double a = 2 * kPi * k / n;
    v.push_back({r * std::cos(a), r * std::sin(a), h / 2});
    v.push_back({r * std::cos(a + turn), r * std::sin(a + turn), -h / 2});
  }
  return Hull(v);
}

TEST(JohnsonSolids, AreDistinctAndNoneIsUniform) {
  std::vector<std::pair<std::string, Signature>> uniform;
  for (const char* name :
       {"tetrahedron", "cube", "octahedron", "dodecahedron", "icosahedron", "truncated tetrahedron",
        "truncated cube", "truncated octahedron", "truncated dodecahedron", "truncated icosahedron",
        "cuboctahedron", "icosidodecahedron", "great rhombicuboctahedron",
        "great rhombicosidodecahedron", "small rhombicuboctahedron", "small rhombicosidodecahedron",
        "snub cube", "snub dodecahedron"}) {
    ASSERT_NE(SolidNamed(name), nullptr) << name;
    uniform.emplace_back(name, SignatureOf(*SolidNamed(name)));
  }
  for (int n = 3; n <= 10; ++n) {
    uniform.emplace_back("prism " + std::to_string(n), SignatureOf(Prismatic(n, false)));
    uniform.emplace_back("antiprism " + std::to_string(n), SignatureOf(Prismatic(n, true)));
  }
  std::vector<Signature> johnson;
  for (const Solid& s : Johnson()) johnson.push_back(SignatureOf(s));
  for (size_t a = 0; a < johnson.size(); ++a) {
    for (size_t b = a + 1; b < johnson.size(); ++b) {
      EXPECT_FALSE(Same(johnson[a], johnson[b])) << "J" << a + 1 << " and J" << b + 1;
    }
    for (const auto& [name, sig] : uniform) {
      EXPECT_FALSE(Same(johnson[a], sig)) << "J" << a + 1 << " is the " << name;
    }
  }
}

// The faces a name promises, by side count 3, 4, 5, 6, 8, 10.
TEST(JohnsonSolids, HaveTheFacesTheirNamesSay) {
  struct Row {
    int n;
    std::array<int, 6> faces;  // triangles, squares, pentagons, hexagons, octagons, decagons
  };
  constexpr Row kRows[] = {
      {1, {4, 1, 0, 0, 0, 0}},      // square pyramid
      {2, {5, 0, 1, 0, 0, 0}},      // pentagonal pyramid
      {3, {4, 3, 0, 1, 0, 0}},      // triangular cupola: top, n triangles, n squares, 2n-gon
      {5, {5, 5, 1, 0, 0, 1}},      // pentagonal cupola
      {6, {10, 0, 6, 0, 0, 1}},     // half an icosidodecahedron and its equator
      {10, {12, 1, 0, 0, 0, 0}},    // square antiprism's 8 + the pyramid's 4, the other square
      {19, {4, 13, 0, 0, 1, 0}},    // cupola, its top and an octagonal prism
      {26, {4, 4, 0, 0, 0, 0}},     // two triangular prisms sharing a square
      {34, {20, 0, 12, 0, 0, 0}},   // two rotundas
      {37, {8, 18, 0, 0, 0, 0}},    // two square cupolas and an octagonal prism
      {48, {40, 0, 12, 0, 0, 0}},   // two rotundas and a decagonal antiprism
      {51, {14, 0, 0, 0, 0, 0}},    // every square of the prism capped
      {57, {12, 3, 0, 2, 0, 0}},    // three of the hexagonal prism's six squares capped
      {61, {15, 0, 9, 0, 0, 0}},    // three of the dodecahedron's pentagons capped
      {63, {5, 0, 3, 0, 0, 0}},     // the icosahedron less three pyramids
      {65, {8, 3, 0, 3, 0, 0}},     // truncated tetrahedron with a cupola on one hexagon
      {67, {16, 10, 0, 0, 4, 0}},   // truncated cube with cupolas on two octagons
      {76, {15, 25, 11, 0, 0, 1}},  // rhombicosidodecahedron less one cupola
      {83, {5, 15, 9, 0, 0, 3}},    // less three
      {84, {12, 0, 0, 0, 0, 0}},   {85, {24, 2, 0, 0, 0, 0}}, {86, {12, 2, 0, 0, 0, 0}},
      {91, {8, 2, 4, 0, 0, 0}},    {92, {13, 3, 3, 1, 0, 0}},
  };
  constexpr int kSides[] = {3, 4, 5, 6, 8, 10};
  for (const Row& row : kRows) {
    const Signature sig = SignatureOf(Johnson()[row.n - 1]);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(sig.facesBySides[kSides[k]], row.faces[k])
          << "J" << row.n << ": " << kSides[k] << "-gons";
    }
  }
}

// Ortho: like faces meet across the middle, or line up across the prism between the caps; gyro:
// turned by one edge, they never do.
int TrianglesMeeting(const Solid& s) {
  int count = 0;
  for (const auto& [edge, faces] : EdgeFaces(s)) {
    count += s.faces[faces[0]].size() == 3 && s.faces[faces[1]].size() == 3;
  }
  return count;
}

// Squares in a band of squares with a triangle on either side: across a prism, the caps'
// triangles lined up.
int SquaresBetweenTriangles(const Solid& s) {
  int count = 0;
  for (size_t f = 0; f < s.faces.size(); ++f) {
    const auto& loop = s.faces[f];
    if (loop.size() != 4) continue;
    const auto sides = [&](int k) {
      return std::pair{s.faces[FaceAcross(s, loop[k], loop[k + 1])].size(),
                       s.faces[FaceAcross(s, loop[k + 2], loop[(k + 3) % 4])].size()};
    };
    const std::pair<size_t, size_t> triangles{3, 3}, squares{4, 4};
    count += (sides(0) == triangles && sides(1) == squares) ||
             (sides(0) == squares && sides(1) == triangles);
  }
  return count;
}

TEST(JohnsonSolids, OrthoAndGyroAsNamed) {
  struct Row {
    int ortho;
    int gyro;  // 0: the Archimedean solid named instead
    const char* archimedean;
    bool elongated;
    int orthoCount;  // triangles meeting (or lined up) in the ortho solid, more than
    int gyroCount;   // in the gyro one
  };
  // Triangles meeting: cupolas and rotundas have none of their own, so only across the middle,
  // one pair per triangle of the cap. Lined up: one prism square per such pair; a square
  // cupola's own squares also stand between its triangles, in either solid.
  constexpr Row kRows[] = {
      {27, 0, "cuboctahedron", false, 3, 0},
      {28, 29, nullptr, false, 4, 0},
      {30, 31, nullptr, false, 5, 0},
      {32, 33, nullptr, false, 5, 0},
      {34, 0, "icosidodecahedron", false, 5, 0},
      {35, 36, nullptr, true, 3, 0},
      {0, 37, "small rhombicuboctahedron", true, 4 + 8, 8},
      {38, 39, nullptr, true, 5, 0},
      {40, 41, nullptr, true, 5, 0},
      {42, 43, nullptr, true, 5, 0},
  };
  for (const Row& row : kRows) {
    const Solid ortho = row.ortho != 0 ? Johnson()[row.ortho - 1] : *SolidNamed(row.archimedean);
    const Solid gyro = row.gyro != 0 ? Johnson()[row.gyro - 1] : *SolidNamed(row.archimedean);
    const auto measure = row.elongated ? SquaresBetweenTriangles : TrianglesMeeting;
    const auto name = [&](int n) {
      return std::string(n != 0 ? JohnsonNameOf(n).en : row.archimedean);
    };
    const std::string pair = name(row.ortho) + " / " + name(row.gyro);
    EXPECT_EQ(measure(ortho), row.orthoCount) << pair;
    EXPECT_EQ(measure(gyro), row.gyroCount) << pair;
  }
}

// The snub disphenoid, the snub square antiprism, the coronae and the disphenocingulum are
// solved numerically: to 1e-12 in every edge and every face's corner angles.
TEST(JohnsonSolids, SolvedOnesAreExact) {
  for (int n = 84; n <= 90; ++n) {
    const Solid& s = Johnson()[n - 1];
    for (const auto& loop : s.faces) {
      const size_t k = loop.size();
      for (size_t c = 0; c < k; ++c) {
        const Vec3 here = s.vertices[loop[c]];
        const Vec3 prev = s.vertices[loop[(c + k - 1) % k]] - here;
        const Vec3 next = s.vertices[loop[(c + 1) % k]] - here;
        EXPECT_NEAR(Norm(next), 1.0L, 1e-12L) << "J" << n;
        EXPECT_NEAR(std::atan2(Norm(Cross(prev, next)), Dot(prev, next)), kPi * (k - 2) / k, 1e-12L)
            << "J" << n;
      }
    }
  }
}

TEST(JohnsonSolids, OutOfRangeIsEmpty) {
  for (int n : {-1, 0, kJohnsonCount + 1}) {
    EXPECT_TRUE(JohnsonVertices(n).empty()) << n;
    EXPECT_TRUE(JohnsonNameOf(n).en.empty()) << n;
    EXPECT_TRUE(JohnsonNameOf(n).ja.empty()) << n;
  }
}

}  // namespace
}  // namespace korvesta
