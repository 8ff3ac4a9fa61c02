// Small meshes made for the tests and benchmarks, and writers for each file format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meshes/mesh_file.h"

namespace korvesta::meshes::samples {

// A unit cube as 12 outward triangles.
RawMesh CubeTriangles();
// An L-shaped block (a 2 x 2 x 1 box less one 1 x 1 x 1 quarter) as outward triangles.
RawMesh LBlockTriangles();
// A torus of `around` x `tube` quads, each split into two triangles; radii 2 and 0.75.
RawMesh Torus(int around, int tube);
// A prism on a plus-shaped (cross) profile of 12 corners, its caps fanned from their centres: a
// flat face that is not convex, with a point inside it.
RawMesh CrossPrism();
// The unit cube without its top: an open box of 10 triangles.
RawMesh OpenBox();
// The unit cube with one more triangle standing on one of its edges.
RawMesh CubeWithFin();
// The unit cube with one triangle turned the wrong way.
RawMesh CubeWithFlippedTriangle();
// Two unit cubes apart from each other.
RawMesh TwoCubes();
// A wavy open sheet of `n` x `n` squares, each two triangles that lie in no common plane.
RawMesh WavySheet(int n);
// A sphere-like closed surface of about `triangles` triangles (a subdivided octahedron pushed
// out onto the unit sphere).
RawMesh Ball(int subdivisions);
// The mesh with every point moved by `shape`.
RawMesh Shaped(RawMesh mesh, const std::function<Vec3(Vec3)>& shape);
// A prism on a gear's profile of `teeth` teeth, its caps fanned from their centres.
RawMesh Gear(int teeth);

// Shapes such as makers bring, made here: a sphere, an ellipsoid, a blob, a knob, a peanut (a
// figure eight seen from the side), a starfish of five arms, a torus, a wavy ring, a sphere of
// uneven triangles and a gear; 700 to 2,600 faces each. What the pieces and sheets of a kit are
// measured on.
struct NamedMesh {
  std::string name;
  RawMesh mesh;
};
std::vector<NamedMesh> EverydayShapes();

std::string ObjText(const RawMesh& mesh);
std::string OffText(const RawMesh& mesh);
std::string StlAscii(const RawMesh& mesh);  // triangles only
std::string StlBinary(const RawMesh& mesh);
std::string PlyAscii(const RawMesh& mesh);
std::string PlyBinary(const RawMesh& mesh);

}  // namespace korvesta::meshes::samples
