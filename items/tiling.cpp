// Runs a net layout: lengths from s, each centre from its start point, one face primitive a face.
#include "items/tiling.h"

#include <cmath>

namespace korvesta::tiling {

long double Evaluate(const Term& term, const Lengths& lengths, int index, const Angle& turn,
                     double pi, SinCosMemo* memo) {
  if (term.IsZero()) return 0;
  long double f = 1;
  if (term.fn != Fn::kOne) {
    long double angle = pi * term.angle.p * term.angle.q;
    if (term.step.p != 0) angle = pi * term.step.p * index * term.step.q + angle;
    if (turn.p != 0) angle = angle - pi * turn.p * turn.q;
    const SinCosMemo::Value cs = CosSinOf(memo, angle);
    f = term.fn == Fn::kCos ? cs.c : cs.s;
  }
  const long double k = term.kStep == 0 ? term.k : term.k + term.kStep * index;
  return (term.a * f + term.c) * (k * lengths[term.len]);
}

void DrawLayout(const TileArgs& tile, const Layout& layout) {
  // The lengths depend on s alone: one evaluation per tile gives the drawing's values.
  Lengths lengths{};
  lengths[Len::kS] = tile.s;
  layout.lengths(tile.s, tile.pi, lengths);
  const Centre origin{tile.X0, tile.Y0};
  for (const Group& group : layout.groups) {
    for (int i = 0; i < group.count; ++i) {
      std::array<Centre, kMaxGroupFaces> centres{};
      const Angle none{};
      auto place = [&](const Place& p, double Centre::*axis, const Centre& base,
                       const Angle& turn) {
        long double at = p.from == kOrigin ? origin.*axis
                         : p.from == kBase ? base.*axis
                                           : centres[static_cast<std::size_t>(p.from - 1)].*axis;
        for (const Term& term : p.terms) {
          if (!term.IsZero()) at += Evaluate(term, lengths, i, turn, tile.pi, tile.memo);
        }
        return static_cast<double>(at);
      };
      const Centre base{place(group.x, &Centre::x, origin, none),
                        place(group.y, &Centre::y, origin, none)};
      for (std::size_t f = 0; f < group.faces.size() && f < centres.size(); ++f) {
        const Face& face = group.faces[f];
        centres[f] = {place(face.x, &Centre::x, base, group.turn),
                      place(face.y, &Centre::y, base, group.turn)};
        const double u =
            static_cast<double>(Evaluate(face.u, lengths, i, group.turn, tile.pi, tile.memo));
        const double v =
            static_cast<double>(Evaluate(face.v, lengths, i, group.turn, tile.pi, tile.memo));
        if (face.hidden) {
          tile.HiddenFace(face.n, u, v, centres[f].x, centres[f].y);
        } else {
          tile.Face(face.n, u, v, centres[f].x, centres[f].y);
        }
      }
    }
  }
}

}  // namespace korvesta::tiling
