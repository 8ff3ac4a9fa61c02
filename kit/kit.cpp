// Lays out a printable kit from an item's piece: true size, splitting, glue tabs, labels, pages.
#include "kit/kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

#include "kit/layout.h"
#include "kit/plane.h"
#include "kit/style.h"

namespace korvesta::kit {
namespace {

using layout::Area;
using layout::Group;
using layout::Topology;
using plane::operator+;
using plane::operator-;
using plane::operator*;

constexpr double kGapMm = 2;        // between pieces on a sheet
constexpr double kDashMm = 3;       // a perforation's cut
constexpr double kDashGapMm = 2;    // and the paper left between cuts
constexpr double kGlueLabelMm = 3;  // largest number on a glue strip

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

std::string MmText(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mm);
  std::string s = text;
  if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
  return s;
}

KitResult Failure(std::string message) {
  KitResult result;
  result.error = std::move(message);
  return result;
}

Group Single(const Topology& topo, int face) {
  Group group(topo.faces.size(), 0);
  group[face] = 1;
  return group;
}

// The largest whole millimetre length at which each connected part of the piece fits the paper
// by itself: a piece that comes in several parts (a mesh's pieces) is laid out part by part.
int LargestWholeForParts(const Topology& topo, double tabMm, Area area) {
  const int faceCount = static_cast<int>(topo.faces.size());
  std::vector<char> seen(faceCount, 0);
  int largest = std::numeric_limits<int>::max();
  for (int root = 0; root < faceCount; ++root) {
    if (seen[root]) continue;
    Group group(faceCount, 0);
    std::vector<int> queue{root};
    seen[root] = group[root] = 1;
    for (size_t q = 0; q < queue.size(); ++q) {
      for (const FoldLink& link : topo.graph.Links(queue[q])) {
        const int next = link.across.face;
        if (!seen[next]) {
          seen[next] = group[next] = 1;
          queue.push_back(next);
        }
      }
    }
    largest = std::min(largest, layout::LargestWholeLength(topo, group, tabMm, area));
  }
  return largest == std::numeric_limits<int>::max() ? 0 : largest;
}

// Splitting helps everything but a face too large by itself: then a message naming the largest
// length at which every face fits, else "".
std::string FaceTooLarge(const Topology& topo, double edgeMm, double tabMm, Area area) {
  const int faceCount = static_cast<int>(topo.faces.size());
  for (int f = 0; f < faceCount; ++f) {
    if (layout::Fits(topo, Single(topo, f), edgeMm, tabMm, area)) continue;
    int largest = std::numeric_limits<int>::max();
    for (int g = 0; g < faceCount; ++g) {
      largest = std::min(largest, layout::LargestWholeLength(topo, Single(topo, g), tabMm, area));
    }
    std::string message = "a face does not fit the paper at ";
    return message.append(MmText(edgeMm))
        .append(" mm; the largest length that fits is ")
        .append(std::to_string(largest))
        .append(" mm");
  }
  return "";
}

// Removes the outer loop of a part's outline loops and returns it: the one enclosing the most.
// The loops left are holes, cut as they are; only the outer loop takes tabs.
std::vector<EdgeRef> TakeOuterLoop(std::vector<std::vector<EdgeRef>>& loops,
                                   const std::vector<std::vector<Mm>>& faces) {
  auto enclosed = [&](const std::vector<EdgeRef>& loop) {
    std::vector<Mm> polygon;
    for (EdgeRef e : loop) polygon.push_back(faces[e.face][e.edge]);
    return std::abs(plane::SignedArea(polygon));
  };
  auto outer = std::max_element(loops.begin(), loops.end(), [&](const auto& a, const auto& b) {
    return enclosed(a) < enclosed(b);
  });
  std::vector<EdgeRef> loop = std::move(*outer);
  loops.erase(outer);
  return loop;
}

// Each glued pair of the piece, then each fold the split cut, numbered in that order.
std::vector<layout::GluedPair> GluedPairs(const Piece& piece, std::span<const int> partOfFace) {
  std::vector<layout::GluedPair> pairs;
  int label = 0;
  for (const Glue& glue : piece.glues) {
    if (glue.kind == GlueKind::kOwnFlap) continue;  // the part brings its flap along
    pairs.push_back({glue.kind, glue.a, glue.b, glue.kind == GlueKind::kBase ? 0 : ++label});
  }
  for (const Fold& fold : piece.folds) {
    if (partOfFace[fold.a.face] != partOfFace[fold.b.face]) {
      pairs.push_back({GlueKind::kSelf, fold.a, fold.b, ++label});
    }
  }
  return pairs;
}

std::vector<Mm> Segment(const std::vector<std::vector<Mm>>& faces, EdgeRef e) {
  const auto& corners = faces[e.face];
  return {corners[e.edge], corners[(e.edge + 1) % corners.size()]};
}

// Folds written as cuts with paper between: at least two on every fold, 3 mm cuts 2 mm apart
// where the fold is long enough, else the same rhythm shrunk to the fold.
void Perforate(std::vector<std::vector<Mm>>& folds, std::vector<std::vector<Mm>>& cuts) {
  constexpr int kLeastCuts = 2;
  for (const auto& line : folds) {
    for (size_t i = 1; i < line.size(); ++i) {
      Mm d = line[i] - line[i - 1];
      double length = plane::Length(d);
      if (length <= 0) continue;
      // Whole cuts with paper at both ends, so the line never runs into the outline.
      int count = static_cast<int>(std::floor((length - kDashGapMm) / (kDashMm + kDashGapMm)));
      double scale = 1;
      if (count < kLeastCuts) {
        count = kLeastCuts;
        scale = length / (count * kDashMm + (count + 1) * kDashGapMm);
      }
      const double dash = scale * kDashMm, gap = scale * kDashGapMm;
      double start = (length - count * dash - (count - 1) * gap) / 2;
      for (int k = 0; k < count; ++k) {
        double from = start + k * (dash + gap);
        cuts.push_back(
            {line[i - 1] + (from / length) * d, line[i - 1] + ((from + dash) / length) * d});
      }
    }
  }
  folds.clear();
}

// Every point of a placed piece: its bounding box is the piece's.
std::vector<Mm> PointsOf(const PlacedPiece& piece) {
  std::vector<Mm> points = piece.outline;
  for (const auto* lines :
       {&piece.faces, &piece.tabs, &piece.mountain, &piece.valley, &piece.cuts}) {
    for (const auto& line : *lines) points.insert(points.end(), line.begin(), line.end());
  }
  return points;
}

void Transform(PlacedPiece& piece, double turn, Mm shift) {
  auto move = [&](Mm& p) { p = plane::Turn(p, turn) + shift; };
  for (auto* lines : {&piece.faces, &piece.tabs, &piece.mountain, &piece.valley, &piece.cuts}) {
    for (auto& line : *lines) std::for_each(line.begin(), line.end(), move);
  }
  std::for_each(piece.outline.begin(), piece.outline.end(), move);
  for (Label& label : piece.labels) {
    move(label.at);
    label.angleDeg = std::remainder(label.angleDeg - turn * 180 / std::numbers::pi, 360.0);
  }
}

// One piece drawn at true size in its own frame, before it is placed.
struct PieceDrawing {
  PlacedPiece piece;
  bool strip = false;           // a glue strip, placed after the parts and not numbered
  std::optional<Label> number;  // the piece number's place, upright; its text is set per copy
  double turn = 0;              // the turn that gives the piece its tightest box on the paper
  Mm size;                      // that box
};

// The turn that gives the drawn piece the smallest box that still fits the area, though a piece
// stays upright unless turning saves a tenth of its box. `reach` (with room for every tab)
// brings the turns the split checked, so one of them is sure to fit.
void ChooseTurn(PieceDrawing& drawing, const std::vector<Mm>& reach, Area area) {
  constexpr double kUprightBonus = 0.9;
  std::vector<Mm> points = PointsOf(drawing.piece);
  std::vector<double> turns = plane::CandidateTurns(plane::ConvexHull(points));
  std::vector<double> more = plane::CandidateTurns(plane::ConvexHull(reach));
  turns.insert(turns.end(), more.begin(), more.end());
  std::sort(turns.begin(), turns.end());
  double best = std::numeric_limits<double>::infinity();
  bool bestFits = false;
  for (double turn : turns) {
    plane::Extent e = plane::ExtentAt(points, turn);
    bool fits = (e.width <= area.width + 1e-7 && e.height <= area.height + 1e-7) ||
                (e.height <= area.width + 1e-7 && e.width <= area.height + 1e-7);
    double size = e.width * e.height * (turn == 0 ? kUprightBonus : 1);
    if ((fits && !bestFits) || (fits == bestFits && size < best - 1e-9)) {
      best = size;
      bestFits = fits;
      drawing.turn = turn;
      drawing.size = {e.width, e.height};
    }
  }
}

int Digits(int number) { return static_cast<int>(std::to_string(number).size()); }

// The piece split at one length, glued, and each of its parts drawn in its own frame: the stages
// of a layout in the order they run.
class PieceLayout {
 public:
  PieceLayout(const Topology& topo, const KitOptions& options, double edgeMm, double tabMm,
              Area area)
      : topo_(topo), options_(options), edgeMm_(edgeMm), tabMm_(tabMm), area_(area) {}

  // Splits the piece into parts that fit and finds each part's outline loops.
  void Split() {
    groups_ = layout::Split(topo_, edgeMm_, tabMm_, area_);
    partOfFace_.assign(topo_.faces.size(), 0);
    for (size_t p = 0; p < groups_.size(); ++p) {
      for (size_t f = 0; f < topo_.faces.size(); ++f) {
        if (groups_[p][f]) partOfFace_[f] = static_cast<int>(p);
      }
    }
    for (const auto& corners : topo_.faces) {
      std::vector<Mm> scaled;
      for (Mm c : corners) scaled.push_back(edgeMm_ * c);
      faces_.push_back(std::move(scaled));
    }
    outer_.resize(groups_.size());
    holes_.resize(groups_.size());
    for (size_t p = 0; p < groups_.size(); ++p) {
      holes_[p] = layout::OutlineLoops(topo_, groups_[p]);
      outer_[p] = TakeOuterLoop(holes_[p], faces_);
    }
  }

  // Numbers the glued pairs and gives each a tab or a glue strip.
  void Glue() {
    pairs_ = GluedPairs(*topo_.piece, partOfFace_);
    if (tabMm_ > 0) glueing_ = layout::PlaceTabs(faces_, partOfFace_, outer_, pairs_, tabMm_);
  }

  size_t Parts() const { return groups_.size(); }
  size_t Strips() const { return glueing_.strips.size(); }

  PieceDrawing DrawPart(size_t part, int pieceNumberCharacters) const {
    PieceDrawing drawing;
    PlacedPiece& piece = drawing.piece;
    const Group& inGroup = groups_[part];
    std::vector<int> faceIndex(faces_.size(), -1);
    for (size_t f = 0; f < faces_.size(); ++f) {
      if (!inGroup[f]) continue;
      faceIndex[f] = static_cast<int>(piece.faces.size());
      piece.faces.push_back(faces_[f]);
    }
    DrawFolds(inGroup, piece);
    DrawTabsAndOutline(part, piece);
    const std::vector<std::vector<Mm>> strokes = DrawStrokes(inGroup, piece);
    if (options_.labels) {
      std::vector<layout::EdgeLabelRequest> requests;
      for (const layout::GluedPair& pair : pairs_) {
        if (pair.label == 0) continue;
        for (EdgeRef e : {pair.a, pair.b}) {
          if (e.face >= 0 && partOfFace_[e.face] == static_cast<int>(part)) {
            requests.push_back(
                {faceIndex[e.face], e.edge, layout::NumberText(pair.label, Largest()), TabOn(e)});
          }
        }
      }
      // Every other line is an edge of a face, which the numbers keep clear of anyway.
      layout::PartLabels labels =
          layout::PlaceLabels(piece.faces, strokes, requests, pieceNumberCharacters);
      piece.labels = std::move(labels.labels);
      drawing.number = labels.pieceNumber;
    }
    if (options_.perforate) {
      Perforate(piece.mountain, piece.cuts);
      Perforate(piece.valley, piece.cuts);
    }
    ChooseTurn(drawing, layout::ReachOf(topo_, inGroup, edgeMm_, tabMm_), area_);
    return drawing;
  }

  // A glue strip for a pair no tab serves: a rectangle as long as the edge and twice as deep as
  // a tab on it, folded down its middle, the pair's number on each half.
  PieceDrawing DrawStrip(size_t strip) const {
    const layout::GluedPair& pair = pairs_[glueing_.strips[strip]];
    const std::vector<Mm> edge = Segment(faces_, pair.a);
    const double length = plane::Length(edge[1] - edge[0]);
    const double depth = std::min(tabMm_, length / 3);
    PieceDrawing drawing;
    drawing.strip = true;
    PlacedPiece& piece = drawing.piece;
    piece.tabs = {{{0, 0}, {length, 0}, {length, depth}, {0, depth}},
                  {{0, depth}, {length, depth}, {length, 2 * depth}, {0, 2 * depth}}};
    piece.outline = {{0, 0}, {length, 0}, {length, 2 * depth}, {0, 2 * depth}};
    piece.mountain = {{{0, depth}, {length, depth}}};
    if (options_.labels && pair.label != 0) {
      const double height = std::clamp(0.6 * depth, kLeastFontMm * kDigitHeightEm, kGlueLabelMm);
      const std::string text = layout::NumberText(pair.label, Largest());
      // Each number's top towards the fold, as on the faces the halves are glued to.
      piece.labels = {{text, {length / 2, depth / 2}, height, 180},
                      {text, {length / 2, 1.5 * depth}, height, 0}};
    }
    if (options_.perforate) Perforate(piece.mountain, piece.cuts);
    drawing.size = {length, 2 * depth};
    return drawing;
  }

 private:
  int Largest() const {
    int largest = 0;
    for (const layout::GluedPair& pair : pairs_) largest = std::max(largest, pair.label);
    return largest;
  }

  std::vector<Mm> TabOn(EdgeRef e) const {
    for (const layout::Tab& tab : glueing_.tabs) {
      if (tab.edge == e) return {tab.corners.begin(), tab.corners.end()};
    }
    return {};
  }

  void DrawFolds(const Group& inGroup, PlacedPiece& piece) const {
    for (const Fold& fold : topo_.piece->folds) {
      if (inGroup[fold.a.face] && inGroup[fold.b.face]) {
        (fold.kind == FoldKind::kMountain ? piece.mountain : piece.valley)
            .push_back(Segment(faces_, fold.a));
      }
    }
  }

  void DrawTabsAndOutline(size_t part, PlacedPiece& piece) const {
    const Group& inGroup = groups_[part];
    const auto& tabs = glueing_.tabs;
    std::vector<std::vector<int>> tabAt(faces_.size());
    for (size_t f = 0; f < faces_.size(); ++f) tabAt[f].assign(faces_[f].size(), -1);
    for (size_t t = 0; t < tabs.size(); ++t) {
      if (!inGroup[tabs[t].edge.face]) continue;
      tabAt[tabs[t].edge.face][tabs[t].edge.edge] = static_cast<int>(t);
      piece.tabs.emplace_back(tabs[t].corners.begin(), tabs[t].corners.end());
      piece.mountain.push_back({tabs[t].corners[0], tabs[t].corners[3]});
    }
    for (EdgeRef e : outer_[part]) {
      piece.outline.push_back(faces_[e.face][e.edge]);
      if (int t = tabAt[e.face][e.edge]; t >= 0) {
        piece.outline.push_back(tabs[t].corners[1]);
        piece.outline.push_back(tabs[t].corners[2]);
      }
    }
    for (const auto& hole : holes_[part]) {
      std::vector<Mm> cut;
      for (EdgeRef e : hole) cut.push_back(faces_[e.face][e.edge]);
      cut.push_back(cut.front());
      piece.cuts.push_back(std::move(cut));
    }
  }

  // Draws the part's strokes and returns them as they run.
  std::vector<std::vector<Mm>> DrawStrokes(const Group& inGroup, PlacedPiece& piece) const {
    const Piece& source = *topo_.piece;
    std::vector<std::vector<Mm>> lines;
    for (size_t s = 0; s < source.strokes.size(); ++s) {
      if (!inGroup[topo_.strokeFace[s]]) continue;
      const Stroke& stroke = source.strokes[s];
      std::vector<Mm> line;
      for (const Vec2& v : stroke.points) {
        line.push_back(edgeMm_ * Mm{static_cast<double>(v.x), static_cast<double>(v.y)});
      }
      lines.push_back(line);
      if (stroke.role == StrokeRole::kCut || stroke.role == StrokeRole::kFlap) {
        piece.cuts.push_back(std::move(line));
        continue;
      }
      auto& folds = stroke.role == StrokeRole::kMountain ? piece.mountain : piece.valley;
      for (size_t i = 1; i < line.size(); ++i) folds.push_back({line[i - 1], line[i]});
    }
    return lines;
  }

  const Topology& topo_;
  const KitOptions& options_;
  double edgeMm_;
  double tabMm_;
  Area area_;
  std::vector<Group> groups_;
  std::vector<int> partOfFace_;
  std::vector<std::vector<Mm>> faces_;
  std::vector<std::vector<EdgeRef>> outer_;
  std::vector<std::vector<std::vector<EdgeRef>>> holes_;
  std::vector<layout::GluedPair> pairs_;
  layout::Glueing glueing_;
};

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

PaperSize SizeOf(Paper paper) {
  for (const PaperRow& row : kPapers) {
    if (row.paper == paper) return row.size;
  }
  return kPapers[0].size;
}

int LargestWholeEdgeMm(const Piece& piece, const KitOptions& options) {
  if (!layout::Check(piece).empty()) return 0;
  Topology topo = layout::TopologyOf(piece);
  return LargestWholeForParts(topo,
                              options.tabs && std::isfinite(options.tabMm) ? options.tabMm : 0,
                              PrintableArea(options));
}

int LargestWholeEdgeMm(const Piece& piece, Paper paper, bool landscape) {
  KitOptions options;
  options.paper = paper;
  options.landscape = landscape;
  return LargestWholeEdgeMm(piece, options);
}

namespace {

// Places every copy of every drawing: the parts first, copy by copy, then the glue strips.
Kit PlaceOnSheets(const std::vector<PieceDrawing>& drawings, int copies, const KitOptions& options,
                  Area area) {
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
  std::vector<Mm> boxes;
  for (const PieceDrawing* drawing : order) boxes.push_back(drawing->size);
  int sheetCount = 0;
  const auto placements = layout::Pack(boxes, area, kGapMm, &sheetCount);

  Kit kit;
  PaperSize paper = SizeOf(options.paper);
  if (options.landscape) std::swap(paper.widthMm, paper.heightMm);
  for (int s = 0; s < sheetCount; ++s) {
    kit.sheets.push_back({paper.widthMm, paper.heightMm, s + 1, sheetCount, {}, {}});
    if (options.marks) kit.sheets.back().marks = RegistrationMarks(paper.widthMm, paper.heightMm);
  }
  int number = 0;
  for (size_t i = 0; i < placements.size(); ++i) {
    const PieceDrawing& drawing = *order[i];
    PlacedPiece placed = drawing.piece;
    placed.number = drawing.strip ? 0 : ++number;
    if (drawing.number) {
      placed.labels.push_back(*drawing.number);
      placed.labels.back().text = std::string("P").append(std::to_string(placed.number));
    }
    const layout::Placement& at = placements[i];
    const double turn = drawing.turn + (at.quarter ? std::numbers::pi / 2 : 0);
    Transform(placed, turn, {});
    // Piece numbers stand upright on the page whichever way their piece turned.
    if (drawing.number) placed.labels.back().angleDeg = 0;
    std::vector<Mm> points = PointsOf(placed);
    Mm low = points.front();
    for (Mm p : points) low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    Transform(placed, 0, Mm{MarginOf(options), MarginOf(options)} + at.at - low);
    kit.sheets[at.sheet].pieces.push_back(std::move(placed));
  }
  return kit;
}

KitResult LayOutAt(const KitSource& source, const KitOptions& options) {
  const Piece& piece = source.piece;
  if (std::string problem = layout::Check(piece); !problem.empty()) return Failure(problem);
  if (!std::isfinite(options.edgeMm) ||
      (options.edgeMm != 0 && !kEdgeLimit.Holds(options.edgeMm))) {
    return Failure("the edge length must be between " + MmText(kEdgeLimit.least) + " and " +
                   MmText(kEdgeLimit.most) + " mm");
  }
  if (options.tabs && !kTabDepthLimit.Holds(options.tabMm)) {
    return Failure("the tab depth must be between " + MmText(kTabDepthLimit.least) + " and " +
                   MmText(kTabDepthLimit.most) + " mm");
  }
  if (options.copies != 0 && !kModelsLimit.Holds(options.copies)) {
    return Failure("the number of models must be between " + MmText(kModelsLimit.least) + " and " +
                   MmText(kModelsLimit.most));
  }
  const int copies = std::max(1, options.copies) * std::max(1, source.copiesNeeded);
  const Topology topo = layout::TopologyOf(piece);
  const Area area = PrintableArea(options);
  const double tabMm = options.tabs && options.tabMm > 0 ? options.tabMm : 0;
  double edgeMm = options.edgeMm;
  if (edgeMm == 0) edgeMm = LargestWholeForParts(topo, tabMm, area);
  if (edgeMm == 0) return Failure("the piece does not fit the paper even at 1 mm");
  if (std::string problem = FaceTooLarge(topo, edgeMm, tabMm, area); !problem.empty()) {
    return Failure(problem);
  }

  PieceLayout layout(topo, options, edgeMm, tabMm, area);
  layout.Split();
  layout.Glue();
  const int numberCharacters = 1 + Digits(copies * static_cast<int>(layout.Parts()));
  std::vector<PieceDrawing> drawings;
  for (size_t p = 0; p < layout.Parts(); ++p)
    drawings.push_back(layout.DrawPart(p, numberCharacters));
  for (size_t s = 0; s < layout.Strips(); ++s) drawings.push_back(layout.DrawStrip(s));

  KitResult result;
  result.ok = true;
  result.kit = PlaceOnSheets(drawings, copies, options, area);
  result.kit.title = source.title;
  result.kit.edgeMm = edgeMm;
  return result;
}

}  // namespace

int DefaultEdgeMm(const KitSource& source, const KitOptions& options) {
  const int whole = LargestWholeEdgeMm(source.piece, options);
  const int copies = std::max(1, options.copies) * std::max(1, source.copiesNeeded);
  if (copies <= 1 || whole <= 1) return whole;
  // Many copies of a small part: the largest whole size at which they all share one sheet, so
  // that a model's parts come out together rather than one to a page.
  auto onOneSheet = [&](int mm) {
    KitOptions at = options;
    at.edgeMm = mm;
    const KitResult result = LayOutAt(source, at);
    return result.ok && result.kit.sheets.size() == 1;
  };
  if (!onOneSheet(1)) return whole;
  int low = 1;
  int high = whole;
  while (low < high) {
    const int mid = (low + high + 1) / 2;
    if (onOneSheet(mid)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

KitResult LayOutKit(const KitSource& source, const KitOptions& options) {
  if (options.edgeMm != 0 || !std::isfinite(options.edgeMm)) return LayOutAt(source, options);
  KitOptions at = options;
  at.edgeMm = DefaultEdgeMm(source, options);
  if (at.edgeMm == 0) at.edgeMm = options.edgeMm;
  return LayOutAt(source, at);
}

}  // namespace korvesta::kit
