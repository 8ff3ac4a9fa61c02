// A closed surface's STL and OBJ files, written through the safe file replacement.
#pragma once

#include <optional>
#include <string>

#include "files/replace_file.h"
#include "solids/surface.h"

namespace korvesta {

// Binary STL (80-byte header, then per triangle its normal and corners as 32-bit floats). The
// file is written beside `path` under another name and renamed when complete; the result names
// the file when that failed.
std::optional<files::WriteFailure> WriteStl(const Surface& mesh, const std::string& path);
// Wavefront OBJ: v, vn (one per face) and f v//vn lines, each face one polygon, written the
// same way.
std::optional<files::WriteFailure> WriteObj(const Surface& mesh, const std::string& path);

}  // namespace korvesta
