// Rigid motions of space and of the plane: how a face is carried from the flat net onto its solid,
// and how a face is laid beside its neighbour while unfolding.
#pragma once

#include "geometry/point.h"

namespace korvesta {

// A 3×3 matrix; every one the program makes is a rotation, taking p to m·p.
struct Rotation {
  long double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// a · b: b first, then a.
Rotation operator*(const Rotation& a, const Rotation& b);
Vec3 operator*(const Rotation& r, Vec3 p);
// The turn by `radians` about a unit axis, counter-clockwise as seen from the axis's tip.
Rotation TurnAbout(Vec3 axis, long double radians);

// A rigid motion of space: p -> rotation · p + shift.
struct Rigid {
  Rotation rotation;
  Vec3 shift;
};

Vec3 Apply(const Rigid& motion, Vec3 p);

// A rigid motion of the plane: p -> R p + t, R a rotation by the angle whose cosine and sine are
// c and s (never a reflection).
struct PlaneMotion {
  double c = 1, s = 0, tx = 0, ty = 0;
  Vec2d operator()(Vec2d p) const { return {c * p.x - s * p.y + tx, s * p.x + c * p.y + ty}; }
};

// `first`, then `second`.
PlaneMotion Then(const PlaneMotion& second, const PlaneMotion& first);

// The motion taking b0 to a0 and the direction b0 -> b1 onto a0 -> a1.
PlaneMotion Aligning(Vec2d a0, Vec2d a1, Vec2d b0, Vec2d b1);

}  // namespace korvesta
