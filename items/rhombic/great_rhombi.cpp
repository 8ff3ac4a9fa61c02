// Nets of the great rhombicuboctahedron and the great rhombicosidodecahedron.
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
constexpr Term kHalfS = L(kS, 0.5L);

int StandardSize(int widthTerm, int h2) { return std::min(widthTerm, TruncMul(h2, 1.0L / 5.2)); }

// Every face has a horizontal top edge, except the slanted squares.
constexpr Face Square(Place x, Place y) { return {4, x, y, kHalfS, kHalfS}; }
constexpr Face Hexagon(Place x, Place y) { return {6, x, y, kHalfS, L(kr6)}; }
constexpr Face Octagon(Place x, Place y) { return {8, x, y, kHalfS, L(kr8)}; }
constexpr Face Decagon(Place x, Place y) { return {10, x, y, kHalfS, L(kr10)}; }

// Great rhombicuboctahedron: a row of octagons and squares, squares and hexagons above and below
// it, and two more octagons.

// kOctagonPitch: the step between neighbouring octagons of the row, r8·2 + s.
void CuboctaLengths(long double s, double pi, Lengths& l) {
  l[kr6] = Held(std::sqrt(3.0L) * s * 0.5L);
  l[kr8] = Held(s * 0.5L / std::tan(pi * 0.125L));
  l[kd48] = Held(s * 0.5L + l[kr8]);
  l[kd46] = Held(s * 0.5L + l[kr6]);
  l[kOctagonPitch] = l[kr8] * 2 + s;
}

constexpr Face kOctagonColumn[] = {
    Octagon(At(kBase), At(kBase)),
    Square(At(kBase), At(kBase, -L(kd48))),
    Square(At(kBase), At(kBase, L(kd48))),
};
constexpr Face kSquareColumn[] = {
    Square(At(kBase), At(kBase)),
    Hexagon(At(kBase), At(kBase, -L(kd46))),
    Hexagon(At(kBase), At(kBase, L(kd46))),
};
// Below the lower and above the upper square of the second octagon.
constexpr Face kOuterOctagons[] = {
    Octagon(At(kBase), At(kOrigin, L(kr8, 2), L(kS))),
    Octagon(At(kBase), At(kOrigin, -L(kr8, 2), -L(kS))),
};
constexpr Group kCuboctaGroups[] = {
    {.count = 4, .x = At(kOrigin, Li(kOctagonPitch, 0, 1)), .faces = kOctagonColumn},
    {.count = 4, .x = At(kOrigin, Li(kOctagonPitch, 0.5L, 1)), .faces = kSquareColumn},
    {.x = At(kOrigin, L(kr8, 2), L(kS)), .faces = kOuterOctagons},
};
constexpr Layout kCuboctaLayout{CuboctaLengths, kCuboctaGroups};

// Great rhombicosidodecahedron: two rows of five decagons joined through hexagons and squares,
// the second row higher and half a step to the right, and one more decagon at each end.

// kd46Plus610 (d46 + d610): the top decagon stands twice this above the row.
void IcosidodecaLengths(long double s, double pi, Lengths& l) {
  l[kr6] = Held(std::sqrt(3.0L) * s * 0.5L);
  l[kR4] = Held(s * 0.5L / std::sin(pi * 0.25L));
  l[kr10] = Held(s * 0.5L / std::tan(pi * 0.1L));
  l[kR10] = Held(s * 0.5L / std::sin(pi * 0.1L));
  l[kd46] = Held(s * 0.5L + l[kr6]);
  l[kd610] = Held(l[kr6] + l[kr10]);
  l[kd46Plus610] = l[kd46] + l[kd610];
}

// The slanted squares start at (±qx, qy) = (±cos(π·5/12)·R4, sin(π·5/12)·R4).
constexpr Angle kSlant{5, 1.0L / 12};
constexpr Term kQx = Cos(kSlant, kR4);
constexpr Term kQy = Sin(kSlant, kR4);
// A square on a hexagon's slanted edge, d46 away along π/6 from the hexagon at `from`.
constexpr Place SlantX(int from, int sign) {
  return At(from, sign > 0 ? Cos(kSixth, kd46) : -Cos(kSixth, kd46));
}
constexpr Place SlantY(int from, int sign) {
  return At(from, sign > 0 ? Sin(kSixth, kd46) : -Sin(kSixth, kd46));
}

constexpr Face kLowerRow[] = {
    Decagon(At(kBase), At(kBase)),
    Hexagon(At(kBase), At(kBase, -L(kd610))),
    {4, SlantX(2, -1), SlantY(2, 1), kQx, kQy},
    {4, SlantX(2, 1), SlantY(2, 1), -kQx, kQy},
    Square(At(2), At(2, -L(kd46))),
    Hexagon(At(2), At(2, -L(kd46), -L(kd46))),
    {4, SlantX(6, 1), SlantY(6, -1), kQx, kQy},
};
constexpr Face kUpperRow[] = {
    Decagon(At(kBase), At(kBase)),
    Hexagon(At(kBase), At(kBase, L(kd610))),
    Square(At(kBase), At(kBase, L(kd610), L(kd46))),
    Hexagon(At(kBase), At(kBase, L(kd610), L(kd46), L(kd46))),
    {4, SlantX(4, -1), SlantY(4, 1), kQx, kQy},
};
constexpr Face kEndDecagons[] = {
    Decagon(At(kOrigin, Cos(kSixth, kd46, 4)), At(kOrigin, L(kd46Plus610, -2))),
    Decagon(At(kOrigin, Cos(kSixth, kd46, 14)), At(kOrigin, SinPlusOne(kSixth, kd46, 2))),
};
// Each group moves on by cos(π/6)·d46·4.
constexpr Group kIcosidodecaGroups[] = {
    {.count = 5, .x = At(kOrigin, Cos(kSixth, kd46, 0, 4)), .faces = kLowerRow},
    {.count = 5,
     .x = At(kOrigin, Cos(kSixth, kd46, 2), Cos(kSixth, kd46, 0, 4)),
     .y = At(kOrigin, -L(kd610, 2), Sin(kSixth, kd46, 2)),
     .faces = kUpperRow},
    {.faces = kEndDecagons},
};
constexpr Layout kIcosidodecaLayout{IcosidodecaLengths, kIcosidodecaGroups};

constexpr NetItemParams kGreatRhombicubocta{
    .type = 13,
    .name = "大菱形立方八面体(The rhombitruncated cuboctahedron)",
    .standardSize = [](int w2, int h2) { return StandardSize(w2 / 15, h2); },
    // Edge over circumradius, 2/√(13 + 6√2).
    .normalize =
        [](std::int32_t r, double) {
          return TruncToInt32((2.0L * r) / std::sqrt(std::sqrt(2.0L) * 6 + 13));
        },
    .cx = 7.5L,
    .cy = 5.2L,
    .px = 15,
    .py = 10.4L,
    .ox =
        [](long double s, double pi) {
          Lengths l{};
          CuboctaLengths(s, pi, l);
          return l[kr8] + s * 2 * 0.25L;
        },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          CuboctaLengths(s, pi, l);
          return l[kr8] * 3 + s * 5 * 0.25L + s * 5 * (1.0L / 6);
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kCuboctaLayout>,
};

constexpr NetItemParams kGreatRhombicosidodeca{
    .type = 14,
    .name = "大菱形二十面十二面体(The rhombitruncated icosidodecahedron)",
    .standardSize = [](int w2, int h2) { return StandardSize(w2 / 26, h2); },
    // Edge over circumradius, 2/√(31 + 12√5).
    .normalize =
        [](std::int32_t r, double) {
          return TruncToInt32((2.0L * r) / std::sqrt(std::sqrt(5.0L) * 12 + 31));
        },
    .cx = 12,
    .cy = 6,
    .px = 25,
    .py = 13,
    .ox =
        [](long double s, double pi) {
          Lengths l{};
          IcosidodecaLengths(s, pi, l);
          return s * 5 * 0.25L + l[kR10];
        },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          IcosidodecaLengths(s, pi, l);
          return l[kr10] * 6 + s * 8 * (1.0L / 6);
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kIcosidodecaLayout>,
};

const NetItem kGreatRhombicuboctaItem{kGreatRhombicubocta};
const NetItem kGreatRhombicosidodecaItem{kGreatRhombicosidodeca};
constexpr const DrawingItem* kItems[] = {&kGreatRhombicuboctaItem, &kGreatRhombicosidodecaItem};

}  // namespace

ItemList GreatRhombiItems() { return kItems; }

}  // namespace korvesta
