// A net as a walk: each face moved from the tile origin, an earlier face or the saved anchor.
#pragma once

#include <span>

#include "items/tiling.h"

namespace korvesta::walk {

using tiling::Angle;
using tiling::Len;
using tiling::Lengths;
using tiling::Term;

// Where a step starts: the tile origin, the anchor, or face 1, 2, ... of the walk.
inline constexpr int kOrigin = 0;
inline constexpr int kAnchor = -1;
inline constexpr int kMaxSteps = 40;

// One face: n sides; its centre is the start's centre moved by (dx, dy) on the canvas (y down);
// start vertex (u, v) with v up. A step marked `anchor` saves its centre as the anchor.
struct Step {
  int n = 0;
  int from = kOrigin;
  Term dx{};
  Term dy{};
  Term u{};
  Term v{};
  bool anchor = false;
};

struct Walk {
  // Fills the lengths the walk names, for size s.
  void (*lengths)(long double s, double pi, Lengths& out);
  std::span<const Step> steps;
};

// Every start is the origin, an earlier face or an anchor already set; every face a polygon the
// face primitive draws; no term steps or turns (a walk does not repeat). Checked at compile time.
constexpr bool WellFormed(const Walk& walk) {
  if (walk.lengths == nullptr || walk.steps.empty() || walk.steps.size() > kMaxSteps) return false;
  bool anchorSet = false;
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    const Step& step = walk.steps[i];
    if (step.n < 3 || step.n > kMaxSides) return false;
    if (step.from < kAnchor || step.from > static_cast<int>(i)) return false;
    if (step.from == kAnchor && !anchorSet) return false;
    for (const Term& term : {step.dx, step.dy, step.u, step.v}) {
      if (term.step.p != 0 || term.kStep != 0) return false;
    }
    anchorSet = anchorSet || step.anchor;
  }
  return true;
}

// Draws the faces of one tile in walk order.
void DrawWalk(const TileArgs& tile, const Walk& walk);

// A tile function for NetItemParams::drawTile that walks `W`.
template <const Walk& W>
void WalkTile(const TileArgs& tile) {
  static_assert(WellFormed(W));
  DrawWalk(tile, W);
}

}  // namespace korvesta::walk
