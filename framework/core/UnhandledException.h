// Reports an exception that no code of the program caught: one that reached
// the start-up routine, or escaped an event handler. The report goes to a
// responder, by default standard error; tests install their own.
#pragma once

#include <exception>
#include <functional>

void ReportUnhandledException(std::exception_ptr exception);

// How many exceptions have been reported since the process started.
long UnhandledExceptionReports();

// Test seam: replaces the default responder; an empty function restores it.
void SetUnhandledExceptionResponderForTesting(std::function<void(std::exception_ptr)> responder);
