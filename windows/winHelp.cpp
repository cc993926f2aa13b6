/*
 * Builds the help window: one read-only, styled, multiline field locked to all four sides and
 * loaded with the help text, whose markup is rendered when the field opens.
 */
#include "windows/winHelp.h"

#include "build_settings.h"
#include "windows/HelpText.h"
#include "windows/StyledTextMarkup.h"

std::shared_ptr<class winHelp> winHelp() { return ImplicitWindow<class winHelp>("winHelp.winHelp"); }

void winHelp::Layout() {
  ApplyLayout({
      .Title = "Help",
      .Width = 400, .Height = 400,
      .MinWidth = 64, .MinHeight = 64,
      .MaxWidth = 32000, .MaxHeight = 32000,
      .Placement = 0,
      .Frame = 0,
      .Resizeable = true,
      .CloseButton = true, .MinimizeButton = true, .MaximizeButton = false,
      .Visible = true,
  });
}

void winHelp::CreateControls() { CreateControls0(); }

// clang-format off
void winHelp::CreateControls0() {
  // With -2 and 402, the field reaches 2 pixels past each edge of the 400 by 400 window.
  BuildControls({
    // control   name          left top width height locks      tab inside settings
    {EditField1, "EditField1",  -2,  -2, 402,  402,  Lock::All,  0, "",    {.Text = kHelpText, .TextSize = 12, .Multiline = true, .ReadOnly = true,
                                                                            .ScrollBarVertical = true, .ScrollBarHorizontal = false, .Styled = true,
                                                                            .AccessibleName = "Help"}},
  });
  Bind(EditField1->Open, &winHelp::EditField1_Open);
}
// clang-format on

// The help window has no menu commands of its own.
void winHelp::AddMenuHandlers() {}

void winHelp::EditField1_Open() {
  if constexpr (BuildSettings::HelpTextGenevaFont) EditField1->SetTextFont("Geneva");
  // Tags go first, because the entity pass turns &lt; into a literal "<", which a later tag pass
  // would take for a tag.
  ApplyMarkupTags(*EditField1);
  ReplaceMarkupEntities(*EditField1);
  ShowMarkupFromTop(*EditField1);
}
