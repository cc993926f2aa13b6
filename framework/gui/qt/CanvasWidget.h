// The toolkit widget behind a Canvas: it paints through a callback and
// reports mouse presses. One that takes the focus is pressed by Return,
// Enter and Space as well, and shows the style's focus frame while the
// keyboard has put the focus on it.
#pragma once

#include <QAccessible>
#include <QWidget>
#include <functional>

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  CanvasWidget(QWidget* parent, bool acceptFocus, QAccessible::Role role);

  std::function<void(QPainter&)> onPaint;
  std::function<void(int x, int y)> onMouseDown;
  // A press that is not a click: a key, or assistive technology's action.
  std::function<void()> onPress;

  QAccessible::Role Role() const { return mRole; }
  bool Pressable() const { return focusPolicy() != Qt::NoFocus; }
  void Press();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAccessible::Role mRole;
};
