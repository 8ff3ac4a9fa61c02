// The order of a sheet's lines, the same in SVG, DXF, PDF, print and preview.
#include "kit/sheet_walk.h"

#include <algorithm>
#include <vector>

#include "geometry/polygon.h"

namespace korvesta::kit {

namespace {

void Paths(SheetWriter& writer, LineRole role, const std::vector<std::vector<Mm>>& lines,
           bool closed) {
  for (const auto& line : lines) writer.Path(role, line, closed);
}

bool Painted(const PlacedPiece& piece) {
  return !piece.faceColours.empty() || !piece.tabColours.empty() || !piece.facePictures.empty();
}

// How far a picture's sharp corner may run out when it bleeds.
constexpr double kMostPictureBleedMm = 2;
// At its own size, each part of a picture runs this far over its neighbours within the face, so
// that no hairline of the face's white shows between them where printers smooth their edges.
constexpr double kPictureOverlapMm = 0.05;

// The face's pictures, each patch grown past its lines, or kept within its face.
void PaintPictures(const PlacedPiece& piece, size_t face, bool bleed, SheetWriter& writer) {
  if (face >= piece.facePictures.size()) return;
  for (const PicturePatch& patch : piece.facePictures[face]) {
    if (bleed) {
      writer.Picture(patch, Grown(patch.at, kBleedMm, kMostPictureBleedMm));
      continue;
    }
    const std::array<Mm, 3> grown = Grown(patch.at, kPictureOverlapMm, kPictureOverlapMm);
    const std::vector<Mm> clip = ClipToConvex(piece.faces[face], grown);
    if (clip.size() >= 3) writer.Picture(patch, clip);
  }
}

// A piece's colours: every coloured face and picture grown past its lines, its tabs over that,
// then every face and picture at its own size over its neighbours' bleed, so that colour runs
// past the cut lines only.
void PaintPiece(const PlacedPiece& piece, SheetWriter& writer) {
  auto colourOf = [](const std::vector<std::int32_t>& colours, size_t i) {
    return i < colours.size() && colours[i] >= 0 ? colours[i] : 0xffffff;
  };
  for (size_t f = 0; f < piece.faces.size(); ++f) {
    if (f < piece.faceColours.size() && piece.faceColours[f] >= 0) {
      writer.Paint(piece.faces[f], piece.faceColours[f], kBleedMm);
    }
    PaintPictures(piece, f, true, writer);
  }
  for (size_t t = 0; t < piece.tabs.size(); ++t) {
    writer.Paint(piece.tabs[t], colourOf(piece.tabColours, t), 0);
  }
  for (size_t f = 0; f < piece.faces.size(); ++f) {
    writer.Paint(piece.faces[f], colourOf(piece.faceColours, f), 0);
    PaintPictures(piece, f, false, writer);
  }
}

}  // namespace

std::optional<Affine> PictureOnto(const std::array<PicturePoint, 3>& picture,
                                  const std::array<Mm, 3>& triangle) {
  std::array<Vec2d, 3> square;
  for (int k = 0; k < 3; ++k) square[k] = {picture[k][0], 1.0 - picture[k][1]};
  return Affine::Through(square, triangle);
}

std::array<Mm, 3> Grown(const std::array<Mm, 3>& triangle, double by, double most) {
  const double a = Length(triangle[1] - triangle[2]), b = Length(triangle[2] - triangle[0]),
               c = Length(triangle[0] - triangle[1]);
  const double perimeter = a + b + c;
  const double area = std::abs(Cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) / 2;
  if (!(perimeter > 0) || !(area > 0)) return triangle;
  const Mm centre = (1 / perimeter) * (a * triangle[0] + b * triangle[1] + c * triangle[2]);
  const double inner = 2 * area / perimeter;
  double scale = (inner + by) / inner;
  for (const Mm& corner : triangle) {
    const double reach = Length(corner - centre);
    if (reach > 0) scale = std::min(scale, 1 + most / reach);
  }
  std::array<Mm, 3> grown;
  for (int k = 0; k < 3; ++k) grown[k] = centre + scale * (triangle[k] - centre);
  return grown;
}

bool Coloured(const Sheet& sheet) {
  return std::any_of(sheet.pieces.begin(), sheet.pieces.end(), Painted);
}

void WalkSheet(const Sheet& sheet, SheetWriter& writer) {
  writer.BeginSheet(sheet);
  if (Coloured(sheet) && writer.BeginLayer(SheetLayer::kColour)) {
    for (const PlacedPiece& piece : sheet.pieces) {
      if (Painted(piece)) PaintPiece(piece, writer);
    }
    writer.EndLayer();
  }
  // Printed lines piece by piece, so that each piece's faces cover nothing of another's.
  if (writer.BeginLayer(SheetLayer::kPrint)) {
    for (const PlacedPiece& piece : sheet.pieces) {
      const bool painted = Painted(piece);
      Paths(writer, painted ? LineRole::kPaintedTab : LineRole::kTab, piece.tabs, true);
      Paths(writer, painted ? LineRole::kPaintedFace : LineRole::kFace, piece.faces, true);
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
