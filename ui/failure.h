// A failure that left one of a window's handlers. The form catches it at the
// handler boundary and the host hands it to the program's reporter, which
// logs it and tells the user; the window goes on working.
#pragma once

#include <exception>
#include <string>

namespace ui {

// What kind of fault it was, for a short reason the user can understand.
enum class FailureKind { OutOfMemory, File, System, Other };

struct Failure {
  std::u16string window;   // the form's name ("MainForm", "CalculatorForm")
  std::u16string handler;  // "formulaField.onChange", "save.onClick", "load"
  std::string message;     // the exception's own text (UTF-8)
  FailureKind kind = FailureKind::Other;
};

// Describes the exception being handled; call it only inside a catch block.
Failure describeCurrentException(std::u16string window, std::u16string handler);

class FailureReporter {
 public:
  virtual ~FailureReporter() = default;
  // Must not throw; the host catches what it throws all the same.
  virtual void report(const Failure& failure) = 0;
};

}  // namespace ui
