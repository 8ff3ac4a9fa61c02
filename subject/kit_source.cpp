// What each item's kit is made from: its model, for a net the glues its fold onto the solid finds,
// and for a part the copies one model needs.
#include "subject/kit_source.h"

#include <array>
#include <string_view>

#include "items/menu.h"
#include "items/model.h"
#include "solids/fold.h"
#include "solids/polyhedra.h"
#include "solids/unfold.h"

namespace korvesta::kit {

namespace {

std::optional<KitSource> Build(NetType type) {
  const DrawingItem* item = FindItem(type);
  auto piece = DescribeItem(type);
  if (item == nullptr || !piece) return std::nullopt;
  KitSource source;
  source.title = std::string(Menu()[type].caption);
  if (IsNet(type)) {
    const FoldedNet* folded = FoldedNetOf(type);
    if (folded == nullptr || !folded->fold.ok) return std::nullopt;
    piece->folds = folded->fold.folds;
    piece->glues = folded->fold.glues;
  } else {
    source.copiesNeeded = item->CopiesNeeded();
  }
  source.piece = std::move(*piece);
  return source;
}

}  // namespace

std::optional<KitSource> KitSourceOf(NetType type) {
  static const auto kSources = [] {
    std::array<std::optional<KitSource>, kItemCount> sources;
    for (int t = 0; t < kItemCount; ++t)
      sources[static_cast<std::size_t>(t)] = Build(static_cast<NetType>(t));
    return sources;
  }();
  if (type >= kItemCount) return std::nullopt;
  return kSources[type];
}

std::optional<KitSource> KitSourceOfPolyhedron(std::string_view key) {
  const FoldedNet* folded = FoldedNetOfPolyhedron(key);
  if (folded == nullptr) return std::nullopt;
  KitSource source;
  if (const PolyhedronInfo* info = PolyhedronInfoOf(key)) source.title = info->nameJa;
  source.piece = folded->net;
  return source;
}

}  // namespace korvesta::kit
