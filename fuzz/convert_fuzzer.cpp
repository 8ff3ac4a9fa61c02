// Fuzzes the size text conversion against an independent check of the accepted syntax.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing/convert.h"

namespace {

using korvesta::ConvertError;
using korvesta::TextToFloat;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "convert_fuzzer: %s for '%.*s'\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// What the grammar says about a text: blanks, sign, digits [separator digits] with at least one
// digit, optional exponent E|e [sign] digits, blanks, end.
struct Parsed {
  bool accepted = false;
  bool negative = false;
  bool allZero = true;  // every mantissa digit is 0
  bool exponent = false;
  std::string mantissa;  // the mantissa's digits without the separator
  int fractionDigits = 0;
};

Parsed Check(std::string_view t, char separator) {
  Parsed p;
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) p.negative = t[i++] == '-';
  while (i < t.size() && Digit(t[i])) p.mantissa += t[i++];
  if (i < t.size() && t[i] == separator) {
    ++i;
    while (i < t.size() && Digit(t[i])) {
      p.mantissa += t[i++];
      ++p.fractionDigits;
    }
  }
  if (p.mantissa.empty()) return p;
  for (char c : p.mantissa) p.allZero = p.allZero && c == '0';
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    p.exponent = true;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t first = i;
    while (i < t.size() && Digit(t[i])) ++i;
    if (i == first) return p;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  p.accepted = i == t.size();
  return p;
}

}  // namespace

// Input: one byte choosing the separator ('.' when even, ',' when odd), then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char separator = data[0] % 2 == 0 ? '.' : ',';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const Parsed p = Check(text, separator);
  long double value = 0;
  try {
    value = TextToFloat(text, separator);
  } catch (const ConvertError& e) {
    if (p.accepted) Fail("refused a number", text);
    const std::string message = "'" + std::string(text) + "' は浮動小数点数ではありません";
    // what() is a C string: a text with a NUL byte shows up to that byte.
    if (std::string_view(e.what()) != std::string_view(message).substr(0, message.find('\0'))) {
      Fail("wrong message", text);
    }
    return 0;
  }
  if (!p.accepted) Fail("accepted a text outside the syntax", text);
  if (std::isnan(value)) Fail("NaN", text);
  if (p.allZero && value != 0) Fail("zero digits gave a non-zero value", text);
  if (!p.allZero && value != 0 && std::signbit(value) != p.negative) Fail("wrong sign", text);
  // Short plain decimals: compare with a value formed independently, digit by digit.
  if (!p.exponent && p.mantissa.size() <= 18) {
    long double whole = 0;
    for (char c : p.mantissa) whole = whole * 10 + (c - '0');
    long double expected = whole / std::pow(10.0L, p.fractionDigits);
    if (p.negative) expected = -expected;
    if (std::fabs(value - expected) > 1e-15L * std::fabs(expected)) Fail("wrong value", text);
  }
  // Whatever the number, the size conversion after it stays defined.
  (void)korvesta::TruncToInt32(value);
  return 0;
}
