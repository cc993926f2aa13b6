#include "framework/net/HTTPSocket.h"

#include <utility>

#include "framework/core/AtomicFile.h"
#include "framework/net/RequestHeaders.h"
#include "framework/net/RequestPlan.h"
#include "framework/net/qt/HTTPRequest.h"

struct HTTPSocket::Impl {
  RequestHeaders headers;
  HTTPRequestPtr request;  // the request on its way
  // Gone with the client, which a handler may release.
  const std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  Impl() {
    headers.Set("Accept", "*/*");
    headers.Set("Accept-Language", "en");
  }
};

HTTPSocket::HTTPSocket() : d(std::make_unique<Impl>()) {}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::SetRequestHeader(const std::string& name, const std::string& value) {
  d->headers.Set(name, value);
}

void HTTPSocket::Disconnect() { d->request.reset(); }

void HTTPSocket::Get(const std::string& url, const FolderItemPtr& file) {
  d->request.reset();
  std::unique_ptr<AtomicFile> target;
  if (file && !(target = AtomicFile::Create(file->Path(), LinkHandling::ReplaceName))) return Error.Raise(1);

  d->request = HTTPRequest::Create(
      PlanRequest(url, HTTPProxyAddress, HTTPProxyPort, d->headers), std::move(target),
      [this, url, file, alive = std::weak_ptr<bool>(d->alive)](
          int status, const InternetHeadersPtr& headers, std::unique_ptr<AtomicFile> body) {
        d->request.reset();
        // The handler judges the complete body through file; a body it did
        // not delete is then renamed into the file's place, and an earlier
        // file stays as it was until then, and for good when the body is
        // deleted. Everything else that could fail for the body has been
        // done before: only a rename that something outside made fail (a
        // folder made under the name during the handler) reports Error(1)
        // afterwards.
        if (file) file->HoldBody(std::move(body));
        DownloadComplete.Raise(url, status, headers, file);
        const std::unique_ptr<AtomicFile> kept = file ? file->TakeBody() : nullptr;
        if (kept && !kept->Commit() && !alive.expired()) Error.Raise(1);
      },
      [this](int code) {
        d->request.reset();
        Error.Raise(code);
      });
  d->request->Start();
}
