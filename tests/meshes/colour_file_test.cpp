// The colours mesh files give their faces: PLY and OFF colour properties, OBJ materials.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "meshes/colour_files.h"
#include "meshes/mesh_model.h"
#include "tests/meshes/mesh_samples.h"
#include "tests/scratch_dir.h"

namespace korvesta::meshes {
namespace {

// A colour per outward direction of the unit cube's sides: +x, -x, +y, -y, +z, -z.
constexpr std::int32_t kSideColours[6] = {0xff0000, 0x00ff00, 0x0000ff,
                                          0xffff00, 0x00ffff, 0xff00ff};

template <typename Face>
int SideOf(const std::vector<Vec3>& points, const Face& face) {
  const Vec3 n = Cross(points[face[1]] - points[face[0]], points[face[2]] - points[face[0]]);
  const long double parts[3] = {n.x, n.y, n.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (parts[axis] > 1e-9L) return 2 * axis;
    if (parts[axis] < -1e-9L) return 2 * axis + 1;
  }
  return -1;
}

std::vector<std::int32_t> ColoursBySide(const RawMesh& mesh) {
  std::vector<std::int32_t> colours;
  for (const auto& face : mesh.faces) colours.push_back(kSideColours[SideOf(mesh.points, face)]);
  return colours;
}

// How the test spells a colour channel in a file.
enum class Spelling { kByte, kFraction };

std::string Channel(std::int32_t colour, int channel, Spelling spelling) {
  const int byte = (colour >> (16 - 8 * channel)) & 0xff;
  std::ostringstream out;
  if (spelling == Spelling::kByte) {
    out << byte;
  } else {
    out << byte / 255.0;
  }
  return out.str();
}

std::string ColourWords(std::int32_t colour, Spelling spelling) {
  return Channel(colour, 0, spelling) + " " + Channel(colour, 1, spelling) + " " +
         Channel(colour, 2, spelling);
}

std::string OffWithFaceColours(const RawMesh& mesh, const std::vector<std::int32_t>& colours,
                               Spelling spelling) {
  std::ostringstream out;
  out << "OFF\n" << mesh.points.size() << ' ' << mesh.faces.size() << " 0\n";
  for (const Vec3& p : mesh.points)
    out << double(p.x) << ' ' << double(p.y) << ' ' << double(p.z) << '\n';
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    out << mesh.faces[f].size();
    for (int v : mesh.faces[f]) out << ' ' << v;
    out << ' ' << ColourWords(colours[f], spelling) << '\n';
  }
  return out.str();
}

// A PLY file with a colour on every face (or, with `onVertices`, on every point), in the given
// body format, colours as uchar or float.
std::string PlyWithColours(const RawMesh& mesh, const std::vector<std::int32_t>& colours,
                           bool onVertices, const std::string& format, Spelling spelling) {
  const char* type = spelling == Spelling::kByte ? "uchar" : "float";
  std::ostringstream out;
  out << "ply\nformat " << format << " 1.0\nelement vertex " << mesh.points.size()
      << "\nproperty float x\nproperty float y\nproperty float z\n";
  const std::string colourProperties = std::string("property ") + type + " red\nproperty " + type +
                                       " green\nproperty " + type + " blue\n";
  if (onVertices) out << colourProperties;
  out << "element face " << mesh.faces.size() << "\nproperty list uchar int vertex_indices\n";
  if (!onVertices) out << colourProperties;
  out << "end_header\n";
  const bool text = format == "ascii";
  const bool swap = (format == "binary_big_endian") == (std::endian::native == std::endian::little);
  auto put = [&](auto value) {
    unsigned char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    if (swap) std::reverse(raw, raw + sizeof value);
    out.write(reinterpret_cast<const char*>(raw), sizeof value);
  };
  auto colour = [&](std::int32_t c) {
    for (int k = 0; k < 3; ++k) {
      const int byte = (c >> (16 - 8 * k)) & 0xff;
      if (text) {
        out << ' ' << Channel(c, k, spelling);
      } else if (spelling == Spelling::kByte) {
        put(static_cast<std::uint8_t>(byte));
      } else {
        put(static_cast<float>(byte / 255.0));
      }
    }
  };
  for (size_t v = 0; v < mesh.points.size(); ++v) {
    const Vec3& p = mesh.points[v];
    if (text) {
      out << double(p.x) << ' ' << double(p.y) << ' ' << double(p.z);
    } else {
      put(float(p.x)), put(float(p.y)), put(float(p.z));
    }
    if (onVertices) colour(colours[v]);
    if (text) out << '\n';
  }
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    if (text) {
      out << mesh.faces[f].size();
      for (int v : mesh.faces[f]) out << ' ' << v;
    } else {
      put(static_cast<std::uint8_t>(mesh.faces[f].size()));
      for (int v : mesh.faces[f]) put(static_cast<std::int32_t>(v));
    }
    if (!onVertices) colour(colours[f]);
    if (text) out << '\n';
  }
  return out.str();
}

// Each face of the model carries the colour of the cube's side it lies on.
void ExpectSidesColoured(const RawRead& read) {
  ASSERT_EQ(read.problem.fault, MeshFault::kNone) << Describe(read.problem);
  const MeshLoad load = BuildModel(read.mesh);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  const MeshModel& model = *load.model;
  ASSERT_EQ(model.solid.faces.size(), 6u);
  ASSERT_EQ(model.faceColours.size(), 6u);
  std::vector<Vec3> points(model.solid.vertices.begin(), model.solid.vertices.end());
  for (size_t f = 0; f < 6; ++f) {
    EXPECT_EQ(model.faceColours[f], kSideColours[SideOf(points, model.solid.faces[f])])
        << "face " << f;
  }
}

struct ColouredFile {
  const char* name;
  MeshFormat format;
  std::string (*write)(const RawMesh&, const std::vector<std::int32_t>&);
};

const ColouredFile kColouredFiles[] = {
    {"off_bytes", MeshFormat::kOff,
     [](const RawMesh& m, const std::vector<std::int32_t>& c) {
       return OffWithFaceColours(m, c, Spelling::kByte);
     }},
    {"off_fractions", MeshFormat::kOff,
     [](const RawMesh& m, const std::vector<std::int32_t>& c) {
       return OffWithFaceColours(m, c, Spelling::kFraction);
     }},
    {"ply_ascii_uchar", MeshFormat::kPly,
     [](const RawMesh& m, const std::vector<std::int32_t>& c) {
       return PlyWithColours(m, c, false, "ascii", Spelling::kByte);
     }},
    {"ply_ascii_float", MeshFormat::kPly,
     [](const RawMesh& m, const std::vector<std::int32_t>& c) {
       return PlyWithColours(m, c, false, "ascii", Spelling::kFraction);
     }},
    {"ply_little_endian_uchar", MeshFormat::kPly,
     [](const RawMesh& m, const std::vector<std::int32_t>& c) {
       return PlyWithColours(m, c, false, "binary_little_endian", Spelling::kByte);
     }},
    {"ply_big_endian_float", MeshFormat::kPly,
     [](const RawMesh& m, const std::vector<std::int32_t>& c) {
       return PlyWithColours(m, c, false, "binary_big_endian", Spelling::kFraction);
     }},
};

void PrintTo(const ColouredFile& file, std::ostream* out) { *out << file.name; }

class ColouredFiles : public ::testing::TestWithParam<ColouredFile> {};

TEST_P(ColouredFiles, EachFaceKeepsTheColourOfItsSide) {
  const RawMesh cube = samples::CubeTriangles();
  const ColouredFile& file = GetParam();
  ExpectSidesColoured(ReadRawMesh(file.write(cube, ColoursBySide(cube)), file.format, 10000));
}

// Two triangles of one side in different colours stay two faces: each prints in its own.
TEST_P(ColouredFiles, FlatTrianglesOfDifferentColoursAreNotMerged) {
  const RawMesh cube = samples::CubeTriangles();
  std::vector<std::int32_t> colours = ColoursBySide(cube);
  const int side = SideOf(cube.points, cube.faces[0]);
  colours[0] = 0x123456;
  const ColouredFile& file = GetParam();
  const RawRead read = ReadRawMesh(file.write(cube, colours), file.format, 10000);
  const MeshLoad load = BuildModel(read.mesh);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  ASSERT_EQ(load.model->solid.faces.size(), 7u);
  int marked = 0, sideColour = 0;
  for (std::int32_t c : load.model->faceColours) {
    marked += c == 0x123456;
    sideColour += c == kSideColours[side];
  }
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(sideColour, 1);
}

INSTANTIATE_TEST_SUITE_P(Meshes, ColouredFiles, ::testing::ValuesIn(kColouredFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Colours on the points shade the face: each face takes the mean of its corners'.
TEST(ColouredFiles, VertexColoursGiveEachFaceTheirMean) {
  RawMesh triangle;
  triangle.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  triangle.faces = {{0, 1, 2}};
  const std::vector<std::int32_t> corners = {0xff0000, 0x00ff00, 0x0000ff};
  for (const char* format : {"ascii", "binary_big_endian"}) {
    const RawRead read = ReadRawMesh(
        PlyWithColours(triangle, corners, true, format, Spelling::kByte), MeshFormat::kPly, 10000);
    ASSERT_EQ(read.problem.fault, MeshFault::kNone) << format;
    EXPECT_EQ(read.mesh.faceColours, (std::vector<std::int32_t>{0x555555})) << format;
  }
}

TEST(ColouredFiles, OutOfRangeColoursAreClampedAndPlainFilesHaveNone) {
  const std::string off = "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2 300 -5 128\n";
  EXPECT_EQ(ReadRawMesh(off, MeshFormat::kOff, 10000).mesh.faceColours,
            (std::vector<std::int32_t>{0xff0080}));
  const RawMesh cube = samples::CubeTriangles();
  EXPECT_TRUE(
      ReadRawMesh(samples::OffText(cube), MeshFormat::kOff, 10000).mesh.faceColours.empty());
  EXPECT_TRUE(
      ReadRawMesh(samples::PlyBinary(cube), MeshFormat::kPly, 10000).mesh.faceColours.empty());
}

// A colour file cut short is refused, not read as a smaller mesh.
TEST(ColouredFiles, ShortFilesAreRefused) {
  const RawMesh cube = samples::CubeTriangles();
  const std::vector<std::int32_t> colours = ColoursBySide(cube);
  for (const auto& [name, bytes, format] :
       {std::tuple{"off", OffWithFaceColours(cube, colours, Spelling::kByte), MeshFormat::kOff},
        std::tuple{"ply",
                   PlyWithColours(cube, colours, false, "binary_little_endian", Spelling::kByte),
                   MeshFormat::kPly}}) {
    const RawRead read = ReadRawMesh(bytes.substr(0, bytes.size() - 20), format, 10000);
    EXPECT_NE(read.problem.fault, MeshFault::kNone) << name;
  }
}

class ObjMaterials : public testing::ScratchDirTest {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  // The cube's OBJ with a material named after each side's colour before its faces.
  std::string ObjWithMaterials(const std::string& mtllib) {
    const RawMesh cube = samples::CubeTriangles();
    std::ostringstream out;
    out << "mtllib " << mtllib << "\n";
    for (const Vec3& p : cube.points)
      out << "v " << double(p.x) << ' ' << double(p.y) << ' ' << double(p.z) << '\n';
    for (const auto& face : cube.faces) {
      out << "usemtl side" << SideOf(cube.points, face) << "\nf";
      for (int v : face) out << ' ' << v + 1;
      out << '\n';
    }
    return out.str();
  }
};

TEST_F(ObjMaterials, DiffuseColoursOfTheMaterialFileBesideTheObj) {
  std::ostringstream mtl;
  for (int side = 0; side < 6; ++side) {
    mtl << "newmtl side" << side << "\nKa 0 0 0\nKd "
        << ColourWords(kSideColours[side], Spelling::kFraction) << "\n";
  }
  Write("cube materials.mtl", mtl.str());
  const auto obj = Write("cube.obj", ObjWithMaterials("cube materials.mtl"));
  const RawRead read = ReadRawMeshFile(obj.string(), 10000);
  EXPECT_TRUE(read.warnings.empty());
  ExpectSidesColoured(read);
}

TEST_F(ObjMaterials, AMissingMaterialFileIsAWarningAndTheFacesStayPlain) {
  const auto obj = Write("cube.obj", ObjWithMaterials("gone.mtl"));
  const RawRead read = ReadRawMeshFile(obj.string(), 10000);
  ASSERT_EQ(read.problem.fault, MeshFault::kNone);
  ASSERT_EQ(read.warnings.size(), 1u);
  EXPECT_EQ(read.warnings[0].fault, MeshFault::kMissingMaterialFile);
  EXPECT_NE(Describe(read.warnings[0]).find("\"gone.mtl\""), std::string::npos);
  EXPECT_TRUE(read.mesh.faceColours.empty());
  const MeshLoad load = BuildModel(read.mesh);
  ASSERT_TRUE(load.model);
  EXPECT_EQ(load.model->solid.faces.size(), 6u);
}

// The cube's OBJ with every face showing the whole picture, its corners at the picture's corners,
// and one texture point out of range.
std::string TexturedCube(const std::string& mtllib) {
  const RawMesh cube = samples::CubeTriangles();
  std::ostringstream out;
  out << "mtllib " << mtllib << "\n";
  for (const Vec3& p : cube.points) {
    out << "v " << double(p.x) << ' ' << double(p.y) << ' ' << double(p.z) << '\n';
  }
  out << "vt 0 0\nvt 1 0\nvt 1.5 1\nusemtl paper\n";
  for (const auto& face : cube.faces) {
    out << "f";
    for (size_t k = 0; k < face.size(); ++k) out << ' ' << face[k] + 1 << '/' << k + 1;
    out << '\n';
  }
  return out.str();
}

// Pictures: map_Kd's options skipped or honoured without breaking the name (which may hold a
// space), points out of range clamped, and every face keeping the triangles it shows.
TEST_F(ObjMaterials, PicturesAreNamedBesideTheMaterialFileAndMappedPerTriangle) {
  std::filesystem::create_directories(dir_ / "maps");
  Write("maps/my picture.png", "\x89PNG not really");
  Write("cube.mtl",
        "newmtl paper\nKd 0.5 0.5 0.5\nmap_Kd -blendu on -s 0.5 0.5 1 -o 0.25 0.25 "
        "-clamp on maps/my picture.png\n");
  const auto obj = Write("cube.obj", TexturedCube("cube.mtl"));
  const RawRead read = ReadRawMeshFile(obj.string(), 10000);
  ASSERT_EQ(read.problem.fault, MeshFault::kNone) << Describe(read.problem);
  EXPECT_TRUE(read.warnings.empty());
  ASSERT_EQ(read.mesh.images.size(), 1u);
  EXPECT_EQ(std::filesystem::path(read.mesh.images[0]), dir_ / "maps/my picture.png");
  const MeshLoad load = BuildModel(read.mesh);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  const MeshModel& model = *load.model;
  ASSERT_EQ(model.faceTextures.size(), model.solid.faces.size());
  EXPECT_EQ(model.images, read.mesh.images);
  for (const auto& triangles : model.faceTextures) {
    ASSERT_FALSE(triangles.empty());
    for (const TexturedTriangle& t : triangles) {
      EXPECT_EQ(t.image, 0);
      // (0, 0), (1, 0) and (1.5 -> 1, 1), halved and moved a quarter on.
      std::multiset<std::pair<float, float>> points;
      for (const TexturePoint& p : t.picture) points.insert({p[0], p[1]});
      EXPECT_EQ(points, (std::multiset<std::pair<float, float>>{
                            {0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}}));
    }
  }
}

TEST_F(ObjMaterials, AMissingPictureIsAWarningAndItsFacesKeepTheirColour) {
  Write("cube.mtl", "newmtl paper\nKd 1 0 0\nmap_Kd gone.png\n");
  const auto obj = Write("cube.obj", TexturedCube("cube.mtl"));
  const RawRead read = ReadRawMeshFile(obj.string(), 10000);
  ASSERT_EQ(read.problem.fault, MeshFault::kNone);
  ASSERT_EQ(read.warnings.size(), 1u);
  EXPECT_EQ(read.warnings[0].fault, MeshFault::kMissingTexture);
  EXPECT_NE(Describe(read.warnings[0]).find("\"gone.png\""), std::string::npos);
  EXPECT_TRUE(read.mesh.faceTextures.empty());
  EXPECT_EQ(read.mesh.faceColours, std::vector<std::int32_t>(12, 0xff0000));
}

}  // namespace
}  // namespace korvesta::meshes
