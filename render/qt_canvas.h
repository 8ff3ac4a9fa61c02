// The QPainter back-end: one canvas for the screen image, the printer, SVG and PDF.
#pragma once

#include <QPainter>
#include <QPoint>
#include <vector>

#include "drawing/platform.h"

namespace korvesta {

class QPainterCanvas final : public Canvas {
 public:
  // Sets the program's pen (black, one device pixel, no smoothing) on the painter.
  explicit QPainterCanvas(QPainter& painter);
  void SetBrush(BrushColor color, BrushStyle style) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const Point> points) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

 private:
  QPainter& painter_;
  QPoint pen_position_;
  std::vector<QPoint> points_;  // reused by Polygon: no allocation per face
};

}  // namespace korvesta
