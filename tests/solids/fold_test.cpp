// Folding nets onto solids: hand-made nets, broken nets, every solid unfolded and folded back.
#include "solids/fold.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/net_items.h"
#include "tests/solids/fold_checks.h"

namespace korvesta {
namespace {

using testing::ExpectFoldsOnto;
using testing::MirrorNet;
using testing::Step;
using testing::Unfold;
using testing::WalkNet;

// A square with four arms and a lid on the far edge of arm 0: the Latin cross.
constexpr Step kCubeCross[] = {{-1, -1, 4}, {0, 0, 4}, {0, 1, 4}, {0, 2, 4}, {0, 3, 4}, {1, 2, 4}};
// A triangle with a triangle on each edge.
constexpr Step kTetrahedronNet[] = {{-1, -1, 3}, {0, 0, 3}, {0, 1, 3}, {0, 2, 3}};

TEST(FoldNet, CubeCrossFolds) {
  const Piece net = WalkNet(kCubeCross);
  const Solid& cube = *SolidOf(1);
  const FoldResult fold = FoldNet(net, cube);
  ExpectFoldsOnto(net, cube, fold);
  EXPECT_FALSE(fold.mirrored);
  EXPECT_EQ(fold.glues.size(), 12u - 5u);
  for (const Fold& f : fold.folds) EXPECT_NEAR(f.dihedral, kPi / 2, 1e-15L);
  // The lid lands opposite the centre square.
  EXPECT_NEAR(Dot(FaceNormal(cube, fold.solidFace[0]), FaceNormal(cube, fold.solidFace[5])), -1,
              1e-15L);
  // Spanning tree from face 0; the lid hangs from arm 1.
  EXPECT_EQ(fold.tree.root, 0);
  EXPECT_EQ(fold.tree.parent[5], 1);
  EXPECT_EQ(fold.tree.parent[1], 0);
}

TEST(FoldNet, TetrahedronNetFolds) {
  const Piece net = WalkNet(kTetrahedronNet);
  const FoldResult fold = FoldNet(net, *SolidOf(0));
  ExpectFoldsOnto(net, *SolidOf(0), fold);
  EXPECT_EQ(fold.glues.size(), 3u);
  for (const Fold& f : fold.folds) EXPECT_NEAR(f.dihedral, std::acos(1.0L / 3), 1e-15L);
}

TEST(FoldNet, HalfwayTheFacesStayRigidAndTurnAway) {
  const Piece net = WalkNet(kCubeCross);
  const FoldResult fold = FoldNet(net, *SolidOf(1));
  const auto half = FoldState(net, fold, 0.5L);
  // Arm 1 hangs from edge 0 of the centre square at 45 degrees below the page.
  for (const Vec2& p : net.faces[1].corners) {
    const Vec3 q = Apply(half[1], FlatPoint(p));
    EXPECT_NEAR(q.x, p.x, 1e-15L);
    EXPECT_NEAR(q.y, -std::sqrt(0.5L) * p.y, 1e-15L);
    EXPECT_NEAR(q.z, -std::sqrt(0.5L) * p.y, 1e-15L);
  }
}

Piece Changed(Piece net, auto&& change) {
  change(net);
  return net;
}

TEST(FoldNet, BrokenNetsSayWhy) {
  const Piece cross = WalkNet(kCubeCross);
  struct Case {
    const char* what;
    Piece net;
    int solid;
    const char* error;
  };
  const Case cases[] = {
      {"a face removed", WalkNet(std::span(kCubeCross).first(5)), 1,
       "the net has 5 faces, the cube 6"},
      {"a tetrahedron net for the cube", WalkNet(kTetrahedronNet), 1,
       "the net has 4 faces, the cube 6"},
      {"six squares in a row",
       WalkNet({{-1, -1, 4}, {0, 2, 4}, {1, 2, 4}, {2, 2, 4}, {3, 2, 4}, {4, 2, 4}}), 1,
       "face 4 (across face 3 edge 2) lands on the cube face that face 0 already covers"},
      {"the lid on the side of an arm",
       WalkNet({{-1, -1, 4}, {0, 0, 4}, {0, 1, 4}, {0, 2, 4}, {0, 3, 4}, {1, 1, 4}}), 1,
       "face 5 (across face 1 edge 1) lands on the cube face that face 4 already covers"},
      {"a triangle for the lid",
       WalkNet({{-1, -1, 4}, {0, 0, 4}, {0, 1, 4}, {0, 2, 4}, {0, 3, 4}, {1, 2, 3}}), 1,
       "face 5 (across face 1 edge 2) has 3 corners but the cube has a 4-gon there"},
      {"a fold missing", Changed(cross, [](Piece& n) { n.folds.pop_back(); }), 1,
       "face 5 is not joined to face 0 by folds"},
      {"a fold on a wrong edge", Changed(cross, [](Piece& n) { n.folds[4].b.edge = 1; }), 1,
       "fold 4 (face 1 edge 2 / face 5 edge 1): the two edges do not meet on the page"},
      {"a fold out of range", Changed(cross, [](Piece& n) { n.folds[0].a.edge = 4; }), 1,
       "fold 0 (face 0 edge 4 / face 1 edge 0) names an edge the net does not have"},
      {"a stretched face", Changed(cross, [](Piece& n) { n.faces[3].corners[2].x += 0.5L; }), 1,
       "face 3 (across face 0 edge 2) does not match the cube face there: its edge 1 is 1.11803 "
       "long where the solid's is 1"},
      {"a corner not a number", Changed(cross, [](Piece& n) { n.faces[4].corners[1].y = NAN; }), 1,
       "face 4 corner 1 is not a point"},
      {"a rhombus on the lid's hinge",
       Changed(cross,
               [](Piece& n) {
                 auto& c = n.faces[5].corners;
                 const Vec2 along{c[1].x - c[0].x, c[1].y - c[0].y};
                 const Vec2 side{c[2].x - c[1].x, c[2].y - c[1].y};
                 const Vec2 slant{along.x / 2 + std::sqrt(0.75L) * side.x,
                                  along.y / 2 + std::sqrt(0.75L) * side.y};
                 c[2] = {c[1].x + slant.x, c[1].y + slant.y};
                 c[3] = {c[0].x + slant.x, c[0].y + slant.y};
               }),
       1, "face 5 (across face 1 edge 2) does not match the cube face there: its corner 0 has 60"},
      {"a dent in a face",
       Changed(cross,
               [](Piece& n) {
                 n.faces[3].corners.insert(
                     n.faces[3].corners.begin() + 2,
                     {(n.faces[3].corners[0].x + n.faces[3].corners[2].x) / 2,
                      (n.faces[3].corners[0].y + n.faces[3].corners[2].y) / 2});
               }),
       1, "face 3 is not a convex polygon"},
      {"a corner twice",
       Changed(cross, [](Piece& n) { n.faces[2].corners.push_back(n.faces[2].corners.back()); }), 1,
       "face 2 edge 3 has no length"},
      {"a face turned over",
       Changed(
           cross,
           [](Piece& n) { std::reverse(n.faces[2].corners.begin(), n.faces[2].corners.end()); }),
       1, "face 2 runs clockwise on the page"},
      {"an empty net", Piece{}, 0, "the net has 0 faces, the tetrahedron 4"},
  };
  for (const Case& c : cases) {
    const FoldResult fold = FoldNet(c.net, *SolidOf(c.solid));
    EXPECT_FALSE(fold.ok) << c.what;
    EXPECT_NE(fold.error.find(c.error), std::string::npos) << c.what << ": " << fold.error;
    EXPECT_TRUE(FoldState(c.net, fold, 1).empty()) << c.what;
  }
}

Solid Hull(std::string_view name, std::vector<Vec3> points) {
  Solid solid{name, std::move(points), {}};
  solid.faces = HullFaces(solid.vertices);
  return solid;
}

// The solid stretched along y and z: every face keeps its plane but loses its regular shape.
Solid Stretched(const Solid& solid) {
  Solid out = solid;
  for (Vec3& v : out.vertices) v = {v.x, 1.1L * v.y, 1.25L * v.z};
  return out;
}

// Twelve rhombi with diagonals in the ratio √2 : 1, the cube's and the octahedron's corners.
Solid RhombicDodecahedron() {
  std::vector<Vec3> points;
  for (int mask = 0; mask < 8; ++mask) {
    points.push_back({mask & 1 ? -1.0L : 1.0L, mask & 2 ? -1.0L : 1.0L, mask & 4 ? -1.0L : 1.0L});
  }
  for (long double s : {2.0L, -2.0L}) {
    points.push_back({s, 0, 0});
    points.push_back({0, s, 0});
    points.push_back({0, 0, s});
  }
  return Hull("rhombic dodecahedron", std::move(points));
}

// J1, a square of unit edge under an apex at unit distance from its corners.
Solid SquarePyramid() {
  return Hull("square pyramid", {{0.5L, 0.5L, 0},
                                 {-0.5L, 0.5L, 0},
                                 {-0.5L, -0.5L, 0},
                                 {0.5L, -0.5L, 0},
                                 {0, 0, std::sqrt(0.5L)}});
}

TEST(FoldNet, FacesThatAreNotRegularFoldByTheirShape) {
  std::vector<Solid> solids = {RhombicDodecahedron(), SquarePyramid()};
  for (int type : {0, 1, 2, 3, 6, 8, 9, 11, 13, 15, 16, 17, 18, 29}) {
    solids.push_back(Stretched(*SolidOf(type)));
  }
  for (const Solid& solid : solids) {
    for (int shift : {0, 1, 2}) {
      SCOPED_TRACE(std::string(solid.name) + " shift " + std::to_string(shift));
      const Piece net = Unfold(solid, shift);
      const FoldResult fold = FoldNet(net, solid);
      ExpectFoldsOnto(net, solid, fold);
      EXPECT_FALSE(fold.mirrored);
      ExpectFoldsOnto(MirrorNet(net), solid, FoldNet(MirrorNet(net), solid));
    }
  }
}

TEST(FoldNet, AStretchedSnubKeepsItsHand) {
  const Solid snub = Stretched(*SolidOf(17));
  const Piece net = Unfold(snub, 1);
  EXPECT_FALSE(FoldNet(net, snub).mirrored);
  const FoldResult mirrored = FoldNet(MirrorNet(net), snub);
  ExpectFoldsOnto(MirrorNet(net), snub, mirrored);
  EXPECT_TRUE(mirrored.mirrored);
}

// A face turned end for end on its hinge, which only a face with a mirror line across that edge
// survives.
Piece TurnedEndForEnd(Piece net, int fold) {
  const EdgeRef e = net.folds[fold].b;
  auto& corners = net.faces[e.face].corners;
  const int n = static_cast<int>(corners.size());
  const Vec2 a = corners[e.edge], b = corners[(e.edge + 1) % n];
  const long double length = std::hypot(b.x - a.x, b.y - a.y);
  const Vec2 u{(b.x - a.x) / length, (b.y - a.y) / length}, m{(a.x + b.x) / 2, (a.y + b.y) / 2};
  for (Vec2& p : corners) {
    const long double along = (p.x - m.x) * u.x + (p.y - m.y) * u.y;
    p = {p.x - 2 * along * u.x, p.y - 2 * along * u.y};
  }
  std::reverse(corners.begin(), corners.end());
  net.folds[fold].b.edge = ((n - 2 - e.edge) % n + n) % n;
  return net;
}

TEST(FoldNet, ShapesThatDoNotMatchSayWhere) {
  const Solid rhombic = RhombicDodecahedron();
  const Solid box = Stretched(*SolidOf(1));
  const Piece rhombicNet = Unfold(rhombic, 0);
  const int lastFold = static_cast<int>(rhombicNet.folds.size()) - 1;
  Piece larger = Unfold(box, 0);
  for (ModelFace& face : larger.faces) {
    for (Vec2& p : face.corners) p = {1.001L * p.x, 1.001L * p.y};
  }
  struct Case {
    const char* what;
    Piece net;
    const Solid& solid;
    const char* error;
  };
  const Case cases[] = {
      {"a rhombus turned end for end", TurnedEndForEnd(rhombicNet, lastFold), rhombic,
       "does not match the rhombic dodecahedron face there: its corner"},
      {"a box's net for the cube", Unfold(box, 0), *SolidOf(1), "the cube has no face like face 0"},
      {"the cube's net for a box", Unfold(*SolidOf(1), 0), box, "has no face like face 0"},
      {"a net a little too large", larger, box, "has no face like face 0: its edge 0 is"},
  };
  for (const Case& c : cases) {
    const FoldResult fold = FoldNet(c.net, c.solid);
    EXPECT_FALSE(fold.ok) << c.what;
    EXPECT_NE(fold.error.find(c.error), std::string::npos) << c.what << ": " << fold.error;
  }
  // The same turn on a square changes nothing.
  const Piece cube = Unfold(*SolidOf(1), 0);
  ExpectFoldsOnto(TurnedEndForEnd(cube, 3), *SolidOf(1),
                  FoldNet(TurnedEndForEnd(cube, 3), *SolidOf(1)));
}

// Each solid cut open along a tree of its faces folds back into it; its mirror image folds into
// the mirrored solid only for the two snubs, which have no mirror symmetry.
class UnfoldTest : public ::testing::TestWithParam<int> {};

TEST_P(UnfoldTest, FoldsBack) {
  const Solid& solid = *SolidOf(GetParam());
  for (int shift : {0, 1, 2}) {
    const Piece net = Unfold(solid, shift);
    const FoldResult fold = FoldNet(net, solid);
    ExpectFoldsOnto(net, solid, fold);
    EXPECT_FALSE(fold.mirrored) << solid.name;
    EXPECT_EQ(fold.glues.size() + fold.folds.size(), net.faces.size() + solid.vertices.size() - 2)
        << solid.name;  // every edge once: E = F + V - 2
  }
}

TEST_P(UnfoldTest, MirrorImageFolds) {
  const Solid& solid = *SolidOf(GetParam());
  const Piece net = MirrorNet(Unfold(solid, 1));
  const FoldResult fold = FoldNet(net, solid);
  ExpectFoldsOnto(net, solid, fold);
  EXPECT_EQ(fold.mirrored, GetParam() == 17 || GetParam() == 18) << solid.name;
}

INSTANTIATE_TEST_SUITE_P(AllSolids, UnfoldTest, ::testing::ValuesIn(testing::NetsOfSolids()),
                         [](const auto& info) { return "net" + std::to_string(info.param); });

}  // namespace
}  // namespace korvesta
