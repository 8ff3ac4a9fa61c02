// The colours a PLY or OFF file gives its faces or vertices.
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

}  // namespace korvesta::meshes
