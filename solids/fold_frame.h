// A net folding up as the solid view shows it: every face in space for a fold parameter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/net_type.h"
#include "pieces/piece.h"
#include "solids/fold.h"
#include "solids/solid.h"

namespace korvesta {

struct FrameFace {
  std::vector<Vec3> corners;  // counter-clockwise seen from the printed side
  // Per edge k (corner k to k + 1): the index of the glued pair it belongs to, -1 for a fold.
  std::vector<int> glue;
  bool flap = false;         // a part's own glue flap
  std::int32_t colour = -1;  // 0xRRGGBB where the faces are coloured, else -1: by its shape
  std::vector<FacePicture> pictures;  // their images index SolidFrame::images
};

// One picture's worth of geometry, centred on the origin.
struct SolidFrame {
  std::vector<FrameFace> faces;
  int glueCount = 0;
  // How wide a glued edge's colour mark is drawn, in the frame's units; 0: the painter's own,
  // which suits a solid of few faces. A mesh of many small faces asks for thinner marks.
  long double glueWidth = 0;
  bool closed = false;  // the finished solid: faces turned away from the viewer are hidden
  std::vector<std::vector<Vec3>> lines;  // a flat part's fold and cut lines inside its outline
  std::vector<std::string> images;       // the files of the faces' pictures
};

// A net and its fold onto its solid, rooted at a central face, folding in stages.
class NetFolding {
 public:
  // Empty when the net does not fold onto its solid.
  static std::optional<NetFolding> Make(Piece net, FoldResult fold);

  // The faces at fold parameter t, clamped to [0, 1]: flat at 0, closed at 1.
  void FrameAt(long double t, SolidFrame& frame) const;
  SolidFrame FrameAt(long double t) const;
  // How far the hinge of `face` has turned at t, from 0 to 1 (1 for the root, which has none).
  long double Stage(int face, long double t) const;

  const Piece& net() const { return net_; }
  const FoldResult& fold() const { return fold_; }

 private:
  NetFolding(Piece net, FoldResult fold);

  Piece net_;
  FoldResult fold_;
  std::vector<int> wave_;  // per face: the stage its hinge folds in, 0 first
  int waves_ = 1;
};

// The folding of a net item (the catalogue's nets); empty for any other item.
std::optional<NetFolding> NetFoldingOf(NetType type);

// The folding of a catalogue solid's found net; empty for an unknown key.
std::optional<NetFolding> NetFoldingOfPolyhedron(std::string_view key);

// A part or template lying flat, printed side up (+z), centred: what the view turns for items
// that are no net.
SolidFrame FlatFrame(const Piece& piece);

// One line saying what a part or template builds, from its own data; empty for a net.
std::string PieceCaption(NetType type);

// The radius of the smallest ball about the origin that holds every corner.
long double FrameRadius(const SolidFrame& frame);

}  // namespace korvesta
