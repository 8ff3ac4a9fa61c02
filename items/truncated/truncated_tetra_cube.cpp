// Nets of the truncated tetrahedron (a zigzag of hexagons) and the truncated cube (a row of
// octagons).
#include <algorithm>
#include <cmath>

#include "drawing/convert.h"
#include "items/families.h"
#include "items/net_item.h"
#include "items/tiling.h"

namespace korvesta {

namespace {

using namespace tiling;
using enum Len;

void TriangleLengths(long double s, Lengths& l) {
  l[kR3] = Held(std::sqrt(3.0L) * s * (1.0L / 3));
  l[kr3] = Held(std::sqrt(3.0L) * s * (1.0L / 6));
}
void TetraLengths(long double s, double, Lengths& l) {
  TriangleLengths(s, l);
  l[kr6] = Held(std::sqrt(3.0L) * s * 0.5L);
  l[kd36] = Held(l[kr3] + l[kr6]);
}
void CubeLengths(long double s, double pi, Lengths& l) {
  TriangleLengths(s, l);
  l[kr8] = Held(s * 0.5L / std::tan(pi * 0.125L));
  l[kd38] = Held(l[kr3] + l[kr8]);
}

constexpr Term kUp = L(kR3);  // start vertex (0, R3): pointing up; (0, −R3) points down
constexpr Term kDown = -L(kR3);

// Truncated tetrahedron: four hexagons with two horizontal edges each; a triangle hangs from the
// bottom edge of the first and third and stands on the top edge of the second and fourth.
constexpr Face Hexagon(Place x, Place y) { return {6, x, y, L(kS, 0.5L), L(kr6)}; }
constexpr Face kTetraFaces[] = {
    Hexagon(At(kOrigin), At(kOrigin)),
    {3, At(kOrigin), At(kOrigin, L(kd36)), {}, kDown},
    Hexagon(At(kOrigin, L(kS, 3 * 0.5L)), At(kOrigin, L(kr6))),
    {3, At(3), At(3, -L(kd36)), {}, kUp},
    Hexagon(At(kOrigin, L(kS, 3)), At(kOrigin)),
    {3, At(5), At(5, L(kd36)), {}, kDown},
    Hexagon(At(kOrigin, L(kS, 9 * 0.5L)), At(kOrigin, L(kr6))),
    {3, At(7), At(7, -L(kd36)), {}, kUp},
};
constexpr Group kTetraGroups[] = {{.faces = kTetraFaces}};
constexpr Layout kTetraLayout{TetraLengths, kTetraGroups};

// Truncated cube: four octagons in a row sharing their vertical edges, each with a triangle on
// its upper-right and lower-right slanted edges; then an octagon below and one above the second.
constexpr Angle kQuarter{1, 0.25L};           // π·0.25
constexpr Angle kFiveTwelfths{5, 1.0L / 12};  // 5·π·(1/12)
// Start vertex (s·0.5, r8): the right end of the top edge.
constexpr Face Octagon(Place x, Place y) { return {8, x, y, L(kS, 0.5L), L(kr8)}; }
constexpr Face kRow[] = {
    Octagon(At(kOrigin, Li(kr8, 0, 2), L(kS, 0.25L)), At(kOrigin)),
    {3, At(1, Cos(kQuarter, kd38)), At(kOrigin, -Sin(kQuarter, kd38)), Cos(kFiveTwelfths, kR3),
     -Sin(kFiveTwelfths, kR3)},
    {3, At(1, Cos(kQuarter, kd38)), At(kOrigin, Sin(kQuarter, kd38)), Cos(kFiveTwelfths, kR3),
     Sin(kFiveTwelfths, kR3)},
};
constexpr Face kBelowAbove[] = {
    Octagon(At(kOrigin, L(kr8, 2), L(kS, 0.25L)), At(kOrigin, L(kr8, 2))),
    Octagon(At(kOrigin, L(kr8, 2), L(kS, 0.25L)), At(kOrigin, -L(kr8, 2))),
};
constexpr Group kCubeGroups[] = {{.count = 4, .faces = kRow}, {.faces = kBelowAbove}};
constexpr Layout kCubeLayout{CubeLengths, kCubeGroups};

constexpr NetItemParams kTruncatedTetra{
    .type = 6,
    .name = "切頭四面体(The truncated tetrahedron)",
    .standardSize = [](int w2, int h2) { return std::min(w2 / 7, TruncMul(h2, 1.0L / 3.2)); },
    .normalize = [](std::int32_t r, double) { return TruncToInt32((2.0L * r) / std::sqrt(5.5L)); },
    .cx = 3.4L,
    .cy = 1.6L,
    .px = 6.8L,
    .py = 3.2L,
    .ox = [](long double s, double) { return s * 0.25L + s; },
    .oy = [](long double s, double) { return s * 0.5L + s; },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kTetraLayout>,
};

// The inradius of the octagon of edge s, as the cube's lengths work it out.
long double Inradius8(long double s, double pi) {
  Lengths l{};
  CubeLengths(s, pi, l);
  return l[kr8];
}

constexpr NetItemParams kTruncatedCube{
    .type = 7,
    .name = "切頭六面体(The truncated hexahedron(cube))",
    .standardSize = [](int w2, int h2) { return std::min(w2 / 11, TruncMul(h2, 1.0L / 5.2)); },
    .normalize =
        [](std::int32_t r, double) {
          return TruncToInt32((2.0L * r) / std::sqrt(std::sqrt(2.0L) * 4 + 7));
        },
    .cx = 5.5L,
    .cy = 4,
    .px = 11,
    .py = 8.2L,
    .ox = [](long double s, double pi) { return Inradius8(s, pi) + s * 0.25L; },
    .oy = [](long double s,
             double pi) { return 3 * Inradius8(s, pi) + s * 0.25L + s * (1.0L / 6); },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kCubeLayout>,
};

const NetItem kTruncatedTetraItem{kTruncatedTetra};
const NetItem kTruncatedCubeItem{kTruncatedCube};
constexpr const DrawingItem* kItems[] = {&kTruncatedTetraItem, &kTruncatedCubeItem};

}  // namespace

ItemList TruncatedTetraCubeItems() { return kItems; }

}  // namespace korvesta
