/*
 * Starts programs and opens files for the rest of the application, reporting failure by a null
 * handle or false. startMinimized quotes the program and its argument, joins them into one command
 * line and passes that to startProcess, while openWithAssociatedProgram leaves the choice of
 * program to the shell. Neither waits for what it started.
 */
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <string>

#include "base/wide_text.h"
#include "platform/shell.h"
#include "platform/win32/process_start.h"

namespace platform {

using base::wide;

namespace win32 {

// The caller owns the returned process handle and must close it; nullptr means that nothing was
// started.
HANDLE startProcess(const std::u16string& commandLine, WindowShow show) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = show == WindowShow::Minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  std::u16string writable = commandLine;  // CreateProcessW may write into it
  // With no application name given, Windows takes the program from the first part of the command
  // line, so a path with spaces must arrive quoted.
  if (!CreateProcessW(nullptr, wide(writable), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  return process.hProcess;
}

}  // namespace win32

// As the C runtime splits a command line: in quotes, with inner quotes and
// the backslashes before them escaped.
std::u16string quotedArgument(const std::u16string& argument) {
  std::u16string quoted = u"\"";
  size_t backslashes = 0;
  for (char16_t c : argument) {
    if (c == u'\\') {
      ++backslashes;
    } else {
      // A quote after one backslash gets two more, so \" becomes \\\": an escaped backslash, then
      // an escaped quote.
      if (c == u'"') quoted.append(backslashes + 1, u'\\');
      backslashes = 0;
    }
    quoted += c;
  }
  quoted.append(backslashes, u'\\');
  return quoted + u"\"";
}

bool openWithAssociatedProgram(const std::u16string& path, const std::u16string& workingFolder) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", wide(path), nullptr,
                    workingFolder.empty() ? nullptr : wide(workingFolder), SW_SHOWNORMAL));
  // ShellExecuteW returns no real handle: a value above 32 means success, and lower ones are error
  // codes.
  return result > 32;
}

bool startMinimized(const std::u16string& program, const std::u16string& argument) {
  HANDLE process = win32::startProcess(quotedArgument(program) + u" " + quotedArgument(argument),
                                       WindowShow::Minimized);
  if (process == nullptr) return false;
  CloseHandle(process);
  return true;
}

}  // namespace platform
