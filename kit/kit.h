// Lays out a printable kit from an item's piece: true size, splitting, glue tabs, labels, pages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/colours.h"
#include "kit/problem.h"
#include "kit/sheet.h"
#include "pieces/piece.h"

namespace korvesta::kit {

// What a kit may be asked for, the same in the layout, the dialog's boxes and the renderer's
// options, so that each refuses what the others refuse.
struct Limit {
  double least;
  double most;
  bool Holds(double value) const { return value >= least && value <= most; }
};
inline constexpr Limit kModelsLimit{1, 100};   // whole models
inline constexpr Limit kEdgeLimit{1, 1000};    // millimetres
inline constexpr Limit kTabDepthLimit{1, 30};  // millimetres

struct KitOptions {
  double edgeMm = 0;  // the unit length in millimetres; 0: the largest whole mm that fits whole
  Paper paper = Paper::kA4;
  bool landscape = false;
  int copies = 0;  // whole models, each with every piece it needs; 0: one
  bool tabs = true;
  double tabMm = 5;  // tab depth, never more than a third of its edge
  bool labels = true;
  bool perforate = false;  // folds written as short cut segments
  bool marks = false;      // registration marks for print-then-cut machines
  Colouring colours = Colouring::kNone;
  bool colourTabs = false;  // coloured tabs take the colour of the face they glue under; else white
  int pictureDpi = 300;     // how finely faces' pictures are printed: 150, 300 or 600
};

// Where a piece lies on the sheets: the piece that holds face `face` of the source piece, turned
// so that that face's first edge points `turn` radians clockwise from the sheet's x axis, the
// face's first corner at `at` on sheet `sheet` (0-based).
struct PiecePlace {
  int face = 0;
  int sheet = 0;
  Mm at;
  double turn = 0;
};

// What the kit is made from: one piece at unit length (a net's edge, or the length the part's
// dialog names) and how many of it one model needs (the parts of a star or a kaleidoscope).
struct KitSource {
  std::string title;
  Piece piece;
  int copiesNeeded = 1;
  // The length the kit takes when none is asked, when the pieces have one of their own (a mesh's
  // size that fills a few pages); 0: the largest whole length that fits the paper.
  double preferredEdgeMm = 0;
  // The colours a mesh file gives the piece's faces (kNoColour for a face it leaves plain); empty
  // when it gives none.
  std::vector<Rgb> fileColours = {};
  // Per face of the piece, the parts of pictures it shows, and the pictures' files; empty for none.
  std::vector<std::vector<FacePicture>> facePictures = {};
  std::vector<std::string> images = {};
  // A net the maker edited: every piece stays whole (a piece too large for the paper is refused,
  // with the largest length at which all fit), never split behind the maker's back.
  bool keepWhole = false;
  // Pieces packed by their shapes, nesting in each other's curves, where that takes no more
  // sheets than packing their boxes (a mesh's long curved pieces); else by their boxes.
  bool nestShapes = false;
  // Per glue of the piece, the edge its tab goes on first ({-1, -1}: a glue strip; {-2, -2}: the
  // kit chooses); the other edge, then a strip, only where that one has no room. Empty: the kit
  // chooses every one.
  std::vector<EdgeRef> tabEdges = {};
  // Where pieces lie (one model, at the length the places were made for); the rest are packed
  // after them.
  std::vector<PiecePlace> places = {};
  double placesEdgeMm = 0;
};

struct KitResult {
  bool ok = false;
  KitProblem problem;  // why not, e.g. a face too large for the paper with the largest length
  Kit kit;
  // Per glue of the source piece, the edge its tab went on; {-1, -1} for a strip or no tab.
  std::vector<EdgeRef> tabEdges;
};

KitResult LayOutKit(const KitSource& source, const KitOptions& options);

// The length a kit takes when none is asked for: the largest whole millimetre at which the whole
// kit (every copy, every glue strip) shares one sheet with each piece whole; the largest at which
// each piece fits whole when not even 1 mm gives one sheet, or when one model comes in several
// pieces that no fold joins (a mesh's pieces).
int DefaultEdgeMm(const KitSource& source, const KitOptions& options);

// The largest whole millimetre length at which the piece fits the paper's printable area in one
// piece (turned by 90° where that helps), with room for glue tabs of the default depth on every
// glued edge; 0 when not even 1 mm does. A piece that comes as several no fold joins (a mesh's
// pieces) counts each of them by itself.
int LargestWholeEdgeMm(const Piece& piece, Paper paper, bool landscape);
// The same with room for the options' glue tabs (none when tabs are off).
int LargestWholeEdgeMm(const Piece& piece, const KitOptions& options);

}  // namespace korvesta::kit
