// The kernel every layer computes with: points of the plane and of space, and π.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <type_traits>

namespace korvesta {

inline constexpr long double kPi = std::numbers::pi_v<long double>;

// A point of the plane, x right and y down as on a page. Nets are worked out in `long double`
// (Vec2), lengths that are stored or laid on paper are doubles (Vec2d; the kit calls them Mm).
template <typename T>
struct Point2 {
  T x = 0;
  T y = 0;
  friend bool operator==(const Point2&, const Point2&) = default;
};

using Vec2 = Point2<long double>;
using Vec2d = Point2<double>;

template <typename T>
Point2<T> operator+(Point2<T> a, Point2<T> b) {
  return {a.x + b.x, a.y + b.y};
}
template <typename T>
Point2<T> operator-(Point2<T> a, Point2<T> b) {
  return {a.x - b.x, a.y - b.y};
}
template <typename T>
Point2<T> operator*(std::type_identity_t<T> k, Point2<T> a) {
  return {k * a.x, k * a.y};
}
template <typename T>
T Dot(Point2<T> a, Point2<T> b) {
  return a.x * b.x + a.y * b.y;
}
template <typename T>
T Cross(Point2<T> a, Point2<T> b) {
  return a.x * b.y - a.y * b.x;
}
template <typename T>
T Length(Point2<T> a) {
  return std::hypot(a.x, a.y);
}

// A point of space.
struct Vec3 {
  long double x = 0;
  long double y = 0;
  long double z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(long double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline long double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline long double Norm(Vec3 a) { return std::sqrt(Dot(a, a)); }

// The corners of the axis-aligned box round some points; both the origin for none.
struct Bounds3 {
  Vec3 low;
  Vec3 high;
};
inline Bounds3 BoundsOf(std::span<const Vec3> points) {
  Bounds3 box;
  if (points.empty()) return box;
  box.low = box.high = points.front();
  for (const Vec3& v : points) {
    box.low = {std::min(box.low.x, v.x), std::min(box.low.y, v.y), std::min(box.low.z, v.z)};
    box.high = {std::max(box.high.x, v.x), std::max(box.high.y, v.y), std::max(box.high.z, v.z)};
  }
  return box;
}

}  // namespace korvesta
