// Runs a walk: lengths from s, each centre from its start, the anchor kept, one face primitive a
// face.
#include "items/walk.h"

#include <array>

namespace korvesta::walk {

namespace {

using tiling::Centre;

// A walk's terms neither step nor turn: each is its value in a group's first repeat.
long double Evaluate(const Term& term, const Lengths& lengths, const TileArgs& tile) {
  return tiling::Evaluate(term, lengths, 0, {}, tile.pi, tile.memo);
}

}  // namespace

void DrawWalk(const TileArgs& tile, const Walk& walk) {
  // The lengths depend on s alone: one evaluation per tile gives the drawing's values.
  Lengths lengths{};
  lengths[Len::kS] = tile.s;
  walk.lengths(tile.s, tile.pi, lengths);
  const Centre origin{tile.X0, tile.Y0};
  Centre anchor = origin;
  std::array<Centre, kMaxSteps> centres{};
  for (std::size_t i = 0; i < walk.steps.size() && i < centres.size(); ++i) {
    const Step& step = walk.steps[i];
    const Centre start = step.from == kOrigin   ? origin
                         : step.from == kAnchor ? anchor
                                                : centres[static_cast<std::size_t>(step.from - 1)];
    const Centre at{static_cast<double>(start.x + Evaluate(step.dx, lengths, tile)),
                    static_cast<double>(start.y + Evaluate(step.dy, lengths, tile))};
    centres[i] = at;
    if (step.anchor) anchor = at;
    tile.Face(step.n, static_cast<double>(Evaluate(step.u, lengths, tile)),
              static_cast<double>(Evaluate(step.v, lengths, tile)), at.x, at.y);
  }
}

}  // namespace korvesta::walk
