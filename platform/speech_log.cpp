/*
 * Turns speech calls into lines of text and appends them to a log file. Two wrappers, one for an
 * engine and one for the user library, hold the log path and what they wrap, which may be null. A
 * logged call is written before it is handed on, so its line exists even if the call behind it
 * hangs. The wrappers are put in place only when DAYLEAF_SPEECH_LOG is set.
 */
#include "platform/speech_log.h"

#include <fstream>

#include "base/text.h"
#include "platform/environment.h"

namespace platform {

std::string speechLogLine(const char* call, const std::u16string& text) {
  std::string line = call;
  // An empty text spoken by Go still gives "Go: ", so it stays visible; other calls without a text
  // are the bare name.
  if (!text.empty() || std::string(call) == "Go") {
    line += ": ";
    std::u16string flat;
    for (size_t i = 0; i < text.size(); ++i) {
      // CR LF counts as one break, so the LF is skipped here; a lone CR or LF gives the same two
      // characters. No break survives, which keeps each call on one line.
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
  // Opened and closed for each line, so the line can be read from outside as soon as this returns.
  // Binary mode keeps the line end a bare LF on Windows too.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << line << "\n";
}

namespace {

// Logs every call, then hands it on to the route's engine, if any.
class LogEngine final : public SpeechEngine {
 public:
  LogEngine(std::string path, std::unique_ptr<SpeechEngine> route)
      : path_(std::move(path)), route_(std::move(route)) {}
  void cancel() override {
    appendSpeechLog(path_, speechLogLine("Cancel"));
    if (route_) route_->cancel();
  }
  void go(const std::u16string& text) override {
    appendSpeechLog(path_, speechLogLine("Go", text));
    if (route_) route_->go(text);
  }
  void busyWait() override {
    if (route_) route_->busyWait();
  }
  // Without a route it is never busy, so a caller that polls does not wait for speech nobody
  // produces.
  bool busy() override { return route_ && route_->busy(); }

 private:
  std::string path_;
  std::unique_ptr<SpeechEngine> route_;
};

class LogUserLibrary final : public SpeechUserLibrary {
 public:
  LogUserLibrary(std::string path, std::unique_ptr<SpeechUserLibrary> library)
      : path_(std::move(path)), library_(std::move(library)) {}
  void resetVoice() override {
    appendSpeechLog(path_, speechLogLine("PCTKVRESET"));
    if (library_) library_->resetVoice();
  }

 private:
  std::string path_;
  std::unique_ptr<SpeechUserLibrary> library_;
};

}  // namespace

std::unique_ptr<SpeechEngine> makeSpeechLogEngine(std::string path,
                                                  std::unique_ptr<SpeechEngine> route) {
  return std::make_unique<LogEngine>(std::move(path), std::move(route));
}
std::unique_ptr<SpeechUserLibrary> makeSpeechLogUserLibrary(
    std::string path, std::unique_ptr<SpeechUserLibrary> library) {
  return std::make_unique<LogUserLibrary>(std::move(path), std::move(library));
}

std::unique_ptr<SpeechEngine> withSpeechLog(std::unique_ptr<SpeechEngine> route) {
  // With the log on, the result is an engine even when the route is null.
  if (auto log = environmentVariable("DAYLEAF_SPEECH_LOG")) {
    return makeSpeechLogEngine(base::toUtf8(*log), std::move(route));
  }
  return route;
}

std::unique_ptr<SpeechUserLibrary> loadSpeechUserLibrary() {
  if (auto log = environmentVariable("DAYLEAF_SPEECH_LOG")) {
    return makeSpeechLogUserLibrary(base::toUtf8(*log), loadScreenReaderLibrary());
  }
  return loadScreenReaderLibrary();
}

}  // namespace platform
