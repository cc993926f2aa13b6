// The numbers the log shows for a failed connection stay those the program
// has always shown, whatever the system reports underneath.
#include <gtest/gtest.h>

#include <cerrno>

#include "framework/net/qt/SocketErrorNumber.h"

TEST(SocketErrorNumber, SystemErrorsAreReportedByTheirKind) {
  const struct {
    int system, reported;
  } cases[] = {
      {ECONNREFUSED, ECONNREFUSED}, {EACCES, EACCES},       {EPERM, EACCES},
      {EMFILE, EMFILE},             {ENFILE, EMFILE},       {ENOBUFS, EMFILE},
      {ENOMEM, EMFILE},             {EADDRINUSE, EADDRINUSE}, {EADDRNOTAVAIL, EADDRNOTAVAIL},
      {EAFNOSUPPORT, EAFNOSUPPORT}, {EPROTONOSUPPORT, EAFNOSUPPORT},
      // The system's own time-out and unreachable hosts are network errors.
      {ETIMEDOUT, ENETUNREACH},     {EHOSTUNREACH, ENETUNREACH}, {ENETUNREACH, ENETUNREACH},
      {EIO, ENETUNREACH},
  };
  for (const auto& c : cases) EXPECT_EQ(SocketErrorNumber(c.system), c.reported) << c.system;
}
