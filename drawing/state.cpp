// Start-up values of the drawing state.
#include "drawing/state.h"

#include <cmath>

namespace korvesta {

DrawingState InitialDrawingState() {
  DrawingState state;
  state.PiValue = 4 * std::atan(1.0);
  return state;
}

}  // namespace korvesta
