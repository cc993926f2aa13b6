/*
 * Reads a window through Qt's accessibility interfaces. Announced takes the role and accessible
 * name of the interface for the window's native widget. FocusableControls walks the tree depth
 * first from the root's children, skipping invisible subtrees, and records each focusable object
 * with its accessible name and the names of its Label relations. The PrintTo overloads let
 * GoogleTest print both structs in failure messages.
 */
#include "tests/support/AccessibleControls.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include "framework/gui/Window.h"
#include "framework/gui/qt/Native.h"

namespace {
// An object by its name; one without a name by its class, so that a
// toolkit part that takes the focus shows up as such.
std::string NameOf(QAccessibleInterface& object) {
  QObject* o = object.object();
  if (!o) return "(no object)";
  return o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName().toStdString();
}

std::string BusRole(QAccessible::Role role) {
  // Only three roles get bus names; any other shows as "role " and the enum's number, so an
  // unexpected role still shows in a failure.
  switch (role) {
    case QAccessible::Window: return "frame";
    case QAccessible::Dialog: return "dialog";
    case QAccessible::Client: return "filler";
    default: return "role " + std::to_string(role);
  }
}

// What is not on screen (a closed menu's list) is left out with its parts.
void Collect(QAccessibleInterface& object, std::vector<AccessibleControl>& found) {
  // Returning before the children leaves out a hidden object's whole subtree.
  if (object.state().invisible) return;
  if (object.state().focusable) {
    QStringList labels;
    // Label names are joined with "," in the order the relations come.
    for (const auto& [label, relation] : object.relations(QAccessible::Label))
      labels.append(QString::fromStdString(NameOf(*label)));
    found.push_back({NameOf(object), object.text(QAccessible::Name).toStdString(),
                     labels.join(',').toStdString()});
  }
  // The parent is recorded before its children, giving tree order; null children are skipped.
  for (int i = 0; i < object.childCount(); ++i)
    if (QAccessibleInterface* child = object.child(i)) Collect(*child, found);
}
}  // namespace

void PrintTo(const AnnouncedWindow& window, std::ostream* out) {
  *out << "{" << window.role << ", \"" << window.name << "\"}";
}

AnnouncedWindow Announced(const Window& window) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(NativeWidget(window));
  // A window without an interface shows as role "(none)" with an empty name.
  if (!face) return {"(none)", ""};
  return {BusRole(face->role()), face->text(QAccessible::Name).toStdString()};
}

void PrintTo(const AccessibleControl& control, std::ostream* out) {
  *out << "{" << control.control << ", \"" << control.name << "\", labels \"" << control.labels
       << "\"}";
}

std::vector<AccessibleControl> FocusableControls(const Window& window) {
  std::vector<AccessibleControl> found;
  // The root itself is never collected, only its descendants.
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(NativeWidget(window)))
    for (int i = 0; i < root->childCount(); ++i)
      if (QAccessibleInterface* child = root->child(i)) Collect(*child, found);
  return found;
}
