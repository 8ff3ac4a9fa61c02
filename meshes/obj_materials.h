// OBJ files with materials: each face's diffuse colour (Kd) and its part of a picture (map_Kd
// with the face's texture coordinates).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meshes/mesh_file.h"

namespace korvesta::meshes {

// Reads an OBJ file that names material files ("mtllib"), taken beside `objPath`, and the
// pictures they name, beside each material file. A material file or picture that cannot be read
// is a warning, and its faces stay plain. Nothing when the file names no material file (OpenMesh
// reads it). The bytes are to have passed FaultBeforeReading.
std::optional<RawRead> ReadObjWithMaterials(std::string_view bytes, const std::string& objPath);

}  // namespace korvesta::meshes
