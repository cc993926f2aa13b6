#include "framework/gui/PushButton.h"

#include <QPushButton>

#include "framework/gui/qt/QtText.h"

namespace {
QPushButton* Button(QWidget* widget) { return static_cast<QPushButton*>(widget); }
}  // namespace

QWidget* PushButton::CreateWidget(QWidget* parent, const ControlSettings& settings) {
  auto button = new QPushButton(ToQString(settings.Text), parent);
  button->setAutoDefault(false);
  button->setDefault(settings.Default);
  button->setProperty("cancelButton", settings.Cancel);
  QObject::connect(button, &QPushButton::clicked, [this] { Action.Raise(); });
  return button;
}

std::string PushButton::Caption() const {
  return Widget() ? FromQString(Button(Widget())->text()) : std::string();
}

void PushButton::SetCaption(const std::string& caption) {
  if (Widget()) Button(Widget())->setText(ToQString(caption));
}

bool PushButton::Default() const { return Widget() && Button(Widget())->isDefault(); }

bool PushButton::Cancel() const {
  return Widget() && Button(Widget())->property("cancelButton").toBool();
}

void PushButton::Push() {
  if (Widget()) Button(Widget())->click();
}
