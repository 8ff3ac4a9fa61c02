// The net rule's shared parts: labels, normalisation helpers and the tiling loop.
#include "items/net_item.h"

#include <cmath>

#include "drawing/convert.h"
#include "pieces/sinks.h"

namespace korvesta {

void TileArgs::Face(int n, double u, double v, double X, double Y) const {
  sink.Face(n, u, v, X, Y);
}

void TileArgs::HiddenFace(int n, double u, double v, double X, double Y) const {
  sink.HiddenFace(n, u, v, X, Y);
}

std::string NetLabel(std::string_view name, LabelKind kind) {
  std::string label(name);
  label += "です。";
  if (kind == LabelKind::kValid) label += "規格化は有効です。";
  if (kind == LabelKind::kFailed) label += "規格化に失敗しました。";
  return label + "サイズは";
}

int TruncMul(int whole, long double factor) { return TruncToInt(whole * factor); }

std::int32_t ScaleRequest(std::int32_t requested, long double ratio) {
  return TruncToInt32(requested * ratio);
}

double EdgeRatio(double pi, long double ap, long double aq) {
  const long double sp = std::sin(pi * ap);
  const long double sq = std::sin(pi * aq);
  const long double cq = std::cos(pi * aq);
  return static_cast<double>(2 * std::sqrt(sp * sp - cq * cq) / sq);
}

int NetItem::StandardSize(const Target& t) const {
  return params_.standardSize(2 * t.halfW(), 2 * t.halfH());
}

std::int32_t NetItem::Normalize(std::int32_t requested, double pi) const {
  return params_.normalize(requested, pi);
}

std::optional<Grid> NetItem::Tiles(double s, const Target& t, double) const {
  const long double ls = s;
  return Grid{TileCount(t.halfW(), params_.cx * ls), TileCount(t.halfH(), params_.cy * ls)};
}

std::string NetItem::StatusPrefix(LabelKind kind, std::string_view) const {
  return NetLabel(params_.name, kind);
}

void DrawFrame(const DrawArgs& args) {
  args.canvas.Rectangle(0, 0, 2 * args.target.halfW(), 2 * args.target.halfH());
}

DrawResult NetItem::Draw(const DrawArgs& args) const {
  if (params_.frame) DrawFrame(args);
  const Grid grid = *Tiles(args.s, args.target, args.pi);
  SinCosMemo memo;
  CanvasSink sink(args.canvas, args.pi);
  const long double s = args.s;
  const long double ox = params_.ox(s, args.pi);
  const long double oy = params_.oy(s, args.pi);
  auto place = [&](int index, long double pitch, long double offset) -> double {
    const long double at = index * pitch * s + offset;
    return params_.truncateOrigin ? std::trunc(at) : static_cast<double>(at);
  };
  for (int i = 0; i < grid.columns; ++i) {
    const double X0 = place(i, params_.px, ox);
    for (int j = 0; j < grid.rows; ++j) {
      if (args.form.CancelRequested()) return DrawResult::kCancelled;
      params_.drawTile({sink, args.s, X0, place(j, params_.py, oy), args.pi, &memo});
    }
  }
  return DrawResult::kFinished;
}

void NetItem::Describe(PieceSink& sink, double s, double pi) const {
  SinCosMemo memo;
  params_.drawTile({sink, s, 0, 0, pi, &memo});
}

}  // namespace korvesta
