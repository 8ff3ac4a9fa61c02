// The colours a mesh file gives its faces: PLY and OFF colour properties, OBJ materials.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meshes/mesh_file.h"

namespace korvesta::meshes {

// An OFF or PLY file that colours its faces or vertices, read here: OpenMesh's readers lose the
// faces of such files (a PLY face with colours after its corners, an OFF face line with a colour).
// Nothing when the file has no colours, or is not one this reader takes (OpenMesh reads it).
std::optional<RawRead> ReadColouredMesh(std::string_view bytes, MeshFormat format);

struct ObjColours {
  std::vector<std::int32_t> faceColours;  // per face, as RawMesh; empty for none
  std::vector<MeshProblem> warnings;      // a material file that cannot be read
};

// The diffuse colours (Kd) an OBJ file's materials give its `faces` faces, from the material
// files it names beside `objPath`.
ObjColours ReadObjColours(std::string_view bytes, const std::string& objPath, size_t faces);

}  // namespace korvesta::meshes
