// The error number a request reports for a system error of its socket.
#pragma once

int SocketErrorNumber(int systemError);
