// Lines and words of a text mesh file, for the checks and readers that walk one.
#pragma once

#include <algorithm>
#include <cctype>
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

// Whether the word is a whole number of at most ten digits, sign-less.
inline bool Digits(std::string_view word) {
  return !word.empty() && word.size() <= 10 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace korvesta::meshes
