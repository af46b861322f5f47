// Files and folders as a case sees them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// The folder or file named by an environment variable the test sets up;
// stops the case when it is missing.
std::filesystem::path environmentPath(const wchar_t* name);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Text in the Japanese code page (Shift_JIS), as the program's files hold it.
std::string shiftJis(std::u16string_view text);

// Writes the bytes as the whole file, its folder made first; stops the case
// when that fails.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// Writes the text in the code page the program reads (932), as a user's
// editor does; stops the case when that fails. Makes missing folders.
void writeAnsiFile(const std::filesystem::path& path, std::u16string_view text);

// <DAYLEAF_E2E_CASES>\<caseName>\program, emptied and filled with a copy of
// the installed program (DAYLEAF_E2E_PROGRAM): the program keeps its data
// beside itself, so every case starts from a clean program folder.
std::filesystem::path freshProgramFolder(std::wstring_view caseName);

}  // namespace e2e
