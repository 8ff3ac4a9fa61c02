// The nets of the catalogue's solids, each unfolded once per run on first use.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "solids/polyhedra.h"
#include "solids/unfold.h"

namespace korvesta {

const FoldedNet* FoldedNetOfPolyhedron(std::string_view key) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<FoldedNet>, std::less<>> cache;
  const std::lock_guard lock(mutex);
  if (const auto it = cache.find(key); it != cache.end()) return it->second.get();
  const Solid* solid = FindPolyhedron(key);
  if (solid == nullptr) return nullptr;  // unknown keys are not kept: the cache stays small
  Unfolding unfolding = UnfoldSolid(*solid);
  std::unique_ptr<FoldedNet>& entry = cache[std::string(key)];
  if (unfolding.ok && unfolding.pieces.size() == 1) {
    entry = std::make_unique<FoldedNet>(std::move(unfolding.pieces.front()));
  }
  return entry.get();
}

}  // namespace korvesta
