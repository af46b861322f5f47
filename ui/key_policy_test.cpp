// The key policy's table of cases against the headless host; the Win32 host's
// self-test runs the same table under Wine.
#include <gtest/gtest.h>

#include "base/text.h"
#include "ui/headless/headless_host.h"
#include "ui/tests/key_policy_cases.h"

namespace ui {
namespace {

TEST(KeyPolicy, TheTableOfCases) {
  for (const tests::KeyPolicyCase& c : tests::kKeyPolicyCases) {
    headless::HeadlessHost host;
    tests::KeyPolicyForm form(host);
    host.runMain(form);
    form.reset();
    if (c.prepare != nullptr) c.prepare(form);
    form.find(c.from)->focus();
    for (const KeyChord& key : c.keys) {
      if (!key.empty()) host.press(key);
    }
    ASSERT_NE(form.focused(), nullptr) << c.what;
    EXPECT_EQ(base::toUtf8(form.focused()->name()), base::toUtf8(c.focusAfter)) << c.what;
    EXPECT_EQ(base::toUtf8(form.log), base::toUtf8(c.log)) << c.what;
  }
}

TEST(KeyPolicy, EnterInAMultiLineBoxIsANewLineAndSentKeysFollowThePolicyToo) {
  headless::HeadlessHost host;
  tests::KeyPolicyForm form(host);
  host.runMain(form);
  form.memo.focus();
  host.type(u"a");
  host.press(key::kReturn);
  host.type(u"b");
  EXPECT_EQ(form.memo.text(), u"a\r\nb");
  host.sendKeys(plain(key::kTab));  // sent keys skip shortcuts, not the policy
  EXPECT_EQ(form.focused(), &form.plainList);
  EXPECT_TRUE(host.failures.empty());
}

}  // namespace
}  // namespace ui
