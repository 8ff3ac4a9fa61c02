// The one rule for kit file names, shared by the dialog and the renderer.
#include "kit/file_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files/replace_file.h"

namespace korvesta::kit {

namespace {

// The extension is compared against these formats in this order.
constexpr KitFormat kFormats[] = {KitFormat::kSvg, KitFormat::kPdf, KitFormat::kDxf};

}  // namespace

// Any value the switch does not name also falls through to "svg".
std::string_view ExtensionOf(KitFormat format) {
  switch (format) {
    case KitFormat::kPdf:
      return "pdf";
    case KitFormat::kDxf:
      return "dxf";
    case KitFormat::kSvg:
      break;
  }
  return "svg";
}

std::optional<KitFileName> KitFileNameOf(const std::string& path, KitFormat whenNone) {
  const std::filesystem::path p(path);
  const std::string name = p.filename().string();
  // A path ending in a separator has an empty file name, so it is refused.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  std::string extension = p.extension().string();
  // For example, "kit" with whenNone kSvg becomes "kit.svg", while "kit." becomes "kit.svg"
  // without a second dot.
  if (extension.empty() || extension == ".") {
    // "kit." ends in its dot already.
    const std::string dot = extension.empty() ? "." : "";
    return KitFileName{whenNone, path + dot + std::string(ExtensionOf(whenNone))};
  }
  // Only the copy of the extension is lowered; the returned path keeps the case the user typed.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const KitFormat format : kFormats) {
    // substr(1) drops the extension's leading dot before comparing.
    if (extension.substr(1) == ExtensionOf(format)) return KitFileName{format, path};
  }
  return std::nullopt;
}

std::vector<std::string> KitFilePaths(const KitFileName& name, std::size_t sheets) {
  // Zero sheets also yields the one unnumbered path.
  if (name.format != KitFormat::kSvg || sheets <= 1) return {name.path};
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < sheets; ++i) {
    // Sheet numbers start at 1, so the first sheet is numbered 1.
    paths.push_back(files::NumberedPath(name.path, static_cast<int>(i) + 1));
  }
  return paths;
}

}  // namespace korvesta::kit
