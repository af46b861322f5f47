// The key sessions with the unit tests: a fixed set of seeded random sessions,
// and the sessions that once broke a rule, each kept as it was found (a seed
// of the same random session).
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

  // Runs the random session of `actions` actions from each seed, as the
  // fuzzer reads them, and expects every rule kept.
  void expectRulesKept(std::initializer_list<unsigned> seeds, size_t actions = 80) {
    for (unsigned seed : seeds) {
      std::mt19937 random(seed);
      std::vector<uint8_t> bytes(1 + 2 * actions);
      for (auto& b : bytes) b = static_cast<uint8_t>(random());
      KeySession session(folder_, decodeSession(bytes.data(), bytes.size()));
      const auto broken = session.run();
      EXPECT_FALSE(broken) << "seed " << seed << ": " << *broken;
    }
  }

  BookFolder folder_;
};

TEST_F(KeySessionTest, SeededSessionsKeepEveryRule) {
  expectRulesKept({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
}

// Answering Yes to the report window's save question and then cancelling
// the file choice closed the window and lost the edited report.
TEST_F(KeySessionTest, AReportWhoseSaveDidNotHappenStaysOpen) {
  expectRulesKept({52, 208});
}

// The new-phrase window closed with a typed body (Esc, "終了", the close box)
// without a word.
TEST_F(KeySessionTest, ANewPhraseIsNotDroppedUnasked) {
  expectRulesKept({6, 31, 58, 142, 245, 273});
}

// The notice editor closed (Esc, "予定表に戻る", the close box) with its
// content box edited and the edit was gone.
TEST_F(KeySessionTest, EditedNoticeContentIsNotDroppedUnasked) {
  expectRulesKept({18, 106, 220});
}

// With the save question on, a change of holder in the holder list drops
// the changed panes without asking.
TEST_F(KeySessionTest, HolderSwitchAsksBeforeDroppingChangedPanes) {
  expectRulesKept({103});
  expectRulesKept({317, 369, 377, 406, 542, 574}, 120);
}

// The search window closes ("予定表に戻る", the close box) with its edit box
// changed, unasked.
TEST_F(KeySessionTest, SearchAsksBeforeDroppingAnEditedHit) {
  expectRulesKept({566, 684}, 120);
}

}  // namespace
}  // namespace keyfuzz
