/*
 * Rethrows the exception being handled so that its type can be matched, and turns it into a kind
 * and a message for the report.
 */
#include "ui/failure.h"

#include <filesystem>
#include <ios>
#include <new>
#include <system_error>

namespace ui {

Failure describeCurrentException(std::u16string window, std::u16string handler) {
  Failure failure{std::move(window), std::move(handler), {}, FailureKind::Other};
  try {
    throw;
  } catch (const std::bad_alloc& e) {
    failure.kind = FailureKind::OutOfMemory;
    failure.message = e.what();
  } catch (const std::filesystem::filesystem_error& e) {
    // filesystem_error derives from system_error, so this clause must stay above that one or file
    // faults would count as System.
    failure.kind = FailureKind::File;
    failure.message = e.what();
  } catch (const std::ios_base::failure& e) {  // a system_error too: asked first
    failure.kind = FailureKind::File;
    failure.message = e.what();
  } catch (const std::system_error& e) {
    failure.kind = FailureKind::System;
    failure.message = e.what();
  } catch (const std::exception& e) {
    failure.message = e.what();
  } catch (...) {
    failure.message = "an exception of unknown type";
  }
  return failure;
}

}  // namespace ui
