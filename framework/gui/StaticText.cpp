#include "framework/gui/StaticText.h"

#include <QLabel>

#include "framework/gui/qt/QtText.h"

QWidget* StaticText::CreateWidget(QWidget* parent, const ControlSettings& settings) {
  auto label = new QLabel(ToQString(settings.Text), parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  return label;
}

std::string StaticText::Text() const {
  auto label = static_cast<QLabel*>(Widget());
  return label ? FromQString(label->text()) : std::string();
}

void StaticText::SetText(const std::string& text) {
  if (auto label = static_cast<QLabel*>(Widget())) label->setText(ToQString(text));
}
