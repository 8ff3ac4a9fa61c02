// Lays out a printable kit from an item's piece: true size, splitting, glue tabs, labels, pages.
#include "kit/kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <string_view>

#include "geometry/polygon.h"
#include "kit/layout.h"
#include "kit/split_piece.h"

namespace korvesta::kit {
namespace {

using layout::Area;
using layout::Group;
using layout::PieceDrawing;
using layout::Topology;

constexpr double kGapMm = 2;  // between pieces on a sheet

struct PaperRow {
  Paper paper;
  std::string_view name;
  PaperSize size;
};
constexpr PaperRow kPapers[] = {
    {Paper::kA4, "A4", {210, 297}},
    {Paper::kA3, "A3", {297, 420}},
    {Paper::kB4, "B4", {257, 364}},
    {Paper::kB5, "B5", {182, 257}},
    {Paper::kLetter, "Letter", {215.9, 279.4}},
};

double MarginOf(const KitOptions& options) { return options.marks ? kMarkedMarginMm : kMarginMm; }

Area PrintableArea(const KitOptions& options) {
  PaperSize size = SizeOf(options.paper);
  if (options.landscape) std::swap(size.widthMm, size.heightMm);
  const double margin = MarginOf(options);
  return {size.widthMm - 2 * margin, size.heightMm - 2 * margin};
}

KitResult Failure(KitProblem problem) {
  KitResult result;
  result.problem = std::move(problem);
  return result;
}

Group Single(const Topology& topo, int face) {
  Group group(topo.faces.size(), 0);
  group[face] = 1;
  return group;
}

// Splitting helps everything but a face too large by itself: then the problem with the largest
// length at which every face fits.
KitProblem FaceTooLarge(const Topology& topo, double edgeMm, double tabMm, Area area) {
  const int faceCount = static_cast<int>(topo.faces.size());
  for (int f = 0; f < faceCount; ++f) {
    if (layout::Fits(topo, Single(topo, f), edgeMm, tabMm, area)) continue;
    int largest = std::numeric_limits<int>::max();
    for (int g = 0; g < faceCount; ++g) {
      largest = std::min(largest, layout::LargestWholeLength(topo, Single(topo, g), tabMm, area));
    }
    return {.fault = KitFault::kFaceTooLarge, .value = edgeMm, .most = double(largest)};
  }
  return {};
}

}  // namespace

std::vector<std::vector<Mm>> RegistrationMarks(double widthMm, double heightMm) {
  const double in = kMarkInsetMm, arm = kMarkArmMm, thick = kMarkThicknessMm;
  const double right = widthMm - in, bottom = heightMm - in;
  return {
      {{in, in},
       {in + kMarkSquareMm, in},
       {in + kMarkSquareMm, in + kMarkSquareMm},
       {in, in + kMarkSquareMm}},
      // Top right: an arm along the top edge and one down the right edge.
      {{right - arm, in},
       {right, in},
       {right, in + arm},
       {right - thick, in + arm},
       {right - thick, in + thick},
       {right - arm, in + thick}},
      // Bottom left: an arm up the left edge and one along the bottom edge.
      {{in, bottom - arm},
       {in + thick, bottom - arm},
       {in + thick, bottom - thick},
       {in + arm, bottom - thick},
       {in + arm, bottom},
       {in, bottom}},
  };
}

std::optional<Paper> PaperNamed(std::string_view name) {
  for (const PaperRow& row : kPapers) {
    if (row.name == name) return row.paper;
  }
  return std::nullopt;
}

std::string_view NameOf(Paper paper) {
  for (const PaperRow& row : kPapers) {
    if (row.paper == paper) return row.name;
  }
  return kPapers[0].name;
}

PaperSize SizeOf(Paper paper) {
  for (const PaperRow& row : kPapers) {
    if (row.paper == paper) return row.size;
  }
  return kPapers[0].size;
}

int LargestWholeEdgeMm(const Piece& piece, const KitOptions& options) {
  if (layout::Check(piece)) return 0;
  Topology topo = layout::TopologyOf(piece);
  return layout::LargestWholeLengthOfEach(
      topo, options.tabs && std::isfinite(options.tabMm) ? options.tabMm : 0,
      PrintableArea(options));
}

int LargestWholeEdgeMm(const Piece& piece, Paper paper, bool landscape) {
  KitOptions options;
  options.paper = paper;
  options.landscape = landscape;
  return LargestWholeEdgeMm(piece, options);
}

namespace {

// Where the place asks for the piece, if it asks for it: turned and moved on its sheet.
std::optional<PieceDrawing> PlacedAsAsked(const PieceDrawing& drawing,
                                          std::span<const PiecePlace> places, int* sheet) {
  const std::vector<int>& ids = drawing.piece.faceIds;
  for (const PiecePlace& place : places) {
    const auto it = std::find(ids.begin(), ids.end(), place.face);
    if (it == ids.end()) continue;
    const std::vector<Mm>& face = drawing.piece.faces[static_cast<size_t>(it - ids.begin())];
    if (face.size() < 2) return std::nullopt;
    const Mm edge = face[1] - face[0];
    PieceDrawing placed = drawing;
    // The piece number moves with its piece.
    if (placed.number) placed.piece.labels.push_back(*placed.number);
    layout::Transform(placed.piece, place.turn - std::atan2(edge.y, edge.x), {});
    layout::Transform(placed.piece, 0, place.at - placed.piece.faces[it - ids.begin()][0]);
    if (placed.number) {
      placed.number = placed.piece.labels.back();
      placed.piece.labels.pop_back();
    }
    *sheet = place.sheet;
    return placed;
  }
  return std::nullopt;
}

// A box on a sheet's printable area, from its top left corner `low` to `high`.
struct Box {
  Mm low;
  Mm high;
};

// The box round some points.
Box BoxOf(std::span<const Mm> points) {
  Box box{points.front(), points.front()};
  for (Mm p : points) {
    box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
    box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
  }
  return box;
}

// The box a placed piece takes, in the printable area's frame.
Box BoxOf(const PlacedPiece& piece, double margin) {
  Box box = BoxOf(layout::PointsOf(piece));
  box.low = box.low - Mm{margin, margin};
  box.high = box.high - Mm{margin, margin};
  return box;
}

// The first place, top to bottom and then left to right, where a box of `size` (or turned a
// quarter) fits the area beside what each sheet holds, `kGapMm` clear of it; it is then taken.
std::optional<layout::Placement> RoomFor(Mm size, std::vector<std::vector<Box>>& taken, Area area) {
  for (size_t s = 0; s < taken.size(); ++s) {
    std::vector<Mm> corners{{0, 0}};
    for (const Box& box : taken[s]) {
      corners.push_back({box.high.x + kGapMm, box.low.y});
      corners.push_back({box.low.x, box.high.y + kGapMm});
      corners.push_back({box.high.x + kGapMm, 0});
      corners.push_back({0, box.high.y + kGapMm});
    }
    std::sort(corners.begin(), corners.end(),
              [](Mm a, Mm b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    for (Mm at : corners) {
      for (bool quarter : {false, true}) {
        const Mm extent = quarter ? Mm{size.y, size.x} : size;
        const Box box{at, at + extent};
        if (at.x < 0 || at.y < 0 || box.high.x > area.width || box.high.y > area.height) continue;
        const bool clear = std::none_of(taken[s].begin(), taken[s].end(), [&](const Box& b) {
          return box.low.x < b.high.x + kGapMm && b.low.x < box.high.x + kGapMm &&
                 box.low.y < b.high.y + kGapMm && b.low.y < box.high.y + kGapMm;
        });
        if (!clear) continue;
        taken[s].push_back(box);
        return layout::Placement{static_cast<int>(s), at, quarter};
      }
    }
  }
  return std::nullopt;
}

// How a packed piece turns on its sheet.
double TurnOf(const PieceDrawing& drawing, const layout::Placement& at) {
  return drawing.turn + (at.quarter ? std::numbers::pi / 2 : 0) + (at.half ? std::numbers::pi : 0);
}

// The piece's cut outline turned as the packing may turn it (as Transform turns it), its box's
// corner at the origin.
layout::TurnedShapes TurnedShapesOf(const PieceDrawing& drawing) {
  const std::vector<Mm> points = layout::PointsOf(drawing.piece);
  layout::TurnedShapes shapes;
  for (int q = 0; q < 4; ++q) {
    const double turn = TurnOf(drawing, {0, {}, (q & 1) != 0, (q & 2) != 0});
    std::vector<Mm> turned;
    for (Mm p : points) turned.push_back(Turn(p, turn));
    const Box box = BoxOf(turned);
    std::vector<Mm> outline;
    for (Mm p : drawing.piece.outline) outline.push_back(Turn(p, turn) - box.low);
    shapes[q] = {std::move(outline), box.high - box.low};
  }
  return shapes;
}

// Places every copy of every drawing: the pieces first, copy by copy, then the glue strips;
// pieces the maker placed where they asked, the rest packed onto the sheets after theirs.
Kit PlaceOnSheets(const std::vector<PieceDrawing>& drawings, int copies, const KitOptions& options,
                  Area area, std::span<const PiecePlace> places, bool nestShapes) {
  std::vector<const PieceDrawing*> order;
  for (int copy = 0; copy < copies; ++copy) {
    for (const PieceDrawing& drawing : drawings) {
      if (!drawing.strip) order.push_back(&drawing);
    }
  }
  for (int copy = 0; copy < copies; ++copy) {
    for (const PieceDrawing& drawing : drawings) {
      if (drawing.strip) order.push_back(&drawing);
    }
  }
  std::vector<std::optional<PieceDrawing>> asked(order.size());
  std::vector<int> askedSheet(order.size(), 0);
  int placedSheets = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (!order[i]->strip) asked[i] = PlacedAsAsked(*order[i], places, &askedSheet[i]);
    if (asked[i]) placedSheets = std::max(placedSheets, askedSheet[i] + 1);
  }
  // What the maker placed leaves room on its sheets: the rest (glue strips above all) goes there
  // first, then onto sheets of its own.
  std::vector<layout::Placement> placements(order.size());
  std::vector<char> roomFound(order.size(), 0);
  if (placedSheets > 0) {
    std::vector<std::vector<Box>> taken(placedSheets);
    for (size_t i = 0; i < order.size(); ++i) {
      if (asked[i]) taken[askedSheet[i]].push_back(BoxOf(asked[i]->piece, MarginOf(options)));
    }
    for (size_t i = 0; i < order.size(); ++i) {
      if (asked[i]) continue;
      if (std::optional<layout::Placement> at = RoomFor(order[i]->size, taken, area)) {
        placements[i] = *at;
        roomFound[i] = 1;
      }
    }
  }
  std::vector<Mm> boxes;
  std::vector<size_t> packed;
  for (size_t i = 0; i < order.size(); ++i) {
    if (asked[i] || roomFound[i]) continue;
    boxes.push_back(order[i]->size);
    packed.push_back(i);
  }
  int sheetCount = 0;
  if (!boxes.empty()) {
    auto packing = layout::Pack(boxes, area, kGapMm, &sheetCount);
    if (nestShapes) {
      // Copies of a drawing share its shape.
      std::vector<layout::TurnedShapes> shapes;
      std::vector<int> shapeOf;
      std::map<const PieceDrawing*, int> shapeOfDrawing;
      for (size_t i : packed) {
        const auto [at, added] = shapeOfDrawing.emplace(order[i], static_cast<int>(shapes.size()));
        if (added) shapes.push_back(TurnedShapesOf(*order[i]));
        shapeOf.push_back(at->second);
      }
      int nestedSheets = 0;
      if (auto nested = layout::Nest(shapes, shapeOf, area, kGapMm, &nestedSheets);
          nested && nestedSheets <= sheetCount) {
        packing = std::move(*nested);
        sheetCount = nestedSheets;
      }
    }
    for (size_t k = 0; k < packed.size(); ++k) {
      placements[packed[k]] = packing[k];
      placements[packed[k]].sheet += placedSheets;
    }
  }
  for (size_t i = 0; i < order.size(); ++i) {
    if (asked[i]) placements[i].sheet = askedSheet[i];
  }
  sheetCount += placedSheets;

  Kit kit;
  PaperSize paper = SizeOf(options.paper);
  if (options.landscape) std::swap(paper.widthMm, paper.heightMm);
  for (int s = 0; s < sheetCount; ++s) {
    kit.sheets.push_back({paper.widthMm, paper.heightMm, s + 1, sheetCount, {}, {}});
    if (options.marks) kit.sheets.back().marks = RegistrationMarks(paper.widthMm, paper.heightMm);
  }
  // Pieces are numbered in page order, P1 on the first page, so that a maker looking for a number
  // knows which sheet to take; the packing may have put a later piece on an earlier sheet.
  std::vector<size_t> byPage(placements.size());
  std::iota(byPage.begin(), byPage.end(), size_t{0});
  std::stable_sort(byPage.begin(), byPage.end(), [&placements](size_t a, size_t b) {
    return placements[a].sheet < placements[b].sheet;
  });
  std::vector<int> numbers(placements.size(), 0);
  int number = 0;
  for (size_t i : byPage) {
    if (!order[i]->strip) numbers[i] = ++number;
  }
  for (size_t i = 0; i < placements.size(); ++i) {
    const PieceDrawing& drawing = asked[i] ? *asked[i] : *order[i];
    PlacedPiece placed = drawing.piece;
    placed.number = numbers[i];
    if (drawing.number) {
      placed.labels.push_back(*drawing.number);
      placed.labels.back().text = std::string("P").append(std::to_string(placed.number));
    }
    const layout::Placement& at = placements[i];
    if (asked[i]) {
      // Upright whichever way the piece was turned, as a packed piece's number stands.
      if (drawing.number) placed.labels.back().angleDeg = 0;
      kit.sheets[at.sheet].pieces.push_back(std::move(placed));
      continue;
    }
    layout::Transform(placed, TurnOf(drawing, at), {});
    // Piece numbers stand upright on the page whichever way their piece turned.
    if (drawing.number) placed.labels.back().angleDeg = 0;
    const Mm low = BoxOf(layout::PointsOf(placed)).low;
    layout::Transform(placed, 0, Mm{MarginOf(options), MarginOf(options)} + at.at - low);
    kit.sheets[at.sheet].pieces.push_back(std::move(placed));
  }
  return kit;
}

// Copies of the piece the kit holds: the models asked for, each with the parts it needs.
int CopiesOf(const KitSource& source, const KitOptions& options) {
  return std::max(1, options.copies) * std::max(1, source.copiesNeeded);
}

KitResult LayOutAt(const KitSource& source, const KitOptions& options) {
  const Piece& piece = source.piece;
  if (KitProblem problem = layout::Check(piece)) return Failure(problem);
  auto outside = [](KitFault fault, double value, Limit limit) {
    return Failure({.fault = fault, .value = value, .least = limit.least, .most = limit.most});
  };
  if (!std::isfinite(options.edgeMm) ||
      (options.edgeMm != 0 && !kEdgeLimit.Holds(options.edgeMm))) {
    return outside(KitFault::kEdgeOutOfRange, options.edgeMm, kEdgeLimit);
  }
  if (options.tabs && !kTabDepthLimit.Holds(options.tabMm)) {
    return outside(KitFault::kTabDepthOutOfRange, options.tabMm, kTabDepthLimit);
  }
  if (options.copies != 0 && !kModelsLimit.Holds(options.copies)) {
    return outside(KitFault::kModelsOutOfRange, options.copies, kModelsLimit);
  }
  const int copies = CopiesOf(source, options);
  const Topology topo = layout::TopologyOf(piece);
  const Area area = PrintableArea(options);
  const double tabMm = options.tabs && options.tabMm > 0 ? options.tabMm : 0;
  double edgeMm = options.edgeMm;
  if (edgeMm == 0) edgeMm = layout::LargestWholeLengthOfEach(topo, tabMm, area);
  if (edgeMm == 0) return Failure({.fault = KitFault::kTooSmallForPaper});
  if (KitProblem problem = FaceTooLarge(topo, edgeMm, tabMm, area)) return Failure(problem);

  // A file's pictures come with its colours.
  const bool pictures = options.colours == Colouring::kFile;
  layout::SplitPiece split(
      topo, options, edgeMm, tabMm, area, FaceColours(piece, options.colours, source.fileColours),
      pictures ? std::span(source.facePictures) : std::span<const std::vector<FacePicture>>());
  if (source.keepWhole) split.KeepWhole(source.tabEdges);
  if (!split.Split()) {
    return Failure({.fault = KitFault::kPieceTooLarge,
                    .value = edgeMm,
                    .most = double(layout::LargestWholeLengthOfEach(topo, tabMm, area))});
  }
  split.Glue();
  const std::vector<layout::PieceDrawing> drawings = split.Draw(copies);

  KitResult result;
  result.ok = true;
  const bool placed = copies == 1 && !source.places.empty() && edgeMm == source.placesEdgeMm;
  result.kit = PlaceOnSheets(drawings, copies, options, area,
                             placed ? std::span(source.places) : std::span<const PiecePlace>(),
                             source.nestShapes);
  result.tabEdges = split.TabEdges();
  result.kit.title = source.title;
  if (pictures && !source.images.empty()) {
    for (Sheet& sheet : result.kit.sheets) {
      sheet.images = source.images;
      sheet.pictureDpi = options.pictureDpi;
    }
  }
  result.kit.edgeMm = edgeMm;
  return result;
}

// The length a kit takes when none is asked for, with the kit at that length when the search
// laid it out already.
struct DefaultKit {
  int edgeMm = 0;
  std::optional<KitResult> kit;
};

DefaultKit FindDefault(const KitSource& source, const KitOptions& options) {
  const int whole = LargestWholeEdgeMm(source.piece, options);
  if (whole <= 1) return {whole, std::nullopt};
  if (source.preferredEdgeMm >= 1) {
    return {std::min(whole, static_cast<int>(source.preferredEdgeMm)), std::nullopt};
  }
  // A model that comes in several pieces no fold joins (a mesh's) takes as many pages as its
  // pieces need: one sheet for all of them would shrink a large model to nothing.
  const layout::Topology topo = layout::TopologyOf(source.piece);
  if (CopiesOf(source, options) == 1 &&
      BreadthFirstTree(topo.graph, 0).order.size() < topo.faces.size()) {
    return {whole, std::nullopt};
  }
  // The largest whole size at which the whole kit shares one sheet, so that a model's parts, or
  // a piece and the glue strips of its seams, come out together rather than spilling onto a
  // second page; the largest that fits whole when not even 1 mm does.
  auto layOut = [&](int mm) {
    KitOptions at = options;
    at.edgeMm = mm;
    return DefaultKit{mm, LayOutAt(source, at)};
  };
  auto onOneSheet = [](const DefaultKit& laid) {
    return laid.kit->ok && laid.kit->kit.sheets.size() == 1;
  };
  DefaultKit largest = layOut(whole);
  if (onOneSheet(largest)) return largest;
  DefaultKit best = layOut(1);
  if (!onOneSheet(best)) return largest;
  int high = whole - 1;
  while (best.edgeMm < high) {
    DefaultKit mid = layOut((best.edgeMm + high + 1) / 2);
    if (onOneSheet(mid)) {
      best = std::move(mid);
    } else {
      high = mid.edgeMm - 1;
    }
  }
  return best;
}

}  // namespace

int DefaultEdgeMm(const KitSource& source, const KitOptions& options) {
  return FindDefault(source, options).edgeMm;
}

KitResult LayOutKit(const KitSource& source, const KitOptions& options) {
  if (options.edgeMm != 0 || !std::isfinite(options.edgeMm)) return LayOutAt(source, options);
  DefaultKit found = FindDefault(source, options);
  if (found.kit) return std::move(*found.kit);
  // Not laid out in the search (1 mm, pieces no fold joins, or 0 when nothing fits: the layout
  // then says why).
  KitOptions at = options;
  at.edgeMm = found.edgeMm;
  return LayOutAt(source, at);
}

}  // namespace korvesta::kit
