// The item's piece cut into pieces of paper at one length: the kit's stages from the split to
// each piece drawn in its own frame.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kit/kit.h"
#include "kit/layout.h"

namespace korvesta::kit::layout {

// One piece of paper drawn at true size in its own frame, before it is placed.
struct PieceDrawing {
  PlacedPiece piece;
  bool strip = false;           // a glue strip, placed after the other pieces and not numbered
  std::optional<Label> number;  // the piece number's place, upright; its text is set per copy
  std::vector<std::string> unplaced;  // the numbers its faces and tabs had no room for
  double turn = 0;                    // the turn that gives the piece its tightest box on the paper
  Mm size;                            // that box
};

// Every point of a placed piece: its bounding box is the piece's.
std::vector<Mm> PointsOf(const PlacedPiece& piece);
// Turns the piece about the origin by `turn` (as Turn), then shifts it.
void Transform(PlacedPiece& piece, double turn, Mm shift);

// The stages run in order: Split, Glue, Draw.
class SplitPiece {
 public:
  // `colours` per face of the item's piece; empty for a kit of black lines on white. `pictures`
  // per face, the parts of pictures it shows; empty for none.
  SplitPiece(const Topology& topo, const KitOptions& options, double edgeMm, double tabMm,
             Area area, std::vector<Rgb> colours = {},
             std::span<const std::vector<FacePicture>> pictures = {})
      : topo_(topo),
        options_(options),
        edgeMm_(edgeMm),
        tabMm_(tabMm),
        area_(area),
        colours_(std::move(colours)),
        pictures_(pictures) {}

  // What the maker chose for an edited net: every piece whole, and per glue of the source piece
  // the edge its tab goes on first ({-1, -1}: a strip; empty: the kit chooses).
  void KeepWhole(std::span<const EdgeRef> tabEdges) {
    keepWhole_ = true;
    tabEdges_ = tabEdges;
  }
  // Cuts the piece along folds into pieces that fit and finds each one's outline loops; false
  // when a piece kept whole does not fit.
  bool Split();
  // Numbers the glued pairs (each glue of the item, then each fold the split cut), gives each a
  // tab or a glue strip, and numbers a chain of short seams between two pieces once.
  void Glue();
  // Every piece in its own frame, then the glue strips; the piece numbers have room for `copies`
  // copies of them all. A seam's number that one side had no room for is left out on the other
  // side too, where a number alone would send the maker looking for its pair.
  std::vector<PieceDrawing> Draw(int copies) const;
  // Per glue of the source piece, the edge its tab went on; {-1, -1} for a strip or no tab.
  std::vector<EdgeRef> TabEdges() const;

 private:
  PieceDrawing DrawPiece(size_t piece, int numberCharacters) const;
  PieceDrawing DrawStrip(size_t strip) const;
  void DrawFaces(size_t piece, PlacedPiece& drawn) const;
  std::vector<PicturePatch> DrawPictures(size_t face) const;
  void DrawFolds(size_t piece, PlacedPiece& drawn) const;
  void DrawTabsAndOutline(size_t piece, PlacedPiece& drawn) const;
  std::vector<std::vector<Mm>> DrawStrokes(size_t piece, PlacedPiece& drawn) const;
  void DrawLabels(size_t piece, const std::vector<std::vector<Mm>>& strokes, int numberCharacters,
                  PieceDrawing& drawing) const;
  // Each glued pair's run, named by one of its pairs: chains of short seams side by side between
  // two pieces (seams with a strip of their own stand alone).
  std::vector<int> Runs() const;
  // The outline edge after each face edge, going round its piece's loops; {-1, -1} for none.
  std::vector<std::vector<EdgeRef>> OutlineAfter() const;
  // Each run of two seams or more that the maker left to the kit, its pairs in the order their a
  // edges go round the outline.
  std::vector<std::vector<int>> RunChains(const std::vector<int>& run) const;
  void OrientRuns(const std::vector<int>& run);
  void NumberRuns();
  int LargestLabel() const;
  std::vector<Mm> TabOn(EdgeRef e) const;
  Rgb TabColour(EdgeRef e) const;

  const Topology& topo_;
  const KitOptions& options_;
  double edgeMm_;
  double tabMm_;
  Area area_;
  std::vector<Rgb> colours_;
  std::span<const std::vector<FacePicture>> pictures_;
  bool keepWhole_ = false;
  std::span<const EdgeRef> tabEdges_;
  std::vector<Group> groups_;                             // the faces of each piece
  std::vector<int> pieceOfFace_;                          // per face of the item's piece
  std::vector<std::vector<Mm>> faces_;                    // at true size
  std::vector<std::vector<EdgeRef>> outer_;               // each piece's outer outline loop
  std::vector<std::vector<std::vector<EdgeRef>>> holes_;  // and its further loops, cut as they are
  std::vector<GluedPair> pairs_;
  Glueing glueing_;
};

}  // namespace korvesta::kit::layout
