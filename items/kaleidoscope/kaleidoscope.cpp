// Parts of the three polyhedral-angle kaleidoscopes: three ring sectors with a glue flap.
#include <cmath>

#include "items/families.h"
#include "items/part_item.h"

namespace korvesta {

namespace {

// Central angles of the three sectors in degrees, as stored.
struct Sectors {
  double p, q, r;
};

// Tetrahedral: p and r both 54°44′, so that the sectors close to a half turn.
constexpr Sectors kTetraSectors{54.733333333333334, 70.533333333333331, 54.733333333333334};
constexpr Sectors kOctaSectors{54.733333333333334, 45, 35.266666666666666};
constexpr Sectors kIcosaSectors{37.383333333333333, 31.716666666666665, 20.899999999999999};

// A line to the point at angle b and distance rho from the centre, counter-clockwise from +x.
void LineToPolar(const PartArgs& part, long double rho, double b) {
  const auto [c, sn] = part.CosSin(static_cast<long double>(b));
  part.LineTo(c * rho + part.x0, part.y0 - sn * rho);
}

template <const Sectors& kSectors>
void DrawKaleidoscopePart(const PartArgs& part) {
  const long double s = part.s;
  const long double xc = part.x0;
  const long double yc = part.y0;
  auto radians = [&](double degrees) {
    return static_cast<double>(degrees * static_cast<long double>(part.pi) * (1.0L / 180));
  };
  const double p = radians(kSectors.p);
  const double q = radians(kSectors.q);
  const double r = radians(kSectors.r);
  const long double total = static_cast<long double>(p) + q + r;
  const long double step = part.pi * 0.01L;
  const double rho = static_cast<double>(0.6L * s);

  part.MoveTo(xc + s, yc);
  // Both arcs stop by comparing the stored angle with the total, as the chords were always cut.
  double b = 0;
  while (total >= b) {
    LineToPolar(part, s, b);
    b = static_cast<double>(step + b);
  }
  LineToPolar(part, rho, b);
  b = static_cast<double>(total);
  while (b >= 0) {
    LineToPolar(part, rho, b);
    b = static_cast<double>(b - step);
  }
  part.LineTo(xc + s, yc);

  // Glue flap below the start edge.
  part.LineTo((1 - 0.05L) * s + xc, 0.15L * s + yc);
  part.LineTo((0.6L + 0.05L) * s + xc, 0.15L * s + yc);
  part.LineTo(xc + rho, yc);

  // Odd columns are mirrored: their sectors run r, q, p from the flap.
  const double n = part.column % 2 == 0 ? p : r;
  const long double second = static_cast<long double>(n) + q;
  for (const long double fold : {static_cast<long double>(n), second}) {
    const auto [x, y] = part.CosSin(fold);
    part.MoveTo(x * s + xc, yc - y * s);
    part.LineTo(x * rho + xc, yc - y * rho);
  }
}

long double CentreY(int j, long double s) { return (0.1L * s + s) + (j * 0.98L) * s; }

constexpr PartItemParams kTetra{
    .type = 19,
    .label = "４面角万華鏡のパーツです。２４個必要です。",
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
