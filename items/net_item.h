// A tiled polyhedron net as data: constants of the net rule plus a function that draws one tile.
#pragma once

#include <cstdint>
#include <string_view>

#include "drawing/job.h"
#include "drawing/sin_cos_memo.h"
#include "pieces/piece.h"

namespace korvesta {

// Where one tile goes; the tile function draws its faces relative to (X0, Y0).
struct TileArgs {
  PieceSink& sink;
  double s;
  double X0;
  double Y0;
  double pi;
  SinCosMemo* memo = nullptr;  // the drawing's sines and cosines
  // Shorthand for the face primitive on this tile's canvas.
  void Face(int n, double u, double v, double X, double Y) const;
  // A face its neighbours outline: described, not drawn.
  void HiddenFace(int n, double u, double v, double X, double Y) const;
};

struct NetItemParams {
  NetType type;
  std::string_view name;  // the label's stem, e.g. "正四面体(The tetrahedron)"
  // Standard size from the even dimensions 2·halfW and 2·halfH.
  int (*standardSize)(int width2, int height2);
  // Normalisation: the requested size rescaled by the edge / circumradius ratio.
  std::int32_t (*normalize)(std::int32_t requested, double pi);
  long double cx, cy;  // tile-count divisors, in units of s
  long double px, py;  // tile pitch, in units of s
  // The first tile's origin from s.
  long double (*ox)(long double s, double pi);
  long double (*oy)(long double s, double pi);
  bool truncateOrigin;  // whole-pixel tile origins
  bool frame = false;   // draws the target rectangle again before the tiles
  void (*drawTile)(const TileArgs& tile);
};

// The target rectangle drawn once more: a frame along the printable area on paper.
void DrawFrame(const DrawArgs& args);

// A net drawn from its data under the net rule and the tiling of the drawing job.
class NetItem final : public DrawingItem {
 public:
  explicit constexpr NetItem(const NetItemParams& params) : params_(params) {}
  NetType Type() const override { return params_.type; }
  SizeRule Rule() const override { return SizeRule::kNet; }
  int StandardSize(const Target& t) const override;
  std::int32_t Normalize(std::int32_t requested, double pi) const override;
  std::optional<Grid> Tiles(double s, const Target& t, double pi) const override;
  std::string StatusPrefix(LabelKind kind, std::string_view sizeText) const override;
  DrawResult Draw(const DrawArgs& args) const override;
  void Describe(PieceSink& sink, double s, double pi) const override;

 private:
  const NetItemParams& params_;
};

// The net rule's three labels: stem + "です。" + the normalisation note, then "サイズは".
std::string NetLabel(std::string_view name, LabelKind kind);

// trunc(whole · factor) with the factor in extended precision, as the standard sizes use it.
int TruncMul(int whole, long double factor);

// trunc(requested · ratio), the product in floating point, clamped to 32 bits.
std::int32_t ScaleRequest(std::int32_t requested, long double ratio);

// Edge / circumradius of a regular solid with p-gonal faces, q at a vertex, from angles π·ap and
// π·aq, held as a double. ap and aq are the item's own constants for 1/p and 1/q (0.2L, 1.0L / 3):
// their rounding reaches the last digits of the ratio, and so the truncated size.
double EdgeRatio(double pi, long double ap, long double aq);

}  // namespace korvesta
