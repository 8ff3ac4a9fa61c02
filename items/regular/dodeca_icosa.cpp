// Nets of the dodecahedron (two flowers of six pentagons) and the icosahedron (a strip net).
#include <algorithm>
#include <cmath>

#include "items/families.h"
#include "items/net_item.h"
#include "items/tiling.h"

namespace korvesta {

namespace {

using namespace tiling;
using enum Len;

// Dodecahedron: centres 2·r5 apart across a shared edge.

void DodecaLengths(long double s, double, Lengths& l) {
  const long double root5 = std::sqrt(5.0L);
  l[kR5] = Held(std::sqrt(root5 * 2 + 10) * s * 0.5L / root5);
  l[kr5] = Held(std::sqrt(root5 * 2 + 5) * s * 0.5L / root5);
}

constexpr Angle kAlpha{1, 0.1L};  // π·0.1, 18°
constexpr Angle kBeta{1, 0.2L};   // π·0.2, 36°
constexpr Angle kGamma{3, 0.1L};  // 3·π·0.1, 54°

constexpr Face Pentagon(Place x, Place y, Term u, Term v) { return {5, x, y, u, v}; }

// The first flower round face 1, then the second round face 8 (its petals 9, 11 and 12 are
// placed from face 8; petal 7 is shared with face 6).
constexpr Face kDodecaFaces[] = {
    Pentagon(At(kOrigin), At(kOrigin), L(kS, 0.5L), L(kr5)),
    Pentagon(At(kOrigin), At(kOrigin, -L(kr5, 2)), {}, L(kR5)),
    Pentagon(At(kOrigin, -Cos(kAlpha, kr5, 2)), At(kOrigin, -Sin(kAlpha, kr5, 2)),
             -Cos(kAlpha, kR5), Sin(kAlpha, kR5)),
    Pentagon(At(kOrigin, -Cos(kGamma, kr5, 2)), At(kOrigin, Sin(kGamma, kr5, 2)), -Cos(kGamma, kR5),
             -Sin(kGamma, kR5)),
    Pentagon(At(kOrigin, Sin(kBeta, kr5, 2)), At(kOrigin, Cos(kBeta, kr5, 2)), Sin(kBeta, kR5),
             -Cos(kBeta, kR5)),
    Pentagon(At(kOrigin, Cos(kAlpha, kr5, 2)), At(kOrigin, -Sin(kAlpha, kr5, 2)), Cos(kAlpha, kR5),
             Sin(kAlpha, kR5)),
    Pentagon(At(kOrigin, Cos(kAlpha, kr5, 4)), At(kOrigin), Cos(kAlpha, kR5), -Sin(kAlpha, kR5)),
    Pentagon(At(kOrigin, Cos(kAlpha, kr5, 6)), At(kOrigin, -Sin(kAlpha, kr5, 2)), Cos(kAlpha, kR5),
             Sin(kAlpha, kR5)),
    Pentagon(At(8), At(8, L(kr5, 2)), {}, -L(kR5)),
    Pentagon(At(kOrigin, Cos(kAlpha, kr5, 8)), At(kOrigin), Cos(kAlpha, kR5), -Sin(kAlpha, kR5)),
    Pentagon(At(8, Cos(kGamma, kr5, 2)), At(8, -Sin(kGamma, kr5, 2)), Sin(kBeta, kR5),
             Cos(kBeta, kR5)),
    Pentagon(At(8, -Sin(kBeta, kr5, 2)), At(8, -Cos(kBeta, kr5, 2)), -Sin(kBeta, kR5),
             Cos(kBeta, kR5)),
};
constexpr Group kDodecaGroups[] = {{.faces = kDodecaFaces}};
constexpr Layout kDodecaLayout{DodecaLengths, kDodecaGroups};

// Icosahedron: five triangles on top, a strip of ten, five at the bottom, in steps of s.

// The strip's centres use the triangle's height at full precision: it is never held in a double.
void IcosaLengths(long double s, double, Lengths& l) {
  l[kR3] = Held(std::sqrt(3.0L) * s * (1.0L / 3));
  l[kr3] = Held(std::sqrt(3.0L) * s * (1.0L / 6));
  l[kTriangleHeight] = std::sqrt(3.0L) * s * 0.5L;
}

constexpr Term kUp = L(kR3);  // start vertex (0, R3): pointing up; (0, −R3) points down
constexpr Term kDown = -L(kR3);
constexpr Place kEveryS = At(kOrigin, Li(kS, 0, 1));          // X0 + i·s
constexpr Place kEveryHalfS = At(kOrigin, Li(kS, -0.5L, 1));  // X0 − s·0.5 + i·s

// The top five stand on the strip's down-pointing triangles.
constexpr Face kTop[] = {{3, kEveryS, At(kOrigin), {}, kUp}};
// The strip, alternately up and down.
constexpr Face kStrip[] = {
    {3, kEveryHalfS, At(kOrigin, L(kTriangleHeight)), {}, kUp},
    {3, kEveryS, At(kOrigin, L(kr3, 2)), {}, kDown},
};
// The bottom five hang from the strip's up-pointing triangles.
constexpr Face kBottom[] = {{3, kEveryHalfS, At(kOrigin, L(kR3), L(kr3, 3)), {}, kDown}};
constexpr Group kIcosaGroups[] = {
    {.count = 5, .faces = kTop},
    {.count = 5, .faces = kStrip},
    {.count = 5, .faces = kBottom},
};
constexpr Layout kIcosaLayout{IcosaLengths, kIcosaGroups};

constexpr NetItemParams kDodeca{
    .type = 3,
    .name = "正十二面体(The dodecahedron)",
    .standardSize = [](int w2, int h2) { return std::min(w2 / 9, h2 / 6); },
    .normalize = [](std::int32_t r,
                    double pi) { return ScaleRequest(r, EdgeRatio(pi, 0.2L, 1.0L / 3)); },
    .cx = 4.3L,
    .cy = 2.2L,
    .px = 8.6L,
    .py = 4.4L,
    .ox = [](long double s, double) { return 3 * s - s * (1.0L / 3); },
    .oy = [](long double s, double) { return 3 * s + s * 0.25L; },
    .truncateOrigin = false,
    .frame = true,
    .drawTile = LayoutTile<kDodecaLayout>,
};

constexpr NetItemParams kIcosa{
    .type = 4,
    .name = "正二十面体(The icosahedron)",
    .standardSize = [](int w2, int h2) { return std::min(w2 / 6, h2 / 3); },
    .normalize = [](std::int32_t r,
                    double pi) { return ScaleRequest(r, EdgeRatio(pi, 1.0L / 3, 0.2L)); },
    .cx = 2.9L,
    .cy = 1.5L,
    .px = 5.8L,
    .py = 3,
    .ox = [](long double s, double) { return s + s * 0.25L; },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          IcosaLengths(s, pi, l);
          return s * 0.25L + l[kR3];
        },
    .truncateOrigin = false,
    .frame = true,
    .drawTile = LayoutTile<kIcosaLayout>,
};

const NetItem kDodecaItem{kDodeca};
const NetItem kIcosaItem{kIcosa};
constexpr const DrawingItem* kItems[] = {&kDodecaItem, &kIcosaItem};

}  // namespace

ItemList DodecaIcosaItems() { return kItems; }

}  // namespace korvesta
