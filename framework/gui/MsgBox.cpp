#include "framework/gui/MsgBox.h"

#include <QMessageBox>
#include <QString>

namespace {
std::function<void(const std::string&)> gResponder;
}

void MsgBox(const std::string& message) {
  if (gResponder) {
    gResponder(message);
    return;
  }
  QMessageBox box;
  box.setText(QString::fromStdString(message));
  box.exec();
}

void SetMsgBoxResponderForTesting(std::function<void(const std::string&)> responder) {
  gResponder = std::move(responder);
}
