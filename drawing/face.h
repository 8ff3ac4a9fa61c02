// The face primitive: one regular polygon of a net, drawn with one polygon call.
#pragma once

#include "drawing/platform.h"

namespace korvesta {

// n sides (3..19); start vertex (u, v) relative to the centre with v up; centre (X, Y) with y down.
// The start vertex is turned counter-clockwise in steps of 2π/n; every point is truncated.
void DrawRegularPolygon(Canvas& canvas, int n, double u, double v, double X, double Y,
                        double piValue);

}  // namespace korvesta
