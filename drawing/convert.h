// Text <-> number conversions of the size box and the status line.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvesta {

// The conversion error a size text that is not a number raises; what() is the user's message.
class ConvertError : public std::runtime_error {
 public:
  explicit ConvertError(std::string_view text);
};

// Decimal notation only: blanks, sign, digits with an optional fraction after `decimalSeparator`,
// optional exponent. Anything else (hex, "inf", "nan", group separators) raises ConvertError.
long double TextToFloat(std::string_view text, char decimalSeparator = '.');

// Truncates toward zero, clamping to the signed 32-bit range (both ends are refused sizes).
// Inline: every drawn point passes through it.
inline std::int32_t TruncToInt32(long double value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (value != value) return 0;  // NaN
  // Inside the range the conversion itself truncates toward zero.
  if (value <= static_cast<long double>(kMin)) return kMin;
  if (value >= static_cast<long double>(kMax)) return kMax;
  return static_cast<std::int32_t>(value);
}

// trunc() of a pixel coordinate or count, clamped so that no conversion is undefined.
inline int TruncToInt(long double value) { return TruncToInt32(value); }

}  // namespace korvesta
