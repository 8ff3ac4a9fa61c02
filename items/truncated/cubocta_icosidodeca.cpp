// Nets of the cuboctahedron (a square with zigzag strips) and the icosidodecahedron (a walk).
#include <algorithm>
#include <cmath>

#include "drawing/convert.h"
#include "items/families.h"
#include "items/net_item.h"
#include "items/tiling.h"
#include "items/walk.h"

namespace korvesta {

namespace {

using namespace tiling;
using enum Len;

void QuasiLengths(long double s, double, Lengths& l) {
  const long double root5 = std::sqrt(5.0L);
  l[kR3] = Held(std::sqrt(3.0L) * s * (1.0L / 3));
  l[kr3] = Held(std::sqrt(3.0L) * s * (1.0L / 6));
  l[kR4] = Held(std::sqrt(2.0L) * s * 0.5L);
  l[kr4] = Held(s * 0.5L);
  l[kR5] = Held(std::sqrt(root5 * 2 + 10) * s * 0.5L / root5);
  l[kr5] = Held(std::sqrt(root5 * 2 + 5) * s * 0.5L / root5);
  l[kd4] = Held(l[kr3] + l[kr4]);
  l[kd5] = Held(l[kr3] + l[kr5]);
}

constexpr Angle kSixth{1, 1.0L / 6};           // π·(1/6)
constexpr Angle kFiveTwelfths{5, 1.0L / 12};   // π·5·(1/12)
constexpr Angle kSevenTwelfths{7, 1.0L / 12};  // π·7·(1/12)
constexpr Angle kThreeTenths{3, 0.1L};         // π·3·0.1
// αk = π·k·(1/30), k·6°.
constexpr Angle Alpha(int k) { return {static_cast<long double>(k), 1.0L / 30}; }

constexpr Term kUp = L(kR3);  // start vertex (0, R3): pointing up; (0, −R3) points down
constexpr Term kDown = -L(kR3);

// Cuboctahedron: a square with a triangle on its left, right and bottom edges; zigzag strips run
// left and right from the bottom triangle, and the right strip's middle triangle carries a
// square flanked by two triangles.

// (a·sin(π/6) + c)·d4 and (a·cos(π/6) + c)·d4.
constexpr Term SinD4(long double a, long double c) {
  return {.fn = Fn::kSin, .a = a, .angle = kSixth, .c = c, .len = kd4};
}
constexpr Term CosD4(long double a, long double c) {
  return {.fn = Fn::kCos, .a = a, .angle = kSixth, .c = c, .len = kd4};
}
constexpr Place kStripY = At(kOrigin, SinD4(1, 1));          // squares of the strips
constexpr Place kStripTriangleY = At(kOrigin, SinD4(2, 1));  // their middle triangles
constexpr Place kLowY = At(kOrigin, SinD4(2, 2));            // the square below and its triangles
constexpr Place StripX(long double k) {
  return At(kOrigin, k < 0 ? -Cos(kSixth, kd4, -k) : Cos(kSixth, kd4, k));
}
constexpr Term kHalfS = L(kS, 0.5L);

constexpr Face kCuboctaFaces[] = {
    {4, At(kOrigin), At(kOrigin), kHalfS, kHalfS},
    {3, At(kOrigin, -L(kd4)), At(kOrigin), L(kr3), kHalfS},
    {3, At(kOrigin, L(kd4)), At(kOrigin), -L(kr3), kHalfS},
    {3, At(kOrigin), At(kOrigin, L(kd4)), {}, kDown},
    {4, StripX(-1), kStripY, Cos(kFiveTwelfths, kR4), Sin(kFiveTwelfths, kR4)},
    {3, StripX(-2), kStripTriangleY, {}, kUp},
    {4, StripX(-3), kStripY, Cos(kSevenTwelfths, kR4), Sin(kSevenTwelfths, kR4)},
    {3, StripX(-4), At(kOrigin, L(kd4)), {}, kDown},
    {4, StripX(1), kStripY, -Cos(kFiveTwelfths, kR4), Sin(kFiveTwelfths, kR4)},
    {3, StripX(2), kStripTriangleY, {}, kUp},
    {4, StripX(3), kStripY, -Cos(kSevenTwelfths, kR4), Sin(kSevenTwelfths, kR4)},
    {4, StripX(2), kLowY, L(kr4), L(kr4)},
    {3, At(kOrigin, CosD4(2, -1)), kLowY, L(kr3), L(kr4)},
    {3, At(kOrigin, CosD4(2, 1)), kLowY, -L(kr3), L(kr4)},
};
constexpr Group kCuboctaGroups[] = {{.faces = kCuboctaFaces}};
constexpr Layout kCuboctaLayout{QuasiLengths, kCuboctaGroups};

// Icosidodecahedron: a walk of 32 faces, each on a free edge of an earlier face of the other kind,
// d5 away. Moves are (±cos θ·d5, ±sin θ·d5) on the canvas (y down); start vertices
// (±cos θ·R, ±sin θ·R) with v up. The anchor is set by steps 3, 6 and 20.
using walk::kAnchor;
using walk::Step;
constexpr int kFrom = walk::kOrigin;
constexpr bool kSetAnchor = true;

constexpr Term Signed(int sign, Term term) { return sign < 0 ? -term : term; }
// A vector (sx·cos θ·r, sy·sin θ·r) of a length r the step knows.
struct Heading {
  int sx = 1, sy = 1;
  Angle angle;
};
// A face moved by (sx·cos θ·d5, sy·sin θ·d5), start vertex (su·cos φ·R, sv·sin φ·R).
constexpr Step On(int n, int from, Heading move, Heading start, bool anchor) {
  const Len radius = n == 5 ? kR5 : kR3;
  return {n,
          from,
          Signed(move.sx, Cos(move.angle, kd5)),
          Signed(move.sy, Sin(move.angle, kd5)),
          Signed(start.sx, Cos(start.angle, radius)),
          Signed(start.sy, Sin(start.angle, radius)),
          anchor};
}
constexpr Step Pent(int from, Heading move, Heading start, bool anchor = false) {
  return On(5, from, move, start, anchor);
}
constexpr Step Tri(int from, Heading move, Heading start) {
  return On(3, from, move, start, false);
}

constexpr Step kIcosidodecaSteps[] = {
    {5, kFrom, {}, {}, {}, L(kR5)},
    Tri(kFrom, {-1, -1, kThreeTenths}, {1, 1, Alpha(1)}),
    Pent(2, {-1, 1, Alpha(1)}, {1, 1, Alpha(7)}, kSetAnchor),
    Tri(3, {1, 1, Alpha(11)}, {1, 1, kThreeTenths}),
    Tri(kAnchor, {-1, -1, kSixth}, {1, 1, kSixth}),
    Pent(5, {-1, 1, kSixth}, {1, 1, Alpha(11)}, kSetAnchor),
    Tri(6, {1, 1, Alpha(7)}, {1, 1, Alpha(13)}),
    Pent(7, {-1, 1, Alpha(13)}, {1, 1, Alpha(7)}),
    Tri(8, {-1, 1, Alpha(7)}, {1, 1, Alpha(17)}),
    Tri(kAnchor, {-1, 1, Alpha(11)}, {1, 1, Alpha(21)}),
    Pent(10, {-1, 1, Alpha(1)}, {1, 1, Alpha(7)}),
    Tri(11, {-1, -1, kSixth}, {1, 1, kSixth}),
    Tri(kAnchor, {-1, -1, Alpha(1)}, {1, 1, kThreeTenths}),
    Pent(13, {-1, -1, Alpha(11)}, {1, 1, Alpha(7)}),
    Tri(14, {1, -1, Alpha(13)}, {1, -1, Alpha(7)}),
    Tri(kAnchor, {1, -1, Alpha(17)}, {1, -1, Alpha(3)}),
    Pent(16, {1, -1, Alpha(7)}, {-1, -1, Alpha(13)}),
    Tri(17, {1, -1, Alpha(1)}, {-1, 1, kThreeTenths}),
    Tri(kFrom, {1, 1, Alpha(3)}, {-1, -1, Alpha(7)}),
    Pent(19, {1, -1, Alpha(7)}, {-1, -1, Alpha(13)}, kSetAnchor),
    Tri(20, {1, 1, Alpha(11)}, {1, 1, Alpha(9)}),
    Pent(21, {-1, 1, Alpha(9)}, {1, 1, Alpha(3)}),
    Tri(22, {-1, 1, Alpha(3)}, {1, 1, Alpha(13)}),
    Tri(kAnchor, {1, -1, Alpha(1)}, {-1, 1, Alpha(9)}),
    {5, 24, Cos(Alpha(9), kd5), Sin(Alpha(9), kd5), {}, L(kR5)},
    {3, 25, {}, L(kd5), L(kS, 0.5L), L(kr3)},
    Tri(kAnchor, {1, -1, Alpha(13)}, {-1, -1, Alpha(3)}),
    Pent(27, {1, -1, Alpha(3)}, {-1, 1, Alpha(3)}),
    Tri(28, {1, 1, Alpha(3)}, {-1, 1, Alpha(13)}),
    {3, kAnchor, -Cos(Alpha(5), kd5), -Sin(Alpha(5), kd5), {}, kDown},
    {5, 30, {}, -L(kd5), -Cos(Alpha(9), kR5), -Sin(Alpha(9), kR5)},
    Tri(31, {1, -1, Alpha(9)}, {-1, 1, Alpha(1)}),
};
constexpr walk::Walk kIcosidodecaWalk{QuasiLengths, kIcosidodecaSteps};

constexpr NetItemParams kCubocta{
    .type = 11,
    .name = "立方八面体(The cuboctahedron)",
    .standardSize = [](int w2, int h2) { return std::min(w2 / 7, TruncMul(h2, 1.0L / 3.2)); },
    // The edge equals the circumradius: the ratio 1 leaves the request as it is.
    .normalize = [](std::int32_t r, double) { return r; },
    .cx = 3.2L,
    .cy = 2,
    .px = 6.4L,
    .py = 4,
    .ox = [](long double s, double) { return s * 7 * 0.5L + s * 0.25L; },
    .oy = [](long double s, double) { return s * 0.5L + s; },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kCuboctaLayout>,
};

constexpr NetItemParams kIcosidodeca{
    .type = 12,
    .name = "二十面十二面体(The icosidodecahedron)",
    .standardSize = [](int w2, int h2) { return std::min(w2 / 11, TruncMul(h2, 1.0L / 3.2)); },
    .normalize = [](std::int32_t r,
                    double) { return TruncToInt32((2.0L * r) / (std::sqrt(5.0L) + 1)); },
    .cx = 5.5L,
    .cy = 3,
    .px = 11,
    .py = 6,
    .ox = [](long double s, double) { return s * 13 * 0.5L - s * (1.0L / 3); },
    .oy = [](long double s, double) { return s * 7 * 0.5L + s * 0.5L; },
    .truncateOrigin = false,
    .drawTile = walk::WalkTile<kIcosidodecaWalk>,
};

const NetItem kCuboctaItem{kCubocta};
const NetItem kIcosidodecaItem{kIcosidodeca};
constexpr const DrawingItem* kItems[] = {&kCuboctaItem, &kIcosidodecaItem};

}  // namespace

ItemList CuboctaIcosidodecaItems() { return kItems; }

}  // namespace korvesta
