#include "framework/gui/GroupBox.h"

#include <QGroupBox>

#include "framework/gui/qt/QtText.h"

QWidget* GroupBox::CreateWidget(QWidget* parent, const ControlSettings& settings) {
  auto box = new QGroupBox(ToQString(settings.Text), parent);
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
