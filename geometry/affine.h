// The affine map of the plane that takes three points to three others: how a picture is laid
// onto a triangle, and a triangle carried from one frame to another.
#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "geometry/point.h"

namespace korvesta {

// p -> (xx p.x + xy p.y + x0, yx p.x + yy p.y + y0).
struct Affine {
  double xx = 1, xy = 0, x0 = 0;
  double yx = 0, yy = 1, y0 = 0;

  template <typename T>
  Vec2d operator()(Point2<T> p) const {
    const double x = static_cast<double>(p.x), y = static_cast<double>(p.y);
    return {xx * x + xy * y + x0, yx * x + yy * y + y0};
  }

  // The map that takes from[k] to to[k]; none where `from` has no area to speak of.
  template <typename T, typename U>
  static std::optional<Affine> Through(const std::array<Point2<T>, 3>& from,
                                       const std::array<Point2<U>, 3>& to) {
    auto d = [](auto p) { return Vec2d{static_cast<double>(p.x), static_cast<double>(p.y)}; };
    const Vec2d a = d(from[1]) - d(from[0]), b = d(from[2]) - d(from[0]);
    const double det = Cross(a, b);
    const double scale = std::max(Dot(a, a), Dot(b, b));
    if (!std::isfinite(det) || !(std::abs(det) > 1e-12 * scale) || !(scale > 0)) {
      return std::nullopt;
    }
    const Vec2d p = d(to[1]) - d(to[0]), q = d(to[2]) - d(to[0]);
    // The linear part L with L a = p and L b = q, then the shift that puts from[0] on to[0].
    Affine m;
    m.xx = (p.x * b.y - q.x * a.y) / det;
    m.xy = (q.x * a.x - p.x * b.x) / det;
    m.yx = (p.y * b.y - q.y * a.y) / det;
    m.yy = (q.y * a.x - p.y * b.x) / det;
    const Vec2d f0 = d(from[0]), t0 = d(to[0]);
    m.x0 = t0.x - (m.xx * f0.x + m.xy * f0.y);
    m.y0 = t0.y - (m.yx * f0.x + m.yy * f0.y);
    return m;
  }
};

}  // namespace korvesta
