/*
 * Shows a modal alert titled with the application's name over the active window, unless a test
 * seam's responder is set, which then receives the text instead.
 */
#include "framework/gui/MsgBox.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/gui/Application.h"
#include "framework/gui/qt/QtText.h"
#include "framework/testing/SeamState.h"

void MsgBox(const std::string& text) {
  if (const auto& responder = Seams::Current().alertResponder) return responder(text);
  QMessageBox box(QMessageBox::NoIcon, ToQString(ApplicationName()), ToQString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}
