#include "framework/net/qt/SocketErrorNumber.h"

#include <cerrno>

// The socket layer reports kinds of failure, not the system's error numbers;
// each kind is reported as the system error number that names it:
//   connection refused                  ECONNREFUSED  (111)
//   connection closed or reset early    ECONNRESET    (104)
//   host name not found                 EHOSTUNREACH  (113)
//   network unreachable, other failure  ENETUNREACH   (101)
//   timed out in the system             ETIMEDOUT     (110)
//   not permitted                       EACCES        (13)
//   out of sockets or memory            EMFILE        (24)
//   address in use / not available      EADDRINUSE (98) / EADDRNOTAVAIL (99)
//   unsupported address family          EAFNOSUPPORT  (97)
//   TLS handshake or certificate failed EPROTO        (71)
//   anything else                       EIO           (5)
int SocketErrorNumber(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionRefusedError:
      return ECONNREFUSED;
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::ProxyConnectionClosedError:
      return ECONNRESET;
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::ProxyNotFoundError:
      return EHOSTUNREACH;
    case QAbstractSocket::NetworkError:
      return ENETUNREACH;
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
      return ETIMEDOUT;
    case QAbstractSocket::SocketAccessError:
      return EACCES;
    case QAbstractSocket::SocketResourceError:
      return EMFILE;
    case QAbstractSocket::AddressInUseError:
      return EADDRINUSE;
    case QAbstractSocket::SocketAddressNotAvailableError:
      return EADDRNOTAVAIL;
    case QAbstractSocket::UnsupportedSocketOperationError:
      return EAFNOSUPPORT;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
      return EPROTO;
    default:
      return EIO;
  }
}
