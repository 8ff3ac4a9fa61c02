// The program's drawing state, one copy for the whole program (owned by the main window).
#pragma once

#include "drawing/net_type.h"

namespace korvesta {

// What outlives a drawing: the item a redraw repeats, and π. A drawing's own values (its canvas,
// the requested size, whether normalisation applied) live in the drawing job.
struct DrawingState {
  NetType LastNetType = 0;
  double PiValue = 0.0;
};

// The start-up values: π computed once from the arc tangent.
DrawingState InitialDrawingState();

}  // namespace korvesta
