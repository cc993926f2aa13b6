// Has the toolkit make an Interface (an accessible interface taking a
// Widget*) for each widget of class Widget; the first call does it, the
// others nothing.
#pragma once

#include <QAccessible>

template <class Widget, class Interface>
void InstallAccessibleFactory() {
  static const bool installed = (QAccessible::installFactory([](const QString&, QObject* object) {
                                   auto widget = dynamic_cast<Widget*>(object);
                                   return widget ? static_cast<QAccessibleInterface*>(new Interface(widget))
                                                 : nullptr;
                                 }),
                                 true);
  static_cast<void>(installed);
}
