// Small meshes made for the tests and benchmarks, and writers for each file format.
#pragma once

#include <string>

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

std::string ObjText(const RawMesh& mesh);
std::string OffText(const RawMesh& mesh);
std::string StlAscii(const RawMesh& mesh);  // triangles only
std::string StlBinary(const RawMesh& mesh);
std::string PlyAscii(const RawMesh& mesh);
std::string PlyBinary(const RawMesh& mesh);

}  // namespace korvesta::meshes::samples
