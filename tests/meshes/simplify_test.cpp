#include "meshes/simplify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "meshes/mesh_model.h"
#include "tests/meshes/mesh_samples.h"

namespace korvesta::meshes {
namespace {

long double Volume(const RawMesh& mesh) {
  long double volume = 0;
  for (const auto& face : mesh.faces) {
    for (std::size_t k = 1; k + 1 < face.size(); ++k) {
      volume +=
          Dot(mesh.points[face[0]], Cross(mesh.points[face[k]], mesh.points[face[k + 1]])) / 6;
    }
  }
  return volume;
}

struct SimplifyCase {
  const char* name;
  std::function<RawMesh()> make;
  int target;
};

class Simplifying : public testing::TestWithParam<SimplifyCase> {};

// Down to the count asked, still closed and of the same volume within 3 %, and a model paper can
// be made of.
TEST_P(Simplifying, KeepsAClosedModelOfItsVolume) {
  const RawMesh raw = GetParam().make();
  const Simplified simple = Simplify(raw, GetParam().target);
  EXPECT_FALSE(simple.stopped);
  EXPECT_EQ(simple.facesIn, static_cast<int>(raw.faces.size()));
  EXPECT_LE(simple.facesOut, GetParam().target);
  EXPECT_GE(simple.facesOut, GetParam().target * 9 / 10);
  EXPECT_NEAR(static_cast<double>(Volume(simple.mesh) / Volume(raw)), 1.0, 0.03);
  const MeshLoad load = BuildModel(simple.mesh);
  ASSERT_TRUE(load.model) << Describe(load.problem);
  for (bool closed : load.model->closedPart) EXPECT_TRUE(closed);
}

const SimplifyCase kCases[] = {
    // 8 · 40² triangles, every shared corner listed twice as in an STL file.
    {"ball", [] { return samples::Ball(40); }, 1000},
    {"torus", [] { return samples::Torus(96, 48); }, 1500},
};

INSTANTIATE_TEST_SUITE_P(Meshes, Simplifying, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Simplify, StopsWhenToldAndLeavesTheMeshAsItWas) {
  const RawMesh raw = samples::Torus(48, 24);
  const Simplified simple = Simplify(raw, 100, [] { return false; });
  EXPECT_TRUE(simple.stopped);
  EXPECT_EQ(simple.mesh.faces.size(), raw.faces.size());
}

TEST(Simplify, AnOpenSheetKeepsItsBorder) {
  const RawMesh raw = samples::WavySheet(24);
  const Simplified simple = Simplify(raw, 200);
  const MeshLoad before = BuildModel(raw), after = BuildModel(simple.mesh);
  ASSERT_TRUE(before.model && after.model) << Describe(after.problem);
  EXPECT_LT(simple.facesOut, static_cast<int>(raw.faces.size()));
  // The sheet's outline runs round the same square.
  EXPECT_NEAR(static_cast<double>(after.model->size), static_cast<double>(before.model->size),
              1e-9);
}

}  // namespace
}  // namespace korvesta::meshes
