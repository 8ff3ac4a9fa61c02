// Replaces files whole: each is written beside its target under a temporary name, then renamed.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvesta::files {

// A file that could not be written, and the system's reason where there is one.
struct WriteFailure {
  std::string path;
  int systemError = 0;  // errno; 0 when the writer gave no reason (a short write, a full disk)
};

// Writes a file's content to `temporaryPath`; false when that failed.
using FileWriter = std::function<bool(std::size_t index, const std::string& temporaryPath)>;

// Calls `write` once per path, then renames the temporaries into place once all of them were
// written: a failed write leaves every target untouched and no temporary behind.
std::optional<WriteFailure> ReplaceFiles(const std::vector<std::string>& paths,
                                         const FileWriter& write);

// One whole file of `content`.
std::optional<WriteFailure> ReplaceFile(const std::string& path, const std::string& content);

// "cannot write PATH: REASON", the English the renderer and the logs show.
std::string Describe(const WriteFailure& failure);

// "kit.svg" -> "kit-2.svg": the name of page `number` when a document has several.
std::string NumberedPath(const std::string& path, int number);

}  // namespace korvesta::files
