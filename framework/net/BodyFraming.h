// Where the body of a response ends, read from its status and its header
// lines as HTTP/1.1 defines it for a response: no body after a 1xx, 204 or
// 304; the chunked transfer coding when it is the coding applied (it
// overrides any Content-Length); else a Content-Length of digits (a list of
// equal values counts once); else the connection's end. A head that frames
// its body in any other way (a transfer coding that cannot be decoded, a
// length that is no number, lengths that differ) is faulty: where its body
// ends cannot be known.
#pragma once

#include <cstdint>

#include "framework/net/InternetHeaders.h"

struct BodyFraming {
  enum class Kind { None, Length, Chunked, ToTheEnd, Faulty };
  Kind kind = Kind::ToTheEnd;
  int64_t length = 0;  // for Kind::Length
};

BodyFraming FrameBody(int status, const InternetHeaders& headers);
