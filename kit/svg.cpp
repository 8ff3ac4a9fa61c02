// The SVG writer: millimetre user units, Inkscape layers, plain absolute paths for cutters.
#include "kit/svg.h"

#include <charconv>
#include <cmath>
#include <span>
#include <vector>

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
  void Paths(const std::vector<std::vector<Mm>>& lines, bool closed, const LineStyle& style) {
    for (const auto& line : lines) Path(line, closed, style);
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
    out_.append("\" text-anchor=\"middle\" fill=\"#000000\">").append(Escaped(label.text));
    out_ += "</text>\n";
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
  int depth_ = 1;  // inside the svg element
};

}  // namespace

std::string SheetSvg(const Sheet& sheet, const SvgOptions& options) {
  const std::string width = Number(sheet.widthMm);
  const std::string height = Number(sheet.heightMm);
  std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  head.append("<svg xmlns=\"http://www.w3.org/2000/svg\"");
  head.append(" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"");
  head.append(" width=\"" + width + "mm\" height=\"" + height + "mm\"");
  head.append(" viewBox=\"0 0 " + width + " " + height + "\">\n");
  if (!options.title.empty()) head.append("  <title>" + Escaped(options.title) + "</title>\n");
  Writer w;
  if (options.printLayer) {
    w.OpenLayer("print");
    for (const PlacedPiece& piece : sheet.pieces) {
      w.Paths(piece.tabs, true, kTabStyle);
      w.Paths(piece.faces, true, kFaceStyle);
      w.Paths(piece.mountain, false, kMountainPrintStyle);
      w.Paths(piece.valley, false, kValleyPrintStyle);
      for (const Label& label : piece.labels) w.Text(label);
    }
    w.Close("g");
  }
  if (options.printLayer && !sheet.marks.empty()) {
    w.OpenLayer("marks");
    w.Paths(sheet.marks, true, kMarkStyle);
    w.Close("g");
  }
  w.OpenLayer("cut");
  for (const PlacedPiece& piece : sheet.pieces) {
    w.Path(piece.outline, true, kCutStyle);
    w.Paths(piece.cuts, false, kCutStyle);
  }
  w.Close("g");
  w.OpenLayer("fold");
  w.OpenLayer("mountain");
  for (const PlacedPiece& piece : sheet.pieces) w.Paths(piece.mountain, false, kMountainStyle);
  w.Close("g");
  w.OpenLayer("valley");
  for (const PlacedPiece& piece : sheet.pieces) w.Paths(piece.valley, false, kValleyStyle);
  w.Close("g");
  w.Close("g");
  return head + w.Take() + "</svg>\n";
}

}  // namespace korvesta::kit
