// The model of an item: the piece one tile or part describes, in exact geometry at unit length.
#pragma once

#include <optional>
#include <string>

#include "drawing/net_type.h"
#include "items/menu.h"
#include "pieces/piece.h"

namespace korvesta {

// The first tile of a net, or one part, described at unit length: a net's faces have edge 1 and
// its folds are the edges two faces share (every fold a mountain fold, dihedral still unknown);
// faces the picture leaves undrawn are included. Empty for a code that is not an item.
std::optional<Piece> DescribeItem(NetType type);

}  // namespace korvesta
