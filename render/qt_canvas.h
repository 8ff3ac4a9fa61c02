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
  ~QPainterCanvas() override { Flush(); }
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;
  void SetBrush(BrushColor color, BrushStyle style) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const Point> points) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  // Draws the lines still held for a vector device.
  void Flush();

 private:
  QPainter& painter_;
  // On vector devices (PDF, SVG, printers) a chain of lines goes out as one polyline: one path
  // instead of one per line, which is most of the page's size and time. Raster devices draw each
  // line at once, so the pixels stay those of single lines.
  bool chainLines_;
  QPoint pen_position_;
  std::vector<QPoint> points_;    // reused by Polygon: no allocation per face
  std::vector<QPoint> polyline_;  // the chain of lines not yet drawn
};

}  // namespace korvesta
