// Reading meshes in every format, welding and merging them, and refusing what paper cannot be.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "meshes/mesh_model.h"
#include "tests/meshes/mesh_samples.h"

namespace korvesta::meshes {
namespace {

struct FormatCase {
  const char* name;
  MeshFormat format;
  std::function<std::string(const RawMesh&)> write;
};

const FormatCase kFormats[] = {
    {"obj", MeshFormat::kObj, samples::ObjText},
    {"off", MeshFormat::kOff, samples::OffText},
    {"stl-ascii", MeshFormat::kStl, samples::StlAscii},
    {"stl-binary", MeshFormat::kStl, samples::StlBinary},
    {"ply-ascii", MeshFormat::kPly, samples::PlyAscii},
    {"ply-binary", MeshFormat::kPly, samples::PlyBinary},
};

MeshLoad Load(const std::string& bytes, MeshFormat format) {
  RawRead read = ReadRawMesh(bytes, format, 10000);
  if (read.problem.fault != MeshFault::kNone) {
    MeshLoad load;
    load.problem = read.problem;
    return load;
  }
  return BuildModel(read.mesh);
}

// Volume by the divergence theorem over the model's triangles, and over its polygons fanned.
long double TriangleVolume(const MeshModel& model) {
  long double sum = 0;
  for (const auto& t : model.triangles) {
    const auto& v = model.solid.vertices;
    sum += Dot(v[t[0]], Cross(v[t[1]], v[t[2]]));
  }
  return sum / 6;
}

// The solid's volume counts every face as a fan from its first corner, right for any planar
// polygon whatever its shape.
long double PolygonVolume(const MeshModel& model) {
  long double sum = 0;
  for (const auto& face : model.solid.faces) {
    const auto& v = model.solid.vertices;
    for (size_t k = 1; k + 1 < face.size(); ++k) {
      sum += Dot(v[face[0]], Cross(v[face[k]], v[face[k + 1]]));
    }
  }
  return sum / 6;
}

std::multiset<size_t> CornerCounts(const MeshModel& model) {
  std::multiset<size_t> counts;
  for (const auto& face : model.solid.faces) counts.insert(face.size());
  return counts;
}

class EveryFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(EveryFormat, CubeOfTwelveTrianglesBecomesSixSquares) {
  const FormatCase& c = GetParam();
  const MeshLoad load = Load(c.write(samples::CubeTriangles()), c.format);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  const MeshModel& m = *load.model;
  EXPECT_EQ(m.solid.vertices.size(), 8u);
  EXPECT_EQ(CornerCounts(m), (std::multiset<size_t>{4, 4, 4, 4, 4, 4}));
  EXPECT_NEAR(static_cast<double>(PolygonVolume(m)), 1.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(TriangleVolume(m)), 1.0, 1e-9);
  EXPECT_EQ(m.closedPart, std::vector<bool>{true});
  EXPECT_TRUE(IsConvexPart(m, 0));
  EXPECT_EQ(m.facesRead, 12);
}

TEST_P(EveryFormat, LBlockKeepsItsDentAndBecomesEightFaces) {
  const FormatCase& c = GetParam();
  const MeshLoad load = Load(c.write(samples::LBlockTriangles()), c.format);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  const MeshModel& m = *load.model;
  // Two L-shaped hexagons and six rectangles; the block is 3 unit cubes.
  EXPECT_EQ(CornerCounts(m), (std::multiset<size_t>{4, 4, 4, 4, 4, 4, 6, 6}));
  EXPECT_NEAR(static_cast<double>(PolygonVolume(m)), 3.0, 1e-9);
  EXPECT_FALSE(IsConvexPart(m, 0));
}

INSTANTIATE_TEST_SUITE_P(Meshes, EveryFormat, testing::ValuesIn(kFormats), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) ch = ch == '-' ? '_' : ch;
  return name;
});

TEST(MeshModel, InsideOutCubeTurnsOutward) {
  RawMesh mesh = samples::CubeTriangles();
  for (auto& f : mesh.faces) std::swap(f[1], f[2]);
  const MeshLoad load = BuildModel(mesh);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  EXPECT_NEAR(static_cast<double>(PolygonVolume(*load.model)), 1.0, 1e-9);
}

TEST(MeshModel, OpenBoxIsOnePartLeftOpen) {
  const MeshLoad load = BuildModel(samples::OpenBox());
  ASSERT_TRUE(load.model) << Describe(load.problem);
  EXPECT_EQ(load.model->solid.faces.size(), 5u);
  EXPECT_EQ(load.model->closedPart, std::vector<bool>{false});
  EXPECT_FALSE(IsConvexPart(*load.model, 0));
}

TEST(MeshModel, SeparatePartsStaySeparate) {
  const MeshLoad load = BuildModel(samples::TwoCubes());
  ASSERT_TRUE(load.model) << Describe(load.problem);
  EXPECT_EQ(load.model->closedPart, (std::vector<bool>{true, true}));
  EXPECT_EQ(load.model->solid.faces.size(), 12u);
  // 1 + 2 cubic units.
  EXPECT_NEAR(static_cast<double>(PolygonVolume(*load.model)), 3.0, 1e-9);
}

TEST(MeshModel, TorusQuadsMergeAndPointsOfEveryTriangleWeld) {
  // Each quad of the torus is an isosceles trapezoid, so its two triangles lie in one plane.
  RawMesh torus = samples::Torus(12, 8);
  RawMesh soup;  // every triangle with its own three points, as STL stores them
  for (const auto& f : torus.faces) {
    std::vector<int> loop;
    for (int i : f) {
      loop.push_back(static_cast<int>(soup.points.size()));
      soup.points.push_back(torus.points[i]);
    }
    soup.faces.push_back(loop);
  }
  const MeshLoad load = BuildModel(soup);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  EXPECT_EQ(load.model->solid.vertices.size(), 96u);
  EXPECT_EQ(load.model->solid.faces.size(), 96u);
  EXPECT_EQ(load.model->closedPart, std::vector<bool>{true});
}

TEST(MeshModel, FlatRingBecomesTwoPolygonsWithoutATriangleLeft) {
  // A square frame 3 x 3 x 1 with a 1 x 1 hole through it, every side a quad: its top and its
  // bottom are rings, which no single simple polygon can be; each takes two polygons, so that
  // no fold runs across flat paper between triangles. 4 outer and 4 inner walls stay quads.
  RawMesh frame;
  const double kOuter[][2] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
  const double kInner[][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  for (double z : {0.0, 1.0}) {
    for (const auto& p : kOuter) frame.points.push_back({p[0], p[1], z});
    for (const auto& p : kInner) frame.points.push_back({p[0], p[1], z});
  }
  // Point index: outer k at height h is 8h + k, inner k is 8h + 4 + k.
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    frame.faces.push_back({8 + k, 8 + n, 12 + n, 12 + k});  // top, seen from above
    frame.faces.push_back({k, 4 + k, 4 + n, n});            // bottom, seen from below
    frame.faces.push_back({k, n, 8 + n, 8 + k});            // outer wall
    frame.faces.push_back({4 + k, 12 + k, 12 + n, 4 + n});  // inner wall, facing the hole
  }
  const MeshLoad load = BuildModel(frame);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  std::multiset<size_t> corners;
  for (const auto& face : load.model->solid.faces) corners.insert(face.size());
  EXPECT_EQ(load.model->solid.faces.size(), 12u);
  EXPECT_EQ(corners.count(3), 0u);
}

TEST(MeshModel, LongFlatBandBecomesPolygonsOfModestSize) {
  // A flat washer 2.1 across and 0.05 wide in 64 quads (like the flat band round the top of a
  // finely divided torus): merged into polygons, but none reaching even a fifth of the way
  // across, which a page made for 64 faces' worth of paper could not take.
  constexpr int kSegments = 64;
  RawMesh washer;
  for (int k = 0; k < kSegments; ++k) {
    const double angle = 2 * M_PI * k / kSegments;
    washer.points.push_back({std::cos(angle), std::sin(angle), 0});
    washer.points.push_back({1.05 * std::cos(angle), 1.05 * std::sin(angle), 0});
  }
  for (int k = 0; k < kSegments; ++k) {
    const int n = (k + 1) % kSegments;
    washer.faces.push_back({2 * k, 2 * k + 1, 2 * n + 1, 2 * n});
  }
  const MeshLoad load = BuildModel(washer);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  const MeshModel& model = *load.model;
  EXPECT_LT(model.solid.faces.size(), size_t(kSegments));
  for (const auto& face : model.solid.faces) {
    long double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int v : face) {
      x0 = std::min(x0, model.solid.vertices[v].x);
      x1 = std::max(x1, model.solid.vertices[v].x);
      y0 = std::min(y0, model.solid.vertices[v].y);
      y1 = std::max(y1, model.solid.vertices[v].y);
    }
    EXPECT_LT(static_cast<double>(std::max(x1 - x0, y1 - y0)), 2.1 / 5);
  }
}

TEST(MeshModel, ZeroAreaFacesAreDropped) {
  RawMesh mesh = samples::CubeTriangles();
  mesh.faces.push_back({0, 1, 1});  // a corner repeated
  mesh.points.push_back({0.5, 0, 0});
  mesh.faces.push_back({0, static_cast<int>(mesh.points.size()) - 1, 1});  // three in a row
  mesh.faces.push_back({1, static_cast<int>(mesh.points.size()) - 1, 0});
  const MeshLoad load = BuildModel(mesh);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  EXPECT_EQ(load.model->solid.faces.size(), 6u);
}

struct FaultCase {
  const char* name;
  std::function<std::string()> bytes;
  MeshFormat format;
  MeshFault fault;
  long long count;  // -1: not checked
};

std::string Truncated(std::string bytes, size_t keep) { return bytes.substr(0, keep); }

std::string WithHeaderCount(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

const FaultCase kFaults[] = {
    {"non_manifold_edge", [] { return samples::ObjText(samples::CubeWithFin()); }, MeshFormat::kObj,
     MeshFault::kNonManifoldEdge, 3},
    {"flipped_triangle", [] { return samples::ObjText(samples::CubeWithFlippedTriangle()); },
     MeshFormat::kObj, MeshFault::kOrientation, -1},
    // 8 · 36² triangles on a sphere, no two in one plane.
    {"too_many_faces", [] { return samples::StlBinary(samples::Ball(36)); }, MeshFormat::kStl,
     MeshFault::kTooManyFaces, 8 * 36 * 36},
    {"not_a_number",
     [] {
       RawMesh mesh = samples::CubeTriangles();
       mesh.points[3].y = std::nan("");
       return samples::StlBinary(mesh);
     },
     MeshFormat::kStl, MeshFault::kBadNumberInTriangle, 1},
    // Named where the file spells them, before a reader can take "nan" for 0.
    {"ascii_stl_nan",
     [] {
       std::string stl = samples::StlAscii(samples::CubeTriangles());
       const std::size_t third = stl.find("vertex", stl.find("vertex", stl.find("vertex") + 1) + 1);
       return stl.replace(stl.find(' ', third + 7), 2, " nan ");
     },
     MeshFormat::kStl, MeshFault::kBadNumberOnLine, 6},
    {"obj_infinity", [] { return std::string("v 0 0 0\nv 1 0 0\n# inf\nv 0 1 -inf\nf 1 2 3\n"); },
     MeshFormat::kObj, MeshFault::kBadNumberOnLine, 4},
    {"off_nan", [] { return std::string("OFF\n3 1 0\n0 0 0\n1 NaN 0\n0 1 0\n3 0 1 2\n"); },
     MeshFormat::kOff, MeshFault::kBadNumberOnLine, 4},
    {"ascii_ply_overflow",
     [] {
       return std::string(
           "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
           "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
           "end_header\n0 0 0\n1 0 0\n0 1e999 0\n3 0 1 2\n");
     },
     MeshFormat::kPly, MeshFault::kBadNumberOnLine, 12},
    {"random_bytes_as_ply",
     [] {
       std::string bytes(3000, '\0');
       unsigned state = 12345;
       for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
       return bytes;
     },
     MeshFormat::kPly, MeshFault::kNotPly, -1},
    // Headers and corners that crash, hang or stop OpenMesh's readers, named before one runs.
    {"ply_count_with_stray_bytes",
     [] {
       return std::string(
           "ply\nformat ascii 1.0\nelement vertex \xcd\xcd"
           "8\nproperty float x\nend_header\n0\n");
     },
     MeshFormat::kPly, MeshFault::kBadPlyHeader, 3},
    {"ply_version_garbage",
     [] { return std::string("ply\nformat ascii \xd4.0\nelement vertex 0\nend_header\n"); },
     MeshFormat::kPly, MeshFault::kBadPlyHeader, 2},
    {"obj_corner_without_vertex",
     [] { return std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nf /2 1 3\n"); }, MeshFormat::kObj,
     MeshFault::kBadFaceCorner, 4},
    {"obj_corner_counting_back_too_far",
     [] { return std::string("v 0 0 0\nv 1 0 0\nf -3 1 2\nv 0 1 0\n"); }, MeshFormat::kObj,
     MeshFault::kBadFaceCorner, 3},
    {"absurd", [] { return std::string("v 0 0 0\nv 1 0 0\nv 0 1e12 0\nf 1 2 3\n"); },
     MeshFormat::kObj, MeshFault::kAbsurd, 3},
    {"missing_vertex", [] { return std::string("OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 7\n"); },
     MeshFormat::kOff, MeshFault::kBadIndex, 1},
    {"no_area", [] { return std::string("v 0 0 0\nv 1 0 0\nv 2 0 0\nf 1 2 3\n"); },
     MeshFormat::kObj, MeshFault::kEmpty, -1},
    {"empty_file", [] { return std::string(); }, MeshFormat::kObj, MeshFault::kEmpty, -1},
    {"binary_stl_cut_short",
     [] { return Truncated(samples::StlBinary(samples::CubeTriangles()), 84 + 50 * 7 + 20); },
     MeshFormat::kStl, MeshFault::kTruncated, 12},
    {"binary_stl_header_only",
     [] { return Truncated(samples::StlBinary(samples::CubeTriangles()), 40); }, MeshFormat::kStl,
     MeshFault::kTruncated, -1},
    {"ascii_stl_cut_short",
     [] { return Truncated(samples::StlAscii(samples::CubeTriangles()), 300); }, MeshFormat::kStl,
     MeshFault::kTruncated, -1},
    {"ply_header_cut_short",
     [] { return Truncated(samples::PlyBinary(samples::CubeTriangles()), 150); }, MeshFormat::kPly,
     MeshFault::kTruncated, -1},
    {"binary_ply_cut_short",
     [] {
       std::string ply = samples::PlyBinary(samples::CubeTriangles());
       return Truncated(ply, ply.size() - 30);
     },
     MeshFormat::kPly, MeshFault::kUnreadable, -1},
    {"ply_billions_of_vertices",
     [] {
       return WithHeaderCount(samples::PlyBinary(samples::CubeTriangles()), "vertex 8",
                              "vertex 4000000000");
     },
     MeshFormat::kPly, MeshFault::kBadPlyHeader, -1},
    {"off_billions_of_vertices",
     [] {
       return WithHeaderCount(samples::OffText(samples::CubeTriangles()), "8 12", "4000000000 12");
     },
     MeshFormat::kOff, MeshFault::kTruncated, -1},
    {"off_billions_of_faces",
     [] {
       return WithHeaderCount(samples::OffText(samples::CubeTriangles()), "8 12", "8 4000000000");
     },
     MeshFormat::kOff, MeshFault::kTruncated, -1},
    {"off_face_of_billions_of_corners",
     [] {
       std::string off = samples::OffText(samples::CubeTriangles());
       return off.substr(0, off.rfind("\n3 ")) + "\n4000000000 0 1 2\n";
     },
     MeshFormat::kOff, MeshFault::kTruncated, -1},
    {"garbage_stl", [] { return std::string(200, '\xff'); }, MeshFormat::kStl,
     MeshFault::kTruncated, -1},
};

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, AreRefusedWithTheirFault) {
  const FaultCase& c = GetParam();
  const MeshLoad load = Load(c.bytes(), c.format);
  EXPECT_FALSE(load.model);
  EXPECT_EQ(load.problem.fault, c.fault) << Describe(load.problem);
  if (c.count >= 0) {
    EXPECT_EQ(load.problem.count, c.count) << Describe(load.problem);
  }
  EXPECT_FALSE(Describe(load.problem).empty());
  EXPECT_EQ(Describe(load.problem).find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Meshes, Faults, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshModel, NonManifoldEdgeIsNamedByItsEnds) {
  const MeshLoad load = BuildModel(samples::CubeWithFin());
  ASSERT_EQ(load.problem.fault, MeshFault::kNonManifoldEdge);
  // The fin stands on the cube's edge from (0,0,1) to (1,0,1), one way or the other.
  const Vec3 a = load.problem.from, b = load.problem.to;
  EXPECT_NEAR(static_cast<double>(a.y + b.y), 0.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(a.z + b.z), 2.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(a.x + b.x), 1.0, 1e-12);
}

TEST(MeshFile, FormatComesFromTheExtension) {
  EXPECT_EQ(FormatOfPath("a/b/model.STL"), MeshFormat::kStl);
  EXPECT_EQ(FormatOfPath("x.obj"), MeshFormat::kObj);
  EXPECT_EQ(FormatOfPath("x.Ply"), MeshFormat::kPly);
  EXPECT_EQ(FormatOfPath("x.off"), MeshFormat::kOff);
  EXPECT_EQ(FormatOfPath("x.stl.txt"), std::nullopt);
  EXPECT_EQ(FormatOfPath("dir.stl/x"), std::nullopt);
  EXPECT_EQ(LoadMesh("no-such-file.png").problem.fault, MeshFault::kUnknownFormat);
  EXPECT_EQ(LoadMesh("no-such-file.stl").problem.fault, MeshFault::kUnreadable);
}

TEST(MeshFile, ReadsFromAFile) {
  const auto path = std::filesystem::temp_directory_path() / "korvesta-mesh-test-cube.stl";
  {
    std::ofstream out(path, std::ios::binary);
    out << samples::StlBinary(samples::CubeTriangles());
  }
  const MeshLoad load = LoadMesh(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  EXPECT_EQ(load.model->solid.faces.size(), 6u);
}

// A window asks the reader to go on while the child reads; told to stop, nothing is read.
TEST(MeshFile, ReaderAsksWhetherToGoOn) {
  const std::string cube = samples::StlBinary(samples::CubeTriangles());
  int asked = 0;
  const RawRead read = ReadRawMesh(cube, MeshFormat::kStl, 10000, [&] { return ++asked > 0; });
  EXPECT_GE(asked, 1);
  EXPECT_FALSE(read.stopped);
  EXPECT_EQ(read.mesh.faces.size(), 12u);

  const RawRead stopped = ReadRawMesh(cube, MeshFormat::kStl, 10000, [] { return false; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.problem.fault, MeshFault::kNone);
  EXPECT_TRUE(stopped.mesh.faces.empty());
}

}  // namespace
}  // namespace korvesta::meshes
