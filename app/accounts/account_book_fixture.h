// A temporary program folder with the default holder's folder, for the
// account book's tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/text.h"

namespace app::accounts::testing {

class TemporaryFolders : public ::testing::Test {
 protected:
  TemporaryFolders() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            (std::string("dayleaf_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "yorozu");
  }
  ~TemporaryFolders() override { std::filesystem::remove_all(root_); }

  std::u16string appFolder() const { return base::fromPath(root_) + base::kPathSeparator; }
  std::u16string holderFolder() const { return appFolder() + u"yorozu" + base::kPathSeparator; }
  std::filesystem::path accountPath(const char* name) const {
    return root_ / "yorozu" / "kakeibo" / name;
  }
  std::u16string accountFile(const char* name) const { return base::fromPath(accountPath(name)); }
  std::u16string appFile(const char* name) const { return base::fromPath(root_ / name); }

  // A file in the code page, as the program writes it.
  static void writeFile(const std::u16string& path, std::u16string_view text) {
    std::filesystem::create_directories(base::toPath(path).parent_path());
    ASSERT_TRUE(base::writeText(path, text));
  }
  // The file's text, or "(none)" when it does not exist.
  static std::u16string fileText(const std::u16string& path) {
    const auto bytes = base::readBytes(path);
    return bytes ? base::decodeText(*bytes) : u"(none)";
  }

  std::filesystem::path root_;
};

}  // namespace app::accounts::testing
