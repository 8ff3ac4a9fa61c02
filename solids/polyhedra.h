// The catalogue of convex polyhedra a kit can be made of, by key: Platonic, Archimedean, Catalan,
// Johnson solids, prisms, antiprisms and their duals, each built exactly by construction.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solids/solid.h"

namespace korvesta {

enum class PolyhedronFamily {
  kPlatonic,
  kArchimedean,
  kCatalan,
  kJohnson,
  kPrism,
  kAntiprism,
  kBipyramid,
  kTrapezohedron,
};

struct PolyhedronInfo {
  std::string key;     // e.g. "truncated-icosahedron", "J27", "prism-5"
  std::string nameJa;  // e.g. "切頭二十面体", "ジョンソンの立体 J27"
  std::string nameEn;  // e.g. "truncated icosahedron"
  PolyhedronFamily family;
  std::string dualOf;  // the key of the solid this one is the canonical dual of; empty for none
};

// Every solid of the catalogue, in menu order: family by family.
std::span<const PolyhedronInfo> Polyhedra();

// The catalogue's row for a key; nullptr for an unknown key.
const PolyhedronInfo* PolyhedronInfoOf(std::string_view key);

// The solid for a key (exact, centred at the origin, outward faces, longest edge 1; its name is
// its English name), built on first use and kept; nullptr for an unknown key. Safe from any
// thread.
const Solid* FindPolyhedron(std::string_view key);

// The same solid built afresh, nothing kept (for measuring); nullopt for an unknown key.
std::optional<Solid> BuildPolyhedron(std::string_view key);

// The catalogue's keys nearest to a mistyped one by edit distance, best first (at most `count`).
std::vector<std::string> ClosestKeys(std::string_view key, int count = 3);

}  // namespace korvesta
