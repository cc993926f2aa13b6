#include "framework/gui/CheckBox.h"

#include "framework/gui/qt/CheckBoxWidget.h"
#include "framework/gui/qt/QtText.h"

namespace {
QCheckBox* Box(QWidget* widget) { return static_cast<QCheckBox*>(widget); }
}  // namespace

CheckBox::CheckBox(Settings settings) : RectControl(settings), mSettings(std::move(settings)) {}

// The widget may outlive the control by a moment; its clicks then call
// nothing here.
CheckBox::~CheckBox() {
  if (Widget()) QObject::disconnect(Box(Widget()), &QCheckBox::clicked, nullptr, nullptr);
}

QWidget* CheckBox::CreateWidget(QWidget* parent) {
  auto box = new CheckBoxWidget(ToQString(mSettings.Text), parent);
  QObject::connect(box, &QCheckBox::clicked, [this] { Action.Raise(); });
  return box;
}

std::string CheckBox::Caption() const {
  return Widget() ? FromQString(Box(Widget())->text()) : std::string();
}

void CheckBox::SetCaption(const std::string& caption) {
  if (Widget()) Box(Widget())->setText(ToQString(caption));
}

bool CheckBox::Value() const { return Widget() && Box(Widget())->isChecked(); }

void CheckBox::SetValue(bool checked) {
  if (Widget()) Box(Widget())->setChecked(checked);
}
