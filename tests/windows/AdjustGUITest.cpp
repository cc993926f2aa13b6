// The adjustment hook's three variants, each switched on in turn.
#include <gtest/gtest.h>

#include <QWidget>
#include <array>

#include "framework/gui/CheckBox.h"
#include "framework/gui/EditField.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"
#include "framework/gui/qt/Native.h"
#include "framework/testing/Seams.h"
#include "tests/support/GuiTest.h"
#include "windows/AdjustGUI.h"
#include "windows/winPrefs.h"

using MiscUtilities::AdjustGUISettings;

namespace {

// One control of each kind inside a group box. Button is the only push button, so it alone should
// respond to the button variants.
class EveryKindWindow : public Window {
 public:
  std::shared_ptr<GroupBox> Box;
  std::shared_ptr<StaticText> Label;
  std::shared_ptr<EditField> Field;
  std::shared_ptr<CheckBox> Check;
  std::shared_ptr<PopupMenu> Popup;
  std::shared_ptr<Listbox> List;
  std::shared_ptr<PushButton> Button;

 protected:
  void CreateControls() override {
    BuildControls({
        {Box, "Box", 5, 5, 290, 200, Lock::None, 0, "", {.Text = "Box"}},
        {Label, "Label", 10, 40, 100, 20, Lock::None, 0, "Box", {.Text = "Label"}},
        {Field, "Field", 10, 70, 100, 22, Lock::None, 1, "Box", {}},
        {Check, "Check", 10, 100, 100, 20, Lock::None, 2, "Box", {.Text = "Check"}},
        {Popup, "Popup", 10, 130, 100, 20, Lock::None, 3, "Box", {}},
        {List, "List", 120, 40, 150, 100, Lock::None, 4, "Box", {}},
        {Button, "Button", 120, 10, 60, 20, Lock::None, 5, "Box", {.Text = "Go"}},
    });
  }
};

class EmptyWindow : public Window {};

using AdjustGUITest = GuiTest;

}  // namespace

TEST_F(AdjustGUITest, EachVariantChangesOnlyItsControls) {
  struct Case {
    const char* what;
    AdjustGUISettings settings;
    bool fonts;
    std::array<int, 2> buttonTopAndHeight;
  };
  // The button's top and height follow from the variant. By 4 grows the height from 20 to 24 and
  // moves the top up by half that, from 10 to 8. By 8 gives 28 and 6. With fonts on, the buttons
  // stay as they are, and by 4 wins over by 8.
  const Case cases[] = {
      {"this build", {}, false, {10, 20}},
      {"all off", {false, false, false}, false, {10, 20}},
      {"text fonts", {true, false, false}, true, {10, 20}},
      {"buttons by 4", {false, true, false}, false, {8, 24}},
      {"buttons by 8", {false, false, true}, false, {6, 28}},
      {"fonts before buttons", {true, true, true}, true, {10, 20}},
      {"by 4 before by 8", {false, true, true}, false, {8, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh window per case, closed at the end, keeps adjustments from adding up.
    auto w = ImplicitWindow<EveryKindWindow>("EveryKindWindow.EveryKindWindow");
    const std::initializer_list<std::shared_ptr<RectControl>> texts = {w->Box,   w->Label, w->Field,
                                                                       w->Check, w->Popup, w->List};
    auto bounds = [](const RectControl& r) { return std::array{r.Left(), r.Top(), r.Width(), r.Height()}; };
    std::vector<std::array<int, 4>> before;
    for (auto& control : texts) before.push_back(bounds(*control));
    const Seams::BackgroundTaskCounter passes;
    MiscUtilities::AdjustGUI(*w, c.settings);
    bool anyOn = c.settings.TextFonts || c.settings.ButtonsBy4 || c.settings.ButtonsBy8;
    // Any switch that is on makes one pass per control; with all switches off there are no passes.
    EXPECT_EQ(passes.Calls(), anyOn ? w->ControlCount() : 0);
    size_t i = 0;
    for (auto& control : texts) {
      // Text fonts sets size 10 on the text controls and their native fonts; without it the font
      // stays "System" with size 0.
      EXPECT_EQ(control->TextFont(), c.fonts ? "Geneva" : "System") << control->Name();
      EXPECT_EQ(control->TextSize(), c.fonts ? 10 : 0) << control->Name();
      if (c.fonts) {
        EXPECT_EQ(NativeWidget(*control)->font().pointSize(), 10) << control->Name();
      }
      // No variant moves or resizes a text control.
      EXPECT_EQ(bounds(*control), before[i++]) << control->Name();
    }
    // The button keeps its font even when text fonts is on.
    EXPECT_EQ(w->Button->TextFont(), "System");
    EXPECT_EQ((std::array{w->Button->Top(), w->Button->Height()}), c.buttonTopAndHeight);
    // Left and width stay at 120 and 60 in every case.
    EXPECT_EQ((std::array{w->Button->Left(), w->Button->Width()}), (std::array{120, 60}));
    w->Close();
  }
}

TEST_F(AdjustGUITest, AWindowWithoutControlsAndThePreferencesWindowOnOpening) {
  auto empty = ImplicitWindow<EmptyWindow>("EmptyWindow.EmptyWindow");
  const Seams::BackgroundTaskCounter passes;
  MiscUtilities::AdjustGUI(*empty, {false, false, true});
  // A window without controls takes no pass, even with a switch on.
  EXPECT_EQ(passes.Calls(), 0);

  // Adjusted as it opens, with this build's switches: all off, so the
  // window stays as its layout made it.
  auto prefs = winPrefs();
  // These are the layout's own values: the preferences window is adjusted as it opens, with every
  // switch off.
  EXPECT_EQ((std::array{prefs->cmdSave->Top(), prefs->cmdSave->Height()}), (std::array{195, 20}));
  EXPECT_EQ((std::array{prefs->txtPort->Top(), prefs->txtPort->Height()}), (std::array{64, 22}));
  EXPECT_EQ(prefs->txtPort->TextFont(), "System");
}
