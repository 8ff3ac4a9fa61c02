// The solid view's picture: an orthographic view, flat shaded, faces sorted back to front.
#include "render/solid_paint.h"

#include <QFont>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "render/pictures.h"

namespace korvesta {

namespace {

constexpr double kTipBack = -0.8;   // radians about the screen's x axis: seen from above
constexpr double kSideways = 0.35;  // radians about the vertical before any --turn
constexpr double kLight[3] = {-0.3, 0.75, 0.6};  // towards the light: above, left, in front
constexpr double kAmbient = 0.5;

// The printed side's colour by the face's corner count, so that a solid's kinds of face read
// apart; flaps and the paper's back in greys.
QColor FaceColour(size_t corners) {
  switch (corners) {
    case 3:
      return {250, 214, 120};
    case 4:
      return {137, 190, 235};
    case 5:
      return {150, 214, 140};
    case 6:
      return {239, 160, 160};
    case 8:
      return {196, 166, 230};
    case 10:
      return {120, 205, 200};
    default:
      return {225, 225, 210};
  }
}
const QColor kBackColour(236, 234, 228);
const QColor kFlapColour(205, 205, 205);
const QColor kOutline(40, 40, 40);

QColor Shaded(const QColor& colour, double light) {
  const double k = kAmbient + (1 - kAmbient) * std::clamp(light, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(colour.redF() * k),
                          static_cast<float>(colour.greenF() * k),
                          static_cast<float>(colour.blueF() * k));
}

// Glued pair g's colour: hues spread by the golden ratio so that neighbours differ.
QColor GlueColour(int g) {
  const double hue = std::fmod(0.07 + 0.618033988749895 * g, 1.0);
  return QColor::fromHsvF(static_cast<float>(hue), 0.9f, 0.85f);
}

struct Projected {
  QPolygonF points;
  double depth = 0;  // towards the viewer
  double light = 0;
  bool front = true;  // the printed side faces the viewer
  const FrameFace* face = nullptr;
};

// The face's pictures over its colour, shaded as the face is.
void PaintPictures(QPainter& painter, const Projected& p, const std::vector<QImage>& pictures) {
  DrawFacePictures(painter, p.points, p.face->pictures, pictures);
  const double k = kAmbient + (1 - kAmbient) * std::clamp(p.light, 0.0, 1.0);
  painter.setBrush(QColor(0, 0, 0, static_cast<int>(std::lround(255 * (1 - k)))));
  painter.drawPolygon(p.points);
}

}  // namespace

ViewTurn StartingTurn(double degrees) {
  return TurnAbout({1, 0, 0}, kTipBack) *
         TurnAbout({0, 1, 0}, kSideways + degrees * std::numbers::pi / 180);
}

ViewTurn DragTurn(double dx, double dy, double size) {
  const double length = std::hypot(dx, dy);
  if (!(length > 0) || !(size > 0)) return {};
  // Dragging right turns the front to the right, dragging down tips it down; half a turn across
  // the whole view.
  return TurnAbout({dy / length, dx / length, 0}, std::numbers::pi * length / size);
}

void PaintSolidView(QPainter& painter, const QRect& rect, const SolidFrame& frame,
                    const SolidViewParams& params) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(rect, Qt::white);
  QRect area = rect;
  if (!params.caption.isEmpty()) {
    QFont font = painter.font();
    font.setPixelSize(std::max(10, std::min(16, rect.height() / 24)));
    painter.setFont(font);
    // A line too long for a narrow view wraps at its words (English runs longer than Japanese).
    const QRect room = rect.adjusted(6, 0, -6, -3);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    const int height = painter.fontMetrics().boundingRect(room, flags, params.caption).height();
    painter.setPen(Qt::black);
    painter.drawText(room, flags, params.caption);
    area.setBottom(area.bottom() - height - 6);
  }
  const long double radius = FrameRadius(frame);
  if (frame.faces.empty() || !(radius > 0) || area.width() < 2 || area.height() < 2) {
    painter.restore();
    return;
  }
  const double scale = params.zoom * 0.48 * std::min(area.width(), area.height()) / radius;
  const QPointF middle = QRectF(area).center();
  const auto& m = params.turn.m;
  const auto view = [&](const Vec3& p, int row) {
    return double(m[row][0] * p.x + m[row][1] * p.y + m[row][2] * p.z);
  };

  std::vector<Projected> faces;
  faces.reserve(frame.faces.size());
  for (const FrameFace& face : frame.faces) {
    const size_t n = face.corners.size();
    if (n < 3) continue;
    Projected p;
    p.face = &face;
    double normal[3] = {0, 0, 0};  // Newell's normal in view space
    std::vector<std::array<double, 3>> v(n);
    for (size_t k = 0; k < n; ++k) {
      for (int r = 0; r < 3; ++r) v[k][r] = view(face.corners[k], r);
      p.points << QPointF(middle.x() + scale * v[k][0], middle.y() - scale * v[k][1]);
      p.depth += v[k][2] / static_cast<double>(n);
    }
    for (size_t k = 0; k < n; ++k) {
      const auto& a = v[k];
      const auto& b = v[(k + 1) % n];
      normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
      normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
      normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const double length = std::hypot(normal[0], normal[1], normal[2]);
    if (!(length > 0)) continue;
    p.front = normal[2] >= 0;
    if (frame.closed && !p.front) continue;
    const double side = p.front ? 1 : -1;
    p.light = side * (normal[0] * kLight[0] + normal[1] * kLight[1] + normal[2] * kLight[2]) /
              (length * std::hypot(kLight[0], kLight[1], kLight[2]));
    faces.push_back(std::move(p));
  }
  std::stable_sort(faces.begin(), faces.end(),
                   [](const Projected& a, const Projected& b) { return a.depth < b.depth; });

  const std::vector<QImage> pictures = ScreenPictures(frame.images);
  const double glueWidth = frame.glueWidth > 0
                               ? std::max(1.0, scale * static_cast<double>(frame.glueWidth))
                               : std::max(2.0, scale * 0.04);
  for (const Projected& p : faces) {
    const QColor base = p.face->flap ? kFlapColour
                        : p.front    ? (p.face->colour >= 0 ? QColor(QRgb(p.face->colour))
                                                            : FaceColour(p.face->corners.size()))
                                     : kBackColour;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shaded(base, p.light));
    painter.drawPolygon(p.points);
    if (p.front && !p.face->pictures.empty()) PaintPictures(painter, p, pictures);
    const qsizetype n = p.points.size();
    for (qsizetype k = 0; k < n; ++k) {
      const int glue = p.face->glue[static_cast<size_t>(k)];
      const bool coloured = glue >= 0 && !frame.closed;
      painter.setPen(coloured ? QPen(GlueColour(glue), glueWidth, Qt::SolidLine, Qt::RoundCap)
                              : QPen(kOutline, 1.0));
      painter.drawLine(p.points[k], p.points[(k + 1) % n]);
    }
  }
  painter.setPen(QPen(kOutline, 1.0));
  for (const auto& line : frame.lines) {
    QPolygonF points;
    for (const Vec3& p : line)
      points << QPointF(middle.x() + scale * view(p, 0), middle.y() - scale * view(p, 1));
    painter.drawPolyline(points);
  }
  painter.restore();
}

}  // namespace korvesta
