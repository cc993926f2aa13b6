// The toolkit check box behind a CheckBox: a click anywhere on the control,
// not only on the box and its caption, changes the check.
#pragma once

#include <QCheckBox>

class CheckBoxWidget : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
