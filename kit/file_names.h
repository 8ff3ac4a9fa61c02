// Which format a kit file takes and which files it becomes, from the path the user gave.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvesta::kit {

enum class KitFormat { kSvg, kPdf, kDxf };

struct KitFileName {
  KitFormat format = KitFormat::kSvg;
  std::string path;  // with its extension
};

// "svg", "pdf", "dxf".
std::string_view ExtensionOf(KitFormat format);

// The format a path's extension names, in any letter case (".SVG" is SVG). A file name without an
// extension takes `whenNone` and gets its extension appended. Empty when the extension names no
// kit format or the path names no file (a folder, "").
std::optional<KitFileName> KitFileNameOf(const std::string& path, KitFormat whenNone);

// The files a kit of `sheets` sheets is written to: an SVG file holds one page, so a kit of
// several goes to FILE-1.svg, FILE-2.svg ...; the other formats hold every page in one file.
std::vector<std::string> KitFilePaths(const KitFileName& name, std::size_t sheets);

}  // namespace korvesta::kit
