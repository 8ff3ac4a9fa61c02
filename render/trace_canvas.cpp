// Writes canvas calls as the renderer's trace lines.
#include "render/trace_canvas.h"

namespace korvesta {

void TraceCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  out_ << "rect " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << '\n';
}

void TraceCanvas::Polygon(std::span<const Point> points) {
  out_ << "polygon";
  for (const Point& p : points) out_ << ' ' << p.x << ' ' << p.y;
  out_ << '\n';
}

void TraceCanvas::MoveTo(int x, int y) { out_ << "moveto " << x << ' ' << y << '\n'; }

void TraceCanvas::LineTo(int x, int y) { out_ << "lineto " << x << ' ' << y << '\n'; }

void TraceCanvas::Status(std::string_view text) { out_ << "status " << text << '\n'; }

}  // namespace korvesta
