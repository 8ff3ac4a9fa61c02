// Nets as data: groups of faces repeated along the tile, each centre built from named lengths.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "drawing/face.h"
#include "items/net_item.h"

namespace korvesta::tiling {

// The lengths a layout names; each item works out the ones it uses from s, in the order of
// operations that decides its pixels. rN, RN: inradius and circumradius of the N-gon of edge s;
// dAB: the distance between the centres of an A-gon and a B-gon sharing an edge; kTx, kTy: a
// tile's own offsets; the others are named by what they measure where the item defines them.
enum class Len : std::uint8_t {
  kS,
  kr3,
  kR3,
  kr4,
  kR4,
  kr5,
  kR5,
  kr6,
  kr8,
  kr10,
  kR10,
  kd4,
  kd5,
  kd10,
  kd45,
  kd46,
  kd48,
  kd56,
  kd610,
  kd36,
  kd38,
  kTriangleHeight,  // √3·s·0.5, not held in a double
  kBandStep,
  kOctagonPitch,
  kd46Plus610,
  kTx,
  kTy,
  kCount,
};

struct Lengths {
  std::array<long double, static_cast<std::size_t>(Len::kCount)> values{};
  long double& operator[](Len len) { return values[static_cast<std::size_t>(len)]; }
  long double operator[](Len len) const { return values[static_cast<std::size_t>(len)]; }
};

// A length the nets keep in a double variable.
inline long double Held(long double value) { return static_cast<double>(value); }

// π·p·q, formed in this order: π·3·0.1 is {3, 0.1}, π/6 is {1, 1/6}.
struct Angle {
  long double p = 0;
  long double q = 0;
};

enum class Fn : std::uint8_t { kOne, kCos, kSin };

// (a·fn(angle) + c)·((k + kStep·i)·len), i the group's repeat index. The angle grows by
// π·step.p·i·step.q ahead of its own term and loses the group's turn after it. A default Term is 0.
struct Term {
  Fn fn = Fn::kOne;
  long double a = 0;
  Angle angle{};
  Angle step{};
  long double c = 0;
  long double k = 1;
  long double kStep = 0;
  Len len = Len::kS;

  constexpr bool IsZero() const { return a == 0 && c == 0; }
  constexpr Term operator-() const {
    Term t = *this;
    t.a = -a;
    t.c = -c;
    return t;
  }
};

// k·len, and (k + kStep·i)·len for a length that steps with the repeat.
constexpr Term L(Len len, long double k = 1) { return {.a = 1, .k = k, .len = len}; }
constexpr Term Li(Len len, long double k, long double kStep) {
  return {.a = 1, .k = k, .kStep = kStep, .len = len};
}
// cos(angle)·(k·len), sin(angle)·(k·len) and (sin(angle) + 1)·(k·len).
constexpr Term Cos(Angle angle, Len len, long double k = 1, long double kStep = 0) {
  return {.fn = Fn::kCos, .a = 1, .angle = angle, .k = k, .kStep = kStep, .len = len};
}
constexpr Term Sin(Angle angle, Len len, long double k = 1, long double kStep = 0) {
  return {.fn = Fn::kSin, .a = 1, .angle = angle, .k = k, .kStep = kStep, .len = len};
}
constexpr Term SinPlusOne(Angle angle, Len len, long double k = 1, long double kStep = 0) {
  return {.fn = Fn::kSin, .a = 1, .angle = angle, .c = 1, .k = k, .kStep = kStep, .len = len};
}
// The same term with its angle stepping by π·step.p·i·step.q.
constexpr Term Turning(Term term, Angle step) {
  term.step = step;
  return term;
}

// The term's value in repeat `index` of a group whose angles lose `turn`.
long double Evaluate(const Term& term, const Lengths& lengths, int index, const Angle& turn,
                     double pi, SinCosMemo* memo);

// A face's centre and a base point are held as the doubles the face primitive receives.
struct Centre {
  double x = 0;
  double y = 0;
};

// Where a coordinate starts: the tile origin, the group's base point, or face 1, 2, ... of the
// current repeat of the group.
inline constexpr int kOrigin = -1;
inline constexpr int kBase = 0;

inline constexpr int kMaxTerms = 3;
inline constexpr int kMaxGroupFaces = 16;

// One coordinate: the start's coordinate plus the terms, added left to right.
struct Place {
  int from = kBase;
  std::array<Term, kMaxTerms> terms{};
};

// The start's coordinate plus up to three terms.
constexpr Place At(int from, Term a = {}, Term b = {}, Term c = {}) { return {from, {a, b, c}}; }

// One face: n sides, centre (x, y) with y down, start vertex (u, v) with v up.
struct Face {
  int n = 0;
  Place x{};
  Place y{};
  Term u{};
  Term v{};
  bool hidden = false;  // closed by its neighbours' edges: a face of the net, not drawn
};

// Faces repeated `count` times; the base point (measured from the tile origin) may step with the
// repeat, and `turn` is taken off every angle of the group's faces.
struct Group {
  int count = 1;
  Place x{.from = kOrigin};
  Place y{.from = kOrigin};
  Angle turn{};
  std::span<const Face> faces;
};

struct Layout {
  // Fills the lengths the layout names, for size s.
  void (*lengths)(long double s, double pi, Lengths& out);
  std::span<const Group> groups;
};

// Every start is the origin, the base or an earlier face of the group; every face a polygon the
// face primitive draws. Checked at compile time for each layout.
constexpr bool WellFormed(const Layout& layout) {
  if (layout.lengths == nullptr || layout.groups.empty()) return false;
  auto fromOk = [](const Place& place, int limit) {
    return place.from >= kOrigin && place.from <= limit;
  };
  for (const Group& group : layout.groups) {
    if (group.count < 1 || group.faces.empty() || group.faces.size() > kMaxGroupFaces) return false;
    if (group.x.from != kOrigin || group.y.from != kOrigin) return false;
    for (std::size_t i = 0; i < group.faces.size(); ++i) {
      const Face& face = group.faces[i];
      if (face.n < 3 || face.n > kMaxSides) return false;
      if (!fromOk(face.x, static_cast<int>(i)) || !fromOk(face.y, static_cast<int>(i)))
        return false;
    }
  }
  return true;
}

// Draws the faces of one tile: group by group, repeat by repeat, faces in table order.
void DrawLayout(const TileArgs& tile, const Layout& layout);

// A tile function for NetItemParams::drawTile that draws `L`.
template <const Layout& L>
void LayoutTile(const TileArgs& tile) {
  static_assert(WellFormed(L));
  DrawLayout(tile, L);
}

}  // namespace korvesta::tiling
