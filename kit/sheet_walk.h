// One walk of a kit's sheet for every output: which lines go in which layer, and in what order.
#pragma once

#include <optional>
#include <span>

#include "geometry/affine.h"
#include "kit/sheet.h"

namespace korvesta::kit {

// The layers of a sheet. kMountain and kValley open inside kFold.
enum class SheetLayer {
  kColour,  // a coloured kit's colours, under everything printed
  kPrint,   // what is printed: faces, tabs, fold lines, labels
  kMarks,   // print-then-cut registration marks
  kCut,     // the lines a cutter cuts: outlines and cut strokes
  kFold,    // the lines a cutter scores, in the two below
  kMountain,
  kValley,
};

// What a line is, whatever layer it is in.
enum class LineRole {
  kTab,           // a glue tab or half a glue strip, closed
  kFace,          // a face polygon, closed
  kMountainFold,  // a fold away from the viewer
  kValleyFold,
  kOutline,      // a piece's cut outline, closed
  kCutStroke,    // a further cut inside the outline (a part's slit, a perforation dash)
  kMark,         // a filled registration mark, closed
  kPaintedTab,   // a tab whose colour the colour layer painted: its outline only
  kPaintedFace,  // the same for a face
};

// How far a face's colour runs past its cut lines, so that a cut a little off the line leaves no
// white edge.
inline constexpr double kBleedMm = 0.5;

// One output format. The walk calls BeginSheet, then for each layer BeginLayer; a layer the
// format has no use for returns false and is skipped, else its lines and labels follow and
// EndLayer closes it.
class SheetWriter {
 public:
  virtual ~SheetWriter() = default;
  virtual void BeginSheet(const Sheet& /*sheet*/) {}
  virtual void EndSheet() {}
  virtual bool BeginLayer(SheetLayer layer) = 0;
  virtual void EndLayer() {}
  virtual void Path(LineRole role, std::span<const Mm> points, bool closed) = 0;
  virtual void Text(const Label& /*label*/) {}
  // In the colour layer: a polygon filled with 0xRRGGBB, grown by `bleedMm` all round.
  virtual void Paint(std::span<const Mm> /*polygon*/, std::int32_t /*rgb*/, double /*bleedMm*/) {}
  // In the colour layer: the patch's part of its picture (one of the sheet's images), mapped
  // affinely onto the patch and shown only inside `clip`.
  virtual void Picture(const PicturePatch& /*patch*/, std::span<const Mm> /*clip*/) {}
};

// Whether any piece of the sheet is coloured.
bool Coloured(const Sheet& sheet);

// The map that lays a picture, as the unit square with its rows running down (v runs up), onto a
// triangle whose corners show the picture's points `picture`; none for a picture triangle
// without area.
std::optional<Affine> PictureOnto(const std::array<PicturePoint, 3>& picture,
                                  const std::array<Mm, 3>& triangle);

// The triangle with each edge moved `by` outward (a triangle of the same shape about the same
// inner centre), its corners moved at most `most` however sharp they are.
std::array<Mm, 3> Grown(const std::array<Mm, 3>& triangle, double by, double most);

void WalkSheet(const Sheet& sheet, SheetWriter& writer);

}  // namespace korvesta::kit
