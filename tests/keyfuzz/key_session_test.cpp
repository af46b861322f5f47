// The key sessions with the unit tests: a fixed set of seeded random sessions,
// and the sessions that once broke a rule, each kept as it was found.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tests/keyfuzz/key_session.h"

namespace keyfuzz {
namespace {

class KeySessionTest : public ::testing::Test {
 protected:
  KeySessionTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_.root = std::filesystem::temp_directory_path() /
                   (std::string("dayleaf_keyfuzz_") + info->name());
  }
  ~KeySessionTest() override { std::filesystem::remove_all(folder_.root); }

  std::optional<std::string> run(SessionScript script) {
    KeySession session(folder_, std::move(script));
    return session.run();
  }

  BookFolder folder_;
};

// A session of `actions` random actions from the seed, as the fuzzer reads them.
SessionScript seededSession(unsigned seed, size_t actions) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(1 + 2 * actions);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return decodeSession(bytes.data(), bytes.size());
}

TEST_F(KeySessionTest, SeededSessionsKeepEveryRule) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto broken = run(seededSession(seed, 80));
    EXPECT_FALSE(broken) << "seed " << seed << ": " << *broken;
  }
}

}  // namespace
}  // namespace keyfuzz
