#include "framework/gui/MsgBox.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/gui/Application.h"
#include "framework/gui/qt/QtText.h"

namespace {
std::function<void(const std::string&)> gResponder;
}

void MsgBox(const std::string& text) {
  if (gResponder) return gResponder(text);
  QMessageBox box(QMessageBox::NoIcon, ToQString(ApplicationName()), ToQString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void SetMsgBoxResponderForTesting(std::function<void(const std::string&)> responder) {
  gResponder = std::move(responder);
}
