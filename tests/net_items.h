// Test support: the catalogue's nets, for tests that run once per net or once per solid.
#pragma once

#include <algorithm>
#include <vector>

#include "items/menu.h"

namespace korvesta::testing {

// Every item that is a net of a convex solid, in menu order.
inline std::vector<int> NetItems() {
  std::vector<int> nets;
  for (const MenuEntry& row : Menu()) {
    if (IsNet(row.type)) nets.push_back(row.type);
  }
  return nets;
}

// The first net of each solid (two nets share the icosahedron).
inline std::vector<int> NetsOfSolids() {
  std::vector<int> nets;
  for (int type : NetItems()) {
    const auto sameSolid = [&](int other) { return Menu()[other].solid == Menu()[type].solid; };
    if (std::none_of(nets.begin(), nets.end(), sameSolid)) nets.push_back(type);
  }
  return nets;
}

}  // namespace korvesta::testing
