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
// or an empty area. `colours` fill the faces (0xRRGGBB, -1 for white) where there is one per face,
// and `pictures` show over them where there are some per face.
void PaintNet(QPainter& painter, const QRectF& area, const Piece& piece,
              std::span<const std::int32_t> colours = {}, const FacePictures& pictures = {});

}  // namespace korvesta
