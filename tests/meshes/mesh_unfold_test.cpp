// Unfolding meshes: pieces that do not overlap, every edge a fold or one glued seam, folding back.
#include "meshes/mesh_unfold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "geometry/polygon.h"
#include "kit/kit.h"
#include "kit/layout.h"
#include "tests/kit/kit_checks.h"
#include "tests/meshes/mesh_samples.h"

namespace korvesta::meshes {
namespace {

struct MeshCase {
  const char* name;
  std::function<RawMesh()> make;
  int faces;  // after merging, counted by hand
};

const MeshCase kMeshes[] = {
    {"cube", samples::CubeTriangles, 6},
    {"l_block", samples::LBlockTriangles, 8},
    {"cross_prism", samples::CrossPrism, 14},
    {"torus", [] { return samples::Torus(12, 8); }, 96},
    {"open_box", samples::OpenBox, 5},
    {"two_cubes", samples::TwoCubes, 12},
    {"ball", [] { return samples::Ball(4); }, 128},
    {"wavy_sheet", [] { return samples::WavySheet(6); }, -1},
};

MeshModel ModelOf(const MeshCase& c) {
  MeshLoad load = BuildModel(c.make());
  EXPECT_TRUE(load.model) << Describe(load.problem);
  return load.model ? *load.model : MeshModel{};
}

kit::Mm AsMm(Vec2 v) { return {static_cast<double>(v.x), static_cast<double>(v.y)}; }

std::vector<kit::Mm> Polygon(const Piece& piece, int face) {
  std::vector<kit::Mm> out;
  for (const Vec2& v : piece.faces[face].corners) out.push_back(AsMm(v));
  return out;
}

// The model's vertices at the ends of a piece edge, in the order the piece face runs.
std::pair<int, int> ModelEdge(const MeshModel& model, const MeshPieces& pieces, EdgeRef e) {
  const auto& loop = model.solid.faces[pieces.modelFace[e.face]];
  return {loop[e.edge], loop[(e.edge + 1) % loop.size()]};
}

class EveryMesh : public testing::TestWithParam<MeshCase> {};

TEST_P(EveryMesh, FacesAreTheModelsFacesLaidFlat) {
  const MeshModel model = ModelOf(GetParam());
  const MeshPieces pieces = UnfoldMesh(model);
  if (GetParam().faces >= 0) {
    EXPECT_EQ(model.solid.faces.size(), size_t(GetParam().faces));
  }
  ASSERT_EQ(pieces.piece.faces.size(), model.solid.faces.size());
  EXPECT_EQ(kit::Describe(kit::layout::Check(pieces.piece)), "");
  std::set<int> seen(pieces.modelFace.begin(), pieces.modelFace.end());
  EXPECT_EQ(seen.size(), model.solid.faces.size());
  // Each face congruent with its model face at unit = the model's size: every distance between
  // two corners kept, and the corners running the way the nets' faces run on the page.
  for (size_t s = 0; s < pieces.piece.faces.size(); ++s) {
    const auto& flat = pieces.piece.faces[s].corners;
    const auto& loop = model.solid.faces[pieces.modelFace[s]];
    ASSERT_EQ(flat.size(), loop.size());
    for (size_t i = 0; i < loop.size(); ++i) {
      for (size_t j = i + 1; j < loop.size(); ++j) {
        const long double inSpace =
            Norm(model.solid.vertices[loop[i]] - model.solid.vertices[loop[j]]) / model.size;
        const long double onPaper = std::hypot(flat[i].x - flat[j].x, flat[i].y - flat[j].y);
        EXPECT_NEAR(static_cast<double>(onPaper), static_cast<double>(inSpace), 1e-9);
      }
    }
    EXPECT_LT(SignedArea(Polygon(pieces.piece, static_cast<int>(s))), 0);
  }
}

TEST_P(EveryMesh, EverySharedEdgeIsOneFoldOrOneGluedPair) {
  const MeshModel model = ModelOf(GetParam());
  const MeshPieces pieces = UnfoldMesh(model);
  // Each edge of the model by its two vertices: how many faces have it.
  std::map<std::pair<int, int>, int> faceCount;
  for (const auto& loop : model.solid.faces) {
    for (size_t k = 0; k < loop.size(); ++k) {
      const int a = loop[k], b = loop[(k + 1) % loop.size()];
      ++faceCount[{std::min(a, b), std::max(a, b)}];
    }
  }
  std::map<std::pair<int, int>, int> joins;
  auto join = [&](EdgeRef a, EdgeRef b) {
    const auto [a0, a1] = ModelEdge(model, pieces, a);
    const auto [b0, b1] = ModelEdge(model, pieces, b);
    // The two sides meet on one edge of the model, running opposite ways.
    EXPECT_EQ(a0, b1);
    EXPECT_EQ(a1, b0);
    ++joins[{std::min(a0, a1), std::max(a0, a1)}];
  };
  for (const Fold& fold : pieces.piece.folds) {
    join(fold.a, fold.b);
    EXPECT_EQ(pieces.pieceOfFace[fold.a.face], pieces.pieceOfFace[fold.b.face]);
  }
  for (const Glue& glue : pieces.piece.glues) {
    EXPECT_EQ(glue.kind, GlueKind::kSelf);
    join(glue.a, glue.b);
  }
  for (const auto& [edge, count] : faceCount) {
    EXPECT_EQ(joins[edge], count == 2 ? 1 : 0) << "edge " << edge.first << "-" << edge.second;
  }
}

TEST_P(EveryMesh, FacesOfAPieceNeverOverlap) {
  const MeshModel model = ModelOf(GetParam());
  const MeshPieces pieces = UnfoldMesh(model);
  const int n = static_cast<int>(pieces.piece.faces.size());
  for (int a = 0; a < n; ++a) {
    // Pulled in a little so that faces sharing an edge or a corner do not count.
    const auto pa = Shrunk(Polygon(pieces.piece, a), 1e-6);
    for (int b = a + 1; b < n; ++b) {
      if (pieces.pieceOfFace[a] != pieces.pieceOfFace[b]) continue;
      const auto pb = Shrunk(Polygon(pieces.piece, b), 1e-6);
      EXPECT_FALSE(Overlap(pa, pb)) << "faces " << a << " and " << b;
    }
  }
}

TEST_P(EveryMesh, FoldsBendTheWayTheModelDoes) {
  const MeshModel model = ModelOf(GetParam());
  const MeshPieces pieces = UnfoldMesh(model);
  for (const Fold& fold : pieces.piece.folds) {
    // The fold's dihedral angle from the two model faces' planes: the far corner of face b lies
    // outside face a's plane (above it) exactly at a valley, where the solid is dented.
    const auto& loopA = model.solid.faces[pieces.modelFace[fold.a.face]];
    const auto& loopB = model.solid.faces[pieces.modelFace[fold.b.face]];
    Vec3 normal;
    for (size_t k = 0; k < loopA.size(); ++k) {
      normal = normal + Cross(model.solid.vertices[loopA[k]],
                              model.solid.vertices[loopA[(k + 1) % loopA.size()]]);
    }
    long double height = 0;
    for (int v : loopB) {
      const long double h = Dot(normal, model.solid.vertices[v] - model.solid.vertices[loopA[0]]);
      if (std::abs(h) > std::abs(height)) height = h;
    }
    const long double scale = Norm(normal) * model.size;
    if (std::abs(height) < 1e-9L * scale) {
      EXPECT_NEAR(static_cast<double>(fold.dihedral), M_PI, 1e-9);
    } else {
      EXPECT_EQ(fold.kind, height > 0 ? FoldKind::kValley : FoldKind::kMountain);
      EXPECT_EQ(fold.dihedral > M_PI, height > 0);
    }
  }
}

TEST_P(EveryMesh, KitGivesEverySeamOneNumberedTab) {
  const MeshModel model = ModelOf(GetParam());
  const MeshPieces pieces = UnfoldMesh(model);
  kit::KitSource source;
  source.title = GetParam().name;
  source.piece = pieces.piece;
  const kit::KitResult result = kit::LayOutKit(source, {});
  ASSERT_TRUE(result.ok) << kit::Describe(result.problem);
  kit::ExpectNumberedInPageOrder(result.kit);
  size_t tabs = 0, parts = 0;
  std::map<std::string, int> labels;
  for (const auto& sheet : result.kit.sheets) {
    for (const auto& placed : sheet.pieces) {
      tabs += placed.tabs.size();
      ++parts;
      for (const auto& label : placed.labels) {
        if (label.text.front() != 'P') ++labels[label.text];
      }
    }
  }
  // At the default length every piece fits its page whole, so the kit cuts no more folds; a
  // model in several pieces is not shrunk to share one page.
  EXPECT_EQ(parts, size_t(pieces.pieceCount));
  if (pieces.pieceCount > 1) {
    EXPECT_EQ(result.kit.edgeMm, kit::LargestWholeEdgeMm(source.piece, kit::KitOptions{}));
  }
  EXPECT_EQ(tabs, pieces.piece.glues.size());
  EXPECT_EQ(labels.size(), pieces.piece.glues.size());
  for (const auto& [text, count] : labels) EXPECT_EQ(count, 2) << "glue number " << text;
}

TEST_P(EveryMesh, EachTabSitsOnTheSideKeptFreeForIt) {
  // The pieces grow with room kept beside every seam for its tab at full depth on one side, the
  // glued pair's first edge; the kit, trying that edge first, finds its room there every time.
  const MeshModel model = ModelOf(GetParam());
  const MeshPieces pieces = UnfoldMesh(model);
  const double modelMm = AutoModelMm(model, {});
  const kit::layout::Topology topo = kit::layout::TopologyOf(pieces.piece);
  std::vector<std::vector<kit::Mm>> faces;
  for (const auto& corners : topo.faces) {
    std::vector<kit::Mm> scaled;
    for (kit::Mm c : corners) scaled.push_back(operator*(modelMm, c));
    faces.push_back(std::move(scaled));
  }
  std::vector<std::vector<EdgeRef>> outer;
  for (int p = 0; p < pieces.pieceCount; ++p) {
    kit::layout::Group group(faces.size(), 0);
    for (size_t f = 0; f < faces.size(); ++f) group[f] = pieces.pieceOfFace[f] == p;
    const auto loops = kit::layout::OutlineLoops(topo, group);
    ASSERT_EQ(loops.size(), 1u) << "piece " << p << " has a hole";
    outer.push_back(loops[0]);
  }
  std::vector<kit::layout::GluedPair> pairs;
  for (const Glue& glue : pieces.piece.glues) pairs.push_back({glue.kind, glue.a, glue.b, 1});
  const kit::layout::Glueing glueing =
      kit::layout::PlaceTabs(faces, pieces.pieceOfFace, outer, pairs, kit::KitOptions{}.tabMm);
  EXPECT_TRUE(glueing.strips.empty());
  ASSERT_EQ(glueing.tabs.size(), pairs.size());
  for (size_t g = 0; g < pairs.size(); ++g) {
    EXPECT_EQ(glueing.tabs[g].edge.face, pairs[g].a.face) << "glued pair " << g;
    EXPECT_EQ(glueing.tabs[g].edge.edge, pairs[g].a.edge) << "glued pair " << g;
  }
}

// What STL and OBJ export is the whole surface read: the same area and enclosed volume, and every
// edge the input closes still closed (a non-convex flat face, merged for the kit, once lost its
// triangles here).
TEST_P(EveryMesh, ExportedTrianglesAreTheWholeSurface) {
  const RawMesh raw = GetParam().make();
  const MeshModel model = ModelOf(GetParam());
  struct Measure {
    long double area = 0, volume = 0;
    long long open = 0;  // directed edges without their reverse
  };
  auto measure = [](const std::vector<Vec3>& points, const auto& triangles) {
    Measure m;
    std::map<std::pair<int, int>, int> edges;
    for (const auto& t : triangles) {
      const Vec3 a = points[t[0]], b = points[t[1]], c = points[t[2]];
      m.area += Norm(Cross(b - a, c - a)) / 2;
      m.volume += Dot(a, Cross(b, c)) / 6;
      for (int k = 0; k < 3; ++k) ++edges[{t[k], t[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
      if (!edges.contains({edge.second, edge.first})) m.open += count;
    }
    return m;
  };
  const Measure in = measure(raw.points, raw.faces);
  const Measure out = measure(model.solid.vertices, model.triangles);
  EXPECT_NEAR(static_cast<double>(out.area), static_cast<double>(in.area), 1e-9 * in.area);
  EXPECT_NEAR(static_cast<double>(out.volume), static_cast<double>(in.volume),
              1e-9 * std::max(1.0L, std::abs(in.volume)));
  EXPECT_LE(out.open, in.open);  // welding may close what the file left apart
}

INSTANTIATE_TEST_SUITE_P(Meshes, EveryMesh, testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshUnfold, SmallMeshesComeOutInFewPieces) {
  const struct {
    RawMesh (*make)();
    int most;
  } kCases[] = {{samples::CubeTriangles, 1}, {samples::OpenBox, 1}, {samples::LBlockTriangles, 2}};
  for (const auto& c : kCases) {
    const MeshLoad load = BuildModel(c.make());
    ASSERT_TRUE(load.model);
    EXPECT_LE(UnfoldMesh(*load.model).pieceCount, c.most);
  }
}

TEST(MeshUnfold, SeparatePartsMakeSeparatePieces) {
  const MeshLoad load = BuildModel(samples::TwoCubes());
  ASSERT_TRUE(load.model);
  const MeshPieces pieces = UnfoldMesh(*load.model);
  EXPECT_EQ(pieces.pieceCount, 2);
  for (size_t s = 0; s < pieces.pieceOfFace.size(); ++s) {
    EXPECT_EQ(pieces.pieceOfFace[s], load.model->partOfFace[pieces.modelFace[s]]);
  }
}

TEST(MeshUnfold, NoPieceOutgrowsThePage) {
  const MeshLoad load = BuildModel(samples::Torus(24, 12));
  ASSERT_TRUE(load.model);
  UnfoldOptions options;
  options.modelMm = 300;  // a large torus: its pieces must stay within 180 x 267 mm
  const MeshPieces pieces = UnfoldMesh(*load.model, options);
  EXPECT_GT(pieces.pieceCount, 1);
  for (int p = 0; p < pieces.pieceCount; ++p) {
    std::vector<kit::Mm> points;
    for (size_t s = 0; s < pieces.piece.faces.size(); ++s) {
      if (pieces.pieceOfFace[s] != p) continue;
      for (const Vec2& v : pieces.piece.faces[s].corners)
        points.push_back(operator*(300.0, AsMm(v)));
    }
    const auto hull = ConvexHull(points);
    bool fits = false;
    for (double turn : CandidateTurns(hull)) {
      const auto e = ExtentAt(hull, turn);
      fits = fits || (e.width <= 180 + 1e-6 && e.height <= 267 + 1e-6) ||
             (e.height <= 180 + 1e-6 && e.width <= 267 + 1e-6);
    }
    EXPECT_TRUE(fits) << "piece " << p;
  }
}

TEST(MeshUnfold, StoppingEarlyStillGivesWholePieces) {
  const MeshLoad load = BuildModel(samples::Torus(12, 8));
  ASSERT_TRUE(load.model);
  UnfoldOptions options;
  options.keepGoing = [] { return false; };
  const MeshPieces pieces = UnfoldMesh(*load.model, options);
  EXPECT_TRUE(pieces.stopped);
  EXPECT_EQ(kit::Describe(kit::layout::Check(pieces.piece)), "");
  EXPECT_EQ(pieces.piece.folds.size() + pieces.piece.glues.size(), 2u * 96u);
}

}  // namespace
}  // namespace korvesta::meshes
