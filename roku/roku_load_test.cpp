// Loads Rokudll2.dll by file name and calls "Getroku" as the program does,
// comparing the result bytes (CP932) so the test does not depend on the
// system's code page.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

using GetrokuFn = void(__stdcall*)(char* date, char* result);

struct Case {
  const char* date;      // padded to 12 bytes
  const char* expected;  // 12 bytes
};

const Case kCases[] = {
    {"2024/01/01  ", "\x90\xd4\x8c\xfb  11/20 "},        // 赤口, 11/20
    {"2023/03/22  ", "\x97\x46\x88\xf8\x89\x5b 02/01"},  // 友引, leap 2/1
    {"2023/01/22  ", "\x90\xe6\x8f\x9f  01/01 "},        // 先勝, 1/1
    {"2101/01/01  ", "            "},
    {"not a date  ", "            "},
};

}  // namespace

int main() {
  HMODULE library = LoadLibraryW(L"Rokudll2.dll");
  if (library == nullptr) {
    std::printf("Rokudll2.dll not loaded (error %lu)\n", GetLastError());
    return 1;
  }
  auto getroku =
      reinterpret_cast<GetrokuFn>(reinterpret_cast<void*>(GetProcAddress(library, "Getroku")));
  if (getroku == nullptr) {
    std::printf("Getroku not exported by that name\n");
    return 1;
  }
  int failures = 0;
  for (const Case& c : kCases) {
    char date[13];
    std::memcpy(date, c.date, sizeof date);
    char result[16];
    std::memset(result, '#', sizeof result);
    std::memset(result, ' ', 12);
    result[12] = '\0';
    getroku(date, result);
    const bool ok = std::memcmp(result, c.expected, 12) == 0 && result[12] == '\0' &&
                    result[13] == '#' && result[15] == '#';
    if (!ok) {
      std::printf("%s: unexpected result bytes:", c.date);
      for (int i = 0; i < 16; ++i) std::printf(" %02x", static_cast<unsigned char>(result[i]));
      std::printf("\n");
      ++failures;
    }
  }
  FreeLibrary(library);
  std::printf("%d of %zu calls as expected\n",
              static_cast<int>(sizeof kCases / sizeof kCases[0]) - failures,
              sizeof kCases / sizeof kCases[0]);
  return failures == 0 ? 0 : 1;
}
