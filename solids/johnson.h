// The 92 Johnson solids: strictly convex, regular faces of unit edge, built by construction.
#pragma once

#include <string_view>
#include <vector>

#include "solids/solid.h"

namespace korvesta {

inline constexpr int kJohnsonCount = 92;

struct JohnsonName {
  std::string_view ja;  // e.g. "正四角錐"
  std::string_view en;  // e.g. "square pyramid"
};

// The name of J1 ... J92 (n out of range: empty names).
JohnsonName JohnsonNameOf(int n);

// The vertices of J1 ... J92 at unit edge, centred at the origin (n out of range: empty); their
// convex hull (HullFaces) is the solid.
std::vector<Vec3> JohnsonVertices(int n);

}  // namespace korvesta
