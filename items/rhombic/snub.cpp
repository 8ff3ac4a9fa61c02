// Nets of the snub cube and the snub dodecahedron.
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

int StandardSize(int w2, int h2, long double kx) {
  return std::min(TruncMul(w2, kx), TruncMul(h2, 1.0L / 5.2));
}

// Snub cube: a rising band of four squares ringed by triangles, and a cap square above and below.

// kBandStep: how far the band moves per unit of f, r3·cos(π/3) + d4.
void CubeLengths(long double s, double pi, Lengths& l) {
  const long double half = s * 0.5L;
  l[kr3] = Held(half / std::tan(pi * (1.0L / 3)));
  l[kR3] = Held(half / std::sin(pi * (1.0L / 3)));
  l[kr4] = Held(half / std::tan(pi * 0.25L));
  l[kd4] = Held(l[kr3] + l[kr4]);
  l[kBandStep] = l[kr3] * std::cos(pi / 3) + l[kd4];
}

// A square and the triangles on its right, top, left and bottom edges.
constexpr Face kSquare{4, At(kBase), At(kBase), kHalfS, kHalfS};
constexpr Face kRight{3, At(kBase, L(kd4)), At(kBase), -L(kr3), kHalfS};
constexpr Face kTop{3, At(kBase), At(kBase, -L(kd4)), kHalfS, -L(kr3)};
constexpr Face kLeft{3, At(kBase, -L(kd4)), At(kBase), L(kr3), kHalfS};
constexpr Face kBottom{3, At(kBase), At(kBase, L(kd4)), kHalfS, L(kr3)};

constexpr Face kBandSquare[] = {
    kSquare,
    kRight,
    // Beyond the right triangle, pointing left.
    {3, At(2, Cos(kThird, kr3, 2)), At(kBase, Sin(kThird, kr3, 2)), -L(kR3), {}},
    kTop,
    kLeft,
    // Beyond the left triangle, pointing right.
    {3, At(5, -Cos(kThird, kr3, 2)), At(kBase, -Sin(kThird, kr3, 2)), L(kR3), {}},
    kBottom,
};
constexpr Face kCapSquare[] = {kSquare, kRight, kTop, kLeft, kBottom};

// f = 2·k − 4 steps the band; the caps sit at ∓2·r3 along π/6 beyond ∓2·d4.
constexpr Group kCubeGroups[] = {
    {.count = 4,
     .x = At(kOrigin, Li(kBandStep, -4, 2)),
     .y = At(kOrigin, -Sin(kThird, kr3, -4, 2)),
     .faces = kBandSquare},
    {.count = 2,
     .x = At(kOrigin, Cos(kSixth, kr3, -2, 4)),
     .y = At(kOrigin, Li(kd4, -2, 4), Sin(kSixth, kr3, -2, 4)),
     .faces = kCapSquare},
};
constexpr Layout kCubeLayout{CubeLengths, kCubeGroups};

// Snub dodecahedron: a zigzag strip of triangles with pentagons on both sides, built as five
// groups downward and five upward, and a pentagon at each end.

// kTx, kTy: the step between triangles sharing a slanted edge.
void DodecaLengths(long double s, double pi, Lengths& l) {
  const long double half = s * 0.5L;
  l[kr3] = Held(half / std::tan(pi * (1.0L / 3)));
  l[kr5] = Held(half / std::tan(pi * 0.2L));
  l[kR5] = Held(half / std::sin(pi * 0.2L));
  l[kd5] = Held(l[kr3] + l[kr5]);
  l[kTx] = 2 * l[kr3] * std::cos(pi / 6);
  l[kTy] = 2 * l[kr3] * std::sin(pi / 6);
}

// Triangles and pentagons with a horizontal top edge (pointing down) or bottom edge (up).
constexpr Face Down(int n, Place x, Place y) { return {n, x, y, kHalfS, L(n == 3 ? kr3 : kr5)}; }
constexpr Face Up(int n, Place x, Place y) { return {n, x, y, kHalfS, -L(n == 3 ? kr3 : kr5)}; }

// Faces A to I of a group built downward: A on the strip, pentagon B above it, then down the
// strip C to I.
constexpr Face kDownGroup[] = {
    Down(3, At(kBase), At(kBase)),
    Up(5, At(kBase), At(kBase, -L(kd5))),
    Up(3, At(kBase, -L(kTx)), At(kBase, L(kTy))),
    Down(3, At(3, -L(kTx)), At(3, -L(kTy))),
    Down(3, At(3), At(3, L(kr3, 2))),
    Up(3, At(5, -L(kTx)), At(5, L(kTy))),
    Down(3, At(6), At(6, L(kr3, 2))),
    Up(3, At(7, L(kTx)), At(7, L(kTy))),
    Up(3, At(7, -L(kTx)), At(7, L(kTy))),
};
// The same built upward, mirrored: pentagon B below A, C to I up the strip.
constexpr Face kUpGroup[] = {
    Up(3, At(kBase), At(kBase)),
    Down(5, At(kBase), At(kBase, L(kd5))),
    Down(3, At(kBase, L(kTx)), At(kBase, -L(kTy))),
    Up(3, At(3, L(kTx)), At(3, L(kTy))),
    Up(3, At(3), At(3, -L(kr3, 2))),
    Down(3, At(5, L(kTx)), At(5, -L(kTy))),
    Up(3, At(6), At(6, -L(kr3, 2))),
    Down(3, At(7, L(kTx)), At(7, -L(kTy))),
    Down(3, At(7, -L(kTx)), At(7, -L(kTy))),
};
constexpr Face kEnds[] = {
    Down(5, At(kOrigin, -Cos(kSixth, kr3, 6)), At(kOrigin, Sin(kSixth, kr3, 6), L(kr3, 4), L(kd5))),
    Up(5, At(kOrigin, Cos(kSixth, kr3, 48)), At(kOrigin, SinPlusOne(kSixth, kr3, 4), -L(kd5))),
};
// Each group moves on by (cos(π/6)·10·r3, (sin(π/6) + 1)·2·r3).
constexpr Group kDodecaGroups[] = {
    {.count = 5,
     .x = At(kOrigin, Cos(kSixth, kr3, 0, 10)),
     .y = At(kOrigin, SinPlusOne(kSixth, kr3, 0, 2)),
     .faces = kDownGroup},
    {.count = 5,
     .x = At(kOrigin, L(kTx), Cos(kSixth, kr3, 0, 10)),
     .y = At(kOrigin, L(kTy), SinPlusOne(kSixth, kr3, 0, 2)),
     .faces = kUpGroup},
    {.faces = kEnds},
};
constexpr Layout kDodecaLayout{DodecaLengths, kDodecaGroups};

constexpr NetItemParams kSnubCube{
    .type = 17,
    .name = "変形立方体(The snub cube)",
    .standardSize = [](int w2, int h2) { return StandardSize(w2, h2, 1.0L / 9.5); },
    // Edge over circumradius 0.744206, as half of it times 2·RequestedSize.
    .normalize = [](std::int32_t r,
                    double) { return TruncToInt32((2.0L * r) * 0.37210316557660889453L); },
    .cx = 4.5L,
    .cy = 3.2L,
    .px = 9,
    .py = 6.4L,
    .ox =
        [](long double s, double pi) {
          Lengths l{};
          CubeLengths(s, pi, l);
          return 4 * l[kr3] * std::cos(pi / 3) + 5 * l[kd4] + l[kR3] + 2 * s * 0.25L;
        },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          CubeLengths(s, pi, l);
          return 2 * l[kr3] * std::sin(pi / 6) + 3 * l[kd4] + l[kR3] + s * 0.25L;
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kCubeLayout>,
};

constexpr NetItemParams kSnubDodeca{
    .type = 18,
    .name = "変形十二面体(The snub dodecahedron)",
    .standardSize = [](int w2, int h2) { return StandardSize(w2, h2, 1.0L / 16.5); },
    // Edge over circumradius 0.463857, as half of it times 2·RequestedSize.
    .normalize = [](std::int32_t r,
                    double) { return TruncToInt32((2.0L * r) * 0.23192844038357383967L); },
    .cx = 8,
    .cy = 4,
    .px = 16,
    .py = 8,
    .ox =
        [](long double s, double pi) {
          Lengths l{};
          DodecaLengths(s, pi, l);
          return l[kR5] * std::cos(pi / 10) + 6 * l[kr3] * std::cos(pi / 6) + 3 * s * 0.25L;
        },
    .oy =
        [](long double s, double pi) {
          Lengths l{};
          DodecaLengths(s, pi, l);
          return 4 * l[kr3] * std::sin(pi / 6) + 5 * l[kr3] + 4 * s * 0.25L;
        },
    .truncateOrigin = false,
    .drawTile = LayoutTile<kDodecaLayout>,
};

const NetItem kSnubCubeItem{kSnubCube};
const NetItem kSnubDodecaItem{kSnubDodeca};
constexpr const DrawingItem* kItems[] = {&kSnubCubeItem, &kSnubDodecaItem};

}  // namespace

ItemList SnubItems() { return kItems; }

}  // namespace korvesta
