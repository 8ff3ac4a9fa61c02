// Fuzzes the project file's reader: any bytes are refused with a reason or read, and whatever is
// read is written and read back the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace korvesta::project;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ProjectRead read = ReadProjectText(text);
  if (!read.project) {
    if (!read.problem || Describe(read.problem).empty()) __builtin_trap();
    return 0;
  }
  const std::string written = ProjectText(*read.project);
  const ProjectRead again = ReadProjectText(written);
  if (!again.project || !(*again.project == *read.project)) __builtin_trap();
  // What the program wrote, it writes again byte for byte.
  if (ProjectText(*again.project) != written) __builtin_trap();
  return 0;
}
