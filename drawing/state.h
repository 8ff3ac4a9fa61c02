// The program's drawing state, one copy for the whole program (owned by the main window).
#pragma once

#include <cstdint>

#include "drawing/platform.h"

namespace korvesta {

using NetType = std::uint8_t;

inline constexpr std::int32_t kStandardRequest = 10000;  // what "標準" asks for

struct DrawingState {
  NetType LastNetType = 0;
  Canvas* ActiveCanvas = nullptr;
  double PiValue = 0.0;
  std::int32_t RequestedSize = kStandardRequest;
  bool NormalizeActive = false;
};

// The start-up values: π computed once from the arc tangent.
DrawingState InitialDrawingState();

}  // namespace korvesta
