// The face primitive: one regular polygon of a net, drawn with one polygon call.
#pragma once

#include <array>

#include "drawing/platform.h"

namespace korvesta {

// The most sides a face may have; a face with more, or fewer than 3, is not drawn.
inline constexpr int kMaxSides = 19;

// The corners of a regular polygon about its centre, v up: the start vertex (u, v) turned
// counter-clockwise in steps of 2π/n, in extended precision. Corner n is turned through 2π like
// the others, not copied from corner 0. `sides` is 0 when n lies outside 3..kMaxSides: no such
// face exists, neither in the picture nor in the model.
struct RegularPolygon {
  struct Offset {
    long double u = 0;
    long double v = 0;
  };
  int sides = 0;
  std::array<Offset, kMaxSides + 1> corners{};
};
RegularPolygon RegularPolygonOf(int n, double u, double v, double piValue);

// n sides (3..kMaxSides); start vertex (u, v) relative to the centre with v up; centre (X, Y) with
// y down. The start vertex is turned counter-clockwise in steps of 2π/n; every point is truncated.
void DrawRegularPolygon(Canvas& canvas, int n, double u, double v, double X, double Y,
                        double piValue);

}  // namespace korvesta
