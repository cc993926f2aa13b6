#include "framework/net/qt/SocketErrorNumber.h"

#include <cerrno>

// A failure is reported by its kind, each kind as the system error number
// that names it:
//   connection refused                  ECONNREFUSED  (111)
//   not permitted                       EACCES        (13)
//   out of sockets or memory            EMFILE        (24)
//   address in use / not available      EADDRINUSE (98) / EADDRNOTAVAIL (99)
//   unsupported address family          EAFNOSUPPORT  (97)
//   host unreachable, the system's time-out
//   or any other failure                ENETUNREACH   (101)
// A host name not found (EHOSTUNREACH), an address that does not answer
// within the socket's own time (ETIMEDOUT), a failed TLS handshake (EPROTO)
// and a connection lost early (ECONNRESET) are judged above the system.
int SocketErrorNumber(int systemError) {
  switch (systemError) {
    case ECONNREFUSED:
    case EACCES:
    case EMFILE:
    case EADDRINUSE:
    case EADDRNOTAVAIL:
    case EAFNOSUPPORT:
      return systemError;
    case EPERM:
      return EACCES;
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
      return EMFILE;
    case EPROTONOSUPPORT:
      return EAFNOSUPPORT;
    default:
      return ENETUNREACH;
  }
}
