// Paints a found net on an image or page: the net of a catalogue solid as the window shows it.
#pragma once

#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <span>

#include "pieces/piece.h"
#include "subject/subject.h"

namespace korvesta {

// The net fitted into `area` (a small margin kept, proportions kept, centred): faces on white,
// cut outlines solid black, mountain folds dash-dotted and valley folds dashed in grey, so that
// what to cut and what to fold are told apart at a glance. Nothing is drawn for an empty piece
// or an empty area. The faces take their look where it has one per face (white where a colour is
// -1).
void PaintNet(QPainter& painter, const QRectF& area, const Piece& piece, const FaceLook& look = {});

}  // namespace korvesta
