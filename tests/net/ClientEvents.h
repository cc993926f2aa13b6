// Records what an HTTPSocket reports, as text ("DownloadComplete(200)",
// "Error(111)"), with the details of the last completion.
#pragma once

#include <QTest>
#include <string>
#include <vector>

#include "framework/net/HTTPSocket.h"

// Each signal becomes one text entry in arrival order; only DownloadComplete overwrites url,
// headers and file, so they always hold the latest completion's values.
struct ClientEvents {
  std::vector<std::string> events;
  std::string url;
  InternetHeadersPtr headers;
  FolderItemPtr file;

  void Bind(HTTPSocket& client) {
    client.DownloadComplete.Connect([this](const std::string& u, int status,
                                           const InternetHeadersPtr& h, const FolderItemPtr& f) {
      events.push_back("DownloadComplete(" + std::to_string(status) + ")");
      url = u;
      headers = h;
      file = f;
    });
    client.Error.Connect(
        [this](int code) { events.push_back("Error(" + std::to_string(code) + ")"); });
  }

  // Pumps the event loop for up to 20 seconds until at least count events have arrived; returns
  // false on timeout.
  bool WaitFor(size_t count = 1) {
    return QTest::qWaitFor([&] { return events.size() >= count; }, 20000);
  }
};

// Builds the same text that the Error handler records, so expected rows compare directly with
// events.
inline std::string ErrorEvent(int code) { return "Error(" + std::to_string(code) + ")"; }
