// The net the maker edits: joins and cuts that give every net of the cube, refusals, undo and
// redo, projects that print as the automatic kit did, and layouts the kit must refuse.
#include "project/edited_net.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "meshes/mesh_file.h"
#include "project/commands.h"
#include "project/project_file.h"
#include "render/svg.h"
#include "solids/fold_frame.h"
#include "subject/mesh_subject.h"
#include "tests/meshes/mesh_samples.h"

namespace korvesta::project {
namespace {

EditedNet NetOf(const Subject& subject) {
  std::optional<EditedNet> net = EditedNet::Of(subject);
  EXPECT_TRUE(net.has_value());
  return net ? std::move(*net) : *EditedNet::Of(Subject::Solid("cube"));
}

Subject MeshSubject(const meshes::RawMesh& raw, const std::string& name) {
  meshes::MeshOpening opening = meshes::OpenRawMesh(name, raw);
  EXPECT_TRUE(opening.subject) << meshes::Describe(opening.problem);
  return Subject::MeshFile(opening.subject);
}

// A sphere with bumps, 24 triangles round and 12 rows of them: a model whose automatic net a
// later run of the search finds, not the first.
meshes::RawMesh Lumpy() {
  constexpr int kRound = 24, kRows = 12;
  meshes::RawMesh mesh;
  for (int i = 0; i <= kRows; ++i) {
    const long double polar = kPi * i / kRows;
    for (int j = 0; j < kRound; ++j) {
      const long double around = 2 * kPi * j / kRound;
      const long double r = 1 + 0.25L * std::sin(3 * polar) * std::cos(4 * around);
      // As a file holds them: doubles.
      mesh.points.push_back({static_cast<double>(r * std::sin(polar) * std::cos(around)),
                             static_cast<double>(r * std::sin(polar) * std::sin(around)),
                             static_cast<double>(r * std::cos(polar))});
    }
  }
  const auto at = [](int i, int j) { return i * kRound + j % kRound; };
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kRound; ++j) {
      mesh.faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      mesh.faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  return mesh;
}

// The edge between two faces numbered as the subject's solid numbers them.
int EdgeBetween(const EditedNet& net, int f, int g) {
  const auto edges = net.Edges();
  for (size_t e = 0; e < edges.size(); ++e) {
    const int a = net.SolidFaceOf(edges[e].a.face), b = net.SolidFaceOf(edges[e].b.face);
    if ((a == f && b == g) || (a == g && b == f)) return static_cast<int>(e);
  }
  ADD_FAILURE() << "no edge between faces " << f << " and " << g;
  return -1;
}

void CutAll(EditedNet& net) {
  for (size_t e = 0; e < net.Edges().size(); ++e) net.Cut(static_cast<int>(e));
}

// The squares of a one-piece cube net as grid cells, the same for every turn and mirror image.
using Cells = std::vector<std::array<int, 2>>;
Cells Canonical(Cells cells) {
  Cells best;
  for (int mirror = 0; mirror < 2; ++mirror) {
    for (int turn = 0; turn < 4; ++turn) {
      for (auto& c : cells) c = {-c[1], c[0]};
      Cells form = cells;
      if (mirror) {
        for (auto& c : form) c[0] = -c[0];
      }
      int minX = form[0][0], minY = form[0][1];
      for (const auto& c : form) minX = std::min(minX, c[0]), minY = std::min(minY, c[1]);
      for (auto& c : form) c = {c[0] - minX, c[1] - minY};
      std::sort(form.begin(), form.end());
      if (best.empty() || form < best) best = form;
    }
  }
  return best;
}

// Where the piece's faces lie, as cells of a grid of unit squares laid along its first face.
Cells CellsOf(const EditedNet& net) {
  const auto& faces = net.NetPiece().faces;
  const Vec2 o = faces[0].corners[0], u = faces[0].corners[1] - o;
  const Vec2 v{-u.y, u.x};
  Cells cells;
  for (const ModelFace& face : faces) {
    Vec2 c;
    for (Vec2 p : face.corners) c = c + 0.25L * p;
    const Vec2 d = c - o;
    cells.push_back(
        {static_cast<int>(std::floor(Dot(d, u))), static_cast<int>(std::floor(Dot(d, v)))});
  }
  return cells;
}

// The eleven nets of the cube, by rows of squares: six with a row of four, three of 2-3-1, the
// staircase and the two rows of three.
std::set<Cells> ElevenNets() {
  std::vector<Cells> nets;
  for (auto [a, b] : {std::array{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}}) {
    nets.push_back({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {a, 0}, {b, 2}});
  }
  for (int c : {1, 2, 3}) nets.push_back({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {c, 2}});
  nets.push_back({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}});
  nets.push_back({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}});
  std::set<Cells> canonical;
  for (const Cells& net : nets) canonical.insert(Canonical(net));
  return canonical;
}

TEST(EditedNet, EverySpanningTreeOfTheCubeJoinsIntoOneOfItsElevenNets) {
  const EditedNet start = NetOf(Subject::Solid("cube"));
  const int edges = static_cast<int>(start.Edges().size());
  ASSERT_EQ(edges, 12);
  std::set<Cells> found;
  int trees = 0;
  // Every set of five edges; those that join the six faces without a ring are spanning trees.
  for (int mask = 0; mask < (1 << edges); ++mask) {
    if (__builtin_popcount(mask) != 5) continue;
    EditedNet net = start;
    CutAll(net);
    bool ring = false;
    for (int e = 0; e < edges && !ring; ++e) {
      if (mask & (1 << e)) ring = !net.Join(e);
    }
    if (ring) continue;
    ++trees;
    ASSERT_EQ(net.Pieces(), 1);
    const Cells cells = CellsOf(net);
    const std::set<std::array<int, 2>> distinct(cells.begin(), cells.end());
    ASSERT_EQ(distinct.size(), 6u) << "two squares on one cell: the joins moved a face wrongly";
    found.insert(Canonical(cells));
  }
  EXPECT_EQ(trees, 384);  // the cube's face graph (the octahedron's) has 384 spanning trees
  EXPECT_EQ(found, ElevenNets());
}

TEST(EditedNet, JoinsThatWouldCloseARingAreRefusedAndChangeNothing) {
  EditedNet net = NetOf(Subject::Solid("cube"));
  CutAll(net);
  ASSERT_EQ(net.Pieces(), 6);
  // Faces 0, 1, 5 and 3 go round the cube: the fourth join would close the band.
  for (auto [f, g] : {std::array{0, 1}, {1, 5}, {5, 3}})
    ASSERT_TRUE(net.Join(EdgeBetween(net, f, g)));
  const std::string before = ProjectText(net.ToData({}));
  const int closing = EdgeBetween(net, 3, 0);
  EXPECT_FALSE(net.CanJoin(closing));
  EXPECT_FALSE(net.Join(closing));
  EXPECT_EQ(ProjectText(net.ToData({})), before);
  EXPECT_FALSE(net.Cut(closing)) << "a cut edge cannot be cut again";
}

TEST(EditedNet, JoiningBringsTheSmallerPieceAndKeepsTheLargerWhereItLies) {
  EditedNet net = NetOf(Subject::Solid("cube"));
  const int cut = EdgeBetween(net, 2, 1);  // a fold of the automatic net, face 1 hanging off it
  ASSERT_TRUE(net.Edges()[cut].join);
  ASSERT_TRUE(net.Cut(cut));
  ASSERT_EQ(net.Pieces(), 2);
  const int lone = net.FaceOfSolid(1);
  const std::vector<int> big = net.FacesOf(net.PieceOfFace()[net.FaceOfSolid(0)]);
  ASSERT_EQ(big.size(), 5u);
  std::vector<std::vector<Vec2>> still;
  for (int f : big) still.push_back(net.NetPiece().faces[f].corners);
  ASSERT_TRUE(net.Join(EdgeBetween(net, 0, 1)));
  for (size_t i = 0; i < big.size(); ++i) {
    EXPECT_EQ(net.NetPiece().faces[big[i]].corners, still[i]);
  }
  // The square now shares the edge it was joined on, corner to corner.
  const NetEdge& joined = net.Edges()[EdgeBetween(net, 0, 1)];
  const auto& a = net.NetPiece().faces[joined.a.face].corners;
  const auto& b = net.NetPiece().faces[joined.b.face].corners;
  const Vec2 a0 = a[joined.a.edge], a1 = a[(joined.a.edge + 1) % 4];
  const Vec2 b0 = b[joined.b.edge], b1 = b[(joined.b.edge + 1) % 4];
  EXPECT_NEAR(static_cast<double>(Length(a0 - b1)), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(Length(a1 - b0)), 0, 1e-12);
  EXPECT_EQ(net.PieceOfFace()[lone], net.PieceOfFace()[big[0]]);
}

TEST(EditedNet, ARunOfQuadsJoinsInOneStepAndUndoesInOne) {
  // A prism of eight squares round: cut apart, one Shift+click joins the whole band but one edge.
  EditedNet net = NetOf(Subject::Solid("prism-8"));
  CutAll(net);
  EditHistory history(net);
  int side = -1;
  for (size_t e = 0; e < net.Edges().size() && side < 0; ++e) {
    const NetEdge& edge = net.Edges()[e];
    if (net.NetPiece().faces[edge.a.face].corners.size() == 4 &&
        net.NetPiece().faces[edge.b.face].corners.size() == 4) {
      side = static_cast<int>(e);
    }
  }
  ASSERT_GE(side, 0);
  const std::vector<int> run = RunThrough(net, side);
  EXPECT_EQ(run.size(), 8u) << "the band's eight side edges";
  const int before = net.Pieces();
  ASSERT_TRUE(history.Do(JoinEdges(run)));
  EXPECT_EQ(net.Pieces(), before - 7) << "seven joins; the eighth would close the band";
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(net.Pieces(), before);
}

// Edits on a solid and on a mesh, then back by undo and forward again by redo.
TEST(EditedNet, UndoAndRedoGiveIdenticalProjects) {
  for (const Subject& subject : {Subject::Solid("truncated-octahedron"),
                                 MeshSubject(meshes::samples::Torus(8, 4), "t.off")}) {
    EditedNet net = NetOf(subject);
    EditHistory history(net);
    std::vector<std::string> states{ProjectText(net.ToData({}))};
    for (int step = 0; step < 12; ++step) {
      const int e = (step * 7) % static_cast<int>(net.Edges().size());
      const NetEdge& edge = net.Edges()[e];
      std::unique_ptr<NetCommand> command = step % 4 == 3 ? SetTab(e, edge.join ? kTabAuto : edge.b)
                                            : edge.join   ? CutEdge(e)
                                                          : JoinEdge(e);
      if (step == 6) {
        command = PlacePieces({{0, 1, {40, 50}, 0.5}}, 25);
      }
      if (history.Do(std::move(command))) states.push_back(ProjectText(net.ToData({})));
    }
    ASSERT_GT(states.size(), 6u);
    for (size_t i = states.size() - 1; i > 0; --i) {
      ASSERT_TRUE(history.Undo());
      EXPECT_EQ(ProjectText(net.ToData({})), states[i - 1]) << "after undoing step " << i;
    }
    EXPECT_FALSE(history.Undo());
    for (size_t i = 1; i < states.size(); ++i) {
      ASSERT_TRUE(history.Redo());
      EXPECT_EQ(ProjectText(net.ToData({})), states[i]) << "after redoing step " << i;
    }
    ASSERT_TRUE(history.Do(ResetNet()));
    EXPECT_TRUE(net.Unedited());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(ProjectText(net.ToData({})), states.back());
  }
}

std::vector<std::string> KitSvg(const kit::KitSource& source, const kit::KitOptions& options) {
  const kit::KitResult laidOut = kit::LayOutKit(source, options);
  EXPECT_TRUE(laidOut.ok) << kit::Describe(laidOut.problem);
  std::vector<std::string> pages;
  for (const kit::Sheet& sheet : laidOut.kit.sheets) pages.push_back(kit::SheetSvg(sheet, {}));
  return pages;
}

// Through the file and back: the subject's automatic net as a project prints as the subject did.
TEST(EditedNet, AnAutomaticNetSavedAndOpenedPrintsTheSubjectsKitByteForByte) {
  int restarted = 0;  // meshes whose net a later run of the search found
  kit::KitOptions small;
  small.edgeMm = 20;
  kit::KitOptions strips;
  strips.tabMm = 12;
  strips.paper = kit::Paper::kB5;
  for (const auto& [subject, options] : std::vector<std::pair<Subject, kit::KitOptions>>{
           {Subject::Solid("cube"), {}},
           {Subject::Solid("snub-cube"), small},
           {Subject::Solid("truncated-icosahedron"), strips},
           {Subject::Item(static_cast<NetType>(10)), {}},
           {MeshSubject(meshes::samples::Torus(12, 6), "torus.off"), {}},
           {MeshSubject(meshes::samples::CrossPrism(), "cross.off"), small},
           {MeshSubject(Lumpy(), "lumpy.off"), {}}}) {
    // A mesh's automatic net comes from the best of several runs; the project names the run, so
    // that opening it makes that run alone.
    if (subject.IsMeshFile()) restarted += subject.mesh().pieces.run >= 0 ? 1 : 0;
    const EditedNet net = NetOf(subject);
    const kit::KitResult laidOut = kit::LayOutKit(net.KitSource(), options);
    ASSERT_TRUE(laidOut.ok);
    const std::string text = ProjectText(net.ToData(options, &laidOut));
    const ProjectRead read = ReadProjectText(text);
    ASSERT_TRUE(read.project) << Describe(read.problem);
    const NetOpening opened = OpenProject(*read.project);
    ASSERT_TRUE(opened.net) << Describe(opened.problem);
    EXPECT_EQ(ProjectText(opened.net->ToData(read.project->kit, &laidOut)), text);
    EXPECT_TRUE(KitSvg(opened.net->KitSource(), read.project->kit) ==
                KitSvg(*subject.KitSource(), options))
        << text.substr(0, 100);
  }
  EXPECT_GT(restarted, 0) << "no mesh here tells whether the project names its run";
}

// Edits, placements and all: save, open and save again gives the same bytes and the same kit.
TEST(EditedNet, AnEditedProjectOpensAsItWasSaved) {
  EditedNet net = NetOf(Subject::Solid("rhombicuboctahedron"));
  for (int e : {3, 8, 15, 22}) {
    if (!net.Cut(e)) net.Join(e);
  }
  net.SetTab(static_cast<int>(net.Edges().size()) - 1, kTabStrip);
  kit::KitOptions options;
  options.edgeMm = 18;
  kit::KitResult laidOut = kit::LayOutKit(net.KitSource(), options);
  ASSERT_TRUE(laidOut.ok) << kit::Describe(laidOut.problem);
  std::vector<kit::PiecePlace> places = PlacesOf(laidOut.kit);
  places.front().at = places.front().at + kit::Mm{3, 4};
  places.front().turn += 0.25;
  net.SetPlaces(places, 18);
  laidOut = kit::LayOutKit(net.KitSource(), options);
  const std::string text = ProjectText(net.ToData(options, &laidOut));
  const ProjectRead read = ReadProjectText(text);
  ASSERT_TRUE(read.project);
  const NetOpening opened = OpenProject(*read.project);
  ASSERT_TRUE(opened.net) << Describe(opened.problem);
  EXPECT_EQ(ProjectText(opened.net->ToData(read.project->kit, &laidOut)), text);
  EXPECT_EQ(KitSvg(opened.net->KitSource(), read.project->kit), KitSvg(net.KitSource(), options));
}

TEST(EditedNet, PiecesLieWhereTheirPlacesPutThem) {
  EditedNet net = NetOf(Subject::Solid("cuboctahedron"));
  for (int e = 0; e < 4; ++e) net.Cut(e);
  // A glue strip, which no place names: it finds room beside the placed pieces.
  net.SetTab(0, kTabStrip);
  kit::KitOptions options;
  options.edgeMm = 20;
  const kit::KitResult packed = kit::LayOutKit(net.KitSource(), options);
  ASSERT_TRUE(packed.ok);
  // The packed layout as places lays out the same again.
  net.SetPlaces(PlacesOf(packed.kit), 20);
  const kit::KitResult again = kit::LayOutKit(net.KitSource(), options);
  ASSERT_TRUE(again.ok);
  ASSERT_EQ(again.kit.sheets.size(), packed.kit.sheets.size());
  for (size_t s = 0; s < packed.kit.sheets.size(); ++s) {
    const auto& was = packed.kit.sheets[s].pieces;
    const auto& now = again.kit.sheets[s].pieces;
    ASSERT_EQ(was.size(), now.size());
    for (size_t p = 0; p < was.size(); ++p) {
      for (size_t f = 0; f < was[p].faces.size(); ++f) {
        for (size_t k = 0; k < was[p].faces[f].size(); ++k) {
          EXPECT_NEAR(was[p].faces[f][k].x, now[p].faces[f][k].x, 1e-9);
          EXPECT_NEAR(was[p].faces[f][k].y, now[p].faces[f][k].y, 1e-9);
        }
      }
    }
  }
  EXPECT_TRUE(FindClashes(again.kit, kit::kMarginMm).empty());
  // Two pieces laid on one spot clash; a piece pushed past the sheet's edge leaves it.
  std::vector<kit::PiecePlace> places = PlacesOf(packed.kit);
  ASSERT_GE(places.size(), 2u);
  places[1].at = places[0].at;
  places[1].sheet = places[0].sheet;
  places[1].turn = places[0].turn;
  net.SetPlaces(places, 20);
  const kit::KitResult piled = kit::LayOutKit(net.KitSource(), options);
  const std::vector<Clash> clashes = FindClashes(piled.kit, kit::kMarginMm);
  EXPECT_TRUE(std::any_of(clashes.begin(), clashes.end(),
                          [](const Clash& clash) { return clash.pieceB >= 1; }));
  places = PlacesOf(packed.kit);
  places[0].at = {-30, 10};
  net.SetPlaces(places, 20);
  const std::vector<Clash> off =
      FindClashes(kit::LayOutKit(net.KitSource(), options).kit, kit::kMarginMm);
  ASSERT_FALSE(off.empty());
  EXPECT_LT(off.front().pieceB, 0);
}

TEST(EditedNet, AnAutomaticKitHasNoClashes) {
  for (const Subject& subject : {Subject::Solid("cube"), Subject::Solid("snub-dodecahedron"),
                                 Subject::Solid("pentagonal-hexecontahedron"),
                                 MeshSubject(meshes::samples::Torus(16, 8), "t.off"),
                                 MeshSubject(meshes::samples::Ball(3), "ball.off")}) {
    const kit::KitResult laidOut = kit::LayOutKit(NetOf(subject).KitSource(), {});
    ASSERT_TRUE(laidOut.ok);
    const std::vector<Clash> clashes = FindClashes(laidOut.kit, kit::kMarginMm);
    EXPECT_TRUE(clashes.empty()) << "sheet " << clashes.front().sheet << " P"
                                 << clashes.front().pieceA << " face " << clashes.front().faceA
                                 << " / P" << clashes.front().pieceB << " face "
                                 << clashes.front().faceB;
  }
}

TEST(EditedNet, AJoinedPieceTooLargeForThePaperIsRefusedWithTheLengthThatFits) {
  const EditedNet automatic = NetOf(Subject::Solid("cube"));
  const int fits = kit::LargestWholeEdgeMm(automatic.NetPiece(), kit::KitOptions{});
  EditedNet net = automatic;
  net.SetTab(EdgeBetween(net, 0, 1), kTabStrip);  // edited: its pieces are kept whole
  kit::KitOptions options;
  options.edgeMm = fits + 20;
  const kit::KitResult refused = kit::LayOutKit(net.KitSource(), options);
  ASSERT_FALSE(refused.ok);
  EXPECT_EQ(refused.problem.fault, kit::KitFault::kPieceTooLarge);
  EXPECT_EQ(refused.problem.most, fits);
  // The automatic net's kit splits it instead.
  EXPECT_TRUE(kit::LayOutKit(automatic.KitSource(), options).ok);
}

TEST(EditedNet, ATabGoesWhereTheMakerPutsItAndAStripWhereAsked) {
  EditedNet net = NetOf(Subject::Solid("cube"));
  const int seam = EdgeBetween(net, 0, 1);
  kit::KitOptions options;
  options.edgeMm = 30;
  const auto glueOf = [&net](int edge) {
    int glue = 0;
    for (int e = 0; e < edge; ++e) glue += net.Edges()[e].join ? 0 : 1;
    return glue;
  };
  const EdgeRef automatic = kit::LayOutKit(net.KitSource(), options).tabEdges[glueOf(seam)];
  const NetEdge& edge = net.Edges()[seam];
  ASSERT_TRUE(automatic == edge.a || automatic == edge.b);
  const EdgeRef other = automatic == edge.a ? edge.b : edge.a;
  EXPECT_EQ(net.NextTab(seam, automatic), automatic == edge.a ? edge.b : kTabStrip);
  net.SetTab(seam, other);
  EXPECT_EQ(kit::LayOutKit(net.KitSource(), options).tabEdges[glueOf(seam)], other);
  net.SetTab(seam, kTabStrip);
  const kit::KitResult stripped = kit::LayOutKit(net.KitSource(), options);
  EXPECT_EQ(stripped.tabEdges[glueOf(seam)], kTabStrip);
  int strips = 0;
  for (const kit::Sheet& sheet : stripped.kit.sheets) {
    for (const kit::PlacedPiece& piece : sheet.pieces) strips += piece.number == 0 ? 1 : 0;
  }
  EXPECT_EQ(strips, 1);
}

Vec3 Middle(const FrameFace& face) {
  Vec3 sum;
  for (const Vec3& c : face.corners) sum = sum + c;
  return (1.0L / face.corners.size()) * sum;
}

// The pieces of an edited net fold each onto its part of the solid: just before they close, any
// two faces of one piece lie as far apart as on the closed solid, and each face keeps its corners
// where the closed solid has them.
TEST(EditedNet, EachPieceOfAnEditedNetFoldsOntoItsPartOfTheSolid) {
  for (const Subject& subject : {Subject::Solid("cube"), Subject::Solid("snub-cube"),
                                 Subject::Item(static_cast<NetType>(18)), Subject::Solid("J27"),
                                 MeshSubject(meshes::samples::LBlockTriangles(), "l.off")}) {
    // Joined the other way round from the automatic net (its seams first), then cut apart again
    // here and there: folds the automatic net never had.
    EditedNet net = NetOf(subject);
    CutAll(net);
    for (int e = static_cast<int>(net.Edges().size()) - 1; e >= 0; --e) net.Join(e);
    int joined = 0;
    for (size_t e = 0; e < net.Edges().size(); ++e) {
      if (net.Edges()[e].join && ++joined % 3 == 0) net.Cut(static_cast<int>(e));
    }
    ASSERT_GT(net.Pieces(), 1);
    const SubjectFolding folding = net.Folding();
    SolidFrame closed, nearly;
    folding.FrameAt(1, {0, 0, 1}, closed);
    folding.FrameAt(1 - 1e-12L, {0, 0, 1}, nearly);
    ASSERT_EQ(closed.faces.size(), static_cast<size_t>(net.Faces()));
    ASSERT_EQ(nearly.faces.size(), closed.faces.size());
    // The folding frame lists faces piece by piece; match them to the net's faces by piece order.
    std::vector<int> order;
    for (int p = 0; p < net.Pieces(); ++p) {
      for (int f : net.FacesOf(p)) order.push_back(f);
    }
    for (size_t i = 0; i < order.size(); ++i) {
      for (size_t j = i + 1; j < order.size(); ++j) {
        if (net.PieceOfFace()[order[i]] != net.PieceOfFace()[order[j]]) continue;
        const long double folded = Norm(Middle(nearly.faces[i]) - Middle(nearly.faces[j]));
        const long double whole =
            Norm(Middle(closed.faces[order[i]]) - Middle(closed.faces[order[j]]));
        ASSERT_NEAR(static_cast<double>(folded), static_cast<double>(whole), 1e-6)
            << subject.IsMeshFile() << " faces " << order[i] << ", " << order[j];
      }
      for (size_t k = 1; k < closed.faces[order[i]].corners.size(); ++k) {
        const auto& a = nearly.faces[i].corners;
        const auto& b = closed.faces[order[i]].corners;
        ASSERT_NEAR(static_cast<double>(Norm(a[k] - a[0])), static_cast<double>(Norm(b[k] - b[0])),
                    1e-6);
      }
    }
  }
}

// Random spanning trees of the truncated icosidodecahedron (unlike the Platonic solids', many of
// its nets overlap): those whose faces fall on each other when laid flat are found on the net, and
// the kit laid out from them shows the same overlap on paper.
TEST(EditedNet, ANetThatOverlapsItselfIsFoundBeforeItIsPrinted) {
  const EditedNet start = NetOf(Subject::Solid("truncated-icosidodecahedron"));
  unsigned seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  int overlapping = 0, clean = 0;
  for (int tree = 0; tree < 40; ++tree) {
    EditedNet net = start;
    CutAll(net);
    for (int tries = 0; net.Pieces() > 1 && tries < 10000; ++tries) {
      net.Join(static_cast<int>((next() >> 8) % net.Edges().size()));
    }
    ASSERT_EQ(net.Pieces(), 1);
    const bool overlaps = net.SelfOverlap(0).has_value();
    kit::KitOptions options;
    options.edgeMm = 4;
    options.tabs = false;
    const kit::KitResult laidOut = kit::LayOutKit(net.KitSource(), options);
    ASSERT_TRUE(laidOut.ok) << kit::Describe(laidOut.problem);
    const std::vector<Clash> clashes = FindClashes(laidOut.kit, kit::kMarginMm);
    const bool onPaper = std::any_of(clashes.begin(), clashes.end(), [](const Clash& c) {
      return c.pieceA == c.pieceB && c.faceA >= 0 && c.faceB >= 0;
    });
    EXPECT_EQ(overlaps, onPaper) << "tree " << tree;
    (overlaps ? overlapping : clean) += 1;
  }
  EXPECT_GT(overlapping, 0);
  EXPECT_GT(clean, 0);
}

// What a newer program wrote into a project survives opening and saving, at every level.
TEST(OpenProject, KeepsWhatItDoesNotKnow) {
  EditedNet cube = NetOf(Subject::Solid("cube"));
  ProjectData data = cube.ToData({});
  data.extra = R"({"author": "ミナ", "layers": [1, 2]})";
  data.subjectExtra = R"({"variant": "b"})";
  data.kitExtra = R"({"glue": "stick"})";
  data.edges[3].extra = R"({"crease": 0.5})";
  data.pieces = {{2, 1, {60, 70}, 15, R"({"locked": true})"}};
  data.kit.edgeMm = 30;
  const std::string text = ProjectText(data);
  const ProjectRead read = ReadProjectText(text);
  ASSERT_TRUE(read.project) << Describe(read.problem);
  const NetOpening opened = OpenProject(*read.project);
  ASSERT_TRUE(opened.net) << Describe(opened.problem);
  EXPECT_EQ(ProjectText(opened.net->ToData(read.project->kit)), text);
}

// What a project may say that its subject refutes.
TEST(OpenProject, RefusesEdgesAndPiecesThatDoNotFitTheSubject) {
  const EditedNet cube = NetOf(Subject::Solid("cube"));
  const ProjectData good = cube.ToData({});
  struct Case {
    const char* what;
    std::function<void(ProjectData&)> spoil;
    ProjectFault fault;
  };
  const std::vector<Case> cases = {
      {"opposite faces",
       [](ProjectData& d) {
         d.edges[0].faces = {0, 5};
       },
       ProjectFault::kEdgeNotShared},
      {"an edge twice", [](ProjectData& d) { d.edges[1].faces = d.edges[0].faces; },
       ProjectFault::kEdgeTwice},
      {"an edge left out", [](ProjectData& d) { d.edges.pop_back(); }, ProjectFault::kEdgeMissing},
      {"a tab off its edge",
       [](ProjectData& d) {
         for (EdgeData& e : d.edges) {
           if (!e.join) e.tab = 5 - e.faces[0] == e.faces[1] ? -1 : 5 - e.faces[0];
         }
       },
       ProjectFault::kTabNotOnEdge},
      {"every edge joined",
       [](ProjectData& d) {
         for (EdgeData& e : d.edges) e.join = true;
       },
       ProjectFault::kJoinClosesRing},
      {"a root that is no face",
       [](ProjectData& d) {
         d.pieces = {{6, 1, {20, 20}, 0, {}}};
       },
       ProjectFault::kUnknownRoot},
      {"one piece placed twice",
       [](ProjectData& d) {
         d.pieces = {{0, 1, {20, 20}, 0, {}}, {5, 1, {90, 90}, 0, {}}};
       },
       ProjectFault::kPiecePlacedTwice},
      {"an unknown solid", [](ProjectData& d) { d.subject.solid = "cubee"; },
       ProjectFault::kUnknownSolid},
      {"an item that is no net",
       [](ProjectData& d) {
         d.subject.kind = SubjectData::Kind::kItem;
         d.subject.item = 32;  // a triangle's template
       },
       ProjectFault::kNotEditable},
      {"a mesh that is no surface",
       [](ProjectData& d) {
         d.subject.kind = SubjectData::Kind::kMesh;
         d.subject.mesh = {"flat.off", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}};
       },
       ProjectFault::kEdgeNotShared},
  };
  for (const Case& c : cases) {
    ProjectData data = good;
    c.spoil(data);
    const NetOpening opening = OpenProject(data);
    EXPECT_FALSE(opening.net) << c.what;
    EXPECT_EQ(opening.problem.fault, c.fault) << c.what << ": " << Describe(opening.problem);
  }
  EXPECT_TRUE(OpenProject(good).net);
}

}  // namespace
}  // namespace korvesta::project
