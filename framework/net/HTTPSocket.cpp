#include "framework/net/HTTPSocket.h"

#include <utility>

#include "framework/core/AtomicFile.h"
#include "framework/net/RequestHeaders.h"
#include "framework/net/RequestPlan.h"
#include "framework/net/qt/CallLater.h"
#include "framework/net/qt/HTTPRequest.h"

struct HTTPSocket::Impl {
  RequestHeaders headers;
  HTTPRequestPtr request;  // the request on its way
  // The error of a request that could not start, until it is reported.
  std::shared_ptr<int> refusal;
  // Gone with the client, which a handler may release.
  const std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  Impl() {
    headers.Set("Accept", "*/*");
    headers.Set("Accept-Language", "en");
  }

  void Retire() {
    request.reset();
    refusal.reset();
  }
};

HTTPSocket::HTTPSocket() : d(std::make_unique<Impl>()) {}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::SetRequestHeader(const std::string& name, const std::string& value) {
  d->headers.Set(name, value);
}

void HTTPSocket::Disconnect() { d->Retire(); }

void HTTPSocket::Get(const std::string& url, const FolderItemPtr& file) {
  d->Retire();
  std::unique_ptr<AtomicFile> target;
  if (file && !(target = AtomicFile::Create(file->Path(), LinkHandling::ReplaceName))) return Error.Raise(1);

  const auto fail = [this](int code) {
    d->Retire();
    Error.Raise(code);
  };
  RequestPlan plan = PlanRequest(url, HTTPProxyAddress, HTTPProxyPort, d->headers);
  int refused = plan.error;
  if (refused == 0) {
    d->request = HTTPRequest::Create(
        std::move(plan), std::move(target),
        [this, url, file, alive = std::weak_ptr<bool>(d->alive)](
            int status, const InternetHeadersPtr& headers, std::unique_ptr<AtomicFile> body) {
          d->Retire();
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
        fail);
    refused = d->request->Start();
  }
  if (refused != 0) {
    // Reported as a failed connection is: after Get returns, and not once
    // the request is retired.
    d->Retire();
    d->refusal = std::make_shared<int>(refused);
    CallLater([fail, refusal = std::weak_ptr<int>(d->refusal)] {
      if (const std::shared_ptr<int> code = refusal.lock()) fail(*code);
    });
  }
}
