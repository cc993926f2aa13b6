// An asynchronous HTTP/1.0 client that downloads a URL into a file, on the
// one event loop. Get returns at once; exactly one DownloadComplete or one
// Error follows, unless Disconnect abandons the request first.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Event.h"
#include "framework/core/FolderItem.h"
#include "framework/net/InternetHeaders.h"

class HTTPSocket {
 public:
  HTTPSocket();
  // Abandons a request in flight: nothing of it is reported.
  ~HTTPSocket();
  HTTPSocket(const HTTPSocket&) = delete;
  HTTPSocket& operator=(const HTTPSocket&) = delete;

  // When not empty, requests go through this proxy (port 0 means 80): an
  // http URL as a whole in the request line, an https URL through a CONNECT
  // tunnel. Read when a request starts.
  std::string HTTPProxyAddress;
  int HTTPProxyPort = 0;

  // The header goes with every later request until set again; an empty
  // value removes it. "Proxy-Authorization" goes to the proxy only.
  void SetRequestHeader(const std::string& name, const std::string& value);

  // Downloads url into file: the body goes into a new file beside it, and
  // an earlier file stays as it was until a whole body that the
  // DownloadComplete handler did not delete replaces it (file Nil: the body
  // is dropped). A request that fails or is abandoned leaves nothing. A file
  // that is a folder, cannot be written, has a name its folder cannot hold
  // or is another user's in a sticky folder raises Error(1) before Get
  // returns, without connecting.
  void Get(const std::string& url, const FolderItemPtr& file);

  // Closes the connection and abandons the request in flight; nothing of it
  // is reported afterwards.
  void Disconnect();

  // A whole response arrived: its body is as long as its Content-Length
  // says, or has come to its last chunk, or, without either, the server
  // ended it cleanly (an orderly close; over TLS its close_notify). Interim
  // 1xx responses are skipped. Passes its status (0 when the server closed
  // without a byte, empty lines aside, or its first line ended and was no
  // status line of three digits), its header lines (folded lines unfolded)
  // and the target file. The body is
  // complete beside the file by then; while the handler runs, reading file
  // reads the new body and deleting file discards it; when the handler
  // returns, a body it did not delete is renamed into the file's place.
  // Parameters: url, httpStatus, headers, file.
  Event<const std::string&, int, const InternetHeadersPtr&, const FolderItemPtr&> DownloadComplete;
  // The request failed: 1 for the target file (or a rename made to fail
  // during the handler), else a system error number (ECONNREFUSED;
  // ECONNRESET for a response cut short: in its head, before its announced
  // length or last chunk, by a reset, or over TLS without close_notify;
  // EBADMSG for a body whose end cannot be known (a Content-Length that is
  // no number, two that differ, a transfer coding other than chunked), a
  // malformed chunk, or heads (interim ones included) or a trailer beyond
  // their bound of 1 MiB; EINVAL for a URL of which no well-formed request can be
  // made; EPROTO for a failed TLS handshake or certificate check...). Both
  // events come from the event loop, never from inside Get or a socket's
  // call, except Error(1) for a target that cannot be created; a handler
  // may do anything, a modal alert included.
  Event<int> Error;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
