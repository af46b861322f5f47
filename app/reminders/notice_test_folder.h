// A temporary program folder named after the running test, made empty before
// the test and removed after it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files.h"

namespace app::reminders::testing {

struct TestFolder {
  TestFolder() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "yorozu");
  }
  ~TestFolder() { std::filesystem::remove_all(path); }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  static std::filesystem::path forCurrentTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (std::string("dayleaf_") + info->test_suite_name() + "_" + info->name());
  }

  const std::filesystem::path path = forCurrentTest();
  // The program's folder and the default holder's, with their separators.
  const std::u16string app = base::fromPath(path) + base::kPathSeparator;
  const std::u16string holder = app + u"yorozu" + base::kPathSeparator;
};

}  // namespace app::reminders::testing
