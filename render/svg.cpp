// The SVG writer: millimetre user units, Inkscape layers, plain absolute paths for cutters.
#include "render/svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "kit/sheet_walk.h"
#include "kit/style.h"

namespace korvesta::kit {

namespace {

// Up to three decimals, '.' whatever the locale, no trailing zeros, never "-0".
std::string Number(double value) {
  if (!std::isfinite(value)) value = 0;
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
  std::string text(buffer, end);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // XML 1.0 has no place for other control characters.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
  return out;
}

// "M x y L x y ... [Z]": absolute moves and lines only, which every cutter's importer reads.
std::string PathData(std::span<const Mm> points, bool closed) {
  std::string d;
  for (const Mm& p : points) {
    d.append(d.empty() ? "M " : " L ").append(Number(p.x)).append(" ").append(Number(p.y));
  }
  if (closed && !d.empty()) d += " Z";
  return d;
}

std::string Color(std::int32_t rgb) {
  if (rgb == kNoFill) return "none";
  constexpr char kHex[] = "0123456789abcdef";
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) text += kHex[(rgb >> shift) & 15];
  return text;
}

// A picture file as a data address, so that the SVG stands on its own; empty where the file
// cannot be read or is no PNG or JPEG.
std::string DataAddress(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char* type = bytes.starts_with("\x89PNG")    ? "image/png"
                     : bytes.starts_with("\xff\xd8") ? "image/jpeg"
                                                     : nullptr;
  if (type == nullptr) return {};
  constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text = std::string("data:") + type + ";base64,";
  text.reserve(text.size() + (bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (size_t k = 0; k < 4; ++k) {
      text += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return text;
}

class Writer {
 public:
  void Path(std::span<const Mm> points, bool closed, const LineStyle& style) {
    if (points.empty()) return;
    Indent();
    out_.append("<path d=\"").append(PathData(points, closed)).append("\" fill=\"");
    out_.append(Color(style.fill)).append("\" stroke=\"").append(Color(style.stroke));
    out_.append("\" stroke-width=\"").append(Number(style.widthMm)).append("\"");
    if (!style.dashesMm.empty()) {
      out_ += " stroke-dasharray=\"";
      for (const double dash : style.dashesMm) out_.append(Number(dash)).append(" ");
      out_.back() = '"';
    }
    out_ += "/>\n";
  }
  void Text(const Label& label) {
    Indent();
    // Centred on its point: the anchor centres it across, half the digits' height down centres
    // it upright; the page's y points down, so counter-clockwise is a negative rotation.
    out_.append("<text transform=\"translate(").append(Number(label.at.x)).append(" ");
    out_.append(Number(label.at.y)).append(") rotate(").append(Number(-label.angleDeg));
    out_.append(")\" y=\"")
        .append(Number(label.heightMm / 2))
        .append("\" font-family=\"sans-serif\"");
    out_.append(" font-size=\"").append(Number(FontSizeMm(label)));
    out_.append("\" text-anchor=\"middle\" fill=\"").append(Color(label.colour)).append("\">");
    out_.append(Escaped(label.text));
    out_ += "</text>\n";
  }
  // A filled polygon without a line, or grown by a line of its own colour twice `bleed` wide.
  void Fill(std::span<const Mm> points, std::int32_t rgb, double bleed) {
    if (points.empty()) return;
    Indent();
    out_.append("<path d=\"").append(PathData(points, true)).append("\" fill=\"");
    out_.append(Color(rgb)).append("\" stroke=\"");
    if (bleed > 0) {
      out_.append(Color(rgb)).append("\" stroke-width=\"").append(Number(2 * bleed));
      out_.append("\" stroke-linejoin=\"round\"/>\n");
    } else {
      out_ += "none\"/>\n";
    }
  }
  // The picture's part on a patch: the picture once per sheet as a unit square, then each patch
  // a use of it mapped onto the patch, clipped.
  void Picture(const PicturePatch& patch, std::span<const Mm> clip,
               const std::vector<std::string>& images) {
    if (patch.image < 0 || static_cast<size_t>(patch.image) >= images.size()) return;
    const std::optional<Affine> map = PictureOnto(patch.picture, patch.at);
    if (!map) return;
    if (written_.size() < images.size()) written_.resize(images.size(), 0);
    if (written_[patch.image] == 0) {
      const std::string address = DataAddress(images[patch.image]);
      written_[patch.image] = address.empty() ? -1 : 1;
      if (address.empty()) return;
      Indent();
      out_.append("<defs><image id=\"picture-").append(std::to_string(patch.image));
      out_.append("\" width=\"1\" height=\"1\" preserveAspectRatio=\"none\" xlink:href=\"");
      out_.append(address).append("\"/></defs>\n");
    }
    if (written_[patch.image] < 0) return;
    const std::string id = "clip-" + std::to_string(++clips_);
    Indent();
    out_.append("<clipPath id=\"").append(id).append("\"><path d=\"");
    out_.append(PathData(clip, true)).append("\"/></clipPath>\n");
    Indent();
    out_.append("<g clip-path=\"url(#").append(id).append(")\"><use xlink:href=\"#picture-");
    out_.append(std::to_string(patch.image)).append("\" transform=\"matrix(");
    for (const double value : {map->xx, map->yx, map->xy, map->yy, map->x0, map->y0}) {
      out_.append(Number(value)).append(" ");
    }
    out_.back() = ')';
    out_ += "\"/></g>\n";
  }
  void OpenLayer(const char* id) {
    Indent();
    out_.append("<g inkscape:groupmode=\"layer\" id=\"").append(id).append("\" inkscape:label=\"");
    out_.append(id).append("\">\n");
    ++depth_;
  }
  void Close(const char* tag) {
    --depth_;
    Indent();
    out_.append("</").append(tag).append(">\n");
  }
  std::string Take() { return std::move(out_); }

 private:
  void Indent() { out_.append(2 * depth_, ' '); }
  std::string out_;
  int depth_ = 1;             // inside the svg element
  std::vector<int> written_;  // per picture: 1 written, -1 unreadable, 0 not yet
  int clips_ = 0;
};

// The sheet's layers as Inkscape layers, each line styled by its layer and role.
class SvgSheetWriter final : public SheetWriter {
 public:
  explicit SvgSheetWriter(bool printLayer) : printLayer_(printLayer) {}
  void BeginSheet(const Sheet& sheet) override { images_ = &sheet.images; }
  bool BeginLayer(SheetLayer layer) override {
    if (!printLayer_ && (layer == SheetLayer::kPrint || layer == SheetLayer::kMarks ||
                         layer == SheetLayer::kColour)) {
      return false;
    }
    layers_.push_back(layer);
    out_.OpenLayer(NameOf(layer));
    return true;
  }
  void EndLayer() override {
    layers_.pop_back();
    out_.Close("g");
  }
  void Path(LineRole role, std::span<const Mm> points, bool closed) override {
    out_.Path(points, closed, StyleOf(layers_.back(), role));
  }
  void Text(const Label& label) override { out_.Text(label); }
  void Paint(std::span<const Mm> polygon, std::int32_t rgb, double bleedMm) override {
    out_.Fill(polygon, rgb, bleedMm);
  }
  void Picture(const PicturePatch& patch, std::span<const Mm> clip) override {
    if (images_ != nullptr) out_.Picture(patch, clip, *images_);
  }
  std::string Take() { return out_.Take(); }

 private:
  static const char* NameOf(SheetLayer layer) {
    switch (layer) {
      case SheetLayer::kColour:
        return "colour";
      case SheetLayer::kPrint:
        return "print";
      case SheetLayer::kMarks:
        return "marks";
      case SheetLayer::kCut:
        return "cut";
      case SheetLayer::kFold:
        return "fold";
      case SheetLayer::kMountain:
        return "mountain";
      case SheetLayer::kValley:
        break;
    }
    return "valley";
  }
  bool printLayer_;
  const std::vector<std::string>* images_ = nullptr;
  std::vector<SheetLayer> layers_;
  Writer out_;
};

}  // namespace

std::string SheetSvg(const Sheet& sheet, const SvgOptions& options) {
  const std::string width = Number(sheet.widthMm);
  const std::string height = Number(sheet.heightMm);
  std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  head.append("<svg xmlns=\"http://www.w3.org/2000/svg\"");
  head.append(" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"");
  const bool pictures = std::any_of(sheet.pieces.begin(), sheet.pieces.end(),
                                    [](const PlacedPiece& p) { return !p.facePictures.empty(); });
  if (pictures && options.printLayer) head.append(" xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
  head.append(" width=\"" + width + "mm\" height=\"" + height + "mm\"");
  head.append(" viewBox=\"0 0 " + width + " " + height + "\">\n");
  if (!options.title.empty()) head.append("  <title>" + Escaped(options.title) + "</title>\n");
  SvgSheetWriter writer(options.printLayer);
  WalkSheet(sheet, writer);
  return head + writer.Take() + "</svg>\n";
}

}  // namespace korvesta::kit
