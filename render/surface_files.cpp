// Writes a closed surface as binary STL or as Wavefront OBJ.
#include "render/surface_files.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <locale>
#include <sstream>

namespace korvesta {

namespace {

// Little-endian 32-bit values, as STL wants them whatever the machine.
void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
void PutFloat(std::string& out, long double value) {
  PutU32(out, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}
void PutVec(std::string& out, Vec3 v) {
  PutFloat(out, v.x);
  PutFloat(out, v.y);
  PutFloat(out, v.z);
}

}  // namespace

std::optional<files::WriteFailure> WriteStl(const Surface& mesh, const std::string& path) {
  std::string out(80, ' ');
  out.replace(0, 19, "korvesta solid (mm)");
  PutU32(out, static_cast<std::uint32_t>(mesh.triangles.size()));
  for (int i = 0; i < static_cast<int>(mesh.triangles.size()); ++i) {
    PutVec(out, TriangleNormal(mesh, i));
    for (int v : mesh.triangles[i]) PutVec(out, mesh.vertices[v]);
    out.append(2, '\0');  // attribute byte count
  }
  return files::ReplaceFile(path, out);
}

std::optional<files::WriteFailure> WriteObj(const Surface& mesh, const std::string& path) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // a decimal point whatever the user's locale
  out.precision(17);
  out << "# korvesta solid, millimetres\n";
  for (const Vec3& v : mesh.vertices) {
    out << "v " << double(v.x) << ' ' << double(v.y) << ' ' << double(v.z) << '\n';
  }
  // A mesh made only of triangles is its own list of faces.
  std::vector<std::vector<int>> faces = mesh.polygons;
  if (faces.empty()) {
    for (const auto& t : mesh.triangles) faces.push_back({t[0], t[1], t[2]});
  }
  for (const auto& face : faces) {
    // Newell's normal: exact for a planar polygon, whatever its first corners.
    Vec3 n;
    for (std::size_t k = 0; k < face.size(); ++k) {
      n = n + Cross(mesh.vertices[face[k]], mesh.vertices[face[(k + 1) % face.size()]]);
    }
    const long double length = Norm(n);
    if (length > 0) n = (1 / length) * n;
    out << "vn " << double(n.x) << ' ' << double(n.y) << ' ' << double(n.z) << '\n';
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    out << 'f';
    for (const int v : faces[i]) out << ' ' << v + 1 << "//" << i + 1;
    out << '\n';
  }
  return files::ReplaceFile(path, out.str());
}

}  // namespace korvesta
