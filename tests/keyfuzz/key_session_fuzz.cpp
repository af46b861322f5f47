// Any bytes as a key session (user_actions.h): the program must keep every
// rule of key_session.h through the whole session. A broken rule aborts with
// its report, so that libFuzzer keeps the input.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/keyfuzz/key_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const keyfuzz::BookFolder folder{std::filesystem::temp_directory_path() /
                                          ("dayleaf_keyfuzz_" + std::to_string(getpid()))};
  keyfuzz::KeySession session(folder, keyfuzz::decodeSession(data, size));
  if (const auto broken = session.run()) {
    std::fprintf(stderr, "key session broke a rule: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
