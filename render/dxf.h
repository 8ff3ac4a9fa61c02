// Writes a kit as one DXF drawing in millimetres for cutting machines: layers CUT, MOUNTAIN,
// VALLEY.
#pragma once

#include <string>

#include "kit/sheet.h"

namespace korvesta::kit {

// The gap between sheets laid side by side: sheet k starts at x = k * (width + kSheetGapMm).
inline constexpr double kSheetGapMm = 20;

// Writes the whole kit straight into `path` (y up, as DXF has it); false when that failed.
bool WriteDxf(const Kit& kit, const std::string& path);

}  // namespace korvesta::kit
