#include "app/netsync/mail_sending.h"

#include <atomic>
#include <exception>

#include "base/secret.h"
#include "platform/background_task.h"

namespace app::netsync {
namespace {

constexpr int kPollMs = 10;
// The wait is cut into slices so that the host's timers (a notice that the
// server is still answering) run during it, the headless host's too.
constexpr int kWaitSliceMs = 250;

// A question from the sending thread, answered on the window's thread.
struct PasswordQuestion {
  enum State { Idle, Asked, Answered };
  std::atomic<int> state{Idle};
  std::u16string server;
  std::u16string login;
  std::optional<std::u16string> answer;
};

}  // namespace

std::u16string MailSending::send(const MailFields& fields) {
  PasswordQuestion question;
  std::atomic<int> loginOutcome{0};  // 0 none, 1 accepted, 2 refused

  LoginRequests requests;
  requests.askPassword = [&question](const std::u16string& server, const std::u16string& login) {
    question.server = server;
    question.login = login;
    question.state.store(PasswordQuestion::Asked, std::memory_order_release);
    while (question.state.load(std::memory_order_acquire) != PasswordQuestion::Answered) {
      platform::sleepMilliseconds(kPollMs);
    }
    question.state.store(PasswordQuestion::Idle, std::memory_order_relaxed);
    return std::exchange(question.answer, std::nullopt);
  };
  requests.loginResult = [&loginOutcome](bool accepted) { loginOutcome = accepted ? 1 : 2; };

  std::u16string result;
  std::u16string typed;  // a password the user typed, remembered once it was taken
  bool fromMemory = false;
  std::exception_ptr failure;
  {
    platform::BackgroundTask task([&] {
      try {
        result = library_.send(fields, requests);
      } catch (...) {
        result = u"送信できませんでした";
      }
    });
    auto asked = [&question] {
      return question.state.load(std::memory_order_acquire) == PasswordQuestion::Asked;
    };
    while (!task.finished()) {
      // The window works on, without the processor, until the thread ends or asks.
      if (!host_.waitUntil([&] { return task.finished() || asked(); }, kWaitSliceMs)) {
        platform::sleepMilliseconds(kPollMs);  // (ending, the wait returns at once)
        continue;
      }
      if (asked()) {
        try {
          if (std::optional<std::u16string> known =
                  passwords_.find(question.server, question.login)) {
            fromMemory = true;
            question.answer = std::move(known);
          } else {
            question.answer = host_.passwordBox(
                question.login + u" のパスワードを入力して下さい\r\n(" + question.server + u")",
                u"SMTP");
            if (question.answer) typed = *question.answer;
          }
        } catch (...) {
          failure = std::current_exception();
          question.answer.reset();
        }
        question.state.store(PasswordQuestion::Answered, std::memory_order_release);
      }
    }
  }
  if (failure) std::rethrow_exception(failure);

  if (loginOutcome == 1 && !typed.empty())
    passwords_.remember(question.server, question.login, typed);
  if (loginOutcome == 2 && fromMemory) passwords_.forget(question.server, question.login);
  base::wipeSecret(typed);
  return result;
}

}  // namespace app::netsync
