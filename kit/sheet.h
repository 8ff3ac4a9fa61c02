// A laid-out kit: sheets of paper in millimetres, each line with its meaning, ready for a writer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/point.h"

namespace korvesta::kit {

// A point on the sheet in millimetres from the top left corner, y down.
using Mm = Vec2d;

enum class Paper { kA4, kA3, kB4, kB5, kLetter };

struct PaperSize {
  double widthMm = 0;  // portrait
  double heightMm = 0;
};

PaperSize SizeOf(Paper paper);
// The paper a name gives ("A4", "A3", "B4", "B5", "Letter"; B sizes are JIS), if any.
std::optional<Paper> PaperNamed(std::string_view name);
// The name PaperNamed reads back.
std::string_view NameOf(Paper paper);
inline constexpr double kMarginMm = 10;
// Print-then-cut registration marks, as cutting machines with an optical sensor look for them: a
// filled square at the top left corner and L-shaped marks at the top right and bottom left,
// their outer corners kMarkInsetMm in from the paper's edges. The pieces keep kMarkedMarginMm
// from the edges, clear of the marks.
inline constexpr double kMarkInsetMm = 10;
inline constexpr double kMarkSquareMm = 5;
inline constexpr double kMarkArmMm = 20;
inline constexpr double kMarkThicknessMm = 0.5;
inline constexpr double kMarkedMarginMm = kMarkInsetMm + kMarkSquareMm + 5;

// A number printed on the sheet: a glued pair's label near its edge, or a piece number.
struct Label {
  std::string text;
  Mm at;                           // centre of the text
  double heightMm = 3;             // text height
  double angleDeg = 0;             // counter-clockwise as seen on the page, 0: upright
  std::int32_t colour = 0x000000;  // 0xRRGGBB: black, or white on a dark face
};

// A point of a picture: u to the right, v up, each from 0 to 1.
using PicturePoint = std::array<float, 2>;

// A triangle of a face that shows part of a picture: where it lies on the sheet and the points of
// the picture its corners show. The picture is mapped affinely across it.
struct PicturePatch {
  int image = 0;  // index into Sheet::images
  std::array<Mm, 3> at;
  std::array<PicturePoint, 3> picture;
};

// One piece as placed on a sheet: faces of the item's piece joined by folds, or a glue strip, a
// rectangle folded down its middle that joins two edges from behind where neither has room for a
// tab.
struct PlacedPiece {
  int number = 0;                         // 1, 2, ... over the whole kit; 0 for a glue strip
  std::vector<std::vector<Mm>> faces;     // every face polygon (closed implicitly)
  std::vector<std::vector<Mm>> tabs;      // glue tab polygons, a glue strip's halves (closed)
  std::vector<Mm> outline;                // the cut: the piece's outline with its tabs merged in
  std::vector<std::vector<Mm>> mountain;  // fold polylines (interior folds and tab bases)
  std::vector<std::vector<Mm>> valley;
  std::vector<std::vector<Mm>> cuts;  // further cut strokes inside the outline
  std::vector<Label> labels;
  // 0xRRGGBB per face and per tab when the kit is coloured (-1: a face left white); empty for
  // black lines on white with grey tabs.
  std::vector<std::int32_t> faceColours;
  std::vector<std::int32_t> tabColours;
  // Per face, the parts of pictures it shows (over its colour); empty for none.
  std::vector<std::vector<PicturePatch>> facePictures = {};
  // Per face, the face of the kit's source piece it is; per tab, the glue of the source piece it
  // serves (-1 for a fold the split cut). What a click on the sheet finds; no writer needs them.
  std::vector<int> faceIds = {};
  std::vector<int> tabGlues = {};
};

struct Sheet {
  double widthMm = 0;  // as oriented
  double heightMm = 0;
  int number = 1;  // 1-based page number
  int count = 1;   // pages in the kit
  std::vector<PlacedPiece> pieces;
  std::vector<std::vector<Mm>> marks;    // registration marks, filled black polygons
  std::vector<std::string> images = {};  // the pictures' files, where pieces show pictures
  int pictureDpi = 300;                  // how finely pictures are printed
};

// The registration marks of a sheet this size.
std::vector<std::vector<Mm>> RegistrationMarks(double widthMm, double heightMm);

struct Kit {
  std::string title;  // e.g. the item's caption, for page headers
  double edgeMm = 0;  // the length the kit was laid out at
  std::vector<Sheet> sheets;
};

}  // namespace korvesta::kit
