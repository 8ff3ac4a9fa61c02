// Triangulating a solid, and writing it as STL or OBJ for 3D printers and other programs.
#include "solids/surface.h"

#include "solids/fold_frame.h"
#include "solids/polyhedra.h"

namespace korvesta {

// Scales every vertex by the edge length and keeps their order, so each face loop's indices work
// unchanged in the mesh.
Surface SurfaceOf(const Solid& solid, long double edge) {
  Surface mesh;
  for (const Vec3& v : solid.vertices) mesh.vertices.push_back(edge * v);
  for (const auto& loop : solid.faces) {
    // Fan from corner 0. A pentagon (k = 1, 2, 3) gives (0,1,2), (0,2,3) and (0,3,4), with the
    // loop's winding kept.
    for (size_t k = 1; k + 1 < loop.size(); ++k)
      mesh.triangles.push_back({loop[0], loop[k], loop[k + 1]});
    mesh.polygons.push_back(loop);
  }
  return mesh;
}

std::optional<Surface> NetSurface(NetType type, long double edgeMm) {
  const std::optional<NetFolding> folding = NetFoldingOf(type);
  // Items with no folding return here, before SolidOf is asked for a solid.
  if (!folding) return std::nullopt;
  const Solid* solid = SolidOf(type);
  // When the fold comes out mirrored, the mirror image of the solid is meshed instead.
  return folding->fold().mirrored ? SurfaceOf(MirrorImage(*solid), edgeMm)
                                  : SurfaceOf(*solid, edgeMm);
}

std::optional<Surface> PolyhedronSurface(std::string_view key, long double edgeMm) {
  const Solid* solid = FindPolyhedron(key);
  if (solid == nullptr) return std::nullopt;
  return SurfaceOf(*solid, edgeMm);
}

Vec3 TriangleNormal(const Surface& mesh, int triangle) {
  const auto& t = mesh.triangles[triangle];
  const Vec3 a = mesh.vertices[t[0]], b = mesh.vertices[t[1]], c = mesh.vertices[t[2]];
  const Vec3 n = Cross(b - a, c - a);
  const long double length = Norm(n);
  // A triangle with no area gives the zero vector instead of a division by zero.
  return length > 0 ? (1 / length) * n : Vec3{};
}

}  // namespace korvesta
