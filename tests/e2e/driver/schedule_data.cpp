#include "schedule_data.h"

#include <fstream>

#include "check.h"

namespace e2e {

namespace fs = std::filesystem;

void writeNote(const fs::path& programFolder, const std::wstring& name, const std::string& bytes) {
  fs::create_directories(programFolder / L"yorozu");
  std::ofstream note(programFolder / L"yorozu" / name, std::ios::binary);
  note << bytes;
  require(static_cast<bool>(note.flush()), "a note is written");
}

void writeOptions(const fs::path& programFolder, std::initializer_list<int> flagsOn) {
  std::string records(32, '\0');
  for (int flag : flagsOn) records[static_cast<size_t>(2 * (flag - 1))] = '\1';
  std::ofstream file(programFolder / L"option.dat", std::ios::binary);
  file << records;
  require(static_cast<bool>(file.flush()), "option.dat is written");
}

}  // namespace e2e
