// Parts of the five star polyhedra: one point (or dimple) of the star, with its fold lines.
#include <cmath>
#include <span>

#include "items/families.h"
#include "items/part_item.h"

namespace korvesta {

namespace {

void MoveTo(const PartArgs& part, Vec2 p) { part.MoveTo(p.x, p.y); }
void LineTo(const PartArgs& part, Vec2 p) { part.LineTo(p.x, p.y); }

// A star's point (or dimple) is a fan of faces about its apex: the two outer legs of the fan meet
// to close it, and the fan's rim stands on the core.
// Which rim edges stand on the core: every one, or every other from the second.
enum class Rim { kAllOnBase, kAlternateOnBase };
void DescribeFan(const PartArgs& part, Vec2 apex, std::span<const Vec2> points, FoldKind folds,
                 Rim rim = Rim::kAllOnBase) {
  for (std::size_t k = 1; k < points.size(); ++k) {
    const Vec2 corners[] = {apex, points[k - 1], points[k]};
    part.sink.PartFace(corners);
    if (rim == Rim::kAllOnBase || k % 2 == 0) {
      part.sink.PartGlue(GlueKind::kBase, {points[k - 1], points[k]});
    }
  }
  part.sink.PartGlue(GlueKind::kSelf, {apex, points.front()}, {apex, points.back()});
  part.sink.PartFolds(folds);
}

// Three equilateral triangles in a trapezoid, long side down.
void DrawStellatedOctahedronPart(const PartArgs& part) {
  const long double s = part.s;
  const long double x0 = part.x0;
  const long double y0 = part.y0;
  const long double h = (0.5L / std::sqrt(3.0L)) * s;
  const long double R = s / std::sqrt(3.0L);
  const Vec2 a{x0 - s * 0.5L, y0 - h};
  const Vec2 b{x0 - s, y0 + R};
  const Vec2 c{x0 + s, y0 + R};
  const Vec2 d{x0 + s * 0.5L, y0 - h};
  const Vec2 e{x0, y0 + R};
  MoveTo(part, a);
  for (Vec2 p : {b, c, d}) LineTo(part, p);
  MoveTo(part, a);
  for (Vec2 p : {d, e, a}) LineTo(part, p);
  const Vec2 rim[] = {b, a, d, c};
  DescribeFan(part, e, rim, FoldKind::kMountain);
}

// A fan of five 36° triangles opening upward.
void DrawSmallStellatedDodecahedronPart(const PartArgs& part) {
  const long double s = part.s;
  const Vec2 o{part.x0, part.y0};
  Vec2 fan[6];
  for (int k = 0; k <= 5; ++k) {
    const long double angle = (k * static_cast<long double>(part.pi)) * 0.2L;
    const auto [c, sn] = part.CosSin(angle);
    fan[k] = {o.x + c * s, o.y - sn * s};
  }
  MoveTo(part, o);
  for (Vec2 p : fan) LineTo(part, p);
  LineTo(part, o);
  for (int k = 1; k <= 4; ++k) {
    MoveTo(part, fan[k]);
    LineTo(part, o);
  }
  DescribeFan(part, o, fan, FoldKind::kMountain);
}

// Three 108° triangles about one dimple, the 36° between the upper legs left open.
void DrawGreatDodecahedronPart(const PartArgs& part) {
  const long double s = part.s;
  const Vec2 o{part.x0, part.y0};
  const long double wide = 2 * part.pi * 0.2L;
  const long double narrow = part.pi * 0.2L;
  const Vec2 u1{o.x + std::cos(wide) * s, o.y - std::sin(wide) * s};
  const Vec2 l1{o.x + std::cos(narrow) * s, o.y + std::sin(narrow) * s};
  const Vec2 l2{o.x - std::cos(narrow) * s, o.y + std::sin(narrow) * s};
  const Vec2 u2{o.x - std::cos(wide) * s, o.y - std::sin(wide) * s};
  MoveTo(part, o);
  for (Vec2 p : {u1, l1, l2, u2, o}) LineTo(part, p);
  for (Vec2 p : {l1, l2}) {
    MoveTo(part, o);
    LineTo(part, p);
  }
  // A dimple: seen from the printed side the paper bends towards the viewer.
  const Vec2 rim[] = {u1, l1, l2, u2};
  DescribeFan(part, o, rim, FoldKind::kValley);
}

// Three 36° spikes in a fan about the apex, the middle one on a horizontal base.
void DrawGreatStellatedDodecahedronPart(const PartArgs& part) {
  const long double s = part.s;
  const long double x0 = part.x0;
  const long double y0 = part.y0;
  const long double narrow = part.pi * 0.2L;
  const Vec2 t{x0, y0 - std::tan(2 * part.pi * 0.2L) * s * 0.5L};
  const Vec2 lp{x0 - s * 0.5L - std::cos(narrow) * s, y0 - std::sin(narrow) * s};
  const Vec2 b1{x0 - s * 0.5L, y0};
  const Vec2 b2{x0 + s * 0.5L, y0};
  const Vec2 rp{x0 + s * 0.5L + std::cos(narrow) * s, y0 - std::sin(narrow) * s};
  MoveTo(part, t);
  for (Vec2 p : {lp, b1, b2, rp, t}) LineTo(part, p);
  for (Vec2 p : {b1, b2}) {
    MoveTo(part, t);
    LineTo(part, p);
  }
  const Vec2 rim[] = {lp, b1, b2, rp};
  DescribeFan(part, t, rim, FoldKind::kMountain);
}

// The spike of the great icosahedron at unit size. Its fan's legs run alternately to the star's
// points (kLongLeg) and to the dimples between them (kShortLeg); kRimEdge joins neighbouring rim
// points and is also the leg of each rim triangle. kShortLeg is 2φ and kRimEdge √(8/5) to five
// figures.
constexpr double kRimEdge = 1.264913631056167;
constexpr double kLongLeg = 3.3115827063141743;
constexpr double kShortLeg = 3.2360681317185294;

// Ten triangles fanned about one five-sided spike, with five obtuse triangles on the rim.
void DrawGreatIcosahedronPart(const PartArgs& part) {
  // The fan's angle at the apex, from its triangle's three sides.
  const long double theta = std::acos((static_cast<long double>(kLongLeg) * kLongLeg +
                                       static_cast<long double>(kShortLeg) * kShortLeg -
                                       static_cast<long double>(kRimEdge) * kRimEdge) /
                                      (2 * static_cast<long double>(kLongLeg) * kShortLeg));
  const long double s = part.s;
  const double c = static_cast<double>(kRimEdge * s);
  const double a = static_cast<double>(kLongLeg * s);
  const double b = static_cast<double>(kShortLeg * s);
  const long double x0 = part.x0;
  const long double y0 = part.y0;

  // P(k) for k = -1 .. 9, clockwise on the screen, alternately on the short and the long radius.
  auto fan = [&](int k) {
    const long double radius = (k == -1 || k % 2 != 0) ? b : a;
    const auto [cs, sn] = part.CosSin(-k * theta);
    return Vec2{x0 + cs * radius, y0 - sn * radius};
  };
  const Vec2 o{x0, y0};
  MoveTo(part, o);
  for (int k = -1; k <= 9; ++k) LineTo(part, fan(k));
  LineTo(part, o);
  for (int k = 0; k <= 8; ++k) {
    MoveTo(part, o);
    LineTo(part, fan(k));
  }
  // Each rim triangle is isosceles with legs c meeting at P(k): its far corner lies c beyond P(k)
  // on the ray from O, which makes the angle at P(k) the supplement of the fan's angle there.
  for (int k = 0; k <= 8; k += 2) {
    const auto [cPrev, sPrev] = part.CosSin((k - 1) * theta);
    const auto [cK, sK] = part.CosSin(k * theta);
    const Vec2 before = k == 0 ? fan(-1) : Vec2{x0 + cPrev * b, y0 + sPrev * b};
    const Vec2 corner = k == 0 ? Vec2{x0 + a, y0} : Vec2{x0 + cK * a, y0 + sK * a};
    const Vec2 far{corner.x + cK * c, corner.y + sK * c};
    MoveTo(part, before);
    LineTo(part, far);
    LineTo(part, corner);
    const Vec2 corners[] = {before, far, corner};
    part.sink.PartFace(corners);
  }
  // The rim triangles hang from every other rim edge of the fan; the edges between them stand on
  // the core, and the rim triangles' own outer edges are left free.
  Vec2 rim[11];
  for (int k = -1; k <= 9; ++k) rim[k + 1] = fan(k);
  DescribeFan(part, o, rim, FoldKind::kMountain, Rim::kAlternateOnBase);
  // Closed, the spike bends reflex along its long legs, which run in to where neighbouring
  // spikes meet, and where each rim triangle hangs from the fan: those folds are valleys.
  for (int k = 0; k <= 8; k += 2) {
    part.sink.PartFold(FoldKind::kValley, {o, fan(k)});
    part.sink.PartFold(FoldKind::kValley, {fan(k - 1), fan(k)});
  }
}

long double PitchedHeight(const Target& t) { return t.H * (1.0L / 1.4); }

constexpr PartItemParams kStellatedOctahedron{
    .type = 22,
    .label = "ケプラーの星形８面体のパーツです。８個必要です。",
    .copies = 8,
    .kx = 1.0L / 4.8,
    .ky = 1.0L / 1.2,
    .columnsExtent = ExtentHalfW,
    .rowsExtent = PitchedHeight,
    .x0 = [](int i, long double s) { return i * 2.2L * s + s + s * 0.25L; },
    .y0 = [](int j, long double s) { return j * 1.4L * s + 5 * s * (1.0L / 6); },
    .drawPart = DrawStellatedOctahedronPart,
};

constexpr PartItemParams kSmallStellatedDodecahedron{
    .type = 23,
    .label = "ケプラーの小星形１２面体のパーツです。１２個必要です。",
    .copies = 12,
    .kx = 1.0L / 4.5,
    .ky = 1.0L / 1.2,
    .columnsExtent = ExtentHalfW,
    .rowsExtent = PitchedHeight,
    .x0 = [](int i, long double s) { return i * 2.2L * s + s + s * (1.0L / 6); },
    .y0 = [](int j, long double s) { return j * 1.4L * s + 1.2L * s; },
    .drawPart = DrawSmallStellatedDodecahedronPart,
};

constexpr PartItemParams kGreatDodecahedron{
    .type = 24,
    .label = "ポアンソの大１２面体のパーツです。２０個必要です。",
    .copies = 20,
    .kx = 1.0L / 5.1,
    .ky = 1.0L / 1.2,
    .columnsExtent = ExtentHalfW,
    .rowsExtent = PitchedHeight,
    .x0 = [](int i, long double s) { return i * 2 * s + s + s * (1.0L / 6); },
    .y0 = [](int j, long double s) { return j * 1.75L * s + 1.1L * s; },
    .drawPart = DrawGreatDodecahedronPart,
};

constexpr PartItemParams kGreatStellatedDodecahedron{
    .type = 25,
    .label = "ケプラーの大星形１２面体のパーツです。２０個必要です。",
    .copies = 20,
    .kx = 1.0L / 5.5,
    .ky = 1.0L / 1.2,
    .columnsExtent = ExtentHalfW,
    .rowsExtent = PitchedHeight,
    .x0 = [](int i, long double s) { return i * 2.7L * s + s + 0.4L * s; },
    .y0 = [](int j, long double s) { return j * 1.9L * s + 1.6L * s; },
    .drawPart = DrawGreatStellatedDodecahedronPart,
};

constexpr PartItemParams kGreatIcosahedron{
    .type = 26,
    .label = "ポアンソの大２０面体のパーツです。１２個必要です。",
    .copies = 12,
    .kx = 1.0L / 18.5,
    .ky = 1.0L / 1.2,
    .columnsExtent = [](const Target& t) { return t.W * (1.0L / 9); },
    .rowsExtent = [](const Target& t) -> long double { return t.H / 5; },
    .x0 = [](int i, long double s) { return i * 9.4L * s + 4.7L * s; },
    .y0 = [](int j, long double s) { return j * 5.8L * s + 2 * s; },
    .drawPart = DrawGreatIcosahedronPart,
};

const PartItem kItems[] = {PartItem{kStellatedOctahedron}, PartItem{kSmallStellatedDodecahedron},
                           PartItem{kGreatDodecahedron}, PartItem{kGreatStellatedDodecahedron},
                           PartItem{kGreatIcosahedron}};
constexpr const DrawingItem* kList[] = {&kItems[0], &kItems[1], &kItems[2], &kItems[3], &kItems[4]};

}  // namespace

ItemList StarItems() { return kList; }

}  // namespace korvesta
