// A mesh made ready for paper: welded, cleaned, coplanar faces merged, checked, outward.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "meshes/mesh_file.h"
#include "solids/solid.h"

namespace korvesta::meshes {

inline constexpr int kMostFaces = 10'000;

// A triangle of a face and the part of a picture it shows: its corners in space and the points
// of the picture they show.
struct TexturedTriangle {
  int image = -1;  // index into MeshModel::images
  std::array<Vec3, 3> at;
  std::array<TexturePoint, 3> picture;
};

struct MeshModel {
  // Vertices in the file's units; every face one polygon, counter-clockwise seen from the side
  // the file calls outside (closed parts are turned outward where the file has them inside out).
  // The faces' vertices come first; points only the triangles use (inside a merged face) follow.
  Solid solid;
  // The same surface as triangles on the solid's vertices, outward: what STL and OBJ export.
  std::vector<std::array<int, 3>> triangles;
  // The connected parts: per face the part it belongs to, and per part whether it is closed.
  std::vector<int> partOfFace;
  std::vector<bool> closedPart;
  // Per face, 0xRRGGBB or -1, as the file coloured the faces merged into it; empty for none.
  std::vector<std::int32_t> faceColours;
  // Per face, the triangles of it that show a picture; empty when no face has one.
  std::vector<std::vector<TexturedTriangle>> faceTextures;
  std::vector<std::string> images;  // the pictures' files
  long long facesRead = 0;          // as the file listed them
  long double size = 0;             // the largest extent of the bounding box
};

struct MeshLoad {
  std::optional<MeshModel> model;
  MeshProblem problem;
};

// Welds points closer than a millionth of the model's size, drops faces without area, merges
// neighbouring faces in one plane into one polygon and checks what paper can be made of.
// More than `mostFaces` faces after merging are refused (kTooManyFaces).
MeshLoad BuildModel(const RawMesh& raw, int mostFaces = kMostFaces);

// Reads the file and builds its model.
MeshLoad LoadMesh(const std::string& path, int timeoutMs = 20000);

// Whether every edge of the part is convex (no dent) and the part is closed.
bool IsConvexPart(const MeshModel& model, int part);

}  // namespace korvesta::meshes
