// Nets of the small rhombicuboctahedron and the small rhombicosidodecahedron.
#include <algorithm>
#include <cmath>

#include "drawing/convert.h"
#include "items/families.h"
#include "items/tiling.h"

namespace korvesta {

namespace {

using namespace tiling;
using enum Len;

constexpr Angle kSixth{1, 1.0L / 6};
constexpr Angle kThird{1, 1.0L / 3};
constexpr Term kHalfS = L(kS, 0.5L);

int StandardSize(int widthTerm, int h2) { return std::min(widthTerm, TruncMul(h2, 1.0L / 5.2)); }

constexpr Face Square(Place x, Place y) { return {4, x, y, kHalfS, kHalfS}; }

// Small rhombicuboctahedron: a band of eight squares with squares and triangles above and below,
// and two more squares.

void CuboctaLengths(long double s, double pi, Lengths& l) {
  l[kr3] = Held(s * 0.5L / std::tan(pi * (1.0L / 3)));
  l[kd4] = Held(l[kr3] + s * 0.5L);
}

constexpr Face kSquareColumn[] = {
    Square(At(kBase), At(kBase)),
    Square(At(kBase), At(kBase, -L(kS))),
    Square(At(kBase), At(kBase, -L(kS), L(kS, 2))),
};
// Triangles standing on the band square's top edge and hanging from its bottom edge.
constexpr Face kTriangleColumn[] = {
    Square(At(kBase), At(kBase)),
    {3, At(kBase), At(kBase, -L(kd4)), kHalfS, -L(kr3)},
    {3, At(kBase), At(kBase, -L(kd4), L(kd4, 2)), kHalfS, L(kr3)},
};
constexpr Face kOuterSquares[] = {
    Square(At(kOrigin, L(kS, 2)), At(kOrigin, -L(kS, 2))),
    Square(At(kOrigin, L(kS, 2)), At(kOrigin, L(kS, 2))),
};
constexpr Group kCuboctaGroups[] = {
    {.count = 4, .x = At(kOrigin, Li(kS, 0, 2)), .faces = kSquareColumn},
    {.count = 4, .x = At(kOrigin, L(kS), Li(kS, 0, 2)), .faces = kTriangleColumn},
    {.faces = kOuterSquares},
};
constexpr Layout kCuboctaLayout{CuboctaLengths, kCuboctaGroups};

// Small rhombicosidodecahedron: two rows of squares with pentagons beside them, joined by
// triangles and slanted squares, and a pentagon at each end.

void IcosidodecaLengths(long double s, double pi, Lengths& l) {
  const long double half = s * 0.5L;
  l[kr3] = Held(half / std::tan(pi * (1.0L / 3)));
  l[kR3] = Held(half / std::sin(pi * (1.0L / 3)));
  l[kr4] = Held(half / std::tan(pi * 0.25L));
  l[kR4] = Held(half / std::sin(pi * 0.25L));
  l[kr5] = Held(half / std::tan(pi * 0.2L));
  l[kR5] = Held(half / std::sin(pi * 0.2L));
  l[kd4] = Held(l[kr3] + l[kr4]);
  l[kd45] = Held(l[kr4] + l[kr5]);
}

// The slanted squares start at (±qx, ±qy) = (±cos(π·5/12)·R4, ±sin(π·5/12)·R4).
constexpr Angle kSlant{5, 1.0L / 12};
constexpr Term kQx = Cos(kSlant, kR4);
constexpr Term kQy = Sin(kSlant, kR4);
// d4 along π/6 from a triangle to a slanted square, or on to the next triangle.
constexpr Term kAcross = Cos(kSixth, kd4);
constexpr Term kDown = Sin(kSixth, kd4);

constexpr Face kUpperStrip[] = {
    Square(At(kBase), At(kBase)),
    {5, At(kBase, -L(kd45)), At(kBase), L(kr5), kHalfS},
    {3, At(kBase), At(kBase, -L(kd4)), kHalfS, -L(kr3)},
    {4, At(kBase, -kAcross), At(kBase, -L(kd4), -kDown), kQx, -kQy},
};
constexpr Face kLowerStrip[] = {
    {3, At(kBase), At(kBase, L(kd4)), kHalfS, L(kr3)},
    {4, At(kBase, kAcross), At(1, kDown), -kQx, kQy},
    {4, At(kBase, -kAcross), At(1, kDown), kQx, kQy},
    {3, At(3, -kAcross), At(3, kDown), {}, L(kR3)},
    Square(At(4), At(4, L(kd4))),
    {5, At(4, L(kd45)), At(5), L(kR5), {}},
    {3, At(4), At(5, L(kd4)), kHalfS, L(kr3)},
    {4, At(4, kAcross), At(7, kDown), -kQx, kQy},
};
constexpr Face kEndPentagons[] = {
    {5, At(kOrigin, Cos(kSixth, kd4, 3), Cos(kThird, kd45)),
     At(kOrigin, -SinPlusOne(kSixth, kd4), -Sin(kThird, kd45)), Cos(kThird, kR5), Sin(kThird, kR5)},
    {5, At(kOrigin, Cos(kSixth, kd4, 15), -Cos(kThird, kd45)),
     At(kOrigin, SinPlusOne(kSixth, kd4, 3), Sin(kThird, kd45)), -Cos(kThird, kR5),
     -Sin(kThird, kR5)},
};
// Each group moves on by cos(π/6)·4·d4.
constexpr Group kIcosidodecaGroups[] = {
    {.count = 5, .x = At(kOrigin, Cos(kSixth, kd4, 0, 4)), .faces = kUpperStrip},
    {.count = 5, .x = At(kOrigin, Cos(kSixth, kd4, 0, 4)), .faces = kLowerStrip},
    {.faces = kEndPentagons},
};
constexpr Layout kIcosidodecaLayout{IcosidodecaLengths, kIcosidodecaGroups};

constexpr NetItemParams kSmallRhombicubocta{
    .type = 15,
    .name = "小菱形立方八面体(The rhombicuboctahedron)",
    .standardSize = [](int w2, int h2) { return StandardSize(w2 / 9, h2); },
    // Edge over circumradius, 2/√(5 + 2√2).
    .normalize =
        [](std::int32_t r, double) {
          return TruncToInt32((2.0L * r) / std::sqrt(std::sqrt(2.0L) * 2 + 5));
        },
    .cx = 4.5L,
    .cy = 3,
    .px = 9,
    .py = 6,
    .ox = [](long double s, double) { return s * 0.5L + s * 2 * 0.25L; },
    .oy = [](long double s, double) { return s * 5 * 0.5L + s * 3 * 0.25L; },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kCuboctaLayout>,
};

constexpr NetItemParams kSmallRhombicosidodeca{
    .type = 16,
    .name = "小菱形二十面十二面体(The rhombicosidodecahedron)",
    .standardSize = [](int w2, int h2) { return StandardSize(TruncMul(w2, 1.0L / 15.5), h2); },
    // Edge over circumradius, 2/√(11 + 4√5).
    .normalize =
        [](std::int32_t r, double) {
          return TruncToInt32((2.0L * r) / std::sqrt(std::sqrt(5.0L) * 4 + 11));
        },
    .cx = 7.5L,
    .cy = 4.5L,
    .px = 15,
    .py = 9,
    .ox =
        [](long double s, double pi) {
          Lengths l{};
          IcosidodecaLengths(s, pi, l);
          return l[kr4] + l[kr5] + l[kR5] + s * 2 * 0.25L;
        },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          IcosidodecaLengths(s, pi, l);
          return l[kr4] + l[kR4] * 2 + l[kR5] * 2 + s * 2 * 0.25L;
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kIcosidodecaLayout>,
};

const NetItem kSmallRhombicuboctaItem{kSmallRhombicubocta};
const NetItem kSmallRhombicosidodecaItem{kSmallRhombicosidodeca};
constexpr const DrawingItem* kItems[] = {&kSmallRhombicuboctaItem, &kSmallRhombicosidodecaItem};

}  // namespace

ItemList SmallRhombiItems() { return kItems; }

}  // namespace korvesta
