// Size text parsing with the program's own accepted syntax, independent of the C locale.
#include "drawing/convert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace korvesta {

namespace {

std::string ConversionMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 48);
  message.append("'").append(text).append("' は浮動小数点数ではありません");
  return message;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ConvertError::ConvertError(std::string_view text) : std::runtime_error(ConversionMessage(text)) {}

long double TextToFloat(std::string_view text, char decimalSeparator) {
  std::size_t pos = 0;
  const std::size_t end = text.size();
  auto skipBlanks = [&] {
    while (pos < end && text[pos] == ' ') ++pos;
  };
  skipBlanks();
  // Rebuild the number in the one spelling from_chars understands: no '+', '.' as separator.
  std::string canonical;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') canonical += '-';
    ++pos;
  }
  int digits = 0;
  while (pos < end && IsDigit(text[pos])) {
    canonical += text[pos++];
    ++digits;
  }
  if (pos < end && text[pos] == decimalSeparator) {
    canonical += '.';
    ++pos;
    while (pos < end && IsDigit(text[pos])) {
      canonical += text[pos++];
      ++digits;
    }
  }
  if (digits == 0) throw ConvertError(text);
  if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
    canonical += 'e';
    ++pos;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) canonical += text[pos++];
    int expDigits = 0;
    while (pos < end && IsDigit(text[pos])) {
      canonical += text[pos++];
      ++expDigits;
    }
    if (expDigits == 0) throw ConvertError(text);
  }
  skipBlanks();
  if (pos != end) throw ConvertError(text);

  long double value = 0;
  const char* first = canonical.data();
  const char* last = first + canonical.size();
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small to hold: the sign and magnitude still decide acceptance.
    const bool negative = canonical.front() == '-';
    const auto e = canonical.find('e');
    const bool hugeMagnitude = e != std::string::npos && canonical[e + 1] != '-';
    if (!hugeMagnitude) return negative ? -0.0L : 0.0L;
    return negative ? -std::numeric_limits<long double>::infinity()
                    : std::numeric_limits<long double>::infinity();
  }
  if (ec != std::errc() || ptr != last) throw ConvertError(text);
  return value;
}

}  // namespace korvesta
