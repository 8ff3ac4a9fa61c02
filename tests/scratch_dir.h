// Test support: a fresh folder for each test case, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace korvesta::testing {

class ScratchDirTest : public ::testing::Test {
 protected:
  // Named after the case and the process, so parallel runs of the same program never meet.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("korvesta-" + std::string(CurrentTest()->test_suite_name()) + "-" +
                                std::to_string(::getpid()) + "-" + CurrentTest()->name());

  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override {
    // A test may have left the folder read-only to make writes fail.
    std::error_code ignored;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }

  // The names in the folder, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  static const ::testing::TestInfo* CurrentTest() {
    return ::testing::UnitTest::GetInstance()->current_test_info();
  }
};

}  // namespace korvesta::testing
