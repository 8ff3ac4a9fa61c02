// Polygons of the plane and rings of space.
#include "geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvesta {
namespace {

constexpr double kEps = 1e-9;

int Sign(double v) { return v > kEps ? 1 : (v < -kEps ? -1 : 0); }

struct Box {
  double x0, y0, x1, y1;
};

Box BoxOf(std::span<const Vec2d> points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (Vec2d p : points) {
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  }
  return box;
}

// Whether some edge of `a` has all of `b` on its outer side (within `touch`).
bool EdgeSeparates(std::span<const Vec2d> a, std::span<const Vec2d> b, double touch) {
  const std::size_t na = a.size();
  for (std::size_t i = 0; i < na; ++i) {
    const Vec2d p = a[i], q = a[(i + 1) % na];
    const double nx = q.y - p.y, ny = p.x - q.x;  // outward for a counter-clockwise loop
    const double limit = nx * p.x + ny * p.y - touch * std::hypot(nx, ny);
    bool all = true;
    for (std::size_t j = 0; j < b.size() && all; ++j) all = nx * b[j].x + ny * b[j].y >= limit;
    if (all) return true;
  }
  return false;
}

}  // namespace

bool Contains(std::span<const Vec2d> polygon, Vec2d p) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    Vec2d a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      in = !in;
    }
  }
  return in;
}

Vec2d Turn(Vec2d p, double radians) {
  double c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

double SignedArea(std::span<const Vec2d> polygon) {
  double sum = 0;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    sum += Cross(polygon[j], polygon[i]);
  }
  return sum / 2;
}

Vec2d Centroid(std::span<const Vec2d> polygon) {
  double area = SignedArea(polygon);
  if (std::abs(area) < kEps) {
    Vec2d sum;
    for (Vec2d p : polygon) sum = sum + p;
    return (1.0 / static_cast<double>(polygon.size())) * sum;
  }
  Vec2d sum;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    sum = sum + Cross(polygon[j], polygon[i]) * (polygon[j] + polygon[i]);
  }
  return (1 / (6 * area)) * sum;
}

std::vector<Vec2d> ConvexHull(std::vector<Vec2d> points) {
  std::sort(points.begin(), points.end(),
            [](Vec2d a, Vec2d b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<Vec2d> hull(2 * points.size());
  size_t k = 0;
  auto add = [&](Vec2d p, size_t floor) {
    while (k >= floor && Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
    hull[k++] = p;
  };
  for (Vec2d p : points) add(p, 2);
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) add(points[i], lower);
  hull.resize(k - 1);
  return hull;
}

Extent ExtentAt(std::span<const Vec2d> points, double radians) {
  if (points.empty()) return {};
  std::vector<Vec2d> turned;
  turned.reserve(points.size());
  for (Vec2d p : points) turned.push_back(Turn(p, radians));
  Box box = BoxOf(turned);
  return {box.x1 - box.x0, box.y1 - box.y0};
}

std::vector<double> CandidateTurns(std::span<const Vec2d> hull) {
  constexpr double kQuarter = std::numbers::pi / 2;
  std::vector<double> turns{0};
  for (size_t i = 0; i < hull.size(); ++i) {
    Vec2d d = hull[(i + 1) % hull.size()] - hull[i];
    double turn = std::fmod(-std::atan2(d.y, d.x), kQuarter);
    if (turn < 0) turn += kQuarter;
    if (turn > kQuarter - 1e-12) turn = 0;
    turns.push_back(turn);
  }
  std::sort(turns.begin(), turns.end());
  turns.erase(
      std::unique(turns.begin(), turns.end(), [](double a, double b) { return b - a < 1e-12; }),
      turns.end());
  return turns;
}

bool FitsTurned(std::span<const Vec2d> hull, double width, double height, double slack) {
  for (double turn : CandidateTurns(hull)) {
    const Extent e = ExtentAt(hull, turn);
    if ((e.width <= width + slack && e.height <= height + slack) ||
        (e.height <= width + slack && e.width <= height + slack)) {
      return true;
    }
  }
  return false;
}

PageFit BestFit(std::span<const Vec2d> points, double pageWidth, double pageHeight) {
  const std::vector<Vec2d> hull = ConvexHull({points.begin(), points.end()});
  std::vector<double> angles;
  constexpr int kSteps = 180;
  for (int i = 0; i < kSteps; ++i) angles.push_back(std::numbers::pi / 2 * i / kSteps);
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vec2d a = hull[i], b = hull[(i + 1) % hull.size()];
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    angles.push_back(angle - std::numbers::pi / 2 * std::floor(angle / (std::numbers::pi / 2)));
  }
  PageFit best;
  for (double angle : angles) {
    const double c = std::cos(angle), s = std::sin(angle);
    double u0 = INFINITY, u1 = -INFINITY, v0 = INFINITY, v1 = -INFINITY;
    for (Vec2d p : hull) {
      const double u = c * p.x + s * p.y, v = -s * p.x + c * p.y;
      u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    const double w = std::max(u1 - u0, 1e-300), h = std::max(v1 - v0, 1e-300);
    const double upright = std::min(pageWidth / w, pageHeight / h);
    const double turned = std::min(pageWidth / h, pageHeight / w);
    if (upright > best.scale) best = {upright, angle, false};
    if (turned > best.scale) best = {turned, angle, true};
  }
  return best;
}

bool SegmentsCross(Vec2d a, Vec2d b, Vec2d c, Vec2d d) {
  int abc = Sign(Cross(b - a, c - a)), abd = Sign(Cross(b - a, d - a));
  int cda = Sign(Cross(d - c, a - c)), cdb = Sign(Cross(d - c, b - c));
  return abc * abd < 0 && cda * cdb < 0;
}

double SegmentDistance(Vec2d p, Vec2d a, Vec2d b) {
  const Vec2d d = b - a;
  const double length2 = Dot(d, d);
  const double t = length2 > 0 ? std::clamp(Dot(p - a, d) / length2, 0.0, 1.0) : 0;
  return Length(p - (a + t * d));
}

bool Overlap(std::span<const Vec2d> a, std::span<const Vec2d> b) {
  if (a.size() < 3 || b.size() < 3) return false;
  Box ba = BoxOf(a), bb = BoxOf(b);
  if (ba.x1 <= bb.x0 || bb.x1 <= ba.x0 || ba.y1 <= bb.y0 || bb.y1 <= ba.y0) return false;
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
      if (SegmentsCross(a[j], a[i], b[l], b[k])) return true;
    }
  }
  return std::any_of(a.begin(), a.end(), [&](Vec2d p) { return Contains(b, p); }) ||
         std::any_of(b.begin(), b.end(), [&](Vec2d p) { return Contains(a, p); });
}

bool ConvexOverlap(std::span<const Vec2d> a, std::span<const Vec2d> b, double touch) {
  return !EdgeSeparates(a, b, touch) && !EdgeSeparates(b, a, touch);
}

Vec2d LabelPoint(std::span<const Vec2d> polygon) {
  Vec2d centre = Centroid(polygon);
  if (Contains(polygon, centre)) return centre;
  std::vector<double> crossings;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    Vec2d a = polygon[i], b = polygon[j];
    if ((a.y > centre.y) != (b.y > centre.y)) {
      crossings.push_back(a.x + (centre.y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
  }
  std::sort(crossings.begin(), crossings.end());
  double best = -1;
  for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
    if (crossings[k + 1] - crossings[k] > best) {
      best = crossings[k + 1] - crossings[k];
      centre.x = (crossings[k] + crossings[k + 1]) / 2;
    }
  }
  return centre;
}

std::vector<Vec2d> Shrunk(std::span<const Vec2d> polygon, double distance) {
  Vec2d centre = Centroid(polygon);
  std::vector<Vec2d> shrunk;
  for (Vec2d p : polygon) {
    Vec2d d = centre - p;
    double length = Length(d);
    shrunk.push_back(length > distance ? p + (distance / length) * d : centre);
  }
  return shrunk;
}

long double Circumradius(int n) { return n == 1 ? 0 : 0.5L / std::sin(kPi / n); }

Vec3 RingCorner(int n, long double turn, int k, long double z, long double radius) {
  if (radius < 0) radius = Circumradius(n);
  const long double a = turn + 2 * kPi * k / n;
  return {radius * std::cos(a), radius * std::sin(a), z};
}

void AddRing(std::vector<Vec3>& points, int n, long double turn, long double z,
             long double radius) {
  for (int k = 0; k < n; ++k) points.push_back(RingCorner(n, turn, k, z, radius));
}

std::vector<Vec2d> ClipToConvex(std::span<const Vec2d> polygon, std::span<const Vec2d> convex) {
  std::vector<Vec2d> out(polygon.begin(), polygon.end());
  const double sense = SignedArea(convex) < 0 ? -1 : 1;
  for (size_t k = 0; k < convex.size() && !out.empty(); ++k) {
    const Vec2d a = convex[k], b = convex[(k + 1) % convex.size()];
    // Inside is to the left of a -> b for a counter-clockwise `convex` (in its own terms).
    auto side = [&](Vec2d p) { return sense * Cross(b - a, p - a); };
    std::vector<Vec2d> kept;
    for (size_t i = 0; i < out.size(); ++i) {
      const Vec2d p = out[i], q = out[(i + 1) % out.size()];
      const double sp = side(p), sq = side(q);
      if (sp >= 0) kept.push_back(p);
      if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (sp / (sp - sq)) * (q - p));
    }
    out = std::move(kept);
  }
  return out;
}

}  // namespace korvesta
