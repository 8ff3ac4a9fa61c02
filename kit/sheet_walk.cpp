// The order of a sheet's lines, the same in SVG, DXF, PDF, print and preview.
#include "kit/sheet_walk.h"

#include <vector>

namespace korvesta::kit {

namespace {

void Paths(SheetWriter& writer, LineRole role, const std::vector<std::vector<Mm>>& lines,
           bool closed) {
  for (const auto& line : lines) writer.Path(role, line, closed);
}

}  // namespace

void WalkSheet(const Sheet& sheet, SheetWriter& writer) {
  writer.BeginSheet(sheet);
  // Printed lines piece by piece, so that each piece's faces cover nothing of another's.
  if (writer.BeginLayer(SheetLayer::kPrint)) {
    for (const PlacedPiece& piece : sheet.pieces) {
      Paths(writer, LineRole::kTab, piece.tabs, true);
      Paths(writer, LineRole::kFace, piece.faces, true);
      Paths(writer, LineRole::kMountainFold, piece.mountain, false);
      Paths(writer, LineRole::kValleyFold, piece.valley, false);
      for (const Label& label : piece.labels) writer.Text(label);
    }
    writer.EndLayer();
  }
  if (!sheet.marks.empty() && writer.BeginLayer(SheetLayer::kMarks)) {
    Paths(writer, LineRole::kMark, sheet.marks, true);
    writer.EndLayer();
  }
  // The cuts over everything printed.
  if (writer.BeginLayer(SheetLayer::kCut)) {
    for (const PlacedPiece& piece : sheet.pieces) {
      writer.Path(LineRole::kOutline, piece.outline, true);
      Paths(writer, LineRole::kCutStroke, piece.cuts, false);
    }
    writer.EndLayer();
  }
  if (writer.BeginLayer(SheetLayer::kFold)) {
    if (writer.BeginLayer(SheetLayer::kMountain)) {
      for (const PlacedPiece& piece : sheet.pieces) {
        Paths(writer, LineRole::kMountainFold, piece.mountain, false);
      }
      writer.EndLayer();
    }
    if (writer.BeginLayer(SheetLayer::kValley)) {
      for (const PlacedPiece& piece : sheet.pieces) {
        Paths(writer, LineRole::kValleyFold, piece.valley, false);
      }
      writer.EndLayer();
    }
    writer.EndLayer();
  }
  writer.EndSheet();
}

}  // namespace korvesta::kit
