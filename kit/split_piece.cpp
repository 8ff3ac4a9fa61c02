// The kit's stages for one item's piece at one length: split, glued, each piece drawn.
#include "kit/split_piece.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <set>
#include <string>

#include "geometry/polygon.h"
#include "kit/style.h"

namespace korvesta::kit::layout {
namespace {

constexpr double kDashMm = 3;     // a perforation's cut
constexpr double kDashGapMm = 2;  // and the paper left between cuts
// A seam shorter than this carries its number at the least size (a quarter of the edge high).
constexpr double kShortSeamMm = 4 * kLeastDigitHeightMm;
// A fold that bends less than this (radians) stays flat: two polygons of one flat region of a
// mesh. It gets no line, so that nobody folds the paper there.
constexpr long double kFlatFold = 1e-3L;

bool StaysFlat(const Fold& fold) {
  return fold.dihedral != 0 &&
         std::abs(fold.dihedral - std::numbers::pi_v<long double>) < kFlatFold;
}

// Removes the outer loop of a piece's outline loops and returns it: the one enclosing the most.
// The loops left are holes, cut as they are; only the outer loop takes tabs.
std::vector<EdgeRef> TakeOuterLoop(std::vector<std::vector<EdgeRef>>& loops,
                                   const std::vector<std::vector<Mm>>& faces) {
  auto enclosed = [&](const std::vector<EdgeRef>& loop) {
    std::vector<Mm> polygon;
    for (EdgeRef e : loop) polygon.push_back(faces[e.face][e.edge]);
    return std::abs(SignedArea(polygon));
  };
  auto outer = std::max_element(loops.begin(), loops.end(), [&](const auto& a, const auto& b) {
    return enclosed(a) < enclosed(b);
  });
  std::vector<EdgeRef> loop = std::move(*outer);
  loops.erase(outer);
  return loop;
}

// Each glued pair of the item's piece, then each fold the split cut, numbered in that order.
std::vector<GluedPair> GluedPairs(const Piece& source, std::span<const int> pieceOfFace) {
  std::vector<GluedPair> pairs;
  int label = 0;
  for (size_t g = 0; g < source.glues.size(); ++g) {
    const Glue& glue = source.glues[g];
    if (glue.kind == GlueKind::kOwnFlap) continue;  // the part brings its flap along
    pairs.push_back({glue.kind, glue.a, glue.b, glue.kind == GlueKind::kBase ? 0 : ++label,
                     static_cast<int>(g)});
  }
  for (const Fold& fold : source.folds) {
    if (pieceOfFace[fold.a.face] != pieceOfFace[fold.b.face]) {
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
      double length = Length(d);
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

// The turn that gives the drawn piece the smallest box that still fits the area, though a piece
// stays upright unless turning saves a tenth of its box. `reach` (with room for every tab)
// brings the turns the split checked, so one of them is sure to fit.
void ChooseTurn(PieceDrawing& drawing, const std::vector<Mm>& reach, Area area) {
  constexpr double kUprightBonus = 0.9;
  std::vector<Mm> points = PointsOf(drawing.piece);
  std::vector<double> turns = CandidateTurns(ConvexHull(points));
  std::vector<double> more = CandidateTurns(ConvexHull(reach));
  turns.insert(turns.end(), more.begin(), more.end());
  std::sort(turns.begin(), turns.end());
  double best = std::numeric_limits<double>::infinity();
  bool bestFits = false;
  for (double turn : turns) {
    Extent e = ExtentAt(points, turn);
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

// Black digits, or white ones on a face or tab too dark for black.
Rgb LabelColour(const PlacedPiece& drawn, Mm at) {
  Rgb behind = kWhite;
  for (size_t f = 0; f < drawn.faces.size(); ++f) {
    if (Contains(drawn.faces[f], at)) behind = drawn.faceColours[f];
  }
  for (size_t t = 0; t < drawn.tabs.size(); ++t) {
    if (Contains(drawn.tabs[t], at)) behind = drawn.tabColours[t];
  }
  return TextColourOn(behind);
}

}  // namespace

std::vector<Mm> PointsOf(const PlacedPiece& piece) {
  std::vector<Mm> points = piece.outline;
  for (const auto* lines :
       {&piece.faces, &piece.tabs, &piece.mountain, &piece.valley, &piece.cuts}) {
    for (const auto& line : *lines) points.insert(points.end(), line.begin(), line.end());
  }
  return points;
}

void Transform(PlacedPiece& piece, double turn, Mm shift) {
  auto move = [&](Mm& p) { p = Turn(p, turn) + shift; };
  for (auto* lines : {&piece.faces, &piece.tabs, &piece.mountain, &piece.valley, &piece.cuts}) {
    for (auto& line : *lines) std::for_each(line.begin(), line.end(), move);
  }
  std::for_each(piece.outline.begin(), piece.outline.end(), move);
  for (auto& patches : piece.facePictures) {
    for (PicturePatch& patch : patches) std::for_each(patch.at.begin(), patch.at.end(), move);
  }
  for (Label& label : piece.labels) {
    move(label.at);
    label.angleDeg = std::remainder(label.angleDeg - turn * 180 / std::numbers::pi, 360.0);
  }
}

std::vector<std::vector<EdgeRef>> OutlineLoops(const Topology& topo, const Group& inGroup) {
  auto isOutline = [&](EdgeRef e) {
    return topo.graph.FoldAt(e) < 0 || !inGroup[topo.graph.Across(e).face];
  };
  // Around the end corner of an outline edge, step across inner folds to the next outline edge.
  auto next = [&](EdgeRef e) {
    EdgeRef at{e.face, (e.edge + 1) % topo.Corners(e.face)};
    for (size_t guard = 0; guard <= topo.faces.size() && !isOutline(at); ++guard) {
      EdgeRef across = topo.graph.Across(at);
      at = {across.face, (across.edge + 1) % topo.Corners(across.face)};
    }
    return at;
  };
  std::vector<std::vector<char>> seen(topo.faces.size());
  for (size_t f = 0; f < topo.faces.size(); ++f) seen[f].assign(topo.faces[f].size(), 0);
  std::vector<std::vector<EdgeRef>> loops;
  for (int f = 0; f < static_cast<int>(topo.faces.size()); ++f) {
    if (!inGroup[f]) continue;
    for (int k = 0; k < topo.Corners(f); ++k) {
      EdgeRef start{f, k};
      if (seen[f][k] || !isOutline(start)) continue;
      std::vector<EdgeRef> loop;
      for (EdgeRef e = start; !seen[e.face][e.edge] && isOutline(e); e = next(e)) {
        seen[e.face][e.edge] = 1;
        loop.push_back(e);
      }
      loops.push_back(std::move(loop));
    }
  }
  return loops;
}

namespace {

// The pieces the folds make, each whole, in the order of their first faces.
std::vector<Group> Components(const Topology& topo) {
  std::vector<Group> groups;
  std::vector<char> seen(topo.faces.size(), 0);
  for (int root = 0; root < static_cast<int>(topo.faces.size()); ++root) {
    if (seen[root]) continue;
    Group group(topo.faces.size(), 0);
    for (int face : BreadthFirstTree(topo.graph, root).order) seen[face] = group[face] = 1;
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace

bool SplitPiece::Split() {
  groups_ = layout::Split(topo_, edgeMm_, tabMm_, area_);
  if (keepWhole_) {
    // The split keeps every piece that fits whole as it is; where it cut one, either some piece
    // does not fit or its greedy growth stopped short of a piece that does.
    std::vector<int> groupOf(topo_.faces.size(), 0);
    for (size_t g = 0; g < groups_.size(); ++g) {
      for (size_t f = 0; f < topo_.faces.size(); ++f) {
        if (groups_[g][f]) groupOf[f] = static_cast<int>(g);
      }
    }
    const bool cut =
        std::any_of(topo_.piece->folds.begin(), topo_.piece->folds.end(),
                    [&](const Fold& fold) { return groupOf[fold.a.face] != groupOf[fold.b.face]; });
    if (cut) {
      groups_ = Components(topo_);
      for (const Group& group : groups_) {
        if (!Fits(topo_, group, edgeMm_, tabMm_, area_)) return false;
      }
    }
  }
  pieceOfFace_.assign(topo_.faces.size(), 0);
  for (size_t p = 0; p < groups_.size(); ++p) {
    for (size_t f = 0; f < topo_.faces.size(); ++f) {
      if (groups_[p][f]) pieceOfFace_[f] = static_cast<int>(p);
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
    holes_[p] = OutlineLoops(topo_, groups_[p]);
    outer_[p] = TakeOuterLoop(holes_[p], faces_);
  }
  return true;
}

void SplitPiece::Glue() {
  pairs_ = GluedPairs(*topo_.piece, pieceOfFace_);
  // The runs as they stand before the tabs: once a seam gets a strip, it leaves its run.
  const std::vector<int> run = Runs();
  OrientRuns(run);
  for (GluedPair& pair : pairs_) {
    if (pair.glue < 0 || static_cast<size_t>(pair.glue) >= tabEdges_.size()) continue;
    const EdgeRef first = tabEdges_[pair.glue];
    if (first.face < -1) continue;  // the kit chooses
    if (first == pair.a || first == pair.b) {
      pair.tabOrder = {first, first == pair.a ? pair.b : pair.a};
    } else {
      pair.strip = true;
    }
  }
  if (tabMm_ > 0)
    glueing_ = PlaceTabs(faces_, pieceOfFace_, outer_, pairs_, tabMm_, RunChains(run));
  NumberRuns();
}

std::vector<int> SplitPiece::Runs() const {
  std::vector<std::vector<int>> pairAt(faces_.size());
  for (size_t f = 0; f < faces_.size(); ++f) pairAt[f].assign(faces_[f].size(), -1);
  std::vector<char> stripped(pairs_.size(), 0);
  for (int s : glueing_.strips) stripped[s] = 1;
  for (size_t p = 0; p < pairs_.size(); ++p) {
    const GluedPair& pair = pairs_[p];
    if (pair.kind != GlueKind::kSelf || pair.label == 0 || stripped[p]) continue;
    const std::vector<Mm> edge = Segment(faces_, pair.a);
    if (Length(edge[1] - edge[0]) >= kShortSeamMm) continue;
    pairAt[pair.a.face][pair.a.edge] = pairAt[pair.b.face][pair.b.edge] = static_cast<int>(p);
  }
  const std::vector<std::vector<EdgeRef>> after = OutlineAfter();
  std::vector<int> run(pairs_.size());
  std::iota(run.begin(), run.end(), 0);
  auto find = [&run](int p) {
    while (run[p] != p) p = run[p] = run[run[p]];
    return p;
  };
  auto across = [this](int p, EdgeRef e) { return pairs_[p].a == e ? pairs_[p].b : pairs_[p].a; };
  // Two seams side by side on one outline whose partners lie side by side on the other, the
  // other way round as glued edges run: one chain.
  for (size_t f = 0; f < faces_.size(); ++f) {
    for (size_t k = 0; k < faces_[f].size(); ++k) {
      const EdgeRef e{static_cast<int>(f), static_cast<int>(k)};
      const EdgeRef next = after[f][k];
      if (next.face < 0) continue;
      const int p = pairAt[f][k], q = pairAt[next.face][next.edge];
      if (p < 0 || q < 0 || p == q) continue;
      const EdgeRef partner = across(p, e), nextPartner = across(q, next);
      if (after[nextPartner.face][nextPartner.edge] == partner) run[find(p)] = find(q);
    }
  }
  for (size_t p = 0; p < run.size(); ++p) run[p] = find(static_cast<int>(p));
  return run;
}

std::vector<std::vector<EdgeRef>> SplitPiece::OutlineAfter() const {
  std::vector<std::vector<EdgeRef>> after(faces_.size());
  for (size_t f = 0; f < faces_.size(); ++f) after[f].assign(faces_[f].size(), EdgeRef{-1, -1});
  auto follow = [&after](const std::vector<EdgeRef>& loop) {
    for (size_t i = 0; i < loop.size(); ++i) {
      after[loop[i].face][loop[i].edge] = loop[(i + 1) % loop.size()];
    }
  };
  for (size_t piece = 0; piece < groups_.size(); ++piece) {
    follow(outer_[piece]);
    for (const std::vector<EdgeRef>& hole : holes_[piece]) follow(hole);
  }
  return after;
}

std::vector<std::vector<int>> SplitPiece::RunChains(const std::vector<int>& run) const {
  const std::vector<std::vector<EdgeRef>> after = OutlineAfter();
  std::vector<std::vector<int>> pairOnA(faces_.size());
  for (size_t f = 0; f < faces_.size(); ++f) pairOnA[f].assign(faces_[f].size(), -1);
  std::vector<int> size(pairs_.size(), 0);
  std::vector<char> chosen(pairs_.size(), 0);
  for (size_t p = 0; p < pairs_.size(); ++p) {
    ++size[run[p]];
    pairOnA[pairs_[p].a.face][pairs_[p].a.edge] = static_cast<int>(p);
    // A run the maker has had a say in keeps each seam's tab where they put it.
    if (!pairs_[p].tabOrder.empty() || pairs_[p].strip) chosen[run[p]] = 1;
  }
  // The pair whose a edge comes next round the outline, in the same run.
  auto next = [&](int p) {
    const EdgeRef e = after[pairs_[p].a.face][pairs_[p].a.edge];
    const int q = e.face < 0 ? -1 : pairOnA[e.face][e.edge];
    return q >= 0 && q != p && run[q] == run[p] ? q : -1;
  };
  std::vector<char> follows(pairs_.size(), 0);
  for (size_t p = 0; p < pairs_.size(); ++p) {
    if (size[run[p]] < 2) continue;
    if (const int q = next(static_cast<int>(p)); q >= 0) follows[q] = 1;
  }
  std::vector<std::vector<int>> chains;
  for (size_t p = 0; p < pairs_.size(); ++p) {
    if (size[run[p]] < 2 || chosen[run[p]] || follows[p]) continue;
    std::vector<int> chain;
    for (int q = static_cast<int>(p); q >= 0 && chain.size() < pairs_.size(); q = next(q)) {
      chain.push_back(q);
    }
    // A run that closes on itself, or one whose seams do not follow each other, keeps its tabs.
    if (static_cast<int>(chain.size()) == size[run[p]]) chains.push_back(std::move(chain));
  }
  return chains;
}

// A run between two pieces gets its tabs on one of them where they fit, one row of tabs along
// the chain rather than tabs changing sides from seam to seam: every seam of the run has its
// first edge, the one a tab is tried on first, on the same piece.
void SplitPiece::OrientRuns(const std::vector<int>& run) {
  for (size_t p = 0; p < pairs_.size(); ++p) {
    // Only pairs of two edges join runs; a seam alone stays as it is.
    if (run[p] == static_cast<int>(p)) continue;
    const GluedPair& first = pairs_[run[p]];
    GluedPair& pair = pairs_[p];
    const int side = pieceOfFace_[first.a.face];
    if (pieceOfFace_[first.b.face] != side && pieceOfFace_[pair.a.face] != side) {
      std::swap(pair.a, pair.b);
    }
  }
}

// A curved model meets its neighbour piece along chains of short seams, each of which would
// carry its own pair of least-size numbers, too many for the little faces. A chain is glued as
// one run instead: its longest seam carries the run's number, the rest none. Seams glued by a
// strip of their own keep their numbers, or nobody could tell where the strip goes.
void SplitPiece::NumberRuns() {
  const std::vector<int> run = Runs();
  auto length = [this](int p) {
    const std::vector<Mm> edge = Segment(faces_, pairs_[p].a);
    return Length(edge[1] - edge[0]);
  };
  std::vector<int> speaker(pairs_.size(), -1), number(pairs_.size(), 0);
  for (int p = 0; p < static_cast<int>(pairs_.size()); ++p) {
    int& said = speaker[run[p]];
    if (pairs_[p].label != 0 && (said < 0 || length(p) > length(said) + 1e-9)) said = p;
  }
  int label = 0;
  for (int p = 0; p < static_cast<int>(pairs_.size()); ++p) {
    if (pairs_[p].label != 0 && number[run[p]] == 0) number[run[p]] = ++label;
  }
  for (int p = 0; p < static_cast<int>(pairs_.size()); ++p) {
    if (pairs_[p].label != 0) pairs_[p].label = speaker[run[p]] == p ? number[run[p]] : 0;
  }
}

std::vector<EdgeRef> SplitPiece::TabEdges() const {
  std::vector<EdgeRef> edges(topo_.piece->glues.size(), EdgeRef{-1, -1});
  for (const Tab& tab : glueing_.tabs) {
    const int glue = pairs_[tab.pair].glue;
    if (glue >= 0) edges[glue] = tab.edge;
  }
  return edges;
}

std::vector<PieceDrawing> SplitPiece::Draw(int copies) const {
  const int numberCharacters = 1 + Digits(copies * static_cast<int>(groups_.size()));
  std::vector<PieceDrawing> drawings;
  for (size_t p = 0; p < groups_.size(); ++p) drawings.push_back(DrawPiece(p, numberCharacters));
  for (size_t s = 0; s < glueing_.strips.size(); ++s) drawings.push_back(DrawStrip(s));
  std::set<std::string> unplaced;
  for (const PieceDrawing& drawing : drawings) {
    unplaced.insert(drawing.unplaced.begin(), drawing.unplaced.end());
  }
  for (PieceDrawing& drawing : drawings) {
    std::erase_if(drawing.piece.labels,
                  [&unplaced](const Label& label) { return unplaced.contains(label.text); });
  }
  return drawings;
}

PieceDrawing SplitPiece::DrawPiece(size_t piece, int numberCharacters) const {
  PieceDrawing drawing;
  DrawFaces(piece, drawing.piece);
  DrawFolds(piece, drawing.piece);
  DrawTabsAndOutline(piece, drawing.piece);
  const std::vector<std::vector<Mm>> strokes = DrawStrokes(piece, drawing.piece);
  if (options_.labels) DrawLabels(piece, strokes, numberCharacters, drawing);
  if (options_.perforate) {
    Perforate(drawing.piece.mountain, drawing.piece.cuts);
    Perforate(drawing.piece.valley, drawing.piece.cuts);
  }
  ChooseTurn(drawing, ReachOf(topo_, groups_[piece], edgeMm_, tabMm_), area_);
  return drawing;
}

// A glue strip for a pair no tab serves: a rectangle as long as the edge and twice as deep as
// a tab on it, folded down its middle, the pair's number on each half.
PieceDrawing SplitPiece::DrawStrip(size_t strip) const {
  const GluedPair& pair = pairs_[glueing_.strips[strip]];
  const std::vector<Mm> edge = Segment(faces_, pair.a);
  const double length = Length(edge[1] - edge[0]);
  const bool labelled = options_.labels && pair.label != 0;
  // Each half deep enough for its number at the least size with paper round it, however short
  // the edge: two numbers on a shallow strip would run into each other across the fold.
  const double depth = std::max(std::min(tabMm_, length / 3),
                                labelled ? kLeastDigitHeightMm + 2 * kLabelClearMm : 0);
  PieceDrawing drawing;
  drawing.strip = true;
  PlacedPiece& drawn = drawing.piece;
  drawn.tabs = {{{0, 0}, {length, 0}, {length, depth}, {0, depth}},
                {{0, depth}, {length, depth}, {length, 2 * depth}, {0, 2 * depth}}};
  drawn.outline = {{0, 0}, {length, 0}, {length, 2 * depth}, {0, 2 * depth}};
  drawn.mountain = {{{0, depth}, {length, depth}}};
  if (labelled) {
    const double height = std::clamp(0.6 * depth, kLeastDigitHeightMm, kGlueLabelMm);
    const std::string text = NumberText(pair.label, LargestLabel());
    // Each number's top towards the fold, as on the faces the halves are glued to.
    drawn.labels = {{text, {length / 2, depth / 2}, height, 180},
                    {text, {length / 2, 1.5 * depth}, height, 0}};
  }
  if (options_.perforate) Perforate(drawn.mountain, drawn.cuts);
  if (!colours_.empty()) drawn.tabColours = {kWhite, kWhite};
  drawn.tabGlues = {pair.glue, pair.glue};
  drawing.size = {length, 2 * depth};
  return drawing;
}

void SplitPiece::DrawFaces(size_t piece, PlacedPiece& drawn) const {
  for (size_t f = 0; f < faces_.size(); ++f) {
    if (!groups_[piece][f]) continue;
    drawn.faces.push_back(faces_[f]);
    drawn.faceIds.push_back(static_cast<int>(f));
    if (!colours_.empty()) drawn.faceColours.push_back(colours_[f]);
    if (!pictures_.empty()) drawn.facePictures.push_back(DrawPictures(f));
  }
  if (std::all_of(drawn.facePictures.begin(), drawn.facePictures.end(),
                  [](const auto& patches) { return patches.empty(); })) {
    drawn.facePictures.clear();
  }
}

// The face's pictures on the face at true size.
std::vector<PicturePatch> SplitPiece::DrawPictures(size_t face) const {
  std::vector<PicturePatch> patches;
  if (face >= pictures_.size()) return patches;
  for (const FacePicture& picture : pictures_[face]) {
    patches.push_back({picture.image, PictureTriangle<Mm>(picture, faces_[face]), picture.picture});
  }
  return patches;
}

void SplitPiece::DrawFolds(size_t piece, PlacedPiece& drawn) const {
  const Group& inGroup = groups_[piece];
  for (const Fold& fold : topo_.piece->folds) {
    if (inGroup[fold.a.face] && inGroup[fold.b.face] && !StaysFlat(fold)) {
      (fold.kind == FoldKind::kMountain ? drawn.mountain : drawn.valley)
          .push_back(Segment(faces_, fold.a));
    }
  }
}

void SplitPiece::DrawTabsAndOutline(size_t piece, PlacedPiece& drawn) const {
  const Group& inGroup = groups_[piece];
  const auto& tabs = glueing_.tabs;
  std::vector<std::vector<int>> tabAt(faces_.size());
  for (size_t f = 0; f < faces_.size(); ++f) tabAt[f].assign(faces_[f].size(), -1);
  for (size_t t = 0; t < tabs.size(); ++t) {
    if (!inGroup[tabs[t].edge.face]) continue;
    tabAt[tabs[t].edge.face][tabs[t].edge.edge] = static_cast<int>(t);
    drawn.mountain.push_back({tabs[t].corners[0], tabs[t].corners[3]});
    if (tabs[t].joinsPrevious && t > 0 && !drawn.tabs.empty()) {
      // The run's tab so far runs along its edges and back: its new outer corner goes after the
      // last one out, and the edge's end before the first one back.
      std::vector<Mm>& run = drawn.tabs.back();
      const size_t out = run.size() / 2 + 1;
      run.insert(run.begin() + static_cast<std::ptrdiff_t>(out), tabs[t].corners[2]);
      run.insert(run.begin() + static_cast<std::ptrdiff_t>(out) + 1, tabs[t].corners[3]);
      continue;
    }
    drawn.tabs.emplace_back(tabs[t].corners.begin(), tabs[t].corners.end());
    drawn.tabGlues.push_back(pairs_[tabs[t].pair].glue);
    if (!colours_.empty()) drawn.tabColours.push_back(TabColour(tabs[t].edge));
  }
  for (EdgeRef e : outer_[piece]) {
    const int t = tabAt[e.face][e.edge];
    // Along a run's long tab the cut follows its outer side, past the corners between its seams.
    if (t >= 0 && tabs[t].joinsPrevious) {
      drawn.outline.push_back(tabs[t].corners[2]);
      continue;
    }
    drawn.outline.push_back(faces_[e.face][e.edge]);
    if (t >= 0) {
      drawn.outline.push_back(tabs[t].corners[1]);
      drawn.outline.push_back(tabs[t].corners[2]);
    }
  }
  for (const auto& hole : holes_[piece]) {
    std::vector<Mm> cut;
    for (EdgeRef e : hole) cut.push_back(faces_[e.face][e.edge]);
    cut.push_back(cut.front());
    drawn.cuts.push_back(std::move(cut));
  }
}

// Draws the piece's strokes and returns them as they run.
std::vector<std::vector<Mm>> SplitPiece::DrawStrokes(size_t piece, PlacedPiece& drawn) const {
  const Piece& source = *topo_.piece;
  std::vector<std::vector<Mm>> lines;
  for (size_t s = 0; s < source.strokes.size(); ++s) {
    if (!groups_[piece][topo_.strokeFace[s]]) continue;
    const Stroke& stroke = source.strokes[s];
    std::vector<Mm> line;
    for (Mm p : topo_.strokes[s]) line.push_back(edgeMm_ * p);
    auto& folds = stroke.kind == FoldKind::kMountain ? drawn.mountain : drawn.valley;
    for (size_t i = 1; i < line.size(); ++i) folds.push_back({line[i - 1], line[i]});
    lines.push_back(std::move(line));
  }
  return lines;
}

void SplitPiece::DrawLabels(size_t piece, const std::vector<std::vector<Mm>>& strokes,
                            int numberCharacters, PieceDrawing& drawing) const {
  // The piece's own face index of each face of the item's piece.
  std::vector<int> faceIndex(faces_.size(), -1);
  int drawnFaces = 0;
  for (size_t f = 0; f < faces_.size(); ++f) {
    if (groups_[piece][f]) faceIndex[f] = drawnFaces++;
  }
  std::vector<EdgeLabelRequest> requests;
  for (const GluedPair& pair : pairs_) {
    if (pair.label == 0) continue;
    for (EdgeRef e : {pair.a, pair.b}) {
      if (e.face >= 0 && pieceOfFace_[e.face] == static_cast<int>(piece)) {
        requests.push_back(
            {faceIndex[e.face], e.edge, NumberText(pair.label, LargestLabel()), TabOn(e)});
      }
    }
  }
  // Every other line is an edge of a face, which the numbers keep clear of anyway.
  PieceLabels labels = PlaceLabels(drawing.piece.faces, strokes, requests, numberCharacters);
  drawing.piece.labels = std::move(labels.labels);
  drawing.unplaced = std::move(labels.unplaced);
  drawing.number = labels.pieceNumber;
  if (colours_.empty()) return;
  for (Label& label : drawing.piece.labels) label.colour = LabelColour(drawing.piece, label.at);
  drawing.number->colour = LabelColour(drawing.piece, drawing.number->at);
}

// A coloured tab takes the colour of the face it is glued under; else it stays white, a plain
// place for glue under the colour.
Rgb SplitPiece::TabColour(EdgeRef e) const {
  if (!options_.colourTabs) return kWhite;
  for (const GluedPair& pair : pairs_) {
    if (pair.kind != GlueKind::kSelf) continue;
    if (pair.a == e) return colours_[pair.b.face] == kNoColour ? kWhite : colours_[pair.b.face];
    if (pair.b == e) return colours_[pair.a.face] == kNoColour ? kWhite : colours_[pair.a.face];
  }
  return kWhite;
}

int SplitPiece::LargestLabel() const {
  int largest = 0;
  for (const GluedPair& pair : pairs_) largest = std::max(largest, pair.label);
  return largest;
}

std::vector<Mm> SplitPiece::TabOn(EdgeRef e) const {
  for (const Tab& tab : glueing_.tabs) {
    if (tab.edge == e) return {tab.corners.begin(), tab.corners.end()};
  }
  return {};
}

}  // namespace korvesta::kit::layout
