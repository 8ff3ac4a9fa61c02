// The pixel view truncates exactly where the program always did; the model view keeps it all.
#include "pieces/sinks.h"

#include "drawing/convert.h"
#include "drawing/face.h"

namespace korvesta {

void CanvasSink::Face(int n, double u, double v, double X, double Y) {
  DrawRegularPolygon(canvas_, n, u, v, X, Y, pi_);
}

void CanvasSink::MoveTo(long double x, long double y) {
  canvas_.MoveTo(TruncToInt(x), TruncToInt(y));
}

void CanvasSink::LineTo(long double x, long double y) {
  canvas_.LineTo(TruncToInt(x), TruncToInt(y));
}

namespace {

// The corners of the face the face primitive would draw, untruncated; none where it draws none.
std::vector<Vec2> RegularCorners(int n, double u, double v, double X, double Y, double pi) {
  const RegularPolygon polygon = RegularPolygonOf(n, u, v, pi);
  std::vector<Vec2> corners;
  for (int k = 0; k < polygon.sides; ++k) {
    corners.push_back({X + polygon.corners[k].u, Y - polygon.corners[k].v});
  }
  return corners;
}

}  // namespace

void PieceRecorder::Face(int n, double u, double v, double X, double Y) {
  std::vector<Vec2> corners = RegularCorners(n, u, v, X, Y, pi_);
  if (!corners.empty()) faces.push_back({std::move(corners), true});
}

void PieceRecorder::HiddenFace(int n, double u, double v, double X, double Y) {
  const std::vector<Vec2> corners = RegularCorners(n, u, v, X, Y, pi_);
  if (!corners.empty()) HiddenFace(corners);
}

void PieceRecorder::HiddenFace(std::span<const Vec2> corners) {
  faces.push_back({{corners.begin(), corners.end()}, false});
}

void PieceRecorder::PartFace(std::span<const Vec2> corners, bool flap) {
  faces.push_back({{corners.begin(), corners.end()}, false, flap});
}

void PieceRecorder::PartGlue(GlueKind kind, const Segment& a, const Segment& b) {
  glues.push_back({kind, a, b});
}

void PieceRecorder::MoveTo(long double x, long double y) { paths.push_back({{x, y}}); }

void PieceRecorder::LineTo(long double x, long double y) {
  if (paths.empty()) paths.push_back({});
  paths.back().push_back({x, y});
}

}  // namespace korvesta
