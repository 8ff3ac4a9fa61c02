// Parts of the three polyhedral-angle kaleidoscopes: three ring sectors with a glue flap.
#include <optional>
#include <vector>

#include "drawing/sin_cos_memo.h"
#include "items/families.h"
#include "items/part_item.h"

namespace korvesta {

namespace {

// Central angles of the three sectors in degrees, each the double nearest its degrees and minutes
// (54°44′ is 54.7333…), so that the arcs end where their chords always ended.
struct Sectors {
  double p, q, r;
};

// Tetrahedral: p and r both 54°44′, so that the sectors close to a half turn.
constexpr Sectors kTetraSectors{54.733333333333334, 70.533333333333331, 54.733333333333334};
constexpr Sectors kOctaSectors{54.733333333333334, 45, 35.266666666666666};
constexpr Sectors kIcosaSectors{37.383333333333333, 31.716666666666665, 20.899999999999999};

using CosSin = SinCosMemo::Value;

// The cosines and sines of every angle a part's outline turns through. They depend on the item
// and π alone, and the extended-precision functions cost more than the rest of a drawing's
// geometry: each item works them out once per run.
struct Turns {
  double pi = 0;
  std::vector<CosSin> outer;  // the outer arc, counter-clockwise from the start edge
  CosSin across{};            // the step from the outer arc's end to the inner arc
  std::vector<CosSin> inner;  // the inner arc, back to the start edge
  CosSin folds[2][2]{};       // the two fold lines, in even and in odd (mirrored) columns
};

Turns MakeTurns(const Sectors& sectors, double pi) {
  Turns turns;
  turns.pi = pi;
  auto radians = [&](double degrees) {
    return static_cast<double>(degrees * static_cast<long double>(pi) * (1.0L / 180));
  };
  const double p = radians(sectors.p);
  const double q = radians(sectors.q);
  const double r = radians(sectors.r);
  const long double total = static_cast<long double>(p) + q + r;
  const long double step = pi * 0.01L;
  auto at = [](double angle) { return CosSinOf(nullptr, static_cast<long double>(angle)); };
  // Both arcs stop by comparing the angle, held as a double, with the total: where the chords
  // end depends on that rounding.
  double b = 0;
  while (total >= b) {
    turns.outer.push_back(at(b));
    b = static_cast<double>(step + b);
  }
  turns.across = at(b);
  b = static_cast<double>(total);
  while (b >= 0) {
    turns.inner.push_back(at(b));
    b = static_cast<double>(b - step);
  }
  // Odd columns are mirrored: their sectors run r, q, p from the flap.
  for (int odd = 0; odd < 2; ++odd) {
    const double n = odd ? r : p;
    turns.folds[odd][0] = CosSinOf(nullptr, static_cast<long double>(n));
    turns.folds[odd][1] = CosSinOf(nullptr, static_cast<long double>(n) + q);
  }
  return turns;
}

// The item's turns for the program's π, built on first use; another π gets its own.
template <const Sectors& kSectors>
const Turns& TurnsOf(double pi, std::optional<Turns>& other) {
  static const Turns kTurns = MakeTurns(kSectors, pi);
  if (kTurns.pi == pi) return kTurns;
  return other.emplace(MakeTurns(kSectors, pi));
}

// A line to the point at distance rho from the centre, in the direction `turn` counter-clockwise
// from +x.
void LineToPolar(const PartArgs& part, long double rho, const CosSin& turn,
                 std::vector<Vec2>& outline) {
  const Vec2 p{turn.c * rho + part.x0, part.y0 - turn.s * rho};
  part.LineTo(p.x, p.y);
  outline.push_back(p);
}

template <const Sectors& kSectors>
void DrawKaleidoscopePart(const PartArgs& part) {
  std::optional<Turns> other;
  const Turns& turns = TurnsOf<kSectors>(part.pi, other);
  const long double s = part.s;
  const long double xc = part.x0;
  const long double yc = part.y0;
  const double rho = static_cast<double>(0.6L * s);

  part.MoveTo(xc + s, yc);
  // The outline's corners, kept for the model while they are drawn.
  std::vector<Vec2> outline;
  outline.reserve(turns.outer.size() + 1 + turns.inner.size());
  for (const CosSin& turn : turns.outer) LineToPolar(part, s, turn, outline);
  const Vec2 endOuter = outline.back();
  LineToPolar(part, rho, turns.across, outline);
  const Vec2 endInner = outline.back();
  for (const CosSin& turn : turns.inner) LineToPolar(part, rho, turn, outline);
  part.LineTo(xc + s, yc);

  // Glue flap below the start edge.
  const Vec2 flapOuter{(1 - 0.05L) * s + xc, 0.15L * s + yc};
  const Vec2 flapInner{(0.6L + 0.05L) * s + xc, 0.15L * s + yc};
  part.LineTo(flapOuter.x, flapOuter.y);
  part.LineTo(flapInner.x, flapInner.y);
  part.LineTo(xc + rho, yc);
  // In the model the flap hangs from the start edge itself, which ends where the inner arc does.
  part.sink.PartFace(outline);
  const Vec2 flap[] = {outline.front(), outline.back(), {xc + rho, yc}, flapInner, flapOuter};
  part.sink.PartFace(flap, true);
  part.sink.PartGlue(GlueKind::kOwnFlap, {endOuter, endInner});

  for (const CosSin& fold : turns.folds[part.column % 2 == 0 ? 0 : 1]) {
    part.MoveTo(fold.c * s + xc, yc - fold.s * s);
    part.LineTo(fold.c * rho + xc, yc - fold.s * rho);
  }
}

long double CentreY(int j, long double s) { return (0.1L * s + s) + (j * 0.98L) * s; }

constexpr PartItemParams kTetra{
    .type = 19,
    .label = "４面角万華鏡のパーツです。２４個必要です。",
    .copies = 24,
    .kx = 1.0L / 4.7,
    .ky = 1.0L / 1.2,
    .columnsExtent = ExtentHalfW,
    .rowsExtent = ExtentH,
    .x0 = [](int i, long double s) { return ((2 * i) * 1.05L) * s + s + 0.1L * s; },
    .y0 = CentreY,
    .drawPart = DrawKaleidoscopePart<kTetraSectors>,
};

constexpr PartItemParams kOcta{
    .type = 20,
    .label = "８面角万華鏡のパーツです。４８個必要です。",
    .copies = 48,
    .kx = 1.0L / 4.7,
    .ky = 1.0L / 1.2,
    .columnsExtent = ExtentHalfW,
    .rowsExtent = ExtentH,
    .x0 = [](int i, long double s) { return ((i * 1.8L) * 1.05L) * s + 0.8L * s + 0.1L * s; },
    .y0 = CentreY,
    .drawPart = DrawKaleidoscopePart<kOctaSectors>,
};

constexpr PartItemParams kIcosa{
    .type = 21,
    .label = "２０面角万華鏡のパーツです。１２０個必要です。",
    .copies = 120,
    .kx = 1.0L / 4.7,
    .ky = 1.0L / 1.2,
    .columnsExtent = ExtentW,
    .rowsExtent = ExtentH,
    .x0 = [](int i, long double s) { return (i * 1.05L) * s + 0.1L * s; },
    .y0 = CentreY,
    .drawPart = DrawKaleidoscopePart<kIcosaSectors>,
};

const PartItem kTetraItem{kTetra};
const PartItem kOctaItem{kOcta};
const PartItem kIcosaItem{kIcosa};
constexpr const DrawingItem* kItems[] = {&kTetraItem, &kOctaItem, &kIcosaItem};

}  // namespace

ItemList KaleidoscopeItems() { return kItems; }

}  // namespace korvesta
