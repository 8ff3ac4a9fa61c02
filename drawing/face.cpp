// The face primitive in extended precision, truncating each point toward zero.
#include "drawing/face.h"

#include <array>
#include <cmath>

#include "drawing/convert.h"

namespace korvesta {

void DrawRegularPolygon(Canvas& canvas, int n, double u, double v, double X, double Y,
                        double piValue) {
  constexpr int kMaxSides = 19;
  if (n < 3 || n > kMaxSides) return;
  std::array<Point, kMaxSides + 1> points;
  for (int k = 0; k <= n; ++k) {
    // Vertex n is computed like the others (θ = 2π), not copied from vertex 0.
    const long double theta = 2 * static_cast<long double>(piValue) * k / n;
    const long double c = std::cos(theta);
    const long double sn = std::sin(theta);
    // The turned vertex and the point are held as doubles, then truncated.
    const double uk = static_cast<double>(c * u - sn * v);
    const double vk = static_cast<double>(sn * u + c * v);
    const double x = X + uk;
    const double y = Y - vk;
    points[k] = {TruncToInt(x), TruncToInt(y)};
  }
  canvas.Polygon(std::span<const Point>(points.data(), static_cast<std::size_t>(n) + 1));
}

}  // namespace korvesta
