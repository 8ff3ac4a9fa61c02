// The part rule's shared pieces: standard size, label choice, counts and the tiling loop.
#include "items/part_item.h"

#include <algorithm>
#include <string>

#include "drawing/convert.h"
#include "items/net_item.h"
#include "pieces/sinks.h"

namespace korvesta {

SinCosMemo::Value PartArgs::CosSin(long double angle) const { return CosSinOf(memo, angle); }

int PartItem::StandardSize(const Target& t) const {
  return std::min(TruncMul(t.W, params_.kx), TruncMul(t.H, params_.ky));
}

double PartItem::Unit(double s, double pi) const { return params_.unit ? params_.unit(s, pi) : s; }

std::optional<Grid> PartItem::Counts(double unit, const Target& t) const {
  if (!params_.columnsExtent) return std::nullopt;
  return Grid{TileCount(params_.columnsExtent(t), unit), TileCount(params_.rowsExtent(t), unit)};
}

std::optional<Grid> PartItem::Tiles(double s, const Target& t, double pi) const {
  return Counts(Unit(s, pi), t);
}

std::string PartItem::StatusPrefix(LabelKind, std::string_view sizeText) const {
  const bool standard = sizeText == kStandardText && !params_.standardLabel.empty();
  return std::string(standard ? params_.standardLabel : params_.label) + "サイズは";
}

DrawResult PartItem::Draw(const DrawArgs& args) const {
  SinCosMemo memo;
  CanvasSink sink(args.canvas, args.pi);
  const double unit = Unit(args.s, args.pi);
  const auto grid = Counts(unit, args.target);
  if (!grid) {
    params_.drawPart({sink, args.s, unit, static_cast<long double>(args.target.halfW()),
                      static_cast<long double>(args.target.halfH()), 0, args.pi, &memo});
    return DrawResult::kFinished;
  }
  for (int i = 0; i < grid->columns; ++i) {
    const long double x0 = params_.x0(i, unit);
    for (int j = 0; j < grid->rows; ++j) {
      if (args.form.CancelRequested()) return DrawResult::kCancelled;
      params_.drawPart({sink, args.s, unit, x0, params_.y0(j, unit), i, args.pi, &memo});
    }
  }
  return DrawResult::kFinished;
}

void PartItem::Describe(PieceSink& sink, double s, double pi) const {
  SinCosMemo memo;
  params_.drawPart({sink, s, Unit(s, pi), 0, 0, 0, pi, &memo});
}

}  // namespace korvesta
