// speech-dispatcher, loaded at run time so the program also runs where it is
// not installed (then silently). Only its stable C entry points are used.
#include "base/text.h"
#include "platform/shared_library.h"
#include "platform/speech_engine.h"

namespace platform {
namespace {

constexpr int kPriorityText = 3;  // queued text, cancelled by a newer cancel
constexpr int kModeSingle = 0;

class SpeechDispatcher final : public SpeechEngine {
 public:
  using OpenFn = void* (*)(const char*, const char*, const char*, int);
  using SayFn = int (*)(void*, int, const char*);
  using CancelFn = int (*)(void*);
  using CloseFn = void (*)(void*);

  static std::unique_ptr<SpeechDispatcher> open() {
    auto self = std::unique_ptr<SpeechDispatcher>(new SpeechDispatcher);
    SharedLibrary& lib = self->library_;
    if (!lib.load(u"libspeechd.so.2")) return nullptr;
    self->open_ = reinterpret_cast<OpenFn>(lib.symbol("spd_open"));
    self->say_ = reinterpret_cast<SayFn>(lib.symbol("spd_say"));
    self->cancel_ = reinterpret_cast<CancelFn>(lib.symbol("spd_cancel"));
    self->close_ = reinterpret_cast<CloseFn>(lib.symbol("spd_close"));
    if (!self->open_ || !self->say_ || !self->cancel_ || !self->close_) return nullptr;
    self->connection_ = self->open_("dayleaf", "main", nullptr, kModeSingle);
    if (self->connection_ == nullptr) return nullptr;
    return self;
  }
  ~SpeechDispatcher() override {
    if (connection_ != nullptr) close_(connection_);
  }
  void cancel() override { cancel_(connection_); }
  void go(const std::u16string& text) override {
    say_(connection_, kPriorityText, base::toUtf8(text).c_str());
  }
  // speech-dispatcher speaks asynchronously and reports its end only through
  // callbacks; the program does not wait for it.
  void busyWait() override {}
  bool busy() override { return false; }

 private:
  SpeechDispatcher() = default;
  SharedLibrary library_;
  OpenFn open_ = nullptr;
  SayFn say_ = nullptr;
  CancelFn cancel_ = nullptr;
  CloseFn close_ = nullptr;
  void* connection_ = nullptr;
};

class NoUserLibrary final : public SpeechUserLibrary {
 public:
  void resetVoice() override {}
};

}  // namespace

std::unique_ptr<SpeechEngine> createScreenReaderEngine() { return SpeechDispatcher::open(); }

std::unique_ptr<SpeechUserLibrary> loadScreenReaderLibrary() {
  return std::make_unique<NoUserLibrary>();
}

}  // namespace platform
