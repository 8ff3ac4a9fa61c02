// Canonical duals by polar reciprocation about the midsphere.
#include "solids/dual.h"

#include <algorithm>
#include <cmath>

namespace korvesta {

std::optional<long double> MidsphereRadius(const Solid& solid, long double tolerance) {
  long double nearest = INFINITY, farthest = 0;
  for (const auto& loop : solid.faces) {
    for (size_t k = 0; k < loop.size(); ++k) {
      const Vec3 a = solid.vertices[loop[k]];
      const Vec3 b = solid.vertices[loop[(k + 1) % loop.size()]];
      const Vec3 along = b - a;
      const long double lengthSquared = Dot(along, along);
      if (lengthSquared == 0) return std::nullopt;
      const long double t = -Dot(a, along) / lengthSquared;
      if (!(t > 0 && t < 1)) return std::nullopt;  // the sphere would touch the edge's line only
      const long double distance = Norm(a + t * along);
      nearest = std::min(nearest, distance);
      farthest = std::max(farthest, distance);
    }
  }
  if (!(farthest > 0) || farthest - nearest > tolerance * farthest) return std::nullopt;
  return (nearest + farthest) / 2;
}

std::optional<Solid> CanonicalDual(const Solid& solid) {
  const std::optional<long double> radius = MidsphereRadius(solid);
  if (!radius) return std::nullopt;
  const long double rr = *radius * *radius;
  Solid dual{solid.name, {}, {}};
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    const Vec3 normal = FaceNormal(solid, static_cast<int>(f));
    const long double offset = Dot(normal, solid.vertices[solid.faces[f][0]]);
    if (!(offset > 0)) return std::nullopt;  // the centre must lie inside
    dual.vertices.push_back((rr / offset) * normal);
  }
  // The hull's faces, put in the order of the vertices they are the polars of: the pole of the
  // plane n·x = d is (rr / d) n.
  std::vector<std::vector<int>> hull = HullFaces(dual.vertices);
  if (hull.size() != solid.vertices.size()) return std::nullopt;
  dual.faces.resize(hull.size());
  for (auto& loop : hull) {
    Vec3 normal;  // Newell's sum, as for FaceNormal
    for (size_t k = 0; k < loop.size(); ++k) {
      normal = normal + Cross(dual.vertices[loop[k]], dual.vertices[loop[(k + 1) % loop.size()]]);
    }
    normal = (1 / Norm(normal)) * normal;
    const Vec3 pole = (rr / Dot(normal, dual.vertices[loop[0]])) * normal;
    size_t best = 0;
    for (size_t v = 1; v < solid.vertices.size(); ++v) {
      if (Norm(solid.vertices[v] - pole) < Norm(solid.vertices[best] - pole)) best = v;
    }
    if (Norm(solid.vertices[best] - pole) > 1e-9L * *radius || !dual.faces[best].empty()) {
      return std::nullopt;
    }
    dual.faces[best] = std::move(loop);
  }
  return dual;
}

}  // namespace korvesta
