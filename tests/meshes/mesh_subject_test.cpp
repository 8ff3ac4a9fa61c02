// A mesh file as the kit, the solid view and the exports take it.
#include "subject/mesh_subject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "tests/kit/kit_checks.h"
#include "tests/meshes/mesh_samples.h"
#include "tests/solids/measures.h"

namespace korvesta::meshes {
namespace {

std::shared_ptr<const MeshSubject> Open(const std::string& name, const std::string& bytes) {
  const auto path = std::filesystem::temp_directory_path() / name;
  {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  MeshOpening opening = OpenMeshFile(path.string());
  std::filesystem::remove(path);
  EXPECT_TRUE(opening.subject) << Describe(opening.problem);
  return opening.subject;
}

TEST(MeshSubject, NamesTheFileAndCountsFacesAndEdges) {
  const auto torus = Open("korvesta-test-torus.off", samples::OffText(samples::Torus(12, 8)));
  ASSERT_TRUE(torus);
  EXPECT_EQ(torus->title, "korvesta-test-torus.off");
  // A torus of 12 x 8 quads: 96 faces, 192 edges, 96 vertices (Euler characteristic 0).
  EXPECT_EQ(torus->model.solid.faces.size(), 96u);
  EXPECT_EQ(torus->edges, 192);
  const auto box = Open("korvesta-test-box.obj", samples::ObjText(samples::OpenBox()));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->edges, 12);  // the open box keeps all twelve edges of the cube
}

TEST(MeshSubject, ExportedModelHasTheModelsVolumeAtItsSize) {
  const auto lblock = Open("korvesta-test-l.stl", samples::StlBinary(samples::LBlockTriangles()));
  ASSERT_TRUE(lblock);
  // The block is 2 x 2 x 1 less a quarter: at 50 mm for its longest edge, 3 cubes of 25 mm.
  EXPECT_NEAR(static_cast<double>(MeshVolume(SurfaceOfMesh(*lblock, 50))), 3 * 25.0 * 25 * 25,
              1e-6);
}

// Rings at a 200 mm bounding-box diagonal on A4: their long, bent pieces nest in each
// other's curves, so the kit takes fewer sheets than packing their boxes (a torus's arcs leave
// whole pages empty inside them) and never more; however they nest, no two pieces touch or come
// nearer than the kit's 2 mm gap, and nothing leaves the margins.
TEST(MeshSubject, CurvedPiecesNestWithTheGapKept) {
  int saved = 0;
  for (const samples::NamedMesh& shape : samples::EverydayShapes()) {
    if (shape.name != "torus" && shape.name != "wavy ring") continue;
    SCOPED_TRACE(shape.name);
    const MeshOpening opening = OpenRawMesh(shape.name + ".obj", shape.mesh);
    ASSERT_TRUE(opening.subject);
    const MeshSubject& subject = *opening.subject;
    const Bounds3 box = BoundsOf(subject.model.solid.vertices);
    kit::KitOptions options;
    options.edgeMm = static_cast<double>(200 * subject.longestEdge / Norm(box.high - box.low));
    kit::KitSource source = MeshKitSource(subject);
    const kit::KitResult nested = kit::LayOutKit(source, options);
    ASSERT_TRUE(nested.ok) << kit::Describe(nested.problem);
    kit::ExpectClean(nested.kit);
    kit::ExpectApart(nested.kit, 2);
    source.nestShapes = false;
    const kit::KitResult boxed = kit::LayOutKit(source, options);
    ASSERT_TRUE(boxed.ok);
    kit::ExpectClean(boxed.kit);
    EXPECT_EQ(kit::NumberedPieces(nested.kit), kit::NumberedPieces(boxed.kit));
    EXPECT_LE(nested.kit.sheets.size(), boxed.kit.sheets.size());
    saved += static_cast<int>(boxed.kit.sheets.size() - nested.kit.sheets.size());
  }
  EXPECT_GT(saved, 0);
}

// The kit's length is the model's longest edge, as for a catalogue solid; when none is asked the
// kit fills a few sheets rather than growing each piece to its page.
TEST(MeshSubject, KitLengthIsTheLongestEdgeAndTheDefaultFillsAFewSheets) {
  const auto ball = Open("korvesta-test-ball.stl", samples::StlBinary(samples::Ball(8)));
  ASSERT_TRUE(ball);
  const kit::KitSource source = MeshKitSource(*ball);
  kit::KitOptions at20;
  at20.edgeMm = 20;
  const kit::KitResult twenty = kit::LayOutKit(source, at20);
  ASSERT_TRUE(twenty.ok) << kit::Describe(twenty.problem);
  double longest = 0;
  for (const kit::Sheet& sheet : twenty.kit.sheets) {
    for (const kit::PlacedPiece& piece : sheet.pieces) {
      if (piece.number == 0) continue;
      for (const auto& face : piece.faces) {
        for (std::size_t k = 0; k < face.size(); ++k) {
          const kit::Mm d = face[(k + 1) % face.size()] - face[k];
          longest = std::max(longest, std::hypot(d.x, d.y));
        }
      }
    }
  }
  EXPECT_NEAR(longest, 20, 1e-6);

  const kit::KitResult standard = kit::LayOutKit(source, {});
  ASSERT_TRUE(standard.ok) << kit::Describe(standard.problem);
  EXPECT_LE(standard.kit.sheets.size(), 4u);
  EXPECT_LE(standard.kit.edgeMm, kit::LargestWholeEdgeMm(source.piece, {}));
}

// A file's face colours reach the kit's faces, each printed face in its own side's colour.
TEST(MeshSubject, FileColoursColourTheKitsFaces) {
  const auto cube = Open("korvesta-test-coloured.off",
                         "OFF\n8 6 0\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n0 0 1\n1 0 1\n1 1 1\n0 1 1\n"
                         "4 0 3 2 1 255 0 0\n4 4 5 6 7 0 255 0\n4 0 1 5 4 0 0 255\n"
                         "4 1 2 6 5 255 255 0\n4 2 3 7 6 0 255 255\n4 3 0 4 7 255 0 255\n");
  ASSERT_TRUE(cube);
  const kit::KitSource source = MeshKitSource(*cube);
  kit::KitOptions options;
  options.colours = kit::Colouring::kFile;
  const kit::KitResult coloured = kit::LayOutKit(source, options);
  ASSERT_TRUE(coloured.ok) << kit::Describe(coloured.problem);
  std::multiset<kit::Rgb> printed;
  for (const kit::Sheet& sheet : coloured.kit.sheets) {
    for (const kit::PlacedPiece& piece : sheet.pieces) {
      printed.insert(piece.faceColours.begin(), piece.faceColours.end());
    }
  }
  EXPECT_EQ(printed,
            (std::multiset<kit::Rgb>{0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0x00ffff, 0xff00ff}));
  // The bottom (red) and the top (green) lie opposite: never side by side in the net.
  for (const auto& fold : source.piece.folds) {
    const std::set<kit::Rgb> pair = {source.fileColours[fold.a.face],
                                     source.fileColours[fold.b.face]};
    EXPECT_NE(pair, (std::set<kit::Rgb>{0xff0000, 0x00ff00}));
  }
}

// A curved model meets itself along many short seams: at the default size their numbers never
// run into each other, the piece numbers or a line, and every number is printed on both its
// edges. A piece number may cross a fold where none of its piece's faces has room for it.
TEST(MeshSubject, NumbersOfACurvedModelStandClear) {
  const std::pair<const char*, RawMesh> models[] = {{"ball", samples::Ball(8)},
                                                    {"torus", samples::Torus(24, 12)},
                                                    {"fine-ball", samples::Ball(16)}};
  for (const auto& [name, raw] : models) {
    SCOPED_TRACE(name);
    const auto mesh = Open(std::string("korvesta-test-") + name + ".stl", samples::StlBinary(raw));
    ASSERT_TRUE(mesh);
    const kit::KitResult standard = kit::LayOutKit(MeshKitSource(*mesh), {});
    ASSERT_TRUE(standard.ok) << kit::Describe(standard.problem);
    std::vector<std::string> clashes = kit::LabelClashes(standard.kit);
    std::erase_if(clashes, [](const std::string& clash) {
      return clash.find(": \"P") != std::string::npos && clash.ends_with("across a line");
    });
    EXPECT_TRUE(clashes.empty()) << clashes.size() << " clashes, the first " << clashes.front();
    std::map<std::string, int> printed;
    for (const kit::Sheet& sheet : standard.kit.sheets) {
      for (const kit::PlacedPiece& piece : sheet.pieces) {
        if (piece.number == 0) continue;  // a glue strip repeats its seam's number
        for (const kit::Label& label : piece.labels) {
          if (label.text.front() != 'P') ++printed[label.text];
        }
      }
    }
    for (const auto& [text, count] : printed) EXPECT_EQ(count, 2) << text;
  }
}

TEST(MeshSubject, SolidViewFoldsEveryPieceFlatAndClosesOnTheModel) {
  const auto torus = Open("korvesta-test-torus.ply", samples::PlyBinary(samples::Torus(12, 8)));
  ASSERT_TRUE(torus);
  const MeshFolding folding(torus);
  const SolidFrame flat = folding.FrameAt(0);
  ASSERT_EQ(flat.faces.size(), 96u);
  for (const FrameFace& face : flat.faces) {
    for (const Vec3& c : face.corners) EXPECT_NEAR(static_cast<double>(c.z), 0.0, 1e-9);
  }
  const SolidFrame closed = folding.FrameAt(1);
  ASSERT_EQ(closed.faces.size(), 96u);
  EXPECT_TRUE(closed.closed);
  // Every glued pair shows on exactly two edges, in the flat view and the closed one.
  for (const SolidFrame* frame : {&flat, &closed}) {
    std::map<int, int> uses;
    for (const FrameFace& face : frame->faces) {
      for (int g : face.glue) {
        if (g >= 0) ++uses[g];
      }
    }
    EXPECT_EQ(static_cast<int>(uses.size()), frame->glueCount);
    for (const auto& [g, count] : uses) EXPECT_EQ(count, 2) << "glued pair " << g;
  }
}

// A model of many pieces folds in a block like the picture's, not one long row, and its glued
// edges are marked in proportion to its faces rather than as bands across them.
TEST(MeshSubject, ManyPiecesFoldInABlockWithThinMarks) {
  const auto ball = Open("korvesta-test-ball.stl", samples::StlBinary(samples::Ball(8)));
  ASSERT_TRUE(ball);
  ASSERT_GE(ball->pieces.pieceCount, 6);
  const MeshFolding folding(ball);
  const SolidFrame flat = folding.FrameAt(0);
  Vec3 low = flat.faces.front().corners.front(), high = low;
  for (const FrameFace& face : flat.faces) {
    for (const Vec3& c : face.corners) {
      low = {std::min(low.x, c.x), std::min(low.y, c.y), 0};
      high = {std::max(high.x, c.x), std::max(high.y, c.y), 0};
    }
  }
  const long double wide = high.x - low.x, tall = high.y - low.y;
  EXPECT_LT(wide, 3 * tall) << wide << " x " << tall;
  EXPECT_LT(tall, 3 * wide) << wide << " x " << tall;
  // A tenth of a typical edge, the ball's edges being some 0.12 of its size; a catalogue solid's
  // marks are 0.04 of its size.
  EXPECT_GT(flat.glueWidth, 0.008L);
  EXPECT_LT(flat.glueWidth, 0.016L);
}

}  // namespace
}  // namespace korvesta::meshes
