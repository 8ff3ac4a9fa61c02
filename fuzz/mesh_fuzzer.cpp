// Fuzzes mesh loading: any bytes as an OBJ, OFF, STL or PLY file (the checks before a reader
// runs), as a coloured OFF or PLY file or an OBJ with materials (our own readers), as a reader's
// report, or as points and faces directly (welding, merging, the checks).
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "meshes/colour_files.h"
#include "meshes/mesh_model.h"
#include "meshes/obj_materials.h"

namespace {

using namespace korvesta;
using namespace korvesta::meshes;

// Points as triples of floats, then faces as corner counts and indices, one byte each: a quick
// way into welding, merging and the checks without a reader in between.
RawMesh Direct(std::string_view bytes) {
  RawMesh mesh;
  const size_t pointCount = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 64;
  size_t at = 1;
  for (size_t i = 0; i < pointCount && at + 12 <= bytes.size(); ++i, at += 12) {
    float xyz[3];
    std::memcpy(xyz, bytes.data() + at, sizeof xyz);
    mesh.points.push_back({xyz[0], xyz[1], xyz[2]});
  }
  while (at < bytes.size()) {
    const size_t corners = static_cast<unsigned char>(bytes[at++]) % 8;
    std::vector<int> face;
    for (size_t k = 0; k < corners && at < bytes.size(); ++k) {
      face.push_back(static_cast<signed char>(bytes[at++]));
    }
    mesh.faces.push_back(std::move(face));
  }
  return mesh;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int choice = data[0] % 8;
  RawRead read;
  if (choice == 4) {
    read.mesh = Direct(bytes);
  } else if (choice == 5) {
    read = DecodeReaderReport(bytes);
  } else if (choice >= 6) {
    // The coloured readers run in the process, after the same checks as in ReadRawMesh.
    const MeshFormat format = choice == 6 ? MeshFormat::kOff : MeshFormat::kPly;
    if (FaultBeforeReading(bytes, format)) return 0;
    std::optional<RawRead> coloured = ReadColouredMesh(bytes, format);
    if (!coloured) return 0;
    read = std::move(*coloured);
    if (read.problem.fault == MeshFault::kNone && !read.mesh.faceColours.empty() &&
        read.mesh.faceColours.size() != read.mesh.faces.size()) {
      __builtin_trap();
    }
  } else {
    // The checks made before OpenMesh's readers run. The readers themselves crash or loop on some
    // broken files, which the window survives by running them in a child; a child per input
    // would slow the run a hundredfold, and their faults are not ours to mend.
    const auto format = static_cast<MeshFormat>(data[0] % 4);
    const std::optional<MeshProblem> fault = FaultBeforeReading(bytes, format);
    if (fault && Describe(*fault).empty()) __builtin_trap();
    // An OBJ that names material files is read in the process, by our own reader; its material
    // files are looked for where there are none.
    if (fault || format != MeshFormat::kObj) return 0;
    std::optional<RawRead> withMaterials = ReadObjWithMaterials(bytes, "/nonexistent/fuzz.obj");
    if (!withMaterials) return 0;
    read = std::move(*withMaterials);
  }
  if (read.problem.fault != MeshFault::kNone) {
    if (Describe(read.problem).empty()) __builtin_trap();
    return 0;
  }
  const MeshLoad load = BuildModel(read.mesh);
  if (!load.model && Describe(load.problem).empty()) __builtin_trap();
  return 0;
}
