/*
 * Prepares the folder a case runs in and moves bytes between files and checks. Texts are turned
 * into code page 932 before they are written or compared, so comparisons are made on the bytes
 * themselves. Failures in preparing or writing stop the case through `require`, while a failed
 * read is returned as no value for the caller to judge.
 */
#include "files.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "check.h"

namespace e2e {

namespace fs = std::filesystem;

fs::path environmentPath(const wchar_t* name) {
  wchar_t value[MAX_PATH * 2];
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH * 2);
  std::string nameText;  // names are plain ASCII
  for (const wchar_t* c = name; *c != 0; ++c) nameText += static_cast<char>(*c);
  // The length is 0 for an unset or empty variable, and at least the buffer size when the value
  // doesn't fit.
  require(length > 0 && length < MAX_PATH * 2, "environment variable " + nameText + " is set");
  return fs::path(value);
}

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string shiftJis(std::u16string_view text) {
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  // The first call only measures, the second converts. With the length given, no terminator is
  // counted: "買い物 a" needs 3 × 2 + 2 = 8 bytes.
  std::string bytes(
      static_cast<size_t>(WideCharToMultiByte(932, 0, wide, length, nullptr, 0, nullptr, nullptr)),
      '\0');
  WideCharToMultiByte(932, 0, wide, length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                      nullptr);
  return bytes;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  require(static_cast<bool>(out.flush()), "the file can be written: " + path.string());
}

void writeAnsiFile(const fs::path& path, std::u16string_view text) {
  writeFile(path, shiftJis(text));
}

fs::path freshProgramFolder(std::wstring_view caseName) {
  const fs::path installed = environmentPath(L"DAYLEAF_E2E_PROGRAM");
  const fs::path folder = environmentPath(L"DAYLEAF_E2E_CASES") / caseName / L"program";
  std::error_code error;
  fs::remove_all(folder, error);
  // Only the parent is made; the copy creates `program` itself.
  fs::create_directories(folder.parent_path(), error);
  require(!error, "case folder can be made: " + error.message());
  fs::copy(installed, folder, fs::copy_options::recursive, error);
  require(!error, "installed program can be copied: " + error.message());
  require(fs::exists(folder / L"dayleaf.exe"), "dayleaf.exe is in the installed program");
  return folder;
}

}  // namespace e2e
