// The closed solid of a net, a catalogue solid or a star as triangles in millimetres.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/net_type.h"
#include "solids/solid.h"

namespace korvesta {

// Triangles share their vertices, so the mesh is watertight; each runs counter-clockwise seen
// from outside.
struct Surface {
  std::vector<Vec3> vertices;
  std::vector<std::array<int, 3>> triangles;
  // The solid's faces whole, counter-clockwise from outside: OBJ keeps a pentagon one polygon.
  std::vector<std::vector<int>> polygons;
};

// Every face fanned from its first corner, at the given edge length.
Surface SurfaceOf(const Solid& solid, long double edge);

// The solid a net item folds into (in the hand its net folds), edge `edgeMm`; empty for items
// that are no net.
std::optional<Surface> NetSurface(NetType type, long double edgeMm);

// The catalogue solid of a key at edge `edgeMm` for its longest edge; empty for an unknown key.
std::optional<Surface> PolyhedronSurface(std::string_view key, long double edgeMm);

// The unit outward normal of a triangle.
Vec3 TriangleNormal(const Surface& mesh, int triangle);

}  // namespace korvesta
