// Replacing files whole: all of them or none, and never a temporary left behind.
#include "files/replace_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scratch_dir.h"

namespace korvesta::files {
namespace {

namespace fs = std::filesystem;

class ReplaceFilesTest : public korvesta::testing::ScratchDirTest {
 protected:
  std::string File(const char* name) const { return (dir_ / name).string(); }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// The writer fails on file `failAt` (none when past the end): every target keeps its old content.
TEST_F(ReplaceFilesTest, AllOrNone) {
  const struct {
    std::size_t failAt;
    bool replaced;
  } rows[] = {{0, false}, {1, false}, {2, false}, {3, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.failAt);
    for (const char* name : {"a", "b", "c"}) std::ofstream(File(name)) << "old";
    const std::vector<std::string> paths = {File("a"), File("b"), File("c")};
    const std::optional<WriteFailure> failure =
        ReplaceFiles(paths, [&](std::size_t index, const std::string& temporary) {
          if (index == row.failAt) return false;
          std::ofstream(temporary) << "new " << index;
          return true;
        });
    EXPECT_EQ(failure.has_value(), !row.replaced);
    if (failure) {
      EXPECT_EQ(failure->path, paths[row.failAt]);
      EXPECT_EQ(failure->systemError, 0);
      EXPECT_EQ(Describe(*failure), "cannot write " + paths[row.failAt]);
    }
    EXPECT_EQ(Listing(), (std::vector<std::string>{"a", "b", "c"}));
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(Slurp(paths[i]), row.replaced ? "new " + std::to_string(i) : "old");
    }
  }
}

TEST_F(ReplaceFilesTest, OneFileAndNumberedNames) {
  EXPECT_FALSE(ReplaceFile(File("one"), std::string("a\0b", 3)));
  EXPECT_EQ(Slurp(File("one")), std::string("a\0b", 3));
  const std::optional<WriteFailure> failure = ReplaceFile(File("none/one"), "x");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->systemError, ENOENT);
  EXPECT_EQ(Listing(), std::vector<std::string>{"one"});
  const struct {
    const char* path;
    int number;
    const char* numbered;
  } rows[] = {{"kit.svg", 2, "kit-2.svg"}, {"d/kit.SVG", 10, "d/kit-10.SVG"}, {"kit", 1, "kit-1"}};
  for (const auto& row : rows) EXPECT_EQ(NumberedPath(row.path, row.number), row.numbered);
}

}  // namespace
}  // namespace korvesta::files
