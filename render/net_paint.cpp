// The found net as a picture: fitted to the image, folds and cuts in their own line styles.
#include "render/net_paint.h"

#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "kit/style.h"
#include "render/pictures.h"

namespace korvesta {

namespace {

// The share of the shorter side kept free around the net.
constexpr double kMarginShare = 0.04;

Vec2 Corner(const Piece& piece, EdgeRef edge, int step) {
  const auto& corners = piece.faces[static_cast<std::size_t>(edge.face)].corners;
  return corners[static_cast<std::size_t>(edge.edge + step) % corners.size()];
}

bool IsFoldEdge(const Piece& piece, int face, int edge) {
  return std::any_of(piece.folds.begin(), piece.folds.end(), [&](const Fold& fold) {
    return (fold.a.face == face && fold.a.edge == edge) ||
           (fold.b.face == face && fold.b.edge == edge);
  });
}

// The kit's dashes, twice as long against the line's width: a picture's lines are thinner.
constexpr double kDashScale = 2;

QPen LinePen(const QColor& colour, double width, std::span<const double> dashes = {}) {
  QPen pen(colour);
  pen.setWidthF(width);
  pen.setCapStyle(Qt::FlatCap);
  if (!dashes.empty()) {
    QList<qreal> pattern;
    for (const double dash : dashes) pattern.append(kDashScale * dash);
    pen.setDashPattern(pattern);
  }
  return pen;
}

}  // namespace

void PaintNet(QPainter& painter, const QRectF& area, const Piece& piece, const FaceLook& look) {
  long double minX = std::numeric_limits<long double>::infinity(), minY = minX;
  long double maxX = -minX, maxY = -minX;
  for (const ModelFace& face : piece.faces) {
    for (const Vec2& p : face.corners) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  const double margin = kMarginShare * std::min(area.width(), area.height());
  const double width = area.width() - 2 * margin, height = area.height() - 2 * margin;
  if (!(maxX > minX) || !(maxY > minY) || width <= 0 || height <= 0) return;
  const double scale =
      std::min(width / static_cast<double>(maxX - minX), height / static_cast<double>(maxY - minY));
  const double left = area.left() + (area.width() - scale * static_cast<double>(maxX - minX)) / 2;
  const double top = area.top() + (area.height() - scale * static_cast<double>(maxY - minY)) / 2;
  const auto at = [&](Vec2 p) {
    return QPointF(left + scale * static_cast<double>(p.x - minX),
                   top + scale * static_cast<double>(p.y - minY));
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Line widths follow the picture's size so a small thumbnail and a full page both read.
  const double line = std::max(1.0, std::min(area.width(), area.height()) / 400);
  painter.setPen(Qt::NoPen);
  const std::vector<std::int32_t>& colours = look.colours;
  const bool coloured = colours.size() == piece.faces.size();
  const std::vector<QImage> shown = ScreenPictures(look.images);
  // One brush for a plain net, so that its SVG keeps one group of faces.
  painter.setBrush(Qt::white);
  for (std::size_t f = 0; f < piece.faces.size(); ++f) {
    QPolygonF polygon;
    for (const Vec2& p : piece.faces[f].corners) polygon.append(at(p));
    if (coloured) {
      painter.setBrush(colours[f] >= 0 ? QColor(QRgb(colours[f])) : QColor(Qt::white));
    }
    painter.drawPolygon(polygon);
    if (look.pictures.size() == piece.faces.size()) {
      DrawFacePictures(painter, polygon, look.pictures[f], shown);
    }
  }
  painter.setBrush(Qt::NoBrush);
  for (const Fold& fold : piece.folds) {
    painter.setPen(fold.kind == FoldKind::kMountain
                       ? LinePen(QColor(0x60, 0x60, 0x60), line, kit::kDashDotMm)
                       : LinePen(QColor(0x60, 0x60, 0x60), line, kit::kDashedMm));
    painter.drawLine(at(Corner(piece, fold.a, 0)), at(Corner(piece, fold.a, 1)));
  }
  painter.setPen(LinePen(Qt::black, 1.5 * line));
  for (std::size_t f = 0; f < piece.faces.size(); ++f) {
    const auto& corners = piece.faces[f].corners;
    for (std::size_t k = 0; k < corners.size(); ++k) {
      if (IsFoldEdge(piece, static_cast<int>(f), static_cast<int>(k))) continue;
      painter.drawLine(at(corners[k]), at(corners[(k + 1) % corners.size()]));
    }
  }
  painter.restore();
}

}  // namespace korvesta
