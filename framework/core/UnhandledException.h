// Reports an exception that no code of the program caught: one that reached
// the start-up routine, or escaped an event handler. The report goes to
// standard error.
#pragma once

#include <exception>

void ReportUnhandledException(std::exception_ptr exception);

// How many exceptions have been reported since the process started.
long UnhandledExceptionReports();
