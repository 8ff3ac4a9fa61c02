// Text <-> number conversions of the size box and the status line.
#pragma once

#include <cstdint>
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
std::int32_t TruncToInt32(long double value);

// trunc() of a pixel coordinate or count, clamped so that no conversion is undefined.
int TruncToInt(long double value);

}  // namespace korvesta
