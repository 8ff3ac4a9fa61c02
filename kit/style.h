// How each kind of line looks on a kit's sheet, shared by the SVG writer and the Qt painter.
#pragma once

#include <cstdint>
#include <span>

#include "kit/sheet.h"
#include "kit/sheet_walk.h"

namespace korvesta::kit {

struct LineStyle {
  std::int32_t fill;    // 0xRRGGBB, or kNoFill
  std::int32_t stroke;  // 0xRRGGBB
  double widthMm;
  std::span<const double> dashesMm;  // dash, gap, dash, gap ...; empty: a solid line
};

inline constexpr std::int32_t kNoFill = -1;
inline constexpr double kDashDotMm[] = {3, 1, 0.5, 1};  // mountain fold
inline constexpr double kDashedMm[] = {2, 1};           // valley fold

// The printed sheet.
inline constexpr LineStyle kFaceStyle{0xffffff, 0x808080, 0.2, {}};
inline constexpr LineStyle kTabStyle{0xd9d9d9, 0x808080, 0.2, {}};
// Over the colour layer, which filled them.
inline constexpr LineStyle kPaintedStyle{kNoFill, 0x808080, 0.2, {}};
inline constexpr LineStyle kMountainPrintStyle{kNoFill, 0x404040, 0.3, kDashDotMm};
inline constexpr LineStyle kValleyPrintStyle{kNoFill, 0x404040, 0.3, kDashedMm};
inline constexpr LineStyle kCutPrintStyle{kNoFill, 0x000000, 0.25, {}};
inline constexpr LineStyle kMarkStyle{0x000000, 0x000000, 0, {}};  // solid black, no outline
// The lines a cutting machine reads.
inline constexpr LineStyle kCutStyle{kNoFill, 0x000000, 0.1, {}};
inline constexpr LineStyle kMountainStyle{kNoFill, 0xff0000, 0.1, {}};
inline constexpr LineStyle kValleyStyle{kNoFill, 0x0000ff, 0.1, {}};

// How a line looks in a file's layer: in the printed layer by what it is, elsewhere by the layer.
inline const LineStyle& StyleOf(SheetLayer layer, LineRole role) {
  switch (layer) {
    case SheetLayer::kPrint:
      switch (role) {
        case LineRole::kTab:
          return kTabStyle;
        case LineRole::kMountainFold:
          return kMountainPrintStyle;
        case LineRole::kValleyFold:
          return kValleyPrintStyle;
        case LineRole::kPaintedTab:
        case LineRole::kPaintedFace:
          return kPaintedStyle;
        default:
          return kFaceStyle;
      }
    case SheetLayer::kMarks:
      return kMarkStyle;
    case SheetLayer::kMountain:
      return kMountainStyle;
    case SheetLayer::kValley:
      return kValleyStyle;
    case SheetLayer::kCut:
    case SheetLayer::kFold:
    case SheetLayer::kColour:
      break;
  }
  return kCutStyle;
}

// On paper the cut lines are printed too, heavier than a cutter's hairline.
inline const LineStyle& PrintedStyleOf(SheetLayer layer, LineRole role) {
  return layer == SheetLayer::kCut ? kCutPrintStyle : StyleOf(layer, role);
}

// A label's font size: its height is that of the digits, about 0.72 of the font's em.
inline constexpr double kDigitHeightEm = 0.72;
inline double FontSizeMm(const Label& label) { return label.heightMm / kDigitHeightEm; }
// The smallest font a label is printed in (and its digits' height), and how wide a sans-serif
// digit runs (a little more than the common faces' 0.55 to 0.64 em, so that a label is never wider
// than its room).
inline constexpr double kLeastFontMm = 2;
inline constexpr double kLeastDigitHeightMm = kLeastFontMm * kDigitHeightEm;
inline constexpr double kDigitAdvanceEm = 0.65;
// The largest glue number's digit height, and the paper kept between a number and a line or
// another number.
inline constexpr double kGlueLabelMm = 3;
inline constexpr double kLabelClearMm = 0.3;
inline double TextWidthMm(const Label& label) {
  double em = 0;
  for (const char c : label.text) em += c == '.' ? kDigitAdvanceEm / 2 : kDigitAdvanceEm;
  return em * FontSizeMm(label);
}

}  // namespace korvesta::kit
