// Triangulating a solid, and writing it as STL or OBJ for 3D printers and other programs.
#include "solids/mesh.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <locale>
#include <sstream>

#include "files/replace_file.h"
#include "solids/fold_frame.h"
#include "solids/polyhedra.h"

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

Mesh SolidMesh(const Solid& solid, long double edge) {
  Mesh mesh;
  for (const Vec3& v : solid.vertices) mesh.vertices.push_back(edge * v);
  for (const auto& loop : solid.faces) {
    for (size_t k = 1; k + 1 < loop.size(); ++k)
      mesh.triangles.push_back({loop[0], loop[k], loop[k + 1]});
    mesh.polygons.push_back(loop);
  }
  return mesh;
}

std::optional<Mesh> NetSolidMesh(NetType type, long double edgeMm) {
  const std::optional<NetFolding> folding = NetFoldingOf(type);
  if (!folding) return std::nullopt;
  const Solid* solid = SolidOf(type);
  return folding->fold().mirrored ? SolidMesh(MirrorImage(*solid), edgeMm)
                                  : SolidMesh(*solid, edgeMm);
}

std::optional<Mesh> PolyhedronMesh(std::string_view key, long double edgeMm) {
  const Solid* solid = FindPolyhedron(key);
  if (solid == nullptr) return std::nullopt;
  return SolidMesh(*solid, edgeMm);
}

Vec3 TriangleNormal(const Mesh& mesh, int triangle) {
  const auto& t = mesh.triangles[triangle];
  const Vec3 a = mesh.vertices[t[0]], b = mesh.vertices[t[1]], c = mesh.vertices[t[2]];
  const Vec3 n = Cross(b - a, c - a);
  const long double length = Norm(n);
  return length > 0 ? (1 / length) * n : Vec3{};
}

std::optional<files::WriteFailure> WriteStl(const Mesh& mesh, const std::string& path) {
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

std::optional<files::WriteFailure> WriteObj(const Mesh& mesh, const std::string& path) {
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
