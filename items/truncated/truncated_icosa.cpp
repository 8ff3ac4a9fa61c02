// Net of the truncated icosahedron.
#include <algorithm>
#include <cmath>

#include "drawing/convert.h"
#include "items/families.h"
#include "items/tiling.h"

namespace korvesta {

namespace {

using namespace tiling;
using enum Len;

void IcosaLengths(long double s, double, Lengths& l) {
  const long double root5 = std::sqrt(5.0L);
  l[kr5] = Held((std::sqrt(root5 * 2 + 5) * s * 0.5L) / root5);
  l[kr6] = Held(std::sqrt(3.0L) * s * 0.5L);
  l[kd56] = Held(l[kr5] + l[kr6]);
}

constexpr Term kHalfS = L(kS, 0.5L);
// Pentagons have a horizontal edge: apex up on a hexagon's top edge, apex down under its bottom.
constexpr Term kApexUp = -L(kr5);
constexpr Term kApexDown = L(kr5);
constexpr Face Hexagon(Place y) { return {6, At(kBase), y, kHalfS, L(kr6)}; }
constexpr Face Pentagon(Place x, Place y, Term v) { return {5, x, y, kHalfS, v}; }

// A low column of the zigzag band: its hexagon, a pentagon on top, a hexagon below.
constexpr Face kLowColumn[] = {
    Hexagon(At(kBase)),
    Pentagon(At(kBase), At(kBase, -L(kd56)), kApexUp),
    Hexagon(At(kBase, L(kr6, 2))),
};
// A high column: its hexagon, a pentagon under it, a hexagon above.
constexpr Face kHighColumn[] = {
    Hexagon(At(kBase)),
    Pentagon(At(kBase), At(1, L(kd56)), kApexDown),
    Hexagon(At(2, -L(kr6, 3), -L(kr5))),
};
// The two pentagons that close the net, under the fifth low and over the fourth high column.
constexpr Face kClosing[] = {
    Pentagon(At(kOrigin, L(kS, 12), L(kS, 0.25L)), At(kOrigin, L(kr6, 3), L(kr5)), kApexDown),
    Pentagon(At(kOrigin, L(kS, 21 * 0.5L), L(kS, 0.25L)), At(kOrigin, -L(kr6, 4), -L(kr5)),
             kApexUp),
};
constexpr Group kGroups[] = {
    {.count = 5, .x = At(kOrigin, Li(kS, 0, 3), L(kS, 0.25L)), .faces = kLowColumn},
    {.count = 5,
     .x = At(kOrigin, Li(kS, 0, 3), L(kS, 3 * 0.5L), L(kS, 0.25L)),
     .y = At(kOrigin, -L(kr6)),
     .faces = kHighColumn},
    {.faces = kClosing},
};
constexpr Layout kLayout{IcosaLengths, kGroups};

constexpr NetItemParams kTruncatedIcosa{
    .type = 10,
    .name = "切頭二十面体(The truncated icosahedron)",
    .standardSize =
        [](int w2, int h2) {
          return std::min(TruncMul(w2, 1.0L / 16.5), TruncMul(h2, 1.0L / 5.2));
        },
    // Edge over circumradius, 2√2/√(29 + 9√5).
    .normalize =
        [](std::int32_t r, double) {
          return TruncToInt32((std::sqrt(2.0L) * (2.0L * r)) / std::sqrt(std::sqrt(5.0L) * 9 + 29));
        },
    .cx = 8,
    .cy = 5,
    .px = 16,
    .py = 9.8L,
    .ox = [](long double s, double) { return s * 0.25L + s; },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          IcosaLengths(s, pi, l);
          return l[kr6] * 6 + s * 0.25L;
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kLayout>,
};

const NetItem kTruncatedIcosaItem{kTruncatedIcosa};
constexpr const DrawingItem* kItems[] = {&kTruncatedIcosaItem};

}  // namespace

ItemList TruncatedIcosaItems() { return kItems; }

}  // namespace korvesta
