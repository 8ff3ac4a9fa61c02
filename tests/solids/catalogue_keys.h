// Test support: the polyhedron catalogue's keys as test parameters, and a key as a test's name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solids/polyhedra.h"

namespace korvesta::testing {

// The catalogue's keys in menu order, of the families `wanted` admits (every family by default).
inline std::vector<std::string> CatalogueKeys(bool (*wanted)(PolyhedronFamily) = nullptr) {
  std::vector<std::string> keys;
  for (const PolyhedronInfo& info : Polyhedra()) {
    if (wanted == nullptr || wanted(info.family)) keys.push_back(info.key);
  }
  return keys;
}

// "truncated-cube" as a test's name, which takes no hyphen: "truncated_cube".
inline std::string CatalogueTestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

}  // namespace korvesta::testing
