// Rigid motions of space and of the plane.
#include "geometry/motion.h"

#include <cmath>

namespace korvesta {

Rotation operator*(const Rotation& a, const Rotation& b) {
  Rotation out;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c];
    }
  }
  return out;
}

Vec3 operator*(const Rotation& r, Vec3 p) {
  const auto& m = r.m;
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

Rotation TurnAbout(Vec3 d, long double radians) {
  const long double c = std::cos(radians), s = std::sin(radians), k = 1 - c;
  return {{{c + d.x * d.x * k, d.x * d.y * k - d.z * s, d.x * d.z * k + d.y * s},
           {d.y * d.x * k + d.z * s, c + d.y * d.y * k, d.y * d.z * k - d.x * s},
           {d.z * d.x * k - d.y * s, d.z * d.y * k + d.x * s, c + d.z * d.z * k}}};
}

Vec3 Apply(const Rigid& motion, Vec3 p) { return motion.rotation * p + motion.shift; }

PlaneMotion Then(const PlaneMotion& second, const PlaneMotion& first) {
  PlaneMotion m;
  m.c = second.c * first.c - second.s * first.s;
  m.s = second.s * first.c + second.c * first.s;
  const Vec2d t = second(Vec2d{first.tx, first.ty});
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

PlaneMotion Aligning(Vec2d a0, Vec2d a1, Vec2d b0, Vec2d b1) {
  const double angle = std::atan2(a1.y - a0.y, a1.x - a0.x) - std::atan2(b1.y - b0.y, b1.x - b0.x);
  PlaneMotion m;
  m.c = std::cos(angle);
  m.s = std::sin(angle);
  const Vec2d turned{m.c * b0.x - m.s * b0.y, m.s * b0.x + m.c * b0.y};
  m.tx = a0.x - turned.x;
  m.ty = a0.y - turned.y;
  return m;
}

}  // namespace korvesta
