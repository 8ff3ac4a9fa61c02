// What each item's kit is made from: its model, for a net the glues its fold onto the solid finds,
// and for a part the copies its status line asks for.
#include "kit/source.h"

#include <array>
#include <string_view>

#include "items/catalog.h"
#include "items/model.h"
#include "solids/fold.h"
#include "solids/polyhedra.h"
#include "solids/unfold.h"

namespace korvesta::kit {

namespace {

// The number before "個必要" in a part's label, read in its full-width digits; 1 when the label
// names no count.
int CopiesNamedIn(std::string_view label) {
  constexpr std::string_view kNeeded = "個必要";
  constexpr std::string_view kZero = "０";  // full-width digits run on in UTF-8 from here
  const std::size_t at = label.find(kNeeded);
  if (at == std::string_view::npos) return 1;
  std::size_t start = at;
  while (start >= kZero.size()) {
    const std::string_view digit = label.substr(start - kZero.size(), kZero.size());
    if (digit.substr(0, 2) != kZero.substr(0, 2) || digit[2] < kZero[2] || digit[2] > kZero[2] + 9)
      break;
    start -= kZero.size();
  }
  int count = 0;
  for (std::size_t p = start; p < at; p += kZero.size())
    count = count * 10 + (label[p + 2] - kZero[2]);
  return count > 0 ? count : 1;
}

std::optional<KitSource> Build(NetType type) {
  const DrawingItem* item = FindItem(type);
  auto piece = DescribeItem(type);
  if (item == nullptr || !piece) return std::nullopt;
  KitSource source;
  source.title = std::string(Catalog()[type].caption);
  if (IsNet(type)) {
    const FoldedNet* folded = FoldedNetOf(type);
    if (folded == nullptr || !folded->fold.ok) return std::nullopt;
    piece->folds = folded->fold.folds;
    piece->glues = folded->fold.glues;
  } else {
    source.copiesNeeded = CopiesNamedIn(item->StatusPrefix(LabelKind::kPlain, ""));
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
  for (const PolyhedronInfo& info : Polyhedra()) {
    if (info.key == key) source.title = info.nameJa;
  }
  source.piece = folded->net;
  return source;
}

}  // namespace korvesta::kit
