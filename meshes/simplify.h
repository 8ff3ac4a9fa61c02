// Fewer faces for a mesh that has too many to cut: edges collapsed where the surface changes
// least, the faces kept good to cut.
#pragma once

#include <functional>

#include "meshes/mesh_file.h"

namespace korvesta::meshes {

struct Simplified {
  RawMesh mesh;          // triangles, outward as the input ran
  int facesIn = 0;       // triangles before (polygons fanned)
  int facesOut = 0;      // triangles after
  bool stopped = false;  // `keepGoing` said no: `mesh` is the input, unchanged
  MeshProblem problem;   // why paper cannot be made of it, simplified or not: `mesh` unchanged
};

// Collapses edges by the quadric error of the planes they touch until at most `targetFaces`
// triangles are left, never turning a face over, moving its normal by more than 60° or making a
// sliver (aspect ratio over 10). The mesh is welded, checked and turned outward first, as for a
// model (an STL lists each triangle's own corners). Open borders stay where they are; a closed
// surface stays closed. The bounds may stop it above the target.
Simplified Simplify(const RawMesh& raw, int targetFaces,
                    const std::function<bool()>& keepGoing = {});

}  // namespace korvesta::meshes
