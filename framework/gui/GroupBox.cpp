/*
 * Gives a GroupBox a QGroupBox made later by the maker it registers, and reads or sets that
 * widget's title; while there is no widget, Caption returns "" and SetCaption does nothing.
 */
#include "framework/gui/GroupBox.h"

#include <QGroupBox>

#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"

namespace {
QGroupBox* Box(const GroupBox& box) { return static_cast<QGroupBox*>(NativeWidget(box)); }
}  // namespace

GroupBox::GroupBox(Settings settings) : RectControl(settings) {
  NativeAccess::SetWidgetMaker(*this, [settings](QWidget* parent) {
    auto box = new QGroupBox(ToQString(settings.Text), parent);
    // The box only frames other controls, so it never takes keyboard focus.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
  });
}

std::string GroupBox::Caption() const {
  auto box = Box(*this);
  return box ? FromQString(box->title()) : std::string();
}

void GroupBox::SetCaption(const std::string& caption) {
  if (auto box = Box(*this)) box->setTitle(ToQString(caption));
}
