#include "framework/gui/PushButton.h"

#include <QPushButton>

#include "framework/gui/qt/QtText.h"

namespace {
QPushButton* Button(QWidget* widget) { return static_cast<QPushButton*>(widget); }
}  // namespace

PushButton::PushButton(Settings settings) : RectControl(settings), mSettings(std::move(settings)) {}

// The widget may outlive the control by a moment; its clicks then call
// nothing here.
PushButton::~PushButton() {
  if (Widget()) QObject::disconnect(Button(Widget()), &QPushButton::clicked, nullptr, nullptr);
}

QWidget* PushButton::CreateWidget(QWidget* parent) {
  auto button = new QPushButton(ToQString(mSettings.Text), parent);
  button->setAutoDefault(false);
  button->setDefault(mSettings.Default);
  button->setProperty("cancelButton", mSettings.Cancel);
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
