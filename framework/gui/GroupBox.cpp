#include "framework/gui/GroupBox.h"

#include <QGroupBox>

#include "framework/gui/qt/QtText.h"

GroupBox::GroupBox(Settings settings) : RectControl(settings), mSettings(std::move(settings)) {}

QWidget* GroupBox::CreateWidget(QWidget* parent) {
  auto box = new QGroupBox(ToQString(mSettings.Text), parent);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

std::string GroupBox::Caption() const {
  auto box = static_cast<QGroupBox*>(Widget());
  return box ? FromQString(box->title()) : std::string();
}

void GroupBox::SetCaption(const std::string& caption) {
  if (auto box = static_cast<QGroupBox*>(Widget())) box->setTitle(ToQString(caption));
}
