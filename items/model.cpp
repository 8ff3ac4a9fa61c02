// The model of each item: its description recorded once per run.
#include "items/model.h"

#include <array>

#include "drawing/state.h"
#include "items/menu.h"
#include "pieces/record.h"

namespace korvesta {

std::optional<Piece> DescribeItem(NetType type) {
  static const auto kPieces = [] {
    std::array<std::optional<Piece>, kItemCount> pieces;
    const double pi = InitialDrawingState().PiValue;
    for (int t = 0; t < kItemCount; ++t) {
      const DrawingItem* item = FindItem(t);
      if (item == nullptr) continue;
      const auto type = static_cast<NetType>(t);
      pieces[static_cast<std::size_t>(t)] =
          IsNet(type) ? RecordNet(*item, pi) : RecordPart(*item, pi);
      // A template is measured by its edge, which its picture draws two sizes long.
      if (IsTemplate(type) && pieces[static_cast<std::size_t>(t)]) {
        ScaleBy(*pieces[static_cast<std::size_t>(t)], 0.5L);
      }
    }
    return pieces;
  }();
  if (type >= kItemCount) return std::nullopt;
  return kPieces[type];
}

}  // namespace korvesta
