// Writes a kit's sheets as SVG at true size (1 unit = 1 mm) with print, cut and fold layers.
#pragma once

#include <string>

#include "kit/sheet.h"

namespace korvesta::kit {

struct SvgOptions {
  std::string title;       // the document's title ("" for none)
  bool printLayer = true;  // false: only the cut and fold layers, for a cutting machine
};

// One sheet as a standalone SVG document.
std::string SheetSvg(const Sheet& sheet, const SvgOptions& options);

}  // namespace korvesta::kit
