// Nets of the truncated octahedron and the truncated dodecahedron.
#include <algorithm>
#include <cmath>

#include "drawing/convert.h"
#include "items/families.h"
#include "items/tiling.h"

namespace korvesta {

namespace {

using namespace tiling;
using enum Len;

// Truncated octahedron: a band of hexagons with squares on its free edges.

void OctaLengths(long double s, double, Lengths& l) {
  l[kr4] = Held(s * 0.5L);
  l[kr6] = Held(std::sqrt(3.0L) * s * 0.5L);
  l[kd46] = Held(l[kr4] + l[kr6]);
}

constexpr Term kHalfS = L(kS, 0.5L);
constexpr Term kStepX = L(kS, 3 * 0.5L);
constexpr Face Square(Place x, Place y) { return {4, x, y, kHalfS, kHalfS}; }
constexpr Face Hexagon(Place x, Place y) { return {6, x, y, kHalfS, L(kr6)}; }

// Each centre from the previous face or the tile origin.
constexpr Face kOctaFaces[] = {
    Square(At(kOrigin), At(kOrigin)),
    Hexagon(At(1), At(1, L(kd46))),
    Hexagon(At(2, kStepX), At(kOrigin, L(kr4))),
    Square(At(3), At(3, L(kd46))),
    Square(At(4, kStepX), At(kOrigin)),
    Hexagon(At(5), At(5, L(kd46))),
    Hexagon(At(6), At(6, L(kr6, 2))),
    Hexagon(At(7, kStepX), At(kOrigin, kHalfS, -L(kr6, 2))),
    Hexagon(At(8), At(8, L(kr6, 2))),
    Square(At(9), At(9, L(kd46))),
    Square(At(10, kStepX), At(kOrigin)),
    Hexagon(At(11), At(kOrigin, L(kd46))),
    Hexagon(At(12, kStepX), At(kOrigin, L(kr4))),
    Square(At(13), At(13, L(kd46))),
};
constexpr Group kOctaGroups[] = {{.faces = kOctaFaces}};
constexpr Layout kOctaLayout{OctaLengths, kOctaGroups};

// Truncated dodecahedron: two halves, each the ring of faces round a central decagon that is left
// undrawn (its neighbours draw all its edges).

void DodecaLengths(long double s, double pi, Lengths& l) {
  const long double half = s * 0.5L;
  l[kr3] = Held(half / std::tan(pi * (1.0L / 3)));
  l[kR3] = Held(half / std::sin(pi * (1.0L / 3)));
  l[kr10] = Held(half / std::tan(pi * 0.1L));
  l[kR10] = Held(half / std::sin(pi * 0.1L));
  l[kd10] = Held(l[kr3] + l[kr10]);
}

// Five times round the centre in steps of π·4·0.1.
constexpr Angle kRound{4, 0.1L};
// The length len from the start in the direction angle, turning with the repeat.
constexpr Place Along(int from, Angle angle, Len len, long double k, bool isY) {
  return isY ? At(from, Turning(-Sin(angle, len, k), kRound))
             : At(from, Turning(Cos(angle, len, k), kRound));
}
// Where a face's centre lies from its base: k·len in the direction angle.
struct Offset {
  Angle angle;
  Len len;
  long double k;
};
// Where its start vertex lies about its centre: radius in the direction angle.
struct StartVertex {
  Angle angle;
  Len radius;
};
constexpr Face Polar(int n, int from, Offset at, StartVertex start) {
  return {n, Along(from, at.angle, at.len, at.k, false), Along(from, at.angle, at.len, at.k, true),
          Turning(Cos(start.angle, start.radius), kRound),
          Turning(Sin(start.angle, start.radius), kRound)};
}

constexpr Face kHalfFaces[] = {
    // A triangle and a decagon on the central decagon, and a triangle on the decagon's far side.
    Polar(3, kBase, {{1, 0.5L}, kd10, 1}, {{-1, 1.0L / 6}, kR3}),
    Polar(10, kBase, {{7, 0.1L}, kr10, 2}, {{-1, 0.2L}, kR10}),
    Polar(3, 2, {{3, 0.1L}, kd10, 1}, {{-11, 1.0L / 30}, kR3}),
};
// The central decagon of a half, outlined by the ten faces around it; a corner points along +x.
constexpr Face kCentralDecagon[] = {{10, At(kBase), At(kBase), L(kR10), {}, true}};
// The second half sits beside the first, turned by π·0.2 against it.
constexpr Place kSecondHalfX = At(kOrigin, Cos({1, 0.1L}, kr10, 6));
constexpr Place kSecondHalfY = At(kOrigin, -Sin({1, 0.1L}, kr10, 2));
constexpr Group kDodecaGroups[] = {
    {.count = 5, .turn = {-1, 0.2L}, .faces = kHalfFaces},
    {.count = 5, .x = kSecondHalfX, .y = kSecondHalfY, .turn = {0, 0.2L}, .faces = kHalfFaces},
    {.faces = kCentralDecagon},
    {.x = kSecondHalfX, .y = kSecondHalfY, .faces = kCentralDecagon},
};
constexpr Layout kDodecaLayout{DodecaLengths, kDodecaGroups};

int WidthOrHeight(int widthTerm, int h2) { return std::min(widthTerm, TruncMul(h2, 1.0L / 5.2)); }

constexpr NetItemParams kTruncatedOcta{
    .type = 8,
    .name = "切頭八面体(The truncated octahedron)",
    .standardSize = [](int w2, int h2) { return WidthOrHeight(w2 / 10, h2); },
    .normalize = [](std::int32_t r, double) { return TruncToInt32((2.0L * r) / std::sqrt(10.0L)); },
    .cx = 5,
    .cy = 2.8L,
    .px = 10,
    .py = 6.4L,
    .ox = [](long double s, double) { return s + s * 0.25L; },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          OctaLengths(s, pi, l);
          return l[kr6] * 3 + s * 0.25L;
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kOctaLayout>,
};

constexpr NetItemParams kTruncatedDodeca{
    .type = 9,
    .name = "切頭十二面体(The truncated dodecahedron)",
    .standardSize = [](int w2, int h2) { return WidthOrHeight(w2 / 19, h2); },
    // Edge over circumradius of the truncated dodecahedron, 2√2/√(37 + 15√5).
    .normalize =
        [](std::int32_t r, double) {
          return TruncToInt32((std::sqrt(2.0L) * (2.0L * r)) /
                              std::sqrt(std::sqrt(5.0L) * 15 + 37));
        },
    .cx = 9,
    .cy = 5,
    .px = 19,
    .py = 10,
    .ox =
        [](long double s, double pi) {
          Lengths l{};
          DodecaLengths(s, pi, l);
          return std::cos(pi * 0.1L) * (l[kr10] * 2) + l[kR10] + s * 4 * (1.0L / 6);
        },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          DodecaLengths(s, pi, l);
          const long double sin3 = std::sin(pi * 3 * 0.1L);
          return (sin3 * 3 + std::sin(pi * 0.1L) * 2) * l[kr10] + sin3 * (l[kr3] + l[kR3]) +
                 s * 0.25L + s * 5 * (1.0L / 6);
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kDodecaLayout>,
};

const NetItem kTruncatedOctaItem{kTruncatedOcta};
const NetItem kTruncatedDodecaItem{kTruncatedDodeca};
constexpr const DrawingItem* kItems[] = {&kTruncatedOctaItem, &kTruncatedDodecaItem};

}  // namespace

ItemList TruncatedOctaDodecaItems() { return kItems; }

}  // namespace korvesta
