/*
 * Counts each reported exception, then passes it to the current seam's responder when one is set,
 * or else writes its message to standard error. RuntimeExit compares this count with its value at
 * RuntimeInit to choose a failing exit status.
 */
#include "framework/core/UnhandledException.h"

#include <iostream>
#include <stdexcept>

#include "framework/testing/SeamState.h"

namespace {
long gReports = 0;

void WriteToStandardError(std::exception_ptr exception) {
  try {
    // Rethrowing recovers the exception's type, so a std::exception's message can be printed; any
    // other thrown value gets a generic line.
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    std::cerr << "Unhandled exception: " << e.what() << std::endl;
  } catch (...) {
    std::cerr << "Unhandled exception of an unknown kind" << std::endl;
  }
}
}  // namespace

void ReportUnhandledException(std::exception_ptr exception) {
  ++gReports;
  if (const auto& responder = Seams::Current().unhandledExceptionResponder)
    responder(exception);
  else
    WriteToStandardError(exception);
}

long UnhandledExceptionReports() { return gReports; }
