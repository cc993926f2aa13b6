/*
 * Backs a PushButton with a QPushButton made by the maker registered in the constructor; a click,
 * or Push, raises Action through the connected clicked signal. The Cancel role rides on a widget
 * property that Cancel reads back.
 */
#include "framework/gui/PushButton.h"

#include <QPushButton>

#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"

namespace {
QPushButton* Button(const PushButton& button) {
  return static_cast<QPushButton*>(NativeWidget(button));
}
}  // namespace

PushButton::PushButton(Settings settings) : RectControl(settings) {
  NativeAccess::SetWidgetMaker(*this, [this, settings](QWidget* parent) {
    auto button = new QPushButton(ToQString(settings.Text), parent);
    // Auto-default is off, so a button does not become the default just by taking focus; only the
    // Default setting makes one.
    button->setAutoDefault(false);
    button->setDefault(settings.Default);
    button->setProperty("cancelButton", settings.Cancel);
    QObject::connect(button, &QPushButton::clicked, [this] { Action.Raise(); });
    return button;
  });
}

// The widget may outlive the control by a moment; its clicks then call
// nothing here.
PushButton::~PushButton() {
  if (auto button = Button(*this))
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
}

std::string PushButton::Caption() const {
  auto button = Button(*this);
  return button ? FromQString(button->text()) : std::string();
}

void PushButton::SetCaption(const std::string& caption) {
  if (auto button = Button(*this)) button->setText(ToQString(caption));
}

bool PushButton::Default() const {
  auto button = Button(*this);
  return button && button->isDefault();
}

bool PushButton::Cancel() const {
  auto button = Button(*this);
  return button && button->property("cancelButton").toBool();
}

void PushButton::Push() {
  // click emits clicked as a user's click does, so Action is raised; a disabled button ignores it.
  if (auto button = Button(*this)) button->click();
}
