// The error number an HTTPSocket reports for a failure of the socket layer.
#pragma once

#include <QAbstractSocket>

int SocketErrorNumber(QAbstractSocket::SocketError error);
