// The convex solids the nets fold into: exact vertices at edge length 1 and outward faces.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "geometry/motion.h"

namespace korvesta {

// A convex solid centred at the origin: the 24 nets' solids and the uniform and Johnson solids of
// the catalogue have unit edges, the catalogue's duals a longest edge of 1. Each face is a loop of
// vertex indices, counter-clockwise as seen from outside, so the right-hand normal points outward.
struct Solid {
  std::string_view name;  // in English, for messages ("truncated cube")
  std::vector<Vec3> vertices;
  std::vector<std::vector<int>> faces;
};

// The solid a net folds into, built once on first use and never changed; nullptr for items that
// are not nets of a solid.
const Solid* SolidOf(int netType);

// One of the 24 nets' solids by its name ("cube", "snub dodecahedron"); nullptr for none.
const Solid* SolidNamed(std::string_view name);

// The solid reflected in the plane x = 0, its loops reversed to stay outward: the other hand of a
// chiral solid, face f and vertex v of it being the mirror images of face f and vertex v.
Solid MirrorImage(const Solid& solid);

// The faces of the convex hull of the points, each a loop of point indices counter-clockwise as
// seen from outside; points on one supporting plane (within 1e-12) make one face.
std::vector<std::vector<int>> HullFaces(std::span<const Vec3> points);

// Unit outward normal of a face.
Vec3 FaceNormal(const Solid& solid, int face);

// The interior angle between two faces (radians): π minus the angle between their normals.
long double DihedralAngle(const Solid& solid, int faceA, int faceB);

// How a surface bends across an edge running `along` the face whose outward normal is `n`, the
// face across it having `m`: the angle between the normals (0 where it is flat), and whether the
// surface is convex there (a mountain fold seen from outside) or dented (a valley).
struct Bend {
  long double angle = 0;
  bool convex = true;
};
Bend BendAcross(Vec3 n, Vec3 m, Vec3 along);

// The shortest and the longest edge of the faces' loops.
struct EdgeRange {
  long double shortest = 0;
  long double longest = 0;
};
EdgeRange EdgeLengths(const Solid& solid);

// Whether every edge has the same length (within 1e-9 of the longest).
bool EdgesEqual(const Solid& solid);

}  // namespace korvesta
