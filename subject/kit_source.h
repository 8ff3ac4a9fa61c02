// What each menu item's kit is made from: its piece at unit length and the copies one model needs.
#pragma once

#include <optional>
#include <string_view>

#include "drawing/net_type.h"
#include "kit/kit.h"

namespace korvesta::kit {

std::optional<kit::KitSource> KitSourceOf(NetType type);

// A catalogue solid's kit: its found net, the longest edge at unit length; empty for an unknown
// key.
std::optional<kit::KitSource> KitSourceOfPolyhedron(std::string_view key);

}  // namespace korvesta::kit
