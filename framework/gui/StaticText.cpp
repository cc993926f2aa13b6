/*
 * Builds a plain-text label from its settings and, once every control of the window exists, ties
 * it to the control it labels.
 */
#include "framework/gui/StaticText.h"

#include <QLabel>

#include "framework/core/Text.h"
#include "framework/gui/Window.h"
#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"

namespace {
// TextAlign 1 centres and 2 right-aligns; any other value, 0 included, left-aligns.
Qt::Alignment Horizontal(int textAlign) {
  switch (textAlign) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

QLabel* Label(const StaticText& text) { return static_cast<QLabel*>(NativeWidget(text)); }
}  // namespace

StaticText::StaticText(Settings settings) : RectControl(settings), mLabelFor(settings.LabelFor) {
  // The settings are captured by value, so the maker does not depend on the constructor's argument
  // still existing when it runs.
  NativeAccess::SetWidgetMaker(*this, [settings](QWidget* parent) {
    auto label = new QLabel(parent);
    label->setAlignment(Horizontal(settings.TextAlign) |
                        (settings.Multiline ? Qt::AlignTop : Qt::AlignVCenter));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(settings.Multiline);
    label->setText(ToQString(ReplaceLineEndings(settings.Text, "\n")));
    return label;
  });
}

// While no widget exists, the text reads as empty and SetText does nothing.
std::string StaticText::Text() const {
  auto label = Label(*this);
  return label ? FromQString(label->text()) : std::string();
}

void StaticText::SetText(const std::string& text) {
  if (auto label = Label(*this)) label->setText(ToQString(ReplaceLineEndings(text, "\n")));
}

// The labelled control becomes the label's buddy, the toolkit's tie between
// the two.
void StaticText::ControlsBuilt(const Window& window) {
  auto label = Label(*this);
  // An empty LabelFor, or a name that no control has, leaves the label without a buddy.
  auto labelled = mLabelFor.empty() ? nullptr : window.Control(mLabelFor);
  if (label && labelled) label->setBuddy(NativeWidget(*labelled));
}
