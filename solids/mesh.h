// The closed solid of a net as a triangle mesh in millimetres, and its STL and OBJ files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/net_type.h"
#include "files/replace_file.h"
#include "solids/solid.h"

namespace korvesta {

// Triangles share their vertices, so the mesh is watertight; each runs counter-clockwise seen
// from outside.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<std::array<int, 3>> triangles;
  // The solid's faces whole, counter-clockwise from outside: OBJ keeps a pentagon one polygon.
  std::vector<std::vector<int>> polygons;
};

// Every face fanned from its first corner, at the given edge length.
Mesh SolidMesh(const Solid& solid, long double edge);

// The solid a net item folds into (in the hand its net folds), edge `edgeMm`; empty for items
// that are no net.
std::optional<Mesh> NetSolidMesh(NetType type, long double edgeMm);

// The catalogue solid of a key at edge `edgeMm` for its longest edge; empty for an unknown key.
std::optional<Mesh> PolyhedronMesh(std::string_view key, long double edgeMm);

// The unit outward normal of a triangle.
Vec3 TriangleNormal(const Mesh& mesh, int triangle);

// Binary STL (80-byte header, then per triangle its normal and corners as 32-bit floats). The
// file is written beside `path` under another name and renamed when complete; the result names
// the file when that failed.
std::optional<files::WriteFailure> WriteStl(const Mesh& mesh, const std::string& path);
// Wavefront OBJ: v, vn (one per face) and f v//vn lines, each face one polygon, written the
// same way.
std::optional<files::WriteFailure> WriteObj(const Mesh& mesh, const std::string& path);

}  // namespace korvesta
