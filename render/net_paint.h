// Paints a found net on an image or page: the net of a catalogue solid as the window shows it.
#pragma once

#include <QPainter>
#include <QRectF>

#include "pieces/piece.h"

namespace korvesta {

// The net fitted into `area` (a small margin kept, proportions kept, centred): faces on white,
// cut outlines solid black, mountain folds dash-dotted and valley folds dashed in grey, so that
// what to cut and what to fold are told apart at a glance. Nothing is drawn for an empty piece
// or an empty area.
void PaintNet(QPainter& painter, const QRectF& area, const Piece& piece);

}  // namespace korvesta
