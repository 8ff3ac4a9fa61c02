// The face primitive in extended precision, truncating each point toward zero.
#include "drawing/face.h"

#include <array>

#include "drawing/convert.h"
#include "drawing/sin_cos_memo.h"

namespace korvesta {

namespace {

using Turn = SinCosMemo::Value;

// cos and sin of the turn to vertex k of an n-gon: θ = 2π·k/n.
Turn TurnOf(double piValue, int n, int k) {
  const long double theta = 2 * static_cast<long double>(piValue) * k / n;
  return CosSinOf(nullptr, theta);
}

// Every face of every drawing turns through the same few angles of the program's π, and the
// extended-precision sine and cosine cost most of a drawing's geometry: work them out once.
class TurnTable {
 public:
  explicit TurnTable(double piValue) : pi_(piValue) {
    for (int n = 3; n <= kMaxSides; ++n) {
      for (int k = 0; k <= n; ++k) turns_[n][k] = TurnOf(piValue, n, k);
    }
  }
  double pi() const { return pi_; }
  const Turn& at(int n, int k) const { return turns_[n][k]; }

 private:
  double pi_;
  std::array<std::array<Turn, kMaxSides + 1>, kMaxSides + 1> turns_{};
};

}  // namespace

RegularPolygon RegularPolygonOf(int n, double u, double v, double piValue) {
  RegularPolygon polygon;
  if (n < 3 || n > kMaxSides) return polygon;
  polygon.sides = n;
  // Built for the π of the first face; a drawing with another π works its turns out each time.
  static const TurnTable table(piValue);
  const bool tabled = piValue == table.pi();
  for (int k = 0; k <= n; ++k) {
    const Turn turn = tabled ? table.at(n, k) : TurnOf(piValue, n, k);
    polygon.corners[k] = {turn.c * u - turn.s * v, turn.s * u + turn.c * v};
  }
  return polygon;
}

void DrawRegularPolygon(Canvas& canvas, int n, double u, double v, double X, double Y,
                        double piValue) {
  const RegularPolygon polygon = RegularPolygonOf(n, u, v, piValue);
  if (polygon.sides == 0) return;
  std::array<Point, kMaxSides + 1> points;
  for (int k = 0; k <= n; ++k) {
    // The turned vertex and the point are held as doubles, then truncated.
    const double uk = static_cast<double>(polygon.corners[k].u);
    const double vk = static_cast<double>(polygon.corners[k].v);
    const double x = X + uk;
    const double y = Y - vk;
    points[k] = {TruncToInt(x), TruncToInt(y)};
  }
  canvas.Polygon(std::span<const Point>(points.data(), static_cast<std::size_t>(n) + 1));
}

}  // namespace korvesta
