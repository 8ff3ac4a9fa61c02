// Lines and words of a text mesh file, for the checks and readers that walk one.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace korvesta::meshes {

// Calls `visit(number, text)` for each line of the bytes from offset `from` on, the first being
// line `number`, until it returns true.
template <typename Visit>
void EachLine(std::string_view bytes, std::size_t from, long long number, Visit visit) {
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string_view::npos) end = bytes.size();
    if (visit(number, bytes.substr(from, end - from))) return;
    from = end + 1;
    ++number;
  }
}

// The words of a line, split at white space, into `words` (kept from line to line, so that a
// large file's lines take no allocation each).
inline void SplitWords(std::string_view line, std::vector<std::string_view>& words) {
  words.clear();
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    std::size_t stop = at;
    while (stop < line.size() && !std::isspace(static_cast<unsigned char>(line[stop]))) ++stop;
    if (stop > at) words.push_back(line.substr(at, stop - at));
    at = stop;
  }
}

// A number as a file spells it; nothing for a word that is none or not finite.
inline std::optional<double> Number(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The three numbers from `words[from]` on; nothing where there are fewer or one is no number.
inline std::optional<std::array<double, 3>> ThreeNumbers(const std::vector<std::string_view>& words,
                                                         std::size_t from) {
  if (words.size() < from + 3) return std::nullopt;
  std::array<double, 3> values;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<double> value = Number(words[from + k]);
    if (!value) return std::nullopt;
    values[k] = *value;
  }
  return values;
}

// A colour channel as a byte: `value` from 0 to 1 where `unit`, else from 0 to 255; clamped, and
// 0 for what is no number.
inline std::int32_t Channel(double value, bool unit) {
  const double byte = !std::isfinite(value) ? 0 : unit ? value * 255 : value;
  return static_cast<std::int32_t>(std::lround(std::clamp(byte, 0.0, 255.0)));
}

inline std::int32_t Rgb(const std::array<double, 3>& c, bool unit) {
  return Channel(c[0], unit) << 16 | Channel(c[1], unit) << 8 | Channel(c[2], unit);
}

// Whether the word is a whole number of at most ten digits, sign-less.
inline bool Digits(std::string_view word) {
  return !word.empty() && word.size() <= 10 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace korvesta::meshes
