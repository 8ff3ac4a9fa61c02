// Coloured kits: neighbours never alike, one colour per kind of face, digits that stay readable,
// tabs coloured like the face they glue under, and a layout that colours never move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "geometry/polygon.h"
#include "items/menu.h"
#include "kit/colours.h"
#include "kit/kit.h"
#include "subject/kit_source.h"
#include "tests/net_items.h"
#include "tests/solids/catalogue_keys.h"

namespace korvesta::kit {
namespace {

// Every fold and glued pair of the piece joins faces of two colours; the count of colours used.
int ExpectNeighboursDiffer(const Piece& piece, const std::vector<Rgb>& colours,
                           const std::string& name) {
  EXPECT_EQ(colours.size(), piece.faces.size()) << name;
  if (colours.size() != piece.faces.size()) return 0;
  for (const Fold& fold : piece.folds) {
    EXPECT_NE(colours[fold.a.face], colours[fold.b.face])
        << name << ": fold between faces " << fold.a.face << " and " << fold.b.face;
  }
  for (const Glue& glue : piece.glues) {
    if (glue.kind != GlueKind::kSelf) continue;
    EXPECT_NE(colours[glue.a.face], colours[glue.b.face])
        << name << ": seam between faces " << glue.a.face << " and " << glue.b.face;
  }
  return static_cast<int>(std::set<Rgb>(colours.begin(), colours.end()).size());
}

class NeighbourColoursTest : public ::testing::TestWithParam<std::string> {};

TEST_P(NeighbourColoursTest, NoTwoFacesThatShareAnEdgeAlikeWithFourColoursAtMost) {
  const auto source = KitSourceOfPolyhedron(GetParam());
  ASSERT_TRUE(source.has_value());
  const int used =
      ExpectNeighboursDiffer(source->piece, NeighbourColours(source->piece), GetParam());
  EXPECT_LE(used, 4) << GetParam();
  EXPECT_GE(used, 2) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, NeighbourColoursTest,
                         ::testing::ValuesIn(testing::CatalogueKeys()), testing::CatalogueTestName);

TEST(NeighbourColours, TheNetsOfTheMenusAndTheLeastCountWhereItIsPlain) {
  for (int type : testing::NetItems()) {
    const auto source = KitSourceOf(static_cast<NetType>(type));
    ASSERT_TRUE(source.has_value()) << type;
    const std::string name(Menu()[type].caption);
    EXPECT_LE(ExpectNeighboursDiffer(source->piece, NeighbourColours(source->piece), name), 4)
        << name;
  }
  // The octahedron's faces alternate like a chessboard; the cube's opposite faces may match but
  // three meet at every corner; the tetrahedron's four faces all meet each other.
  const struct {
    const char* key;
    int colours;
  } kLeast[] = {{"octahedron", 2}, {"cube", 3}, {"tetrahedron", 4}, {"icosahedron", 3}};
  for (const auto& row : kLeast) {
    const auto source = KitSourceOfPolyhedron(row.key);
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(ExpectNeighboursDiffer(source->piece, NeighbourColours(source->piece), row.key),
              row.colours)
        << row.key;
  }
}

TEST(KindColours, OneColourPerCongruentKindOfFace) {
  const struct {
    const char* key;
    int kinds;
  } kRows[] = {
      {"cube", 1},
      {"snub-cube", 2},                    // triangles and squares
      {"truncated-icosahedron", 2},        // pentagons and hexagons
      {"rhombicuboctahedron", 2},          // every square alike, whether it meets squares or not
      {"pentagonal-icositetrahedron", 1},  // chiral pentagons, all one kind
      {"J1", 2},                           // a square pyramid
      {"J8", 2},                           // the prism's squares and its base square are one kind
      {"truncated-cuboctahedron", 3},
      {"prism-5", 2},
  };
  for (const auto& row : kRows) {
    const auto source = KitSourceOfPolyhedron(row.key);
    ASSERT_TRUE(source.has_value()) << row.key;
    const std::vector<Rgb> colours = KindColours(source->piece);
    ASSERT_EQ(colours.size(), source->piece.faces.size());
    EXPECT_EQ(std::set<Rgb>(colours.begin(), colours.end()).size(), size_t(row.kinds)) << row.key;
    // Faces of one colour are congruent: the same area and the same number of corners.
    for (size_t f = 0; f < colours.size(); ++f) {
      for (size_t g = 0; g < f; ++g) {
        if (colours[f] != colours[g]) continue;
        auto area = [&](size_t i) {
          std::vector<Vec2d> corners;
          for (const Vec2& c : source->piece.faces[i].corners) {
            corners.push_back({double(c.x), double(c.y)});
          }
          return std::abs(SignedArea(corners));
        };
        EXPECT_NEAR(area(f), area(g), 1e-9) << row.key << " faces " << f << ", " << g;
      }
    }
  }
}

TEST(KindColours, AMirrorImageIsTheSameKindAndAnotherShapeIsNot) {
  // A 3-4-5 triangle; its mirror image across a vertical line, moved; its mirror image across
  // the diagonal; and a triangle with other sides. Each is counter-clockwise as a piece's faces.
  Piece piece;
  piece.faces.push_back({{{0, 0}, {3, 0}, {0, 4}}});
  piece.faces.push_back({{{10, 0}, {10, 4}, {7, 0}}});
  piece.faces.push_back({{{20, 0}, {24, 0}, {20, 3}}});
  piece.faces.push_back({{{30, 0}, {33, 0}, {30, 5}}});
  for (ModelFace& face : piece.faces) {
    std::vector<Vec2d> corners;
    for (const Vec2& c : face.corners) corners.push_back({double(c.x), double(c.y)});
    if (SignedArea(corners) < 0) std::reverse(face.corners.begin(), face.corners.end());
  }
  const std::vector<Rgb> colours = KindColours(piece);
  EXPECT_EQ(colours[0], colours[1]);
  EXPECT_EQ(colours[0], colours[2]);
  EXPECT_NE(colours[0], colours[3]);
}

TEST(TextColourOn, BlackOrWhiteWhicheverContrastsMore) {
  EXPECT_EQ(TextColourOn(kWhite), 0x000000);
  EXPECT_EQ(TextColourOn(0x000000), kWhite);
  EXPECT_EQ(TextColourOn(0x1a237e), kWhite);    // navy
  EXPECT_EQ(TextColourOn(0xffeb3b), 0x000000);  // yellow
  EXPECT_EQ(TextColourOn(kNoColour), 0x000000);
  // The palette is light enough for black digits and lines everywhere.
  for (const Rgb colour : Palette()) EXPECT_EQ(TextColourOn(colour), 0x000000) << colour;
}

TEST(Palette, ItsFirstFourColoursStayApartInGrey) {
  std::vector<double> greys;
  for (size_t i = 0; i < 4; ++i) {
    const Rgb c = Palette()[i];
    greys.push_back(0.299 * ((c >> 16) & 255) + 0.587 * ((c >> 8) & 255) + 0.114 * (c & 255));
  }
  std::sort(greys.begin(), greys.end());
  for (size_t i = 1; i < greys.size(); ++i) EXPECT_GE(greys[i] - greys[i - 1], 20) << i;
}

TEST(ColouringNames, RoundTripAndUnknown) {
  for (Colouring c :
       {Colouring::kNone, Colouring::kFile, Colouring::kKinds, Colouring::kNeighbours}) {
    EXPECT_EQ(ColouringNamed(NameOf(c)), c);
  }
  EXPECT_FALSE(ColouringNamed("rainbow").has_value());
  EXPECT_FALSE(ColouringNamed("").has_value());
}

// The face a tab is glued to, by the tab's base: the face with an edge on it.
int FaceOfTab(const PlacedPiece& piece, const std::vector<Mm>& tab) {
  for (size_t f = 0; f < piece.faces.size(); ++f) {
    const auto& face = piece.faces[f];
    for (size_t k = 0; k < face.size(); ++k) {
      const Mm a = face[k], b = face[(k + 1) % face.size()];
      if (Length(a - tab[0]) < 1e-6 && Length(b - tab[3]) < 1e-6) return static_cast<int>(f);
    }
  }
  return -1;
}

TEST(ColouredKit, TheSameLayoutWithColouredFacesTabsAndReadableDigits) {
  for (const char* key : {"cube", "snub-cube", "J8"}) {
    const auto source = KitSourceOfPolyhedron(key);
    ASSERT_TRUE(source.has_value());
    const KitResult plain = LayOutKit(*source, {});
    KitOptions options;
    options.colours = Colouring::kNeighbours;
    options.colourTabs = true;
    const KitResult coloured = LayOutKit(*source, options);
    ASSERT_TRUE(plain.ok && coloured.ok) << key;
    ASSERT_EQ(plain.kit.sheets.size(), coloured.kit.sheets.size());
    for (size_t s = 0; s < plain.kit.sheets.size(); ++s) {
      const Sheet& a = plain.kit.sheets[s];
      const Sheet& b = coloured.kit.sheets[s];
      ASSERT_EQ(a.pieces.size(), b.pieces.size());
      for (size_t p = 0; p < a.pieces.size(); ++p) {
        const PlacedPiece& one = a.pieces[p];
        const PlacedPiece& piece = b.pieces[p];
        EXPECT_TRUE(one.faceColours.empty() && one.tabColours.empty());
        EXPECT_EQ(one.faces, piece.faces) << key;
        EXPECT_EQ(one.outline, piece.outline) << key;
        ASSERT_EQ(piece.faceColours.size(), piece.faces.size());
        ASSERT_EQ(piece.tabColours.size(), piece.tabs.size());
        // A tab glued under a neighbouring face takes that face's colour, never its own face's.
        for (size_t t = 0; t < piece.tabs.size(); ++t) {
          const int face = FaceOfTab(piece, piece.tabs[t]);
          ASSERT_GE(face, 0);
          EXPECT_NE(piece.tabColours[t], piece.faceColours[face]) << key << " tab " << t;
          EXPECT_NE(std::find(Palette().begin(), Palette().end(), piece.tabColours[t]),
                    Palette().end());
        }
        for (const Label& label : piece.labels) EXPECT_EQ(label.colour, 0x000000);
      }
    }
  }
}

TEST(ColouredKit, WhiteTabsAndWhiteDigitsOnADarkFace) {
  auto source = KitSourceOfPolyhedron("cube");
  ASSERT_TRUE(source.has_value());
  source->fileColours.assign(source->piece.faces.size(), 0x101060);
  KitOptions options;
  options.colours = Colouring::kFile;
  const KitResult result = LayOutKit(*source, options);
  ASSERT_TRUE(result.ok);
  int digits = 0;
  for (const PlacedPiece& piece : result.kit.sheets[0].pieces) {
    for (const Rgb colour : piece.tabColours) EXPECT_EQ(colour, kWhite);
    for (const Label& label : piece.labels) {
      // On the face, white; on a white tab, black.
      const bool onFace = std::any_of(piece.faces.begin(), piece.faces.end(),
                                      [&](const auto& face) { return Contains(face, label.at); });
      EXPECT_EQ(label.colour, onFace ? kWhite : 0x000000) << label.text;
      digits += onFace;
    }
  }
  EXPECT_GT(digits, 0);
  // File colours the piece does not have leave the kit plain.
  source->fileColours.clear();
  const KitResult plain = LayOutKit(*source, options);
  ASSERT_TRUE(plain.ok);
  EXPECT_TRUE(plain.kit.sheets[0].pieces[0].faceColours.empty());
}

}  // namespace
}  // namespace korvesta::kit
