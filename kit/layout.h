// The kit layout's stages: the item's piece and its edge relations, fitting and splitting it into
// pieces of paper, glue tabs, labels, packing.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/problem.h"
#include "kit/sheet.h"
#include "pieces/fold_graph.h"
#include "pieces/piece.h"

namespace korvesta::kit::layout {

// The printable area: the paper as oriented less its margins.
struct Area {
  double width = 0;
  double height = 0;
};

// The piece at unit length with, for every face edge, the fold and glue it takes part in.
struct Topology {
  const Piece* piece = nullptr;
  std::vector<std::vector<Mm>> faces;    // corners at unit length
  FoldGraph graph;                       // which edges the piece's folds join
  std::vector<std::vector<bool>> glued;  // an edge a glue tab may sit on
  std::vector<std::vector<Mm>> strokes;  // the piece's strokes at unit length
  std::vector<int> strokeFace;           // the face each stroke of the piece belongs to

  int Corners(int face) const { return static_cast<int>(faces[face].size()); }
  double EdgeLength(EdgeRef e) const;  // at unit length
};

// Why the layout cannot use a piece; kNone for a good one.
KitProblem Check(const Piece& piece);
Topology TopologyOf(const Piece& piece);

// `inGroup[f]` marks the faces of one piece of paper cut from the item's piece (a connected set
// of faces).
using Group = std::vector<char>;

// Whether the piece fits the area at `edgeMm` in some turn, with room for tabs `tabMm` deep on
// every edge that may carry one (glued edges and folds cut away from the rest).
bool Fits(const Topology& topo, const Group& inGroup, double edgeMm, double tabMm, Area area);
// The face corners of the piece and those of a full-depth tab on every edge that may carry one.
std::vector<Mm> ReachOf(const Topology& topo, const Group& inGroup, double edgeMm, double tabMm);

// The largest whole millimetre length at which the piece fits; 0 when not even 1 mm does.
int LargestWholeLength(const Topology& topo, const Group& inGroup, double tabMm, Area area);
// The least of that over the item's piece's separate pieces (a mesh may come in several that no
// fold joins), each fitted by itself.
int LargestWholeLengthOfEach(const Topology& topo, double tabMm, Area area);

// Splits the item's piece along folds into connected pieces that each fit; every face must fit
// alone.
std::vector<Group> Split(const Topology& topo, double edgeMm, double tabMm, Area area);

// The outline edges of a piece, loop by loop, each loop in the faces' turning sense.
std::vector<std::vector<EdgeRef>> OutlineLoops(const Topology& topo, const Group& inGroup);

// A glue tab on a face edge from `corners[0]` to `corners[3]`, its outer side between.
struct Tab {
  EdgeRef edge;
  std::array<Mm, 4> corners;
  int pair = -1;  // the glued pair it serves
  // Part of one long tab along a run of seams, going on from the tab before it: they share the
  // side between them, and are cut and drawn as one.
  bool joinsPrevious = false;
};

// Two edges that meet when the model is built; `label` 0 prints no number.
struct GluedPair {
  GlueKind kind = GlueKind::kSelf;
  EdgeRef a;
  EdgeRef b;  // kSelf only
  int label = 0;
  int glue = -1;  // the source piece's glue it is; -1 for a fold the split cut
  // Where its tab may go, in the order tried; {a, b} (a alone for kBase) when empty. An empty
  // list after the maker chose a strip: `strip`.
  std::vector<EdgeRef> tabOrder = {};
  bool strip = false;
};

// The least depth a tab on an edge this long may have: 2 mm, or a third of a shorter edge, or
// the depth asked for when that is less.
double LeastTabDepth(double edgeMm, double tabMm);

// How the glued pairs are glued: a tab each where one fits, else a glue strip of their own.
struct Glueing {
  std::vector<Tab> tabs;
  std::vector<int> strips;  // indices into the pairs
};

// The tab a pair receives: on edge a, on edge b (kSelf), shrunk where it must but never below
// the least depth; a pair where neither edge has room gets a glue strip instead. `faces` holds
// every face in millimetres, `outerLoops` the outer outline loop of each piece (holes take
// no tabs). Each of `runs` (pairs whose a edges follow each other round one outline, and whose
// b edges do the same the other way) gets one long tab along the whole run where one has room,
// first on its a edges, then on its b edges; else each of its pairs is tabbed by itself.
Glueing PlaceTabs(std::span<const std::vector<Mm>> faces, std::span<const int> pieceOfFace,
                  std::span<const std::vector<EdgeRef>> outerLoops,
                  std::span<const GluedPair> pairs, double tabMm,
                  std::span<const std::vector<int>> runs = {});

// How deep a tab is, and how its sides lean: their run along the edge per unit of depth at the
// edge's start and at its end (1 rises at 45°, more lays a side flatter).
struct TabShape {
  double depth = 0;
  double leanFrom = 1;
  double leanTo = 1;
};

// The tab on edge `from`→`to` of a face whose shoelace area has the sign of `turning`.
Tab MakeTab(EdgeRef edge, Mm from, Mm to, double turning, TabShape shape);

// A number for the edge `edge` of the piece's face `face`.
struct EdgeLabelRequest {
  int face = 0;
  int edge = 0;
  std::string text;
  std::vector<Mm> tab;  // the edge's tab, if it has one
};

struct PieceLabels {
  std::vector<Label> labels;          // the numbers placed
  std::vector<std::string> unplaced;  // the texts of those neither face nor tab had room for
  Label pieceNumber;                  // its place and digit height, upright; no text yet
};

// Places the numbers of a piece's edges inside their faces, as large as they fit up to 3 mm and
// never under a 2 mm font, clear of each other, of the faces' edges and of `lines` (its further
// strokes); a number its face has no room for goes on the edge's tab, and one that has no room
// there either is left out. The piece number goes where a circle holds it whichever way the piece
// turns.
PieceLabels PlaceLabels(std::span<const std::vector<Mm>> faces,
                        std::span<const std::vector<Mm>> lines,
                        std::span<const EdgeLabelRequest> requests, int pieceNumberCharacters);

// The corners of the box a label's digits fill on the page.
std::array<Mm, 4> TextBox(const Label& label);

// A number that reads as another one up to `largest` upside down (6 and 9, 16 and 91 ...) gets a
// dot after it.
std::string NumberText(int number, int largest);

// Where a box goes: its sheet (0-based), top-left corner, and whether it is turned a quarter, and
// a further half turn.
struct Placement {
  int sheet = 0;
  Mm at;
  bool quarter = false;
  bool half = false;
};

// Shelf packing of boxes (x: width, y: height) onto as few areas as it manages, `gap` apart,
// tallest first; a box may be turned a quarter. Every box must fit the area one way or the other.
std::vector<Placement> Pack(std::span<const Mm> boxes, Area area, double gap, int* sheets);

// A piece turned some quarters: its outline, its box's top left corner at the origin, and the
// box's size.
struct TurnedShape {
  std::vector<Mm> outline;
  Mm size;
};
// A piece turned 0, 1, 2 and 3 quarters.
using TurnedShapes = std::array<TurnedShape, 4>;

// Packing by shape: the largest piece first, each into the first place on the first sheet, top to
// bottom and left to right, where some turn of it keeps `gap` from every piece there (the turn
// that reaches least far down), so that pieces sit in each other's curves. Piece i has the shape
// `shapes[shapeOf[i]]` (copies of a piece share theirs). None when a shape fits no turn of the
// area.
std::optional<std::vector<Placement>> Nest(std::span<const TurnedShapes> shapes,
                                           std::span<const int> shapeOf, Area area, double gap,
                                           int* sheets);

}  // namespace korvesta::kit::layout
