/*
 * Wraps a QCheckBox made by the widget maker. Each accessor goes through Box, which is null when
 * there is no widget; reads then give empty text or false, and writes do nothing.
 */
#include "framework/gui/CheckBox.h"

#include "framework/gui/qt/CheckBoxWidget.h"
#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"

namespace {
QCheckBox* Box(const CheckBox& box) { return static_cast<QCheckBox*>(NativeWidget(box)); }
}  // namespace

CheckBox::CheckBox(Settings settings) : RectControl(settings) {
  NativeAccess::SetWidgetMaker(*this, [this, settings](QWidget* parent) {
    auto box = new CheckBoxWidget(ToQString(settings.Text), parent);
    // Qt emits clicked only for user interaction and not for setChecked, which is why SetValue
    // raises no Action.
    QObject::connect(box, &QCheckBox::clicked, [this] { Action.Raise(); });
    return box;
  });
}

// The widget may outlive the control by a moment; its clicks then call
// nothing here.
CheckBox::~CheckBox() {
  if (auto box = Box(*this)) QObject::disconnect(box, &QCheckBox::clicked, nullptr, nullptr);
}

std::string CheckBox::Caption() const {
  auto box = Box(*this);
  return box ? FromQString(box->text()) : std::string();
}

void CheckBox::SetCaption(const std::string& caption) {
  if (auto box = Box(*this)) box->setText(ToQString(caption));
}

bool CheckBox::Value() const {
  auto box = Box(*this);
  return box && box->isChecked();
}

void CheckBox::SetValue(bool checked) {
  if (auto box = Box(*this)) box->setChecked(checked);
}
