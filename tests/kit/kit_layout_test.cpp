// The kit layout: true size, splitting, glue tabs and labels, packing within the margins, copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "geometry/polygon.h"
#include "kit/kit.h"
#include "kit/layout.h"
#include "render/svg.h"
#include "tests/kit/kit_checks.h"

namespace korvesta::kit {
namespace {

const long double kRoot3 = std::sqrt(3.0L);

// A face from its corners, turned counter-clockwise as seen on the y-down page.
ModelFace FaceOf(std::vector<Vec2> corners) {
  long double twiceArea = 0;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    twiceArea += corners[j].x * corners[i].y - corners[i].x * corners[j].y;
  }
  if (twiceArea > 0) std::reverse(corners.begin(), corners.end());
  return {corners, true};
}

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-9; }

// Every pair of face edges that run over the same two corners becomes a mountain fold.
void FoldSharedEdges(Piece& piece) {
  auto corner = [&](int f, size_t k) {
    const auto& c = piece.faces[f].corners;
    return c[k % c.size()];
  };
  for (int f = 0; f < static_cast<int>(piece.faces.size()); ++f) {
    for (int g = f + 1; g < static_cast<int>(piece.faces.size()); ++g) {
      for (int k = 0; k < static_cast<int>(piece.faces[f].corners.size()); ++k) {
        for (int j = 0; j < static_cast<int>(piece.faces[g].corners.size()); ++j) {
          if (Near(corner(f, k), corner(g, j + 1)) && Near(corner(f, k + 1), corner(g, j))) {
            piece.folds.push_back({{f, k}, {g, j}, FoldKind::kMountain, 0});
          }
        }
      }
    }
  }
}

// The outline edge whose middle is `mid`.
EdgeRef OutlineEdgeAt(const Piece& piece, Vec2 mid) {
  for (int f = 0; f < static_cast<int>(piece.faces.size()); ++f) {
    const auto& c = piece.faces[f].corners;
    for (int k = 0; k < static_cast<int>(c.size()); ++k) {
      Vec2 m{(c[k].x + c[(k + 1) % c.size()].x) / 2, (c[k].y + c[(k + 1) % c.size()].y) / 2};
      bool folded = std::any_of(piece.folds.begin(), piece.folds.end(), [&](const Fold& fold) {
        return fold.a == EdgeRef{f, k} || fold.b == EdgeRef{f, k};
      });
      if (!folded && Near(m, mid)) return {f, k};
    }
  }
  ADD_FAILURE() << "no outline edge at " << static_cast<double>(mid.x) << ", "
                << static_cast<double>(mid.y);
  return {};
}

void GlueAt(Piece& piece, Vec2 a, Vec2 b) {
  piece.glues.push_back({GlueKind::kSelf, OutlineEdgeAt(piece, a), OutlineEdgeAt(piece, b)});
}

// The tetrahedron as one triangle of side 2: its three corner faces meet over the middle one.
Piece Tetrahedron() {
  Vec2 left{0, kRoot3}, right{2, kRoot3}, top{1, 0};
  Vec2 bottomMid{1, kRoot3}, rightMid{1.5L, kRoot3 / 2}, leftMid{0.5L, kRoot3 / 2};
  Piece piece;
  piece.faces = {FaceOf({bottomMid, rightMid, leftMid}), FaceOf({left, bottomMid, leftMid}),
                 FaceOf({bottomMid, right, rightMid}), FaceOf({leftMid, rightMid, top})};
  FoldSharedEdges(piece);
  GlueAt(piece, {0.5L, kRoot3}, {0.25L, 3 * kRoot3 / 4});
  GlueAt(piece, {1.5L, kRoot3}, {1.75L, 3 * kRoot3 / 4});
  GlueAt(piece, {0.75L, kRoot3 / 4}, {1.25L, kRoot3 / 4});
  return piece;
}

// The cube's cross: top over the row left, front, right; bottom and back hang below the front.
Piece Cube() {
  Piece piece;
  for (Vec2 at : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{2, 1}, Vec2{1, 2}, Vec2{1, 3}}) {
    piece.faces.push_back(FaceOf({at, {at.x, at.y + 1}, {at.x + 1, at.y + 1}, {at.x + 1, at.y}}));
  }
  FoldSharedEdges(piece);
  GlueAt(piece, {1, 0.5L}, {0.5L, 1});  // top and left
  GlueAt(piece, {2, 0.5L}, {2.5L, 1});  // top and right
  GlueAt(piece, {1.5L, 0}, {1.5L, 4});  // top and back
  GlueAt(piece, {0.5L, 2}, {1, 2.5L});  // left and bottom
  GlueAt(piece, {2.5L, 2}, {2, 2.5L});  // right and bottom
  GlueAt(piece, {0, 1.5L}, {1, 3.5L});  // left and back
  GlueAt(piece, {3, 1.5L}, {2, 3.5L});  // right and back
  return piece;
}

// Triangles alternately up and down along a band `rows` high; no glued edges of its own.
Piece TriangleBand(int count, int rows = 1) {
  const long double h = kRoot3 / 2;
  Piece piece;
  for (int r = 0; r < rows; ++r) {
    long double y = r * h, shift = (r % 2) * 0.5L;
    for (int i = 0; i < count; ++i) {
      long double x = i / 2 + shift;
      bool up = i % 2 == 0;
      piece.faces.push_back(up ? FaceOf({{x, y + h}, {x + 1, y + h}, {x + 0.5L, y}})
                               : FaceOf({{x + 0.5L, y}, {x + 1, y + h}, {x + 1.5L, y}}));
    }
  }
  FoldSharedEdges(piece);
  return piece;
}

KitOptions Options(double edgeMm, Paper paper = Paper::kA4, bool landscape = false) {
  KitOptions options;
  options.edgeMm = edgeMm;
  options.paper = paper;
  options.landscape = landscape;
  return options;
}

KitResult LayOut(const Piece& piece, const KitOptions& options, int copiesNeeded = 1) {
  KitResult result = LayOutKit({"test", piece, copiesNeeded}, options);
  EXPECT_TRUE(result.ok) << Describe(result.problem);
  return result;
}

double Distance(Mm a, Mm b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far a tab's first outer corner stands from the line of its base.
double TabDepth(const std::vector<Mm>& tab) {
  double base = Distance(tab[0], tab[3]);
  return std::abs((tab[1].x - tab[0].x) * (tab[3].y - tab[0].y) -
                  (tab[1].y - tab[0].y) * (tab[3].x - tab[0].x)) /
         base;
}

std::vector<const PlacedPiece*> AllPieces(const Kit& kit) {
  std::vector<const PlacedPiece*> pieces;
  for (const Sheet& sheet : kit.sheets) {
    for (const PlacedPiece& piece : sheet.pieces) pieces.push_back(&piece);
  }
  return pieces;
}

bool IsGlueLabel(const Label& label) { return label.text.front() != 'P'; }

TEST(KitLayout, PaperSizes) {
  struct Row {
    Paper paper;
    double width, height;
  };
  for (Row row : {Row{Paper::kA4, 210, 297}, Row{Paper::kA3, 297, 420}, Row{Paper::kB4, 257, 364},
                  Row{Paper::kB5, 182, 257}, Row{Paper::kLetter, 215.9, 279.4}}) {
    EXPECT_EQ(SizeOf(row.paper).widthMm, row.width);
    EXPECT_EQ(SizeOf(row.paper).heightMm, row.height);
  }
}

// The tetrahedron's triangle of side 2L is narrowest with one side across the paper's short way:
// √3·L, plus 5 mm for the tabs on that side's halves (the tabs on the slanted sides stay within
// the far corner, and add only 5·(√3 − 1)/2 mm to the 2L along the long way, which has room to
// spare on every paper). The cube's cross is 3L by 4L; tabs add 5 mm on every side.
TEST(KitLayout, DefaultSizeFromTheGeometry) {
  struct Row {
    const char* name;
    Piece piece;
    Paper paper;
    bool landscape;
    bool tabs;
    double expected;
  };
  const Row rows[] = {
      {"tetra A4", Tetrahedron(), Paper::kA4, false, false, std::floor(190 / std::sqrt(3.0))},
      {"tetra A4 tabs", Tetrahedron(), Paper::kA4, false, true, std::floor(185 / std::sqrt(3.0))},
      {"tetra A4 landscape tabs", Tetrahedron(), Paper::kA4, true, true,
       std::floor(185 / std::sqrt(3.0))},
      {"tetra A3 tabs", Tetrahedron(), Paper::kA3, false, true, std::floor(272 / std::sqrt(3.0))},
      {"tetra Letter tabs", Tetrahedron(), Paper::kLetter, false, true,
       std::floor(190.9 / std::sqrt(3.0))},
      {"tetra B5 landscape tabs", Tetrahedron(), Paper::kB5, true, true,
       std::floor(157 / std::sqrt(3.0))},
      {"cube A4", Cube(), Paper::kA4, false, false, std::floor(190 / 3.0)},
      {"cube A4 tabs", Cube(), Paper::kA4, false, true, std::floor(180 / 3.0)},
      {"cube A3 landscape tabs", Cube(), Paper::kA3, true, true, std::floor(267 / 3.0)},
  };
  for (const Row& row : rows) {
    KitOptions options = Options(0, row.paper, row.landscape);
    options.tabs = row.tabs;
    EXPECT_EQ(LargestWholeEdgeMm(row.piece, options), row.expected) << row.name;
    KitResult result = LayOut(row.piece, options);
    EXPECT_EQ(result.kit.edgeMm, row.expected) << row.name;
    EXPECT_EQ(AllPieces(result.kit).size(), 1u) << row.name << ": fits whole";
    ExpectClean(result.kit);
  }
  EXPECT_EQ(LargestWholeEdgeMm(Tetrahedron(), Paper::kA4, false), std::floor(185 / std::sqrt(3.0)));
}

// The glue numbers of a kit: number → the lengths of the edges that carry it, and their pieces.
struct LabelUse {
  std::vector<int> pieces;
};
std::map<std::string, LabelUse> GlueLabels(const Kit& kit) {
  std::map<std::string, LabelUse> uses;
  for (const PlacedPiece* piece : AllPieces(kit)) {
    for (const Label& label : piece->labels) {
      if (IsGlueLabel(label)) uses[label.text].pieces.push_back(piece->number);
    }
  }
  return uses;
}

// Faces of one piece form one connected sheet: each shares an edge with another (independently
// of the layout's own bookkeeping, by the corners alone).
bool ConnectedByEdges(const PlacedPiece& piece) {
  auto share = [](const std::vector<Mm>& a, const std::vector<Mm>& b) {
    int common = 0;
    for (Mm p : a) {
      common += std::any_of(b.begin(), b.end(), [&](Mm q) { return Distance(p, q) < 1e-6; });
    }
    return common >= 2;
  };
  std::vector<bool> seen(piece.faces.size(), false);
  std::vector<size_t> queue{0};
  seen[0] = true;
  for (size_t q = 0; q < queue.size(); ++q) {
    for (size_t f = 0; f < piece.faces.size(); ++f) {
      if (!seen[f] && share(piece.faces[queue[q]], piece.faces[f])) {
        seen[f] = true;
        queue.push_back(f);
      }
    }
  }
  return queue.size() == piece.faces.size();
}

TEST(KitLayout, TooBigIsSplitIntoFittingConnectedParts) {
  struct Row {
    const char* name;
    Piece piece;
    double edgeMm;
    int faces;
    int gluedPairs;  // glued in the piece itself
  };
  const Row rows[] = {
      {"band at 60 mm", TriangleBand(20), 60, 20, 0},
      {"band of 4 rows at 40 mm", TriangleBand(23, 4), 40, 92, 0},
      {"cube at 100 mm", Cube(), 100, 6, 7},
      {"tetra at 150 mm", Tetrahedron(), 150, 4, 3},
  };
  for (const Row& row : rows) {
    KitResult result = LayOut(row.piece, Options(row.edgeMm));
    auto pieces = AllPieces(result.kit);
    ASSERT_GE(pieces.size(), 2u) << row.name;
    size_t faces = 0, interiorFolds = 0, tabs = 0;
    for (const PlacedPiece* piece : pieces) {
      faces += piece->faces.size();
      EXPECT_TRUE(ConnectedByEdges(*piece)) << row.name << " piece " << piece->number;
      interiorFolds += piece->mountain.size() - piece->tabs.size();
      tabs += piece->tabs.size();
      EXPECT_TRUE(piece->valley.empty());
    }
    EXPECT_EQ(faces, static_cast<size_t>(row.faces)) << row.name;
    // Every fold is kept inside a part or cut; joining the parts takes at least parts - 1 cuts.
    const size_t cut = row.piece.folds.size() - interiorFolds;
    EXPECT_GE(cut, pieces.size() - 1) << row.name;
    auto labels = GlueLabels(result.kit);
    EXPECT_EQ(labels.size(), row.gluedPairs + cut) << row.name;
    EXPECT_EQ(tabs, labels.size()) << row.name << ": one tab per glued pair";
    for (const auto& [text, use] : labels)
      EXPECT_EQ(use.pieces.size(), 2u) << row.name << " " << text;
    ExpectClean(result.kit);
  }
}

// Each cut fold of a band joins two parts: its two numbers sit on edges of the true length, in
// different pieces, and its one tab's base is an edge of its piece.
TEST(KitLayout, CutFoldsBecomeGluedPairs) {
  KitResult result = LayOut(TriangleBand(20), Options(60));
  auto pieces = AllPieces(result.kit);
  for (const auto& [text, use] : GlueLabels(result.kit)) {
    EXPECT_NE(use.pieces[0], use.pieces[1]) << text;
  }
  for (const PlacedPiece* piece : pieces) {
    for (const auto& tab : piece->tabs) {
      ASSERT_EQ(tab.size(), 4u);
      EXPECT_NEAR(Distance(tab[0], tab[3]), 60, 1e-9);
      bool onFace = std::any_of(piece->faces.begin(), piece->faces.end(), [&](const auto& face) {
        int hits = 0;
        for (Mm p : face) hits += Distance(p, tab[0]) < 1e-9 || Distance(p, tab[3]) < 1e-9;
        return hits == 2;
      });
      EXPECT_TRUE(onFace);
    }
    for (const Label& label : piece->labels) {
      if (IsGlueLabel(label)) {
        EXPECT_NEAR(label.heightMm, 3, 1e-12);
      }
    }
  }
}

// A tab is never deeper than its option nor a third of its edge; it stands outside its face.
TEST(KitLayout, TabDepth) {
  struct Row {
    double edgeMm;
    double tabMm;
  };
  for (Row row : {Row{60, 5}, Row{9, 5}, Row{6, 5}, Row{40, 12}, Row{30, 2}}) {
    KitOptions options = Options(row.edgeMm);
    options.tabMm = row.tabMm;
    KitResult result = LayOut(Cube(), options);
    int count = 0;
    for (const PlacedPiece* piece : AllPieces(result.kit)) {
      for (const auto& tab : piece->tabs) {
        double base = Distance(tab[0], tab[3]);
        EXPECT_LE(TabDepth(tab), std::min(row.tabMm, base / 3) + 1e-9) << row.edgeMm;
        EXPECT_GT(TabDepth(tab), 0);
        // The top runs parallel to the base, so both outer corners stand equally deep.
        std::vector<Mm> turned{tab[3], tab[2], tab[1], tab[0]};
        EXPECT_NEAR(TabDepth(turned), TabDepth(tab), 1e-9);
        ++count;
      }
      ExpectClean(result.kit);
    }
    EXPECT_EQ(count, 7) << row.edgeMm;
  }
}

// Two arms 3 mm apart: a tab in the slot between them would cover the other arm. A pair moves
// its tab to the partner edge outside; a base edge has no partner, so its tab shrinks to fit.
TEST(KitLayout, TabsMakeWayForThePiece) {
  Piece fork;
  fork.faces = {FaceOf({{0, 0}, {1, 0}, {1.05L, 0}, {2.05L, 0}, {3, 0}, {3, 1}, {0, 1}}),
                FaceOf({{0, -1.5L}, {1, -1.5L}, {1, 0}, {0, 0}}),
                FaceOf({{1.05L, -1.5L}, {2.05L, -1.5L}, {2.05L, 0}, {1.05L, 0}})};
  FoldSharedEdges(fork);
  GlueAt(fork, {1.05L, -0.75L}, {2.05L, -0.75L});
  fork.glues.push_back({GlueKind::kBase, OutlineEdgeAt(fork, {1, -0.75L}), {}});
  KitResult result = LayOut(fork, Options(60));
  auto pieces = AllPieces(result.kit);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0]->tabs.size(), 2u);
  EXPECT_NEAR(TabDepth(pieces[0]->tabs[0]), 5, 1e-9);    // on the partner edge, full depth
  EXPECT_NEAR(TabDepth(pieces[0]->tabs[1]), 2.5, 1e-9);  // halved: 3.75 mm would not fit
  ExpectClean(result.kit);
}

// Where the outline closes on itself round a narrow gap (a vertex of the solid with little room
// to spare, as in the snub and truncated nets), the tab's side at the gap leans in further, so
// it still fits: here a fan of five triangles with 66° tips leaves a gap of 30°.
TEST(KitLayout, TabsFitNarrowGaps) {
  Piece fan;
  const double tip = 66 * std::numbers::pi / 180;
  for (int i = 0; i < 5; ++i) {
    Vec2 a{std::cos(i * tip), std::sin(i * tip)},
        b{std::cos((i + 1) * tip), std::sin((i + 1) * tip)};
    fan.faces.push_back(FaceOf({{0, 0}, a, b}));
  }
  FoldSharedEdges(fan);
  GlueAt(fan, {0.5L, 0}, {std::cos(5 * tip) / 2, std::sin(5 * tip) / 2});
  for (double tabMm : {5.0, 12.0}) {
    KitOptions options = Options(80);
    options.tabMm = tabMm;
    KitResult result = LayOut(fan, options);
    auto pieces = AllPieces(result.kit);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->tabs.size(), 1u);
    ExpectClean(result.kit);
  }
}

TEST(KitLayout, WithoutTabs) {
  KitOptions options = Options(50);
  options.tabs = false;
  KitResult result = LayOut(Cube(), options);
  auto pieces = AllPieces(result.kit);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(pieces[0]->tabs.empty());
  EXPECT_EQ(pieces[0]->mountain.size(), 5u);  // the cross's five folds
  ASSERT_EQ(pieces[0]->outline.size(), 14u);  // its fourteen outline edges, each 50 mm
  for (size_t i = 0; i < 14; ++i) {
    EXPECT_NEAR(Distance(pieces[0]->outline[i], pieces[0]->outline[(i + 1) % 14]), 50, 1e-9);
  }
  EXPECT_EQ(GlueLabels(result.kit).size(), 7u);
}

// Two polygons of one flat region of a mesh are joined by a fold that stays flat: no line, so
// nobody folds there. A slight bend keeps its line, and so does a fold whose angle is unknown.
TEST(KitLayout, FoldsThatStayFlatGetNoLine) {
  Piece piece = Cube();
  ASSERT_EQ(piece.folds.size(), 5u);
  piece.folds[0].dihedral = std::numbers::pi_v<long double>;
  piece.folds[1].dihedral = std::numbers::pi_v<long double> - 0.01L;
  KitOptions options = Options(50);
  options.tabs = false;
  const KitResult result = LayOut(piece, options);
  auto pieces = AllPieces(result.kit);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->mountain.size(), 4u);
  EXPECT_EQ(pieces[0]->faces.size(), 6u);
}

// With tabs, the outline walks the same edges and takes each tab's two outer corners in.
TEST(KitLayout, OutlineTakesTabsIn) {
  KitResult result = LayOut(Cube(), Options(40));
  auto pieces = AllPieces(result.kit);
  ASSERT_EQ(pieces.size(), 1u);
  const PlacedPiece& piece = *pieces[0];
  EXPECT_EQ(piece.outline.size(), 14 + 2 * piece.tabs.size());
  EXPECT_EQ(piece.mountain.size(), 5 + piece.tabs.size());
  for (const auto& tab : piece.tabs) {
    auto at = std::find_if(piece.outline.begin(), piece.outline.end(),
                           [&](Mm p) { return Distance(p, tab[1]) < 1e-9; });
    ASSERT_NE(at, piece.outline.end());
    size_t i = static_cast<size_t>(at - piece.outline.begin());
    auto next = [&](size_t k) { return piece.outline[(i + k) % piece.outline.size()]; };
    EXPECT_LT(Distance(next(1), tab[2]), 1e-9);
    EXPECT_LT(Distance(next(2), tab[3]), 1e-9);
  }
}

TEST(KitLayout, FaceLargerThanThePaperIsRefused) {
  struct Row {
    double edgeMm;
    bool tabs;
    const char* message;
  };
  // A lone square needs its side plus a tab on either side across the printable 190 mm.
  for (Row row : {Row{300, true,
                      "a face does not fit the paper at 300 mm; the largest length "
                      "that fits is 180 mm"},
                  Row{200.5, false,
                      "a face does not fit the paper at 200.5 mm; the largest "
                      "length that fits is 190 mm"}}) {
    KitOptions options = Options(row.edgeMm);
    options.tabs = row.tabs;
    KitResult result = LayOutKit({"", Cube(), 1}, options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.problem.fault, KitFault::kFaceTooLarge);
    EXPECT_EQ(Describe(result.problem), row.message);
    EXPECT_TRUE(result.kit.sheets.empty());
  }
}

TEST(KitLayout, Copies) {
  struct Row {
    int copies;
    int copiesNeeded;
    size_t pieces;
  };
  // Copies are whole models: each brings every copy of the piece one model needs.
  for (Row row : {Row{3, 1, 3}, Row{0, 4, 4}, Row{0, 0, 1}, Row{2, 24, 48}, Row{1, 24, 24}}) {
    KitOptions options = Options(60);
    options.copies = row.copies;
    KitResult result = LayOut(Tetrahedron(), options, row.copiesNeeded);
    auto pieces = AllPieces(result.kit);
    ASSERT_EQ(pieces.size(), row.pieces);
    std::vector<std::string> names;
    for (const PlacedPiece* piece : pieces) {
      EXPECT_EQ(piece->faces.size(), 4u);
      for (const Label& label : piece->labels) {
        if (!IsGlueLabel(label)) names.push_back(label.text);
      }
    }
    std::vector<std::string> expected;
    for (size_t i = 0; i < row.pieces; ++i) {
      std::string name = "P";
      name += std::to_string(i + 1);
      expected.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    ExpectClean(result.kit);
  }
}

// Many copies spill onto numbered pages; every page is filled before the next is begun.
TEST(KitLayout, Pages) {
  KitOptions options = Options(40);
  options.copies = 12;
  KitResult result = LayOut(Cube(), options);
  const int count = static_cast<int>(result.kit.sheets.size());
  ASSERT_GE(count, 2);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(result.kit.sheets[i].number, i + 1);
    EXPECT_EQ(result.kit.sheets[i].count, count);
    EXPECT_EQ(result.kit.sheets[i].widthMm, 210);
    EXPECT_FALSE(result.kit.sheets[i].pieces.empty());
  }
  // The cross with its tabs is 130 by 170 mm: lying on its side, two stack in the 277 mm of the
  // printable page (130 + 2 + 130), and no third.
  EXPECT_EQ(count, 6);
  ExpectClean(result.kit);
}

// Two rows of three squares glued along their long sides, as two pieces of a curved model meet:
// at 4 mm the three seams are one run, with one number and one long tab on one piece, though the
// seams name their edges in either order; at 20 mm each seam has its own number, and its tab
// goes on the edge it names first.
TEST(KitLayout, ShortSeamsBetweenTwoPiecesAreOneRun) {
  Piece piece;
  for (long double y : {0.0L, 2.0L}) {
    for (long double x : {0.0L, 1.0L, 2.0L}) {
      piece.faces.push_back(FaceOf({{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}}));
    }
  }
  FoldSharedEdges(piece);
  GlueAt(piece, {0.5L, 1}, {0.5L, 2});
  GlueAt(piece, {1.5L, 2}, {1.5L, 1});
  GlueAt(piece, {2.5L, 1}, {2.5L, 2});
  struct Case {
    double edgeMm;
    size_t numbers;
    std::vector<size_t> tabs;  // per piece, fewest first
  };
  for (const Case& c : {Case{4, 1, {0, 1}}, Case{20, 3, {1, 2}}}) {
    SCOPED_TRACE(c.edgeMm);
    const KitResult result = LayOut(piece, Options(c.edgeMm));
    std::set<std::string> numbers;
    std::vector<size_t> tabs;
    for (const PlacedPiece* placed : AllPieces(result.kit)) {
      tabs.push_back(placed->tabs.size());
      for (const Label& label : placed->labels) {
        if (IsGlueLabel(label)) numbers.insert(label.text);
      }
    }
    std::sort(tabs.begin(), tabs.end());
    EXPECT_EQ(numbers.size(), c.numbers);
    EXPECT_EQ(tabs, c.tabs);
    ExpectClean(result.kit);
  }
}

// Two arcs of six quadrilaterals, the inner side of the one glued to the outer side of the other,
// as the pieces of a curved model meet: the run takes one long tab that bends with the seams,
// a simple polygon along all six of them, and one number.
TEST(KitLayout, ARunAlongACurveTakesOneTabThatBendsWithIt) {
  Piece piece;
  constexpr int kSeams = 6;
  const auto at = [](long double radius, int step, long double shift) {
    const long double angle = kPi / 2 * step / kSeams;
    return Vec2{shift + radius * std::cos(angle), radius * std::sin(angle)};
  };
  for (long double shift : {0.0L, 8.0L}) {
    const long double inner = shift == 0 ? 2 : 1, outer = inner + 1;
    for (int i = 0; i < kSeams; ++i) {
      piece.faces.push_back(FaceOf({at(inner, i, shift), at(outer, i, shift),
                                    at(outer, i + 1, shift), at(inner, i + 1, shift)}));
    }
  }
  FoldSharedEdges(piece);
  for (int i = 0; i < kSeams; ++i) {
    GlueAt(piece, 0.5L * (at(2, i, 0) + at(2, i + 1, 0)), 0.5L * (at(2, i, 8) + at(2, i + 1, 8)));
  }
  // Seams of 5.2 mm, short enough to make a run, on faces wide enough for a number.
  const KitResult result = LayOut(piece, Options(10));
  std::set<std::string> numbers;
  std::vector<const std::vector<Mm>*> tabs;
  for (const PlacedPiece* placed : AllPieces(result.kit)) {
    for (const auto& tab : placed->tabs) tabs.push_back(&tab);
    for (const Label& label : placed->labels) {
      if (IsGlueLabel(label)) numbers.insert(label.text);
    }
  }
  EXPECT_EQ(numbers.size(), 1u);
  ASSERT_EQ(tabs.size(), 1u);
  const std::vector<Mm>& tab = *tabs.front();
  ASSERT_EQ(tab.size(), 2u * kSeams + 2) << "out along every seam and back";
  for (size_t i = 0; i < tab.size(); ++i) {
    for (size_t j = i + 2; j < tab.size(); ++j) {
      if (i == 0 && j + 1 == tab.size()) continue;
      EXPECT_FALSE(SegmentsCross(tab[i], tab[i + 1], tab[j], tab[(j + 1) % tab.size()]))
          << "the tab crosses itself at " << i << " and " << j;
    }
  }
  ExpectClean(result.kit);
}

// A tall box on the left and a wide one beside it leave a 50 by 60 mm hole that four 25 mm squares
// fill two by two; shelves stack boxes in a column as wide as the one beneath and would take a
// second sheet for two of them. However packed, every box lies inside the area and clear of the
// others by the gap.
TEST(KitLayout, PackingFillsTheHolesShelvesLeave) {
  const std::vector<Mm> boxes = {{50, 100}, {50, 40}, {25, 25}, {25, 25}, {25, 25}, {25, 25}};
  for (const double gap : {0.0, 2.0}) {
    SCOPED_TRACE(gap);
    const layout::Area area{100 + 2 * gap, 100 + 2 * gap};
    int sheets = 0;
    const std::vector<layout::Placement> placed = layout::Pack(boxes, area, gap, &sheets);
    EXPECT_EQ(sheets, 1);
    std::vector<std::array<double, 4>> rects;  // left, top, right, bottom
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Mm size = placed[i].quarter ? Mm{boxes[i].y, boxes[i].x} : boxes[i];
      rects.push_back(
          {placed[i].at.x, placed[i].at.y, placed[i].at.x + size.x, placed[i].at.y + size.y});
      EXPECT_EQ(placed[i].sheet, 0);
      EXPECT_GE(rects[i][0], -1e-9);
      EXPECT_GE(rects[i][1], -1e-9);
      EXPECT_LE(rects[i][2], area.width + 1e-9);
      EXPECT_LE(rects[i][3], area.height + 1e-9);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        if (placed[i].sheet != placed[j].sheet) continue;
        const bool apart =
            rects[i][2] + gap <= rects[j][0] + 1e-9 || rects[j][2] + gap <= rects[i][0] + 1e-9 ||
            rects[i][3] + gap <= rects[j][1] + 1e-9 || rects[j][3] + gap <= rects[i][1] + 1e-9;
        EXPECT_TRUE(apart) << i << " and " << j;
      }
    }
  }
}

// Two L-shaped pieces, 140 mm each way with 40 mm arms, take a sheet each when packed by their
// boxes (140 + 2 + 140 > 277); by their shapes one turns a half turn and tucks its corner into the
// other's, and both share the sheet, the gap kept between them. A piece that fits no turn of the
// area leaves the packing to the boxes.
TEST(KitLayout, NestingTucksPiecesIntoEachOthersCurves) {
  const std::vector<Mm> ell = {{0, 0}, {140, 0}, {140, 40}, {40, 40}, {40, 140}, {0, 140}};
  auto turned = [](std::vector<Mm> outline, int quarters) {
    for (int q = 0; q < quarters; ++q) {
      for (Mm& p : outline) p = {-p.y, p.x};
    }
    Mm low = outline[0], high = low;
    for (Mm p : outline) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    for (Mm& p : outline) p = p - low;
    return layout::TurnedShape{outline, high - low};
  };
  auto turns = [&](const std::vector<Mm>& outline) {
    return layout::TurnedShapes{turned(outline, 0), turned(outline, 1), turned(outline, 2),
                                turned(outline, 3)};
  };
  const layout::Area area{190, 277};
  const double gap = 2;
  const std::vector<layout::TurnedShapes> shapes = {turns(ell)};
  const std::vector<int> pieces = {0, 0};  // two copies
  int boxSheets = 0;
  const std::vector<Mm> boxes = {{140, 140}, {140, 140}};
  layout::Pack(boxes, area, gap, &boxSheets);
  EXPECT_EQ(boxSheets, 2);

  int sheets = 0;
  const auto nested = layout::Nest(shapes, pieces, area, gap, &sheets);
  ASSERT_TRUE(nested);
  EXPECT_EQ(sheets, 1);
  std::vector<std::vector<Mm>> placed;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const layout::Placement& at = (*nested)[i];
    EXPECT_EQ(at.sheet, 0);
    const layout::TurnedShape& shape = shapes[pieces[i]][(at.quarter ? 1 : 0) + (at.half ? 2 : 0)];
    std::vector<Mm> outline;
    for (Mm p : shape.outline) {
      outline.push_back(p + at.at);
      EXPECT_TRUE(outline.back().x >= -1e-9 && outline.back().x <= area.width + 1e-9 &&
                  outline.back().y >= -1e-9 && outline.back().y <= area.height + 1e-9)
          << "piece " << i << " leaves the area at " << outline.back().x << ", "
          << outline.back().y;
    }
    placed.push_back(std::move(outline));
  }
  EXPECT_GE(OutlineDistance(placed[0], placed[1]), gap - 1e-9);

  const std::vector<Mm> huge = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
  const std::vector<layout::TurnedShapes> tooLarge = {turns(ell), turns(huge)};
  EXPECT_FALSE(layout::Nest(tooLarge, std::vector<int>{0, 1}, area, gap, &sheets));
}

// The cross of a 60 mm cube with its tabs is at least 240 by 180 mm and at most 250 by 190: lying
// flat only one fits the 400 by 277 mm inside A3 landscape, standing up two fit side by side
// (190 + 2 + 190) and never three (3 · 180 > 400). A hundred of them take fifty pages.
TEST(KitLayout, PiecesStandUpWhereMoreFit) {
  KitOptions options = Options(60, Paper::kA3, true);
  options.copies = 100;
  KitResult result = LayOut(Cube(), options);
  EXPECT_EQ(result.kit.sheets.size(), 50u);
  for (const Sheet& sheet : result.kit.sheets) EXPECT_EQ(sheet.pieces.size(), 2u);
  ExpectClean(result.kit);
}

// Registration marks at three corners, 10 mm in from the paper's edges: a 5 mm square at the top
// left, Ls with 20 mm arms at the top right and the bottom left. Every piece keeps 5 mm from them.
TEST(KitLayout, RegistrationMarksStandClearOfThePieces) {
  for (bool landscape : {false, true}) {
    KitOptions options = Options(0, Paper::kA4, landscape);
    options.marks = true;
    const KitResult result = LayOut(Cube(), options);
    const double w = landscape ? 297 : 210, h = landscape ? 210 : 297;
    struct Box {
      double x0, y0, x1, y1;
    };
    const Box expected[] = {{10, 10, 15, 15}, {w - 30, 10, w - 10, 30}, {10, h - 30, 30, h - 10}};
    for (const Sheet& sheet : result.kit.sheets) {
      ASSERT_EQ(sheet.marks.size(), 3u);
      for (size_t m = 0; m < 3; ++m) {
        Box box{1e9, 1e9, -1e9, -1e9};
        for (Mm p : sheet.marks[m]) {
          box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
                 std::max(box.y1, p.y)};
        }
        EXPECT_NEAR(box.x0, expected[m].x0, 1e-9);
        EXPECT_NEAR(box.y0, expected[m].y0, 1e-9);
        EXPECT_NEAR(box.x1, expected[m].x1, 1e-9);
        EXPECT_NEAR(box.y1, expected[m].y1, 1e-9);
        for (const PlacedPiece& piece : sheet.pieces) {
          for (Mm p : piece.outline) {
            const double dx = std::max({box.x0 - p.x, 0.0, p.x - box.x1});
            const double dy = std::max({box.y0 - p.y, 0.0, p.y - box.y1});
            EXPECT_GE(std::hypot(dx, dy), 5 - 1e-9) << p.x << ", " << p.y;
          }
        }
      }
      // Printed, not cut: the marks layer of the printed SVG, nothing of them for a cutter.
      const std::string svg = SheetSvg(sheet, {});
      EXPECT_NE(svg.find("id=\"marks\""), std::string::npos);
      EXPECT_EQ(SheetSvg(sheet, {"", false}).find("id=\"marks\""), std::string::npos);
    }
    // The marks take room: the default cube is smaller than without them.
    KitOptions plain = Options(0, Paper::kA4, landscape);
    EXPECT_LT(result.kit.edgeMm, LayOut(Cube(), plain).kit.edgeMm);
  }
}

TEST(KitLayout, Perforation) {
  KitOptions options = Options(60);
  options.perforate = true;
  KitResult result = LayOut(Cube(), options);
  for (const PlacedPiece* piece : AllPieces(result.kit)) {
    EXPECT_TRUE(piece->mountain.empty());
    EXPECT_TRUE(piece->valley.empty());
    // A 60 mm fold: eleven 3 mm cuts with 2 mm between and 3.5 mm at either end.
    EXPECT_EQ(piece->cuts.size(), 11 * (5 + piece->tabs.size()));
    for (const auto& cut : piece->cuts) EXPECT_NEAR(Distance(cut[0], cut[1]), 3, 1e-9);
  }
}

// A part glued edge to edge and onto the solid, with fold strokes of its own: three triangles
// whose left edge meets their right edge and whose first bottom edge sits on the base.
TEST(KitLayout, PartsGlueEdgeToEdgeAndToTheBase) {
  const long double h = kRoot3 / 2;
  Piece part = TriangleBand(3);
  part.glues = {
      {GlueKind::kSelf, OutlineEdgeAt(part, {0.25L, h / 2}), OutlineEdgeAt(part, {1.75L, h / 2})},
      {GlueKind::kBase, OutlineEdgeAt(part, {0.5L, h}), {}}};
  part.strokes = {{{{0.9L, 0.2L}, {1.1L, 0.2L}}, FoldKind::kValley},
                  {{{0.9L, 0.3L}, {1, 0.4L}, {1.1L, 0.3L}}, FoldKind::kMountain}};
  KitOptions options = Options(50);
  options.copies = 2;
  KitResult result = LayOut(part, options);
  auto pieces = AllPieces(result.kit);
  ASSERT_EQ(pieces.size(), 2u);
  for (const PlacedPiece* piece : pieces) {
    ASSERT_EQ(piece->tabs.size(), 2u);
    // The edge-to-edge tab stands on the left edge, which shares a corner with the base edge.
    const auto &a = piece->tabs[0], &b = piece->tabs[1];
    EXPECT_TRUE(Distance(a[0], b[3]) < 1e-9 || Distance(a[3], b[0]) < 1e-9);
    std::vector<std::string> numbers;
    for (const Label& label : piece->labels) {
      if (IsGlueLabel(label)) numbers.push_back(label.text);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "1"}));
    // The valley stroke is 0.2 long, the mountain stroke two legs of √0.02: at 50 mm.
    ASSERT_EQ(piece->valley.size(), 1u);
    EXPECT_NEAR(Distance(piece->valley[0][0], piece->valley[0][1]), 10, 1e-9);
    ASSERT_EQ(piece->mountain.size(), 2 + 2 + 2u);  // two folds, two tab bases, two stroke legs
    int legs = 0;
    for (const auto& fold : piece->mountain) {
      legs += std::abs(Distance(fold[0], fold[1]) - 50 * std::sqrt(0.02)) < 1e-9;
    }
    EXPECT_EQ(legs, 2);
    EXPECT_TRUE(piece->cuts.empty());
  }
  ExpectClean(result.kit);
}

TEST(KitLayout, LabelsRunAlongTheirEdges) {
  KitResult result = LayOut(Cube(), Options(40));
  const PlacedPiece& piece = *AllPieces(result.kit)[0];
  int glue = 0;
  for (const Label& label : piece.labels) {
    if (!IsGlueLabel(label)) continue;
    ++glue;
    // The text's direction is parallel to some outline edge 0.8 × 3 mm away from it.
    double a = label.angleDeg * std::numbers::pi / 180;
    Mm along{std::cos(a), -std::sin(a)};
    bool found = false;
    for (size_t i = 0; i < piece.faces.size() && !found; ++i) {
      const auto& face = piece.faces[i];
      for (size_t k = 0; k < face.size(); ++k) {
        Mm p = face[k], q = face[(k + 1) % face.size()];
        Mm mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
        double cross = along.x * (q.y - p.y) - along.y * (q.x - p.x);
        if (std::abs(cross) < 1e-9 && std::abs(Distance(mid, label.at) - 2.4) < 1e-9) found = true;
      }
    }
    EXPECT_TRUE(found) << label.text;
  }
  EXPECT_EQ(glue, 14);
  // The cube's seven seams: no number among them reads as another one upside down.
  std::map<std::string, int> texts;
  for (const Label& label : piece.labels) ++texts[label.text];
  EXPECT_EQ(texts,
            (std::map<std::string, int>{
                {"1", 2}, {"2", 2}, {"3", 2}, {"4", 2}, {"5", 2}, {"6", 2}, {"7", 2}, {"P1", 1}}));
  KitOptions quiet = Options(40);
  quiet.labels = false;
  EXPECT_TRUE(AllPieces(LayOut(Cube(), quiet).kit)[0]->labels.empty());
}

TEST(KitLayout, BadInputGivesAMessage) {
  const Piece cube = Cube();
  Piece empty;
  Piece badFold = Cube();
  badFold.folds.push_back({{0, 9}, {1, 0}, FoldKind::kMountain, 0});
  Piece apart = Cube();
  apart.folds[0].b.edge = (apart.folds[0].b.edge + 1) % 4;
  Piece flat = Cube();
  flat.faces[2].corners = {{0, 0}, {1, 1}, {2, 2}};
  Piece twoCorners = Cube();
  twoCorners.faces[1].corners.resize(2);
  Piece far = Cube();
  far.faces[3].corners[0].x = 1e7;
  Piece doubleFold = Cube();
  doubleFold.folds.push_back(doubleFold.folds[0]);
  Piece foldedAndGlued = Cube();
  foldedAndGlued.glues.push_back(
      {GlueKind::kSelf, foldedAndGlued.folds[0].a, foldedAndGlued.glues[0].a});
  const struct Row {
    const char* what;
    const Piece* piece;
    double edgeMm;
    int copies;
    const char* reason;  // the message names it
  } rows[] = {
      {"no faces", &empty, 0, 0, "no faces"},
      {"a fold off the face", &badFold, 0, 0, "names an edge that does not exist"},
      {"the same at a given length", &badFold, 40, 0, "names an edge that does not exist"},
      {"a fold between edges apart", &apart, 0, 0, "do not meet"},
      {"a flat face", &flat, 0, 0, "no area"},
      {"a face of two corners", &twoCorners, 0, 0, "fewer than three corners"},
      {"a corner far away", &far, 0, 0, "not a finite point"},
      {"an edge folded twice", &doubleFold, 0, 0, "two folds"},
      {"an edge folded and glued", &foldedAndGlued, 0, 0, "both folded and glued"},
      {"no length", &cube, std::nan(""), 0, "edge length"},
      {"a length below zero", &cube, -5, 0, "edge length"},
      {"models below zero", &cube, 40, -1, "number of models"},
      {"a million models", &cube, 40, 1000000, "number of models"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    KitOptions options = Options(row.edgeMm);
    options.copies = row.copies;
    const KitResult result = LayOutKit({"", *row.piece, 1}, options);
    EXPECT_FALSE(result.ok);
    const std::string text = Describe(result.problem);
    EXPECT_NE(text.find(row.reason), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  }
  // The limits the dialog and the renderer share: just inside is laid out, just outside is not.
  struct Limits {
    double edgeMm;
    double tabMm;
    int copies;
    bool ok;
  };
  for (Limits row :
       {Limits{kEdgeLimit.least, 5, 1, true}, Limits{kEdgeLimit.least - 0.5, 5, 1, false},
        Limits{kEdgeLimit.most + 1, 5, 1, false}, Limits{40, kTabDepthLimit.most, 1, true},
        Limits{40, kTabDepthLimit.most + 1, 1, false},
        Limits{40, kTabDepthLimit.least - 0.5, 1, false},
        Limits{40, 5, static_cast<int>(kModelsLimit.most) + 1, false}}) {
    KitOptions limited = Options(row.edgeMm);
    limited.tabMm = row.tabMm;
    limited.copies = row.copies;
    EXPECT_EQ(LayOutKit({"", Cube(), 1}, limited).ok, row.ok)
        << row.edgeMm << " mm, tabs " << row.tabMm << " mm, " << row.copies << " models";
  }
  EXPECT_EQ(LargestWholeEdgeMm(empty, Paper::kA4, false), 0);
}

}  // namespace
}  // namespace korvesta::kit

namespace korvesta::kit {
namespace {

// A number gets a dot only when, read upside down, it is another number of the kit.
TEST(KitLabels, DotOnlyWhereUpsideDownIsAnotherNumber) {
  struct Row {
    int number;
    int largest;
    const char* text;
  };
  for (Row row : {Row{6, 9, "6."}, Row{9, 9, "9."}, Row{6, 8, "6"}, Row{16, 91, "16."},
                  Row{16, 90, "16"}, Row{10, 100, "10"}, Row{8, 100, "8"}, Row{69, 100, "69"},
                  Row{86, 98, "86."}, Row{11, 100, "11"}, Row{12, 100, "12"}}) {
    EXPECT_EQ(layout::NumberText(row.number, row.largest), row.text)
        << row.number << " of " << row.largest;
  }
}

}  // namespace
}  // namespace korvesta::kit
