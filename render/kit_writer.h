// Writes a kit to a file in the format its name gives: the one way the dialog and the renderer
// save.
#pragma once

#include <string>
#include <vector>

#include "kit/file_names.h"
#include "kit/problem.h"
#include "kit/sheet.h"
#include "render/kit_paint.h"

namespace korvesta {

struct KitWriteResult {
  kit::KitProblem problem;         // kNone when every file was written
  std::vector<std::string> files;  // what was written: several numbered SVG files for a long kit
};

// Writes SVG, PDF or DXF as `path`'s extension says (any letter case); a path without one takes
// `whenNone` and its extension. Every file is written under a temporary name and renamed once all
// are whole, so that a failure leaves the files already there untouched and no temporary behind.
// PDF needs a QGuiApplication. `progress` hears of every page written and may stop the writing,
// which then leaves every target as it was (kCancelled).
KitWriteResult WriteKit(const kit::Kit& kit, const std::string& path,
                        kit::KitFormat whenNone = kit::KitFormat::kSvg,
                        const PageProgress& progress = {});

}  // namespace korvesta
