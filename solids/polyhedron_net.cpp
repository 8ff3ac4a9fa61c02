// The nets of the catalogue's solids, each worked out once per run on first use.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "items/menu.h"
#include "solids/fold.h"
#include "solids/polyhedra.h"
#include "solids/unfold.h"

namespace korvesta {

namespace {

// The net a menu item draws of the solid, if one does: a solid has one net whether it is picked
// from the menus or from the catalogue (the classic strips rather than a found star).
std::unique_ptr<FoldedNet> MenuNetOf(std::string_view key) {
  for (int t = 0; t < kItemCount; ++t) {
    const MenuEntry* row = MenuRow(t);
    if (row == nullptr || row->solid != key) continue;
    const FoldedNet* folded = FoldedNetOf(static_cast<NetType>(t));
    if (folded == nullptr || !folded->fold.ok) continue;
    auto net = std::make_unique<FoldedNet>(*folded);
    net->net.folds = folded->fold.folds;
    net->net.glues = folded->fold.glues;
    return net;
  }
  return nullptr;
}

}  // namespace

const FoldedNet* FoldedNetOfPolyhedron(std::string_view key) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<FoldedNet>, std::less<>> cache;
  const std::lock_guard lock(mutex);
  if (const auto it = cache.find(key); it != cache.end()) return it->second.get();
  const Solid* solid = FindPolyhedron(key);
  if (solid == nullptr) return nullptr;  // unknown keys are not kept: the cache stays small
  std::unique_ptr<FoldedNet>& entry = cache[std::string(key)];
  if ((entry = MenuNetOf(key))) return entry.get();
  Unfolding unfolding = UnfoldSolid(*solid);
  if (unfolding.ok && unfolding.pieces.size() == 1) {
    entry = std::make_unique<FoldedNet>(std::move(unfolding.pieces.front()));
  }
  return entry.get();
}

}  // namespace korvesta
