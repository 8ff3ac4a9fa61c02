// Test support: a small hand-drawn piece whose figures the kit's file and paint tests know.
#pragma once

#include "kit/sheet.h"

namespace korvesta::testing {

// A 40 mm square face (20..60 mm both ways) with a 10 mm glue tab on its top edge, that edge a
// mountain fold, and the label "12", 5 mm high, at the square's centre.
inline kit::PlacedPiece SquareWithTab() {
  kit::PlacedPiece piece;
  piece.number = 1;
  piece.faces = {{{20, 20}, {20, 60}, {60, 60}, {60, 20}}};
  piece.tabs = {{{20, 20}, {60, 20}, {55, 10}, {25, 10}}};
  piece.outline = {{20, 20}, {20, 60}, {60, 60}, {60, 20}, {55, 10}, {25, 10}};
  piece.mountain = {{{20, 20}, {60, 20}}};
  piece.labels = {{"12", {40, 40}, 5, 0}};
  return piece;
}

}  // namespace korvesta::testing
