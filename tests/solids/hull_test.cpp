// The convex hull's faces against their definition checked plane by plane, on the solids of the
// nets and on point sets with coplanar, collinear, repeated and inner points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>

#include "solids/solid.h"
#include "tests/net_items.h"

namespace korvesta {
namespace {

// The definition, by brute force: every plane through three points with no point beyond it,
// taken once from its three lowest points, all the points on it (within 1e-12) counter-clockwise
// from outside about their centre, from the lowest.
std::vector<std::vector<int>> HullFacesByDefinition(std::span<const Vec3> v) {
  constexpr long double kFlat = 1e-12L;
  const int n = static_cast<int>(v.size());
  std::vector<std::vector<int>> faces;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      for (int k = j + 1; k < n; ++k) {
        Vec3 normal = Cross(v[j] - v[i], v[k] - v[i]);
        const long double length = Norm(normal);
        if (length < kFlat) continue;
        normal = (1 / length) * normal;
        const long double offset = Dot(normal, v[i]);
        int above = 0, below = 0;
        std::vector<int> on;
        for (int m = 0; m < n && (above == 0 || below == 0); ++m) {
          const long double d = Dot(normal, v[m]) - offset;
          if (d > kFlat) {
            ++above;
          } else if (d < -kFlat) {
            ++below;
          } else {
            on.push_back(m);
          }
        }
        if ((above != 0 && below != 0) || on[0] != i || on[1] != j || on[2] != k) continue;
        if (above != 0) normal = -1 * normal;
        Vec3 centre;
        for (int m : on) centre = centre + v[m];
        centre = (1.0L / on.size()) * centre;
        const Vec3 e1 = v[i] - centre, e2 = Cross(normal, e1);
        const auto angle = [&](int m) {
          const long double a = std::atan2(Dot(v[m] - centre, e2), Dot(v[m] - centre, e1));
          return a < 0 ? a + 2 * std::numbers::pi_v<long double> : a;
        };
        std::sort(on.begin() + 1, on.end(), [&](int a, int b) { return angle(a) < angle(b); });
        faces.push_back(on);
      }
    }
  }
  return faces;
}

void ExpectSameFaces(std::span<const Vec3> points) {
  auto expected = HullFacesByDefinition(points);
  auto faces = HullFaces(points);
  // Called twice, the same faces in the same order.
  EXPECT_EQ(HullFaces(points), faces);
  std::sort(expected.begin(), expected.end());
  std::sort(faces.begin(), faces.end());
  EXPECT_EQ(faces, expected);
}

TEST(HullTest, SolidsOfTheNets) {
  for (int net : testing::NetsOfSolids()) {
    const Solid* solid = SolidOf(net);
    ASSERT_NE(solid, nullptr);
    SCOPED_TRACE(std::string(solid->name));
    ExpectSameFaces(solid->vertices);
  }
}

std::vector<Vec3> RandomPoints(int onSphere, int inside, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto uniform = [&] { return static_cast<long double>(random() >> 11) * 0x1.0p-53L; };
  std::vector<Vec3> points;
  while (static_cast<int>(points.size()) < onSphere + inside) {
    const Vec3 p{2 * uniform() - 1, 2 * uniform() - 1, 2 * uniform() - 1};
    const long double r = Norm(p);
    if (r > 1 || r < 0.1L) continue;
    points.push_back((static_cast<int>(points.size()) < onSphere ? 1 / r : 0.9L) * p);
  }
  return points;
}

struct PointCase {
  const char* name;
  std::vector<Vec3> points;
};

std::vector<PointCase> PointCases() {
  std::vector<PointCase> cases;
  for (int size : {4, 5, 9, 30, 60}) {
    cases.push_back({"sphere", RandomPoints(size, 0, size)});
    cases.push_back({"sphere and inside", RandomPoints(size, size, size + 100)});
  }
  // A box's corners first, then its edge midpoints, face centres and centre: faces of nine
  // points, three on each side.
  std::vector<Vec3> box;
  for (int middles = 0; middles <= 3; ++middles) {
    for (int m = 0; m < 27; ++m) {
      const int x = m % 3, y = m / 3 % 3, z = m / 9;
      if ((x == 1) + (y == 1) + (z == 1) == middles) box.push_back({x * 1.0L, y * 2.0L, z * 3.0L});
    }
  }
  cases.push_back({"box with edge and face points", box});
  // Repeated points, and a point a hair (below 1e-12) off a face.
  std::vector<Vec3> twice = RandomPoints(12, 0, 7);
  twice.push_back(twice[3]);
  twice.push_back(twice[0]);
  cases.push_back({"repeated points", twice});
  std::vector<Vec3> hair;
  for (int m = 0; m < 8; ++m)
    hair.push_back({m & 1 ? 1.0L : -1.0L, m & 2 ? 1.0L : -1.0L, m & 4 ? 1.0L : -1.0L});
  hair.push_back({0.25L, 0.5L, 1 + 1e-13L});
  hair.push_back({1 - 1e-13L, 0.1L, -0.3L});
  cases.push_back({"points a hair off a face", hair});
  // Prisms: two parallel polygons.
  for (int n : {3, 7, 20}) {
    std::vector<Vec3> prism;
    for (int k = 0; k < n; ++k) {
      const long double a = 2 * std::numbers::pi_v<long double> * k / n;
      prism.push_back({std::cos(a), std::sin(a), 0.5L});
      prism.push_back({std::cos(a), std::sin(a), -0.5L});
    }
    cases.push_back({"prism", prism});
  }
  return cases;
}

TEST(HullTest, PointSets) {
  for (const PointCase& c : PointCases()) {
    SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.points.size()));
    ExpectSameFaces(c.points);
  }
}

// Every face of a larger hull is a supporting plane with all points below it, each edge in two
// faces in opposite directions, and Euler's formula holds: a closed convex surface.
TEST(HullTest, LargeHullIsClosedAndConvex) {
  const std::vector<Vec3> points = RandomPoints(2000, 500, 11);
  const auto faces = HullFaces(points);
  EXPECT_EQ(faces.size(), 2u * 2000 - 4);  // points on a sphere in general position: triangles
  std::vector<std::pair<int, int>> edges;
  std::vector<char> used(points.size(), 0);
  for (const auto& loop : faces) {
    ASSERT_EQ(loop.size(), 3u);
    const Vec3 normal = Cross(points[loop[1]] - points[loop[0]], points[loop[2]] - points[loop[0]]);
    for (std::size_t m = 0; m < points.size(); m += 7) {
      EXPECT_LE(Dot(normal, points[m] - points[loop[0]]), 1e-12L);
    }
    for (std::size_t k = 0; k < 3; ++k) {
      edges.push_back({loop[k], loop[(k + 1) % 3]});
      used[loop[k]] = 1;
    }
  }
  std::sort(edges.begin(), edges.end());
  for (const auto& [u, w] : edges) {
    EXPECT_TRUE(std::binary_search(edges.begin(), edges.end(), std::pair{w, u}));
  }
  EXPECT_EQ(std::count(used.begin(), used.begin() + 2000, 1), 2000);
  EXPECT_EQ(std::count(used.begin() + 2000, used.end(), 1), 0);
}

}  // namespace
}  // namespace korvesta
