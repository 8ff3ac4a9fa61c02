// The closed solids as triangle meshes: their STL files read back closed, outward and of the
// solid's volume; OBJ files with the same triangles; failed writes leave nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "render/surface_files.h"
#include "solids/surface.h"
#include "tests/net_items.h"
#include "tests/solids/measures.h"

namespace korvesta {
namespace {

namespace fs = std::filesystem;

constexpr long double kEdgeMm = 30;

class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("korvesta-mesh-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct StlTriangle {
  std::array<float, 3> normal;
  std::array<std::array<float, 3>, 3> corners;
};

std::vector<StlTriangle> ReadStl(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), {});
  const auto u32 = [&](size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << 8 * i;
    return v;
  };
  const auto f32 = [&](size_t at) { return std::bit_cast<float>(u32(at)); };
  std::vector<StlTriangle> out;
  if (bytes.size() < 84) return out;
  const std::uint32_t count = u32(80);
  EXPECT_EQ(bytes.size(), 84 + 50 * size_t(count));
  for (std::uint32_t i = 0; i < count && 84 + 50 * (i + 1) <= bytes.size(); ++i) {
    const size_t at = 84 + 50 * size_t(i);
    StlTriangle t;
    for (int c = 0; c < 3; ++c) t.normal[c] = f32(at + 4 * c);
    for (int k = 0; k < 3; ++k) {
      for (int c = 0; c < 3; ++c) t.corners[k][c] = f32(at + 12 + 12 * k + 4 * c);
    }
    out.push_back(t);
  }
  return out;
}

Vec3 V(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }

class MeshTest : public ::testing::TestWithParam<int> {};

TEST_P(MeshTest, StlIsClosedOutwardAndHoldsTheSolidsVolume) {
  const int code = GetParam();
  const std::optional<Surface> mesh = NetSurface(static_cast<NetType>(code), kEdgeMm);
  ASSERT_TRUE(mesh.has_value());
  const TempDir dir;
  const std::string path = dir.File("solid.stl");
  ASSERT_FALSE(WriteStl(*mesh, path));
  const std::vector<StlTriangle> triangles = ReadStl(path);
  const Solid& solid = *SolidOf(code);
  size_t expected = 0;
  for (const auto& loop : solid.faces) expected += loop.size() - 2;
  ASSERT_EQ(triangles.size(), expected);

  // Every directed edge once, and its reverse once: each edge between exactly two triangles
  // that run round it in opposite senses.
  std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> directed;
  Vec3 middle;
  for (const StlTriangle& t : triangles) {
    for (int k = 0; k < 3; ++k) ++directed[{t.corners[k], t.corners[(k + 1) % 3]}];
    for (const auto& p : t.corners) middle = middle + (1.0L / (3 * triangles.size())) * V(p);
  }
  for (const auto& [edge, count] : directed) {
    EXPECT_EQ(count, 1);
    EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << solid.name;
  }
  // Normals: unit, along the right-hand rule of the corners, pointing away from the middle of a
  // convex solid; the volume enclosed from the read-back floats.
  long double volume = 0;
  for (const StlTriangle& t : triangles) {
    const Vec3 a = V(t.corners[0]), b = V(t.corners[1]), c = V(t.corners[2]);
    const Vec3 n = V(t.normal);
    const Vec3 across = Cross(b - a, c - a);
    EXPECT_NEAR(Norm(n), 1, 1e-6L);
    EXPECT_GT(Dot(n, across) / Norm(across), 1 - 1e-6L) << solid.name;
    EXPECT_GT(Dot(n, (1.0L / 3) * (a + b + c) - middle), 0) << solid.name;
    volume += Dot(a, Cross(b, c)) / 6;
  }
  const long double expectedVolume = Volume(solid) * kEdgeMm * kEdgeMm * kEdgeMm;
  EXPECT_NEAR(volume / expectedVolume, 1, 1e-6L) << solid.name;
  EXPECT_NEAR(MeshVolume(*mesh) / expectedVolume, 1, 1e-15L) << solid.name;
}

TEST_P(MeshTest, ObjKeepsEachFaceOnePolygon) {
  const std::optional<Surface> mesh = NetSurface(static_cast<NetType>(GetParam()), kEdgeMm);
  ASSERT_TRUE(mesh.has_value());
  const TempDir dir;
  const std::string path = dir.File("solid.obj");
  ASSERT_FALSE(WriteObj(*mesh, path));
  std::ifstream file(path);
  std::vector<Vec3> v, vn;
  std::string line;
  long double volume = 0;
  std::vector<int> corners;  // per face line, its corner count
  while (std::getline(file, line)) {
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    if (tag == "v" || tag == "vn") {
      double x, y, z;
      in >> x >> y >> z;
      (tag == "v" ? v : vn).push_back({x, y, z});
    } else if (tag == "f") {
      std::vector<Vec3> p;
      for (std::string ref; in >> ref;) {
        const size_t slash = ref.find("//");
        const size_t vi = std::stoul(ref.substr(0, slash)), ni = std::stoul(ref.substr(slash + 2));
        ASSERT_TRUE(vi >= 1 && vi <= v.size() && ni >= 1 && ni <= vn.size()) << line;
        p.push_back(v[vi - 1]);
        EXPECT_EQ(ni, corners.size() + 1) << line;  // one normal per face
      }
      ASSERT_GE(p.size(), 3u) << line;
      // Every corner in the plane of the face's normal, the normal pointing outward.
      for (const Vec3& q : p) EXPECT_NEAR(Dot(vn[corners.size()], q - p[0]), 0, 1e-9) << line;
      for (size_t k = 1; k + 1 < p.size(); ++k) {
        EXPECT_GT(Dot(vn[corners.size()], Cross(p[k] - p[0], p[k + 1] - p[0])), 0) << line;
        volume += Dot(p[0], Cross(p[k], p[k + 1])) / 6;
      }
      corners.push_back(static_cast<int>(p.size()));
    }
  }
  EXPECT_EQ(v.size(), mesh->vertices.size());
  // The solid's faces whole: as many face lines as faces, each with the face's corners.
  const Solid* solid = SolidOf(GetParam());
  ASSERT_NE(solid, nullptr);
  ASSERT_EQ(corners.size(), solid->faces.size());
  for (size_t f = 0; f < corners.size(); ++f) {
    EXPECT_EQ(corners[f], static_cast<int>(solid->faces[f].size())) << f;
  }
  EXPECT_NEAR(volume / MeshVolume(*mesh), 1, 1e-12L);
}

INSTANTIATE_TEST_SUITE_P(AllNets, MeshTest, ::testing::ValuesIn(testing::NetItems()),
                         [](const auto& info) { return "net" + std::to_string(info.param); });

TEST(Surface, VolumesOfThePlatonicSolidsByFormula) {
  const long double r2 = std::sqrt(2.0L), r5 = std::sqrt(5.0L);
  const struct {
    int code;
    long double volume;  // at unit edge
  } kCases[] = {{0, r2 / 12}, {1, 1}, {2, r2 / 3}, {3, (15 + 7 * r5) / 4}, {4, 5 * (3 + r5) / 12}};
  for (const auto& c : kCases) {
    const std::optional<Surface> mesh = NetSurface(static_cast<NetType>(c.code), 2);
    ASSERT_TRUE(mesh.has_value());
    EXPECT_NEAR(MeshVolume(*mesh), 8 * c.volume, 1e-15L) << c.code;
  }
}

TEST(Surface, OnlyNetsHaveASolid) {
  for (int code : {19, 22, 26, 32, 41, 42, 255}) {
    EXPECT_FALSE(NetSurface(static_cast<NetType>(code), kEdgeMm).has_value()) << code;
  }
}

TEST(Surface, AFailedWriteNamesTheFileAndLeavesNothing) {
  const TempDir dir;
  const std::string path = dir.File("missing/solid.stl");
  const Surface mesh = *NetSurface(1, kEdgeMm);
  const std::optional<files::WriteFailure> failure = WriteStl(mesh, path);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, path);
  EXPECT_EQ(failure->systemError, ENOENT);
  EXPECT_EQ(files::Describe(*failure), "cannot write " + path + ": " + std::strerror(ENOENT));
  EXPECT_TRUE(WriteObj(mesh, dir.File("missing/solid.obj")));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace korvesta
