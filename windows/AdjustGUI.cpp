#include "windows/AdjustGUI.h"

#include <functional>
#include <memory>

#include "framework/core/BackgroundTask.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/EditField.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"

namespace MiscUtilities {
namespace {

using ControlPtr = std::shared_ptr<RectControl>;

// Applies rule to each control of the window, reading the count afresh on
// every pass.
void EachControl(Window& w, const std::function<void(const ControlPtr&)>& rule) {
  for (int i = 0; i <= w.ControlCount() - 1; ++i) {
    rule(w.Control(i));
    BackgroundTask();
  }
}

// The controls that show text in a font of their own. The framework has no
// bevel button, radio button or tab panel, the three other kinds of it.
bool ShowsText(const ControlPtr& c) {
  return std::dynamic_pointer_cast<StaticText>(c) || std::dynamic_pointer_cast<EditField>(c) ||
         std::dynamic_pointer_cast<CheckBox>(c) || std::dynamic_pointer_cast<PopupMenu>(c) ||
         std::dynamic_pointer_cast<Listbox>(c) || std::dynamic_pointer_cast<GroupBox>(c);
}

void AdjustFonts(Window& w) {
  EachControl(w, [](const ControlPtr& c) {
    if (!ShowsText(c)) return;
    c->SetTextSize(10);
    c->SetTextFont("Geneva");
  });
}

// Grows each push button by grow pixels, half above and half below, so
// that its vertical centre stays.
void GrowButtons(Window& w, int grow) {
  EachControl(w, [grow](const ControlPtr& c) {
    if (!std::dynamic_pointer_cast<PushButton>(c)) return;
    c->SetBounds(c->Left(), c->Top() - grow / 2, c->Width(), c->Height());
    c->SetBounds(c->Left(), c->Top(), c->Width(), c->Height() + grow);
  });
}

}  // namespace

void AdjustGUI(Window& w, const AdjustGUISettings& settings) {
  if (settings.TextFonts)
    AdjustFonts(w);
  else if (settings.ButtonsBy4)
    GrowButtons(w, 4);
  else if (settings.ButtonsBy8)
    GrowButtons(w, 8);
}

}  // namespace MiscUtilities
