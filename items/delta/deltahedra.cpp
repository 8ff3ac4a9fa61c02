// Nets of the five convex deltahedra, each drawn once about the centre of the target.
#include <cmath>
#include <span>

#include "items/families.h"
#include "items/part_item.h"

namespace korvesta {

namespace {

// Which way a triangle's apex points.
enum class Apex { kDown, kUp, kLeft, kRight };

// A triangle on the net's grid: m counts half edges (s) along the rows, k inradii (s/√3) across.
struct Triangle {
  Apex apex;
  int m;
  int k;
};

struct DeltaNet {
  // Rows run vertically instead: m along y and k along x (the decahedron's vertical edges).
  bool sideways;
  bool raised;   // the net is lifted by d = (s·3)·0.25 to centre it
  bool shifted;  // and moved left by e = s·0.5
  std::span<const Triangle> triangles;
};

constexpr Apex kD = Apex::kDown;
constexpr Apex kU = Apex::kUp;
constexpr Apex kL = Apex::kLeft;
constexpr Apex kR = Apex::kRight;

constexpr Triangle kHexahedron[] = {{kD, 1, -2}, {kU, 0, -1}, {kD, -1, -2},
                                    {kD, 0, 1},  {kU, -1, 2}, {kU, 1, 2}};
constexpr Triangle kDecahedron[] = {{kL, -1, -4}, {kL, 1, -4}, {kR, -1, -2}, {kR, 1, -2},
                                    {kL, 0, -1},  {kL, -1, 2}, {kL, 1, 2},   {kR, 0, 1},
                                    {kR, -1, 4},  {kR, 1, 4}};
// The three larger nets share a middle strip of seven (or eight) triangles.
constexpr Triangle kDodecahedron[] = {{kD, -2, -2}, {kU, -1, -1}, {kU, 1, -1}, {kD, 2, -2},
                                      {kD, -3, 1},  {kU, -2, 2},  {kD, -1, 1}, {kU, 0, 2},
                                      {kD, 1, 1},   {kU, 2, 2},   {kD, 3, 1},  {kD, 0, 4}};
constexpr Triangle kTetradecahedron[] = {
    {kD, -2, -2}, {kU, -1, -1}, {kU, 1, -1}, {kD, 2, -2}, {kD, -3, 1}, {kU, -2, 2}, {kD, -1, 1},
    {kU, 0, 2},   {kD, 1, 1},   {kU, 2, 2},  {kD, 3, 1},  {kD, 0, 4},  {kD, 2, 4},  {kU, 3, 5}};
constexpr Triangle kHexadecahedron[] = {{kD, 2, -2}, {kU, 1, -1}, {kU, -1, -1}, {kD, -2, -2},
                                        {kD, -3, 1}, {kU, -2, 2}, {kD, -1, 1},  {kU, 0, 2},
                                        {kD, 1, 1},  {kU, 2, 2},  {kD, 3, 1},   {kD, 0, 4},
                                        {kD, 2, 4},  {kU, 3, 5},  {kU, -1, 5},  {kU, 4, 2}};

constexpr DeltaNet kNets[] = {
    {false, false, false, kHexahedron},   {true, false, false, kDecahedron},
    {false, true, false, kDodecahedron},  {false, true, false, kTetradecahedron},
    {false, true, true, kHexadecahedron},
};

template <int kNet>
void DrawDeltaNet(const PartArgs& part) {
  const DeltaNet& net = kNets[kNet];
  const long double s = part.s;
  const long double root3 = std::sqrt(3.0L);
  const long double R = (2 * s) / root3;
  const long double r = s / root3;
  const long double d = net.raised ? (s * 3) * 0.25L : 0;
  const long double e = net.shifted ? s * 0.5L : 0;
  for (const Triangle& t : net.triangles) {
    const long double along = t.m * s;
    const long double across = (s * t.k) / root3;
    const long double x = part.x0 + (net.sideways ? across : along) - e;
    const long double y = part.y0 + (net.sideways ? along : across) - d;
    auto outline = [&](long double x1, long double y1, long double x2, long double y2,
                       long double x3, long double y3) {
      part.MoveTo(x1, y1);
      part.LineTo(x2, y2);
      part.LineTo(x3, y3);
      part.LineTo(x1, y1);
    };
    switch (t.apex) {
      case Apex::kDown:
        outline(x, y + R, x - s, y - r, x + s, y - r);
        break;
      case Apex::kUp:
        outline(x, y - R, x - s, y + r, x + s, y + r);
        break;
      case Apex::kLeft:
        outline(x + r, y - s, x - R, y, x + r, y + s);
        break;
      case Apex::kRight:
        outline(x - r, y - s, x + R, y, x - r, y + s);
        break;
    }
  }
}

constexpr PartItemParams kParams[] = {
    {.type = 27,
     .label = "デルタ六面体の展開図です。",
     .kx = 1.0L / 5.5,
     .ky = 0.5L,
     .drawPart = DrawDeltaNet<0>},
    {.type = 28,
     .label = "デルタ十面体の展開図です。",
     .kx = 1.0L / 7.5,
     .ky = 1.0L / 4.5,
     .drawPart = DrawDeltaNet<1>},
    {.type = 29,
     .label = "デルタ十二面体の展開図です。",
     .kx = 1.0L / 9,
     .ky = 0.5L,
     .drawPart = DrawDeltaNet<2>},
    {.type = 30,
     .label = "デルタ十四面体の展開図です。",
     .kx = 1.0L / 9,
     .ky = 0.5L,
     .drawPart = DrawDeltaNet<3>},
    {.type = 31,
     .label = "デルタ十六面体の展開図です。",
     .kx = 1.0L / 9.5,
     .ky = 1.0L / 7,
     .drawPart = DrawDeltaNet<4>},
};

const PartItem kItems[] = {PartItem{kParams[0]}, PartItem{kParams[1]}, PartItem{kParams[2]},
                           PartItem{kParams[3]}, PartItem{kParams[4]}};
constexpr const DrawingItem* kList[] = {&kItems[0], &kItems[1], &kItems[2], &kItems[3], &kItems[4]};

}  // namespace

ItemList DeltaItems() { return kList; }

}  // namespace korvesta
