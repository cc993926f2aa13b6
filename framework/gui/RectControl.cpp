/*
 * Keeps a control's state in Impl, where it lives before the widget exists, and mirrors it onto
 * the widget once NativeAccess::Attach has made it. A control's constructor registers a widget
 * maker; Attach runs it, names the widget, applies font, bold, bounds, enabled and visible state,
 * and installs a FocusWatcher. After that, each setter stores its value and also passes it to the
 * widget, while the getters answer from Impl alone. Focus events reach FocusChanged through the
 * watcher, which raises GotFocus or LostFocus only on a change.
 */
#include "framework/gui/RectControl.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"

// Turns the widget's focus events into GotFocus and LostFocus. Focus that
// only moves into a popup (an open menu) and back is no change for the
// program.
class FocusWatcher : public QObject {
 public:
  explicit FocusWatcher(RectControl& control) : mControl(control) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        mControl.FocusChanged(event->type() == QEvent::FocusIn);
    }
    // Returning false lets the widget handle the event as usual; the filter only observes.
    return false;
  }

 private:
  RectControl& mControl;
};

struct RectControl::Impl {
  WidgetMaker makeWidget;
  // The QPointer turns null when the toolkit deletes the widget, so the checks on widget here stay
  // valid afterwards.
  QPointer<QWidget> widget;
  std::unique_ptr<FocusWatcher> watcher;
  std::string name;
  int left = 0, top = 0, width = 0, height = 0;
  unsigned locks = Lock::None;
  int tabIndex = 0;
  // A weak reference, so a control does not keep its group box alive; Parent returns Nil once the
  // box is gone.
  std::weak_ptr<RectControl> parent;
  bool enabled = true, visible = true, hasFocus = false;
  std::string textFont = "System";
  int textSize = 0;
  bool bold = false;
  std::string accessibleName;
};

RectControl::RectControl(bool enabled, bool visible, const std::string& textFont, int textSize,
                         bool bold, const std::string& accessibleName)
    : d(std::make_unique<Impl>()) {
  d->enabled = enabled;
  d->visible = visible;
  d->textFont = textFont;
  d->textSize = textSize;
  d->bold = bold;
  d->accessibleName = accessibleName;
}

RectControl::~RectControl() {
  // The filter is removed before the watcher dies with Impl, since the widget may live on and
  // would otherwise send events to a deleted watcher.
  if (d->widget) d->widget->removeEventFilter(d->watcher.get());
}

void NativeAccess::SetWidgetMaker(RectControl& control, WidgetMaker maker) {
  control.d->makeWidget = std::move(maker);
}

void NativeAccess::Attach(RectControl& control, QWidget* parent, const ControlRow& row,
                          std::shared_ptr<RectControl> box) {
  RectControl::Impl& d = *control.d;
  d.name = row.Name;
  d.locks = row.Locks;
  d.tabIndex = row.TabIndex;
  d.parent = box;
  // SetWidgetMaker must have run first; an empty maker throws std::bad_function_call here.
  d.widget = d.makeWidget(parent);
  d.widget->setObjectName(QString::fromStdString(row.Name));
  if (!d.accessibleName.empty()) d.widget->setAccessibleName(ToQString(d.accessibleName));
  control.ApplyFont();
  d.watcher = std::make_unique<FocusWatcher>(control);
  d.widget->installEventFilter(d.watcher.get());
  // Bold is applied after ApplyFont, since ApplyFont may set a fresh font that would drop it.
  if (d.bold) {
    QFont bold = d.widget->font();
    bold.setBold(true);
    d.widget->setFont(bold);
  }
  // Bounds, enabled and visible states stored before the widget existed now reach it through the
  // setters.
  control.SetBounds(row.Left, row.Top, row.Width, row.Height);
  control.SetEnabled(d.enabled);
  control.SetVisible(d.visible);
}

QWidget* NativeAccess::Widget(const RectControl& control) { return control.d->widget; }

void RectControl::FocusChanged(bool hasFocus) {
  // A repeated event of the same kind is dropped, so each gain or loss of focus raises one event.
  if (d->hasFocus == hasFocus) return;
  d->hasFocus = hasFocus;
  if (hasFocus)
    GotFocus.Raise();
  else
    LostFocus.Raise();
}

const std::string& RectControl::Name() const { return d->name; }
int RectControl::Left() const { return d->left; }
int RectControl::Top() const { return d->top; }
int RectControl::Width() const { return d->width; }
int RectControl::Height() const { return d->height; }

void RectControl::SetBounds(int left, int top, int width, int height) {
  d->left = left;
  d->top = top;
  d->width = width;
  d->height = height;
  // Bounds set before Attach are only stored; Attach applies them.
  if (d->widget) d->widget->setGeometry(left, top, width, height);
}

unsigned RectControl::Locks() const { return d->locks; }
int RectControl::TabIndex() const { return d->tabIndex; }
std::shared_ptr<RectControl> RectControl::Parent() const { return d->parent.lock(); }

bool RectControl::Enabled() const { return d->enabled; }
void RectControl::SetEnabled(bool enabled) {
  d->enabled = enabled;
  if (d->widget) d->widget->setEnabled(enabled);
}

bool RectControl::Visible() const { return d->visible; }
void RectControl::SetVisible(bool visible) {
  d->visible = visible;
  if (d->widget) d->widget->setVisible(visible);
}

// "System" is the toolkit's standard font and "SmallSystem" a smaller size
// of it; any other name is a font family, which the toolkit substitutes
// when it is not installed.
void RectControl::ApplyFont() {
  if (!d->widget) return;
  if (d->textFont == "System" && d->textSize <= 0) {
    d->widget->setFont(QFont());  // inherits the standard font again
    return;
  }
  // Starts from the font the application gives this widget, then changes its family and size.
  QFont font = QApplication::font(d->widget);
  if (d->textFont != "System" && d->textFont != "SmallSystem")
    font.setFamily(QString::fromStdString(d->textFont));
  // An explicit size wins over the SmallSystem reduction.
  if (d->textSize > 0)
    font.setPointSize(d->textSize);
  else if (d->textFont == "SmallSystem")
    font.setPointSizeF(font.pointSizeF() * 0.85);
  d->widget->setFont(font);
}

std::string RectControl::TextFont() const { return d->textFont; }

void RectControl::SetTextFont(const std::string& font) {
  d->textFont = font;
  ApplyFont();
}

int RectControl::TextSize() const { return d->textSize; }

void RectControl::SetTextSize(int size) {
  d->textSize = size;
  ApplyFont();
}

void RectControl::SetFocus() {
  // HasFocus changes only when the focus event comes back through the watcher, not at this call.
  if (d->widget) d->widget->setFocus(Qt::OtherFocusReason);
}

bool RectControl::HasFocus() const { return d->hasFocus; }
