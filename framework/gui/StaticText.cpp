#include "framework/gui/StaticText.h"

#include <QLabel>

#include "framework/core/Text.h"
#include "framework/gui/qt/QtText.h"

namespace {
Qt::Alignment Horizontal(int textAlign) {
  switch (textAlign) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}
}  // namespace

StaticText::StaticText(Settings settings) : RectControl(settings), mSettings(std::move(settings)) {}

QWidget* StaticText::CreateWidget(QWidget* parent) {
  auto label = new QLabel(parent);
  label->setAlignment(Horizontal(mSettings.TextAlign) |
                      (mSettings.Multiline ? Qt::AlignTop : Qt::AlignVCenter));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(mSettings.Multiline);
  label->setText(ToQString(ReplaceLineEndings(mSettings.Text, "\n")));
  return label;
}

std::string StaticText::Text() const {
  auto label = static_cast<QLabel*>(Widget());
  return label ? FromQString(label->text()) : std::string();
}

void StaticText::SetText(const std::string& text) {
  if (auto label = static_cast<QLabel*>(Widget()))
    label->setText(ToQString(ReplaceLineEndings(text, "\n")));
}
