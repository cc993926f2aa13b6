/*
 * Hands a web address to the desktop's default handler, or to the test responder when one is set.
 */
#include "framework/gui/ShowURL.h"

#include <QDesktopServices>
#include <QUrl>

#include "framework/gui/qt/QtText.h"
#include "framework/testing/SeamState.h"

void ShowURL(const std::string& url) {
  if (const auto& responder = Seams::Current().showURLResponder)
    responder(url);
  else
    QDesktopServices::openUrl(QUrl(ToQString(url)));
}
