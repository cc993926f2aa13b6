/*
 * Sizes asked for by callers are the content area's, and the window's size adds the menu bar's
 * height. Every change of size or of bar ends in PlaceChildren, which lays out the bar and the
 * content and then calls onResize. Return and Escape reach the content's buttons through
 * keyPressEvent.
 */
#include "framework/gui/qt/WindowWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "framework/gui/qt/AccessibleFactory.h"
#include "framework/gui/qt/AccessibleWindow.h"

WindowWidget::WindowWidget() : mContent(new QWidget(this)) { InstallAccessibleFactory<WindowWidget, AccessibleWindow>(); }

void WindowWidget::SetMenuBarWidget(QMenuBar* bar) {
  // The content size is read before the bar changes and set again after it, so the content area
  // keeps its size and the window grows or shrinks by the bar's height.
  QSize content = ContentSize();
  delete mMenuBar;
  mMenuBar = bar;
  if (mMenuBar) mMenuBar->setParent(this);
  SetContentLimits(mMinimum, mMaximum);
  SetContentSize(content);
}

int WindowWidget::MenuBarHeight() const { return mMenuBar ? mMenuBar->sizeHint().height() : 0; }

QSize WindowWidget::ContentSize() const { return {width(), height() - MenuBarHeight()}; }

void WindowWidget::SetContentSize(QSize size) {
  resize(size.width(), size.height() + MenuBarHeight());
  PlaceChildren();
}

void WindowWidget::SetContentLimits(QSize minimum, QSize maximum) {
  mMinimum = minimum;
  mMaximum = maximum;
  int bar = MenuBarHeight();
  setMinimumSize(minimum.width(), minimum.height() + bar);
  // The height plus the bar can pass the toolkit's largest size; with a maximum of QWIDGETSIZE_MAX
  // and a bar 24 high, the sum is clamped back to QWIDGETSIZE_MAX.
  setMaximumSize(std::min(maximum.width(), QWIDGETSIZE_MAX),
                 std::min(maximum.height() + bar, QWIDGETSIZE_MAX));
}

void WindowWidget::PlaceChildren() {
  int bar = MenuBarHeight();
  if (mMenuBar) mMenuBar->setGeometry(0, 0, width(), bar);
  mContent->setGeometry(0, bar, width(), height() - bar);
  if (onResize) onResize();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onClose) onClose();
}

void WindowWidget::resizeEvent(QResizeEvent*) { PlaceChildren(); }

// Return presses the enabled Default button, Escape the Cancel button.
void WindowWidget::keyPressEvent(QKeyEvent* event) {
  bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  bool isEscape = event->key() == Qt::Key_Escape;
  if (isReturn || isEscape) {
    // The first matching button is clicked and the key goes no further; with none, the key goes on
    // to QWidget.
    for (auto button : mContent->findChildren<QPushButton*>()) {
      bool wanted = isReturn ? button->isDefault() : button->property("cancelButton").toBool();
      if (wanted && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}
