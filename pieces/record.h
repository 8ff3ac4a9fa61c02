// Records what an item describes into a piece in exact geometry at unit length.
#pragma once

#include <optional>

#include "drawing/job.h"
#include "pieces/piece.h"

namespace korvesta {

// A net's first tile at unit edge: its faces made exactly regular from the first outwards, folds
// (every one a mountain fold, dihedral still unknown) where two faces share an edge; faces the
// picture leaves undrawn included. Empty when the description makes no net.
std::optional<Piece> RecordNet(const DrawingItem& item, double pi);

// A part at size 1: its faces (those it names, else its closed paths), folds where faces meet or
// where a stroke crosses a face, and the glues it names. Empty when they do not fit together.
std::optional<Piece> RecordPart(const DrawingItem& item, double pi);

// Scales every corner and stroke point of the piece about the origin.
void ScaleBy(Piece& piece, long double factor);

}  // namespace korvesta
