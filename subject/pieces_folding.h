// The pieces of a net folding each by itself, side by side, and at the end the whole solid: a
// mesh's pieces, or a net the maker cut into pieces.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "solids/fold_frame.h"

namespace korvesta {

// Which face of the solid each face of a net is, as FoldResult says it: corner k of net face f
// lies on vertex solid.faces[solidFace[f]][(solidTurn[f] + k) % n].
struct FacesOnSolid {
  Solid solid;  // the mirror image where `mirrored`
  std::vector<int> solidFace;
  std::vector<int> solidTurn;  // empty: all 0
  bool mirrored = false;
  long double unit = 1;  // the solid's length that is 1 in the net
};

class PiecesFolding {
 public:
  PiecesFolding() = default;
  // `net`: every face once, pieces apart, joined only by their folds; `closed`: whether the whole
  // solid closes (all its parts do).
  PiecesFolding(const Piece& net, const FacesOnSolid& on, bool closed, long double glueWidth);
  // `colours` and `pictures` per face of the net, as the kit prints them; empty for none.
  SolidFrame FrameAt(long double t, std::span<const std::int32_t> colours = {},
                     std::span<const std::vector<FacePicture>> pictures = {}) const;

 private:
  std::vector<NetFolding> pieces_;
  std::vector<std::vector<int>> faces_;  // per piece: its faces in the net
  std::vector<Vec3> at_;                 // per piece: where it folds, in rows filling a block
  std::vector<std::vector<int>> glues_;  // per face of the net, per edge: its glued pair or -1
  int glueCount_ = 0;
  std::vector<std::vector<Vec3>> closedFaces_;  // per face of the net: where it lies when closed
  bool closed_ = false;
  long double glueWidth_ = 0;
};

}  // namespace korvesta
