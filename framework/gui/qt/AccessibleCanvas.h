// A canvas as assistive technology sees it: the role its control gives it
// (a link, say), its accessible name, and, when it takes the focus, a press
// action that does what Return does.
#pragma once

#include <QAccessibleWidget>

class CanvasWidget;

class AccessibleCanvas : public QAccessibleWidget {
 public:
  explicit AccessibleCanvas(CanvasWidget* canvas);

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  CanvasWidget* Target() const;
};
