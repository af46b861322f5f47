#include "platform/speech_log.h"

#include <fstream>

#include "base/text.h"
#include "platform/environment.h"

namespace platform {

std::string speechLogLine(const char* call, const std::u16string& text) {
  std::string line = call;
  if (!text.empty() || std::string(call) == "Go") {
    line += ": ";
    std::u16string flat;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
        flat += u"\\n";
        ++i;
      } else if (text[i] == u'\n' || text[i] == u'\r') {
        flat += u"\\n";
      } else {
        flat += text[i];
      }
    }
    line += base::toUtf8(flat);
  }
  return line;
}

void appendSpeechLog(const std::string& path, const std::string& line) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << line << "\n";
}

namespace {

class LogEngine final : public SpeechEngine {
 public:
  explicit LogEngine(std::string path) : path_(std::move(path)) {}
  void cancel() override { appendSpeechLog(path_, speechLogLine("Cancel")); }
  void go(const std::u16string& text) override { appendSpeechLog(path_, speechLogLine("Go", text)); }
  void busyWait() override {}
  bool busy() override { return false; }

 private:
  std::string path_;
};

class LogUserLibrary final : public SpeechUserLibrary {
 public:
  explicit LogUserLibrary(std::string path) : path_(std::move(path)) {}
  void resetVoice() override { appendSpeechLog(path_, speechLogLine("PCTKVRESET")); }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<SpeechEngine> makeSpeechLogEngine(std::string path) {
  return std::make_unique<LogEngine>(std::move(path));
}
std::unique_ptr<SpeechUserLibrary> makeSpeechLogUserLibrary(std::string path) {
  return std::make_unique<LogUserLibrary>(std::move(path));
}

std::unique_ptr<SpeechEngine> createSpeechEngine() {
  if (auto log = environmentVariable("DAYLEAF_SPEECH_LOG")) {
    return makeSpeechLogEngine(base::toUtf8(*log));
  }
  return createScreenReaderEngine();
}

std::unique_ptr<SpeechUserLibrary> loadSpeechUserLibrary() {
  if (auto log = environmentVariable("DAYLEAF_SPEECH_LOG")) {
    return makeSpeechLogUserLibrary(base::toUtf8(*log));
  }
  return loadScreenReaderLibrary();
}

}  // namespace platform
