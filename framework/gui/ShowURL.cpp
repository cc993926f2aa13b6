#include "framework/gui/ShowURL.h"

#include <QDesktopServices>
#include <QUrl>

#include "framework/gui/qt/QtText.h"

namespace {
std::function<void(const std::string&)> gResponder;
}  // namespace

void ShowURL(const std::string& url) {
  if (gResponder)
    gResponder(url);
  else
    QDesktopServices::openUrl(QUrl(ToQString(url)));
}

void SetShowURLResponderForTesting(std::function<void(const std::string&)> responder) {
  gResponder = std::move(responder);
}
