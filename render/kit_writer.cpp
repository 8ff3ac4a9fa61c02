// One writer for kit files: the name's rule, then SVG, PDF or DXF through a safe replace.
#include "render/kit_writer.h"

#include <fstream>

#include "files/replace_file.h"
#include "render/dxf.h"
#include "render/kit_paint.h"
#include "render/svg.h"

namespace korvesta {

KitWriteResult WriteKit(const kit::Kit& kit, const std::string& path, kit::KitFormat whenNone,
                        const PageProgress& progress) {
  KitWriteResult result;
  const std::optional<kit::KitFileName> name = kit::KitFileNameOf(path, whenNone);
  if (!name) {
    result.problem = {.fault = kit::KitFault::kUnknownFormat, .path = path};
    return result;
  }
  if (kit.sheets.empty()) {
    result.problem = {.fault = kit::KitFault::kNoSheets};
    return result;
  }
  if (name->format == kit::KitFormat::kPdf) {
    if (kit::KitProblem problem = SheetsProblem(kit)) {
      result.problem = problem;
      return result;
    }
  }
  const std::vector<std::string> paths = kit::KitFilePaths(*name, kit.sheets.size());
  const kit::SvgOptions svg{kit.title, true};
  bool stopped = false;
  const PageProgress heard = [&](int done, int total) {
    stopped = progress && !progress(done, total);
    return !stopped;
  };
  const std::optional<files::WriteFailure> failure =
      files::ReplaceFiles(paths, [&](std::size_t index, const std::string& temporary) {
        switch (name->format) {
          case kit::KitFormat::kPdf:
            return WritePdf(kit, temporary, heard);
          case kit::KitFormat::kDxf:
            return kit::WriteDxf(kit, temporary);
          case kit::KitFormat::kSvg:
            break;
        }
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << kit::SheetSvg(kit.sheets[index], svg);
        file.close();
        return static_cast<bool>(file) &&
               heard(static_cast<int>(index) + 1, static_cast<int>(paths.size()));
      });
  if (stopped) {
    result.problem = {.fault = kit::KitFault::kCancelled};
    return result;
  }
  if (failure) {
    result.problem = {.fault = kit::KitFault::kCannotWrite,
                      .path = failure->path,
                      .systemError = failure->systemError};
    return result;
  }
  result.files = paths;
  return result;
}

}  // namespace korvesta
