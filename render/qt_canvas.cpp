// Maps the canvas calls onto QPainter with the pixel conventions of the program's canvas.
#include "render/qt_canvas.h"

namespace korvesta {

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter) {
  QPen pen(Qt::black);
  pen.setWidth(0);  // cosmetic: one device pixel whatever the device
  painter_.setPen(pen);
  painter_.setBrush(Qt::white);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QPainterCanvas::SetBrush(BrushColor, BrushStyle) {
  // The program's only brush is white and solid.
  painter_.setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

void QPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The right and bottom edges are exclusive: the outline runs on x2 - 1 and y2 - 1.
  if (x2 <= x1 || y2 <= y1) return;
  painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void QPainterCanvas::Polygon(std::span<const Point> points) {
  points_.clear();
  for (const Point& p : points) points_.emplace_back(p.x, p.y);
  // The overload drawPolygon(QPolygon) forwards to, with the same odd-even fill.
  painter_.drawPolygon(points_.data(), static_cast<int>(points_.size()));
}

void QPainterCanvas::MoveTo(int x, int y) { pen_position_ = QPoint(x, y); }

void QPainterCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.drawLine(pen_position_, to);
  pen_position_ = to;
}

}  // namespace korvesta
