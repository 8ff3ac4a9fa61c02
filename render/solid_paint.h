// Paints the solid view through QPainter: the window's panel and the renderer's headless picture.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

#include "solids/fold_frame.h"

namespace korvesta {

// A turn of the model in view space: x right, y up, z towards the viewer.
using ViewTurn = Rotation;

// The view a model starts in: tipped back to show its depth, then turned by `degrees` about the
// vertical axis of the screen.
ViewTurn StartingTurn(double degrees = 0);
// The direction towards the viewer in the model's own axes.
inline Vec3 TowardsViewer(const ViewTurn& turn) {
  return {turn.m[2][0], turn.m[2][1], turn.m[2][2]};
}
// The trackball's turn for a drag of (dx, dy) pixels on a view `size` pixels across.
ViewTurn DragTurn(double dx, double dy, double size);

struct SolidViewParams {
  ViewTurn turn = StartingTurn();
  double zoom = 1;  // 1: the model's ball fills the picture's height
  QString caption;  // one line at the foot: what a part builds, or a hint
};

// Faces back to front (the painter's algorithm), faces turned away hidden on a closed solid,
// one light, every face edge outlined and glued edges in matching colours while folding.
void PaintSolidView(QPainter& painter, const QRect& rect, const SolidFrame& frame,
                    const SolidViewParams& params);

}  // namespace korvesta
