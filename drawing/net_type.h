// The code of one of the 42 items (its position in the menus), as the drawing state keeps it.
#pragma once

#include <cstdint>

namespace korvesta {

using NetType = std::uint8_t;

}  // namespace korvesta
