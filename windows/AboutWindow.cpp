#include "windows/AboutWindow.h"

#include "app/App.h"
#include "build_settings.h"
#include "framework/core/Text.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ShowURL.h"
#include "windows/AboutPictures.h"
#include "windows/MiscUtilities.h"
#include "windows/StyledTextMarkup.h"

namespace {
// The product name shown in the name label.
const char* const kProductName = "Pelmora";

const char* const kCopyright =
    "Copyright (c) 2024 Velmarck.\r"
    "All rights reserved.";

// Credits in the markup that SetCreditsFieldText turns into styles, with "\r" as the line break.
const char* const kCredits =
    "<b>Author:</b>\r"
    "      Velmarck\r"
    "\r"
    "<b>Disclaimer:</b>\r"
    "<font size=\"10\">THIS PROGRAM IS GIVEN TO YOU AS IT IS, WITHOUT A WARRANTY OF ANY "
    "KIND, EXPRESS OR IMPLIED, INCLUDING ANY WARRANTY THAT IT WORKS WITHOUT FAULTS OR SUITS "
    "A PARTICULAR PURPOSE. YOU USE IT AT YOUR OWN RISK: IN NO EVENT ARE THE AUTHOR OR THE "
    "COPYRIGHT HOLDERS LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LOSS, WHETHER IN CONTRACT, "
    "TORT OR OTHERWISE, ARISING FROM THE USE OR THE PERFORMANCE OF THIS PROGRAM.</font>";
}  // namespace

// Returns the one implicit About window registered under this name.
std::shared_ptr<class AboutWindow> AboutWindow() {
  return ImplicitWindow<class AboutWindow>("AboutWindow.AboutWindow");
}

void AboutWindow::Layout() {
  // Untitled and not resizable, so the window keeps the size given here or the one SetupWindow
  // sets.
  ApplyLayout({
      .Title = "",
      .Width = 284, .Height = 366,
      .MinWidth = 64, .MinHeight = 64,
      .MaxWidth = 32000, .MaxHeight = 32000,
      .Placement = 2,
      .Frame = 0,
      .Resizeable = false,
      .CloseButton = true, .MinimizeButton = true, .MaximizeButton = false,
      .Visible = true,
  });
}

void AboutWindow::CreateControls() { CreateControls0(); }

// clang-format off
void AboutWindow::CreateControls0() {
  // The laid-out texts are placeholders that SetupWindow replaces before the window shows. The
  // badge canvas accepts focus and is announced as a link.
  BuildControls({
    // control        name                left top  width height locks      tab inside settings
    {AppIconCanvas,    "AppIconCanvas",    110,   8,  64,  64, Lock::None, 0, "",    {}},
    {StatAppName,      "StatAppName",       20,  86, 244,  16, Lock::None, 1, "",    {.Text = "kAppName", .TextSize = 14, .Bold = true, .TextAlign = 1}},
    {StatAppVersion,   "StatAppVersion",    20, 112, 244,  12, Lock::None, 2, "",    {.Text = "kAppVersion", .TextSize = 10, .TextAlign = 1}},
    {EditAppCredits,   "EditAppCredits",     0, 132, 284, 140, Lock::All,  3, "",    {.Text = "Plain Text: kAppCredits\rHTML Text: kAppCreditsHTML", .TextSize = 12,
                                                                                      .Multiline = true, .ReadOnly = true, .ScrollBarVertical = true,
                                                                                      .ScrollBarHorizontal = false, .Styled = true, .AccessibleName = "Credits"}},
    {StatAppCopyright, "StatAppCopyright",  20, 280, 244,  32, Lock::None, 4, "",    {.Text = "kAppCopyright", .TextSize = 10, .Multiline = true, .TextAlign = 1}},
    {TrelvoIconCanvas, "TrelvoIconCanvas",  34, 324, 216,  30, Lock::None, 5, "",    {.AccessibleName = "Pelmora home page", .AcceptFocus = true,
                                                                                      .AccessibleRole = AccessibleRole::Link}},
  });
  Bind(AppIconCanvas->Paint, &AboutWindow::AppIconCanvas_Paint);
  Bind(StatAppName->Open, &AboutWindow::StatAppName_Open);
  Bind(StatAppVersion->Open, &AboutWindow::StatAppVersion_Open);
  Bind(EditAppCredits->LostFocus, &AboutWindow::EditAppCredits_LostFocus);
  Bind(EditAppCredits->GotFocus, &AboutWindow::EditAppCredits_GotFocus);
  Bind(EditAppCredits->Open, &AboutWindow::EditAppCredits_Open);
  Bind(StatAppCopyright->Open, &AboutWindow::StatAppCopyright_Open);
  Bind(TrelvoIconCanvas->MouseDown, &AboutWindow::TrelvoIconCanvas_MouseDown);
  Bind(TrelvoIconCanvas->Paint, &AboutWindow::TrelvoIconCanvas_Paint);
}
// clang-format on

void AboutWindow::AddMenuHandlers() {
  AddMenuHandler("FileCloseWindow", &AboutWindow::FileCloseWindow_Action);
  AddMenuHandler("EditSelectAll", &AboutWindow::EditSelectAll_Action);
}

// The labels and the credits keep the laid-out font unless the build asks
// for Geneva.
void AboutWindow::StatAppName_Open() {
  if constexpr (BuildSettings::AboutTextGenevaFont) StatAppName->SetTextFont("Geneva");
}

void AboutWindow::StatAppVersion_Open() {
  if constexpr (BuildSettings::AboutTextGenevaFont) StatAppVersion->SetTextFont("Geneva");
}

void AboutWindow::EditAppCredits_Open() {
  if constexpr (BuildSettings::AboutTextGenevaFont) EditAppCredits->SetTextFont("Geneva");
}

void AboutWindow::StatAppCopyright_Open() {
  if constexpr (BuildSettings::AboutTextGenevaFont) StatAppCopyright->SetTextFont("Geneva");
}

// While the credits field has focus it is the current edit field, so Select All acts on it. Losing
// focus clears it.
void AboutWindow::EditAppCredits_GotFocus() { MiscUtilities::CurrentEditField = EditAppCredits; }
void AboutWindow::EditAppCredits_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }

// The icon, shown through its mask, scaled into the canvas.
void AboutWindow::AppIconCanvas_Paint(Graphics& g) {
  PicturePtr icon = AboutIcon();
  if (!icon) return;
  // The mask picture is drawn into the icon's mask, and then the whole icon is scaled into the 64
  // × 64 canvas. Nothing is painted if the icon did not load.
  icon->Mask(true)->Graphics()->DrawPicture(AboutMask(), 0, 0);
  g.DrawPicture(icon, 0, 0, 64, 64, 0, 0, icon->Width(), icon->Height());
}

// The badge's top-left 216 x 30 pixels, shown through its mask, unscaled.
void AboutWindow::TrelvoIconCanvas_Paint(Graphics& g) {
  PicturePtr badge = MwTrelvoHzMd();
  if (!badge) return;
  badge->Mask(true)->Graphics()->DrawPicture(MwTrelvoHzMdMask(), 0, 0);
  g.DrawPicture(badge, 0, 0, 216, 30, 0, 0, 216, 30);
}

bool AboutWindow::TrelvoIconCanvas_MouseDown(int, int) {
  // A click opens the badge URL from the build settings.
  ShowURL(BuildSettings::BadgeURL);
  return false;
}

bool AboutWindow::FileCloseWindow_Action() {
  Close();
  return false;
}

bool AboutWindow::EditSelectAll_Action() {
  MiscUtilities::SelectAll();
  return false;
}

void AboutWindow::Show(bool useCredits) {
  // UseCredits must be set before SetupWindow reads it.
  UseCredits = useCredits;
  SetupWindow();
  Window::Show();
}

void AboutWindow::SetupWindow() {
  StatAppName->SetText(kProductName);
  StatAppVersion->SetText("Version " + VersionString());
  StatAppCopyright->SetText(kCopyright);
  if (UseCredits) {
    SetCreditsFieldText(kCredits, true);
    StatAppCopyright->SetTop(280);
    EditAppCredits->SetVisible(true);
    SetHeight(366);
    TrelvoIconCanvas->SetTop(324);
  } else {
    EditAppCredits->SetVisible(false);
    StatAppCopyright->SetTop(132);
    SetHeight(218);
    TrelvoIconCanvas->SetTop(176);
  }
}

// Builds major.minor.bug, then a tag chosen by the stage code. For example, version 2.1.0 at stage
// 2 with non-release number 5 gives "2.1.0b (5)". Stage 0 gives "(Dev. 5)" after the number, stage
// 3 gives the number in brackets with no letter, and any other code gives the bare version.
std::string AboutWindow::VersionString() {
  std::string version = Str(App()->MajorVersion) + "." + Str(App()->MinorVersion) + "." +
                        Str(App()->BugVersion);
  switch (App()->StageCode) {
    case 0: return version + " (Dev. " + Str(App()->NonReleaseVersion) + ")";
    case 1: return version + "a (" + Str(App()->NonReleaseVersion) + ")";
    case 2: return version + "b (" + Str(App()->NonReleaseVersion) + ")";
    case 3: return version + " (" + Str(App()->NonReleaseVersion) + ")";
    default: return version;
  }
}

// Plain text is set as it is. Marked-up text has its tags turned into styles and is then shown
// scrolled to the top.
void AboutWindow::SetCreditsFieldText(const std::string& text, bool isHTML) {
  EditAppCredits->SetText(text);
  if (!isHTML) return;
  ApplyMarkupTags(*EditAppCredits);
  ShowMarkupFromTop(*EditAppCredits);
}
