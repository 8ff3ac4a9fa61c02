// Maps the canvas calls onto QPainter with the pixel conventions of the program's canvas.
#include "render/qt_canvas.h"

#include <QPaintEngine>

namespace korvesta {

namespace {

// Long enough to leave the per-path cost behind, short enough to keep memory flat.
constexpr std::size_t kMaxChain = 4096;

bool IsVectorDevice(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && engine->type() != QPaintEngine::Raster;
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter)
    : painter_(painter), chainLines_(IsVectorDevice(painter)) {
  QPen pen(Qt::black);
  pen.setWidth(0);  // cosmetic: one device pixel whatever the device
  painter_.setPen(pen);
  painter_.setBrush(Qt::white);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QPainterCanvas::SetBrush(BrushColor, BrushStyle) {
  Flush();
  // The program's only brush is white and solid.
  painter_.setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

void QPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The right and bottom edges are exclusive: the outline runs on x2 - 1 and y2 - 1.
  if (x2 <= x1 || y2 <= y1) return;
  Flush();
  painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void QPainterCanvas::Polygon(std::span<const Point> points) {
  Flush();
  points_.clear();
  for (const Point& p : points) points_.emplace_back(p.x, p.y);
  // The overload drawPolygon(QPolygon) forwards to, with the same odd-even fill.
  painter_.drawPolygon(points_.data(), static_cast<int>(points_.size()));
}

void QPainterCanvas::MoveTo(int x, int y) {
  Flush();
  pen_position_ = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (!chainLines_) {
    painter_.drawLine(pen_position_, to);
  } else {
    if (polyline_.empty()) polyline_.push_back(pen_position_);
    polyline_.push_back(to);
    if (polyline_.size() >= kMaxChain) Flush();
  }
  pen_position_ = to;
}

void QPainterCanvas::Flush() {
  if (polyline_.empty()) return;
  if (painter_.isActive()) {
    painter_.drawPolyline(polyline_.data(), static_cast<int>(polyline_.size()));
  }
  polyline_.clear();
}

}  // namespace korvesta
