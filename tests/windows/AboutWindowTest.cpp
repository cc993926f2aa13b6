/*
 * Tests the About window in its tall layout, which shows the credits, and its compact one, which
 * hides them. The checks cover the credits' text and styles after rendering, the positions and
 * sizes of the controls, the version text for each stage code, and the badge that opens its page
 * by click, key or accessibility action. They also cover Select All, closing and the masked
 * pictures. SetUp builds a fresh App with its menu bar for each test, because the window takes its
 * name and version from that object.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "build_settings.h"
#include "framework/core/Text.h"
#include "framework/gui/qt/Native.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/GuiTest.h"
#include "windows/AboutPictures.h"
#include "windows/AboutWindow.h"
#include "windows/MiscUtilities.h"

// Reaches the window's protected version text and credits setter.
struct AboutWindowTestAccess {
  static std::string VersionString(class AboutWindow& w) { return w.VersionString(); }
  static void SetCreditsFieldText(class AboutWindow& w, const std::string& text, bool isHTML) {
    w.SetCreditsFieldText(text, isHTML);
  }
};

namespace {
// Selects the first occurrence of text and reports it as, e.g., "bold 12". The selection is left
// in place afterwards. The byte offset from find serves as the position, which holds for ASCII
// credits.
std::string StyleOf(EditField& field, const std::string& text) {
  field.SetSelStart(static_cast<int>(field.Text().find(text)));
  field.SetSelLength(Len(text));
  return std::string(field.SelBold() ? "bold " : "plain ") + std::to_string(field.SelTextSize());
}
}  // namespace

class AboutWindowTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A fresh App per test keeps version changes made in one test out of the others.
    app = std::make_shared<class App>();
    app->SetMenuBar(MenuBar1());
    RuntimeRegisterAppObject(app);
  }
  std::shared_ptr<class App> app;
};

TEST_F(AboutWindowTest, TheTallLayoutShowsTheRenderedCredits) {
  auto w = AboutWindow();
  w->Show(true);
  EXPECT_EQ(NativeWidget(*w)->windowTitle(), "Pelmora");
  EXPECT_EQ(w->StatAppName->Text(), "Pelmora");
  EXPECT_EQ(w->StatAppVersion->Text(), "Version " + AboutWindowTestAccess::VersionString(*w));
  EXPECT_EQ(Split(w->StatAppCopyright->Text(), "\n").size(), 2u);

  EditField& credits = *w->EditAppCredits;
  std::string text = credits.Text();
  // The credits start with the author heading and the disclaimer. No angle brackets remain, so the
  // markup was rendered rather than shown as text.
  EXPECT_EQ(text.rfind("Author:\n      Velmarck\n\nDisclaimer:\nTHIS PROGRAM ", 0), 0u) << text;
  EXPECT_EQ(text.find_first_of("<>"), std::string::npos);
  EXPECT_EQ(credits.SelStart(), 0);
  EXPECT_EQ(credits.SelLength(), 0);
  EXPECT_EQ(credits.ScrollPosition(), 0);
  EXPECT_EQ(StyleOf(credits, "Author:"), "bold 12");
  EXPECT_EQ(StyleOf(credits, "      Velmarck"), "plain 12");
  EXPECT_EQ(StyleOf(credits, "Disclaimer:"), "bold 12");
  // From the start of the disclaimer to the end, the text is plain at size 10.
  EXPECT_EQ(StyleOf(credits, text.substr(text.find("THIS"))), "plain 10");

  EXPECT_TRUE(credits.Visible());
  EXPECT_EQ(w->StatAppCopyright->Top(), 280);
  EXPECT_EQ(w->TrelvoIconCanvas->Top(), 324);
  EXPECT_EQ(w->Height(), 366);
  EXPECT_EQ(w->Width(), 284);
  // centred on the main screen (give or take the window frame)
  QPoint offCentre = NativeWidget(*w)->frameGeometry().center() -
                     QGuiApplication::primaryScreen()->availableGeometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 8);
}

TEST_F(AboutWindowTest, TheCompactLayoutHidesTheCreditsAndEitherLayoutMayFollow) {
  auto w = AboutWindow();
  w->Show(false);
  EXPECT_FALSE(w->EditAppCredits->Visible());
  EXPECT_EQ(w->StatAppCopyright->Top(), 132);
  EXPECT_EQ(w->TrelvoIconCanvas->Top(), 176);
  EXPECT_EQ(w->Height(), 218);
  // The native widget shrinks too, not only the framework's height value.
  EXPECT_EQ(NativeWidget(*w)->height(), 218);

  w->Show(true);
  EXPECT_TRUE(w->EditAppCredits->Visible());
  EXPECT_EQ(w->StatAppCopyright->Top(), 280);
  EXPECT_EQ(w->TrelvoIconCanvas->Top(), 324);
  EXPECT_EQ(w->Height(), 366);
  // Going back to the tall layout restores the credits band at full width.
  EXPECT_EQ(NativeWidget(*w->EditAppCredits)->geometry(), QRect(0, 132, 284, 140));
}

TEST_F(AboutWindowTest, ShowingTwiceGivesTheSameTextsAndStyles) {
  auto w = AboutWindow();
  w->Show(true);
  std::string first = w->EditAppCredits->Text();
  w->EditAppCredits->SetSelStart(5);
  w->Show(true);
  // The window is a single instance: the second Show reuses it, re-renders the same text and
  // styles, and resets the selection made at 5.
  EXPECT_EQ(AboutWindow(), w);
  EXPECT_EQ(w->EditAppCredits->Text(), first);
  EXPECT_EQ(w->EditAppCredits->SelStart(), 0);
  EXPECT_EQ(StyleOf(*w->EditAppCredits, "Author:"), "bold 12");
  EXPECT_EQ(StyleOf(*w->EditAppCredits, "      Velmarck"), "plain 12");
  EXPECT_EQ(StyleOf(*w->EditAppCredits, "WITHOUT A WARRANTY"), "plain 10");
}

// Text put in anew takes the field's own style, whatever the rendered
// credits had where the insertion point stood.
TEST_F(AboutWindowTest, CreditsThatAreNotMarkupStayAsWritten) {
  auto w = AboutWindow();
  w->Show(true);
  for (const char* at : {"Author:", "THIS PROGRAM"}) {
    // The insertion point sits inside the bold heading first, then inside the size-10 disclaimer;
    // neither style may carry over.
    w->EditAppCredits->SetSelStart(static_cast<int>(w->EditAppCredits->Text().find(at)) + 1);
    // With isHTML false the text is kept as written, tags included, and its "\r" reads back as
    // "\n".
    AboutWindowTestAccess::SetCreditsFieldText(*w, "<b>x</b>\r<i>y", false);
    EXPECT_EQ(w->EditAppCredits->Text(), "<b>x</b>\n<i>y");
    EXPECT_EQ(StyleOf(*w->EditAppCredits, "<b>x</b>\n<i>y"), "plain 12") << at;
    // Re-rendering makes the next pass start from the rendered credits again.
    w->Show(true);
  }
}

// The framework's application starts without a version; the program's
// application class takes the one its build was made as.
TEST_F(AboutWindowTest, TheApplicationCarriesTheNameAndVersionOfItsBuild) {
  EXPECT_EQ(app->Name, "Pelmora");
  // Comparing the five parts as one vector reports all of them when any part differs.
  EXPECT_EQ(std::vector<int>({app->MajorVersion, app->MinorVersion, app->BugVersion,
                              app->StageCode, app->NonReleaseVersion}),
            std::vector<int>({BuildSettings::MajorVersion, BuildSettings::MinorVersion,
                              BuildSettings::BugVersion, BuildSettings::StageCode,
                              BuildSettings::NonReleaseVersion}));
}

TEST_F(AboutWindowTest, TheVersionTextFollowsTheStage) {
  app->MajorVersion = 1;
  app->MinorVersion = 2;
  app->BugVersion = 0;
  app->NonReleaseVersion = 7;
  // Stage 0 appends "(Dev. n)", 1 and 2 append "a" and "b", and 3 appends only "(n)". Stages 4 and
  // -1 show no build number.
  const std::vector<std::pair<int, std::string>> stages = {
      {0, "1.2.0 (Dev. 7)"}, {1, "1.2.0a (7)"}, {2, "1.2.0b (7)"},
      {3, "1.2.0 (7)"},      {4, "1.2.0"},      {-1, "1.2.0"},
  };
  auto w = AboutWindow();
  for (auto& [stage, expected] : stages) {
    app->StageCode = stage;
    EXPECT_EQ(AboutWindowTestAccess::VersionString(*w), expected) << stage;
  }
  app->StageCode = 1;
  w->Show(false);
  // The shown label uses the same version text as VersionString, prefixed by "Version ".
  EXPECT_EQ(w->StatAppVersion->Text(), "Version 1.2.0a (7)");
}

TEST_F(AboutWindowTest, ClickingTheBadgeOpensItsWebPageOncePerClick) {
  auto w = AboutWindow();
  w->Show(true);
  QWidget* badge = NativeWidget(*w->TrelvoIconCanvas);
  // Two different points inside the badge each add one opened page, and the window stays open.
  QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(100, 15));
  EXPECT_EQ(shownURLs, std::vector<std::string>{BuildSettings::BadgeURL});
  QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(shownURLs.size(), 2u);
  EXPECT_FALSE(w->IsClosed());
}

// A screen reader announces the window as a frame named by its title (the
// application's name, as the title bar shows it), reads the credits field
// by what it holds, and the badge as a link to the page that it names, in
// either layout.
TEST_F(AboutWindowTest, AssistiveTechnologyReadsTheCreditsAndTheBadgeAsALink) {
  auto w = AboutWindow();
  w->Show(true);
  EXPECT_FALSE(w->Title().empty());
  EXPECT_EQ(Announced(*w), (AnnouncedWindow{"frame", w->Title()}));
  const AccessibleControl credits{"EditAppCredits", "Credits", ""};
  const AccessibleControl badge{"TrelvoIconCanvas", "Pelmora home page", ""};
  // Focusable controls in tab order: the credits then the badge in the tall layout, and only the
  // badge in the compact one.
  EXPECT_EQ(FocusableControls(*w), (std::vector{credits, badge}));
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(NativeWidget(*w->TrelvoIconCanvas));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->role(), QAccessible::Link);
  ASSERT_NE(link->actionInterface(), nullptr);
  EXPECT_TRUE(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  w->Show(false);
  EXPECT_EQ(FocusableControls(*w), (std::vector{badge}));
}

// Tab takes the focus from the credits to the badge, where Return, Enter,
// Space and a screen reader's press action open the page as a click does.
// The badge then shows the style's focus frame; a click gives it no focus
// and leaves it looking as it did.
TEST_F(AboutWindowTest, TheKeyboardReachesTheBadgeAndOpensItsPage) {
  auto w = AboutWindow();
  w->Show(true);
  QWidget* badge = NativeWidget(*w->TrelvoIconCanvas);
  Focus(*w->EditAppCredits);
  // Captured before the badge has focus, so the focus frame shows up as a difference.
  QImage plain = badge->grab().toImage();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(badge->hasFocus());
  EXPECT_NE(badge->grab().toImage(), plain);

  QTest::keyClick(badge, Qt::Key_Return);
  EXPECT_EQ(shownURLs, std::vector<std::string>{BuildSettings::BadgeURL});
  QTest::keyClick(badge, Qt::Key_Space);
  QTest::keyClick(badge, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(badge, Qt::Key_A);  // no press
  QTest::keyClick(badge, Qt::Key_Return, Qt::ControlModifier);  // nor this
  // Return, Space and keypad Enter each opened the page; the letter and Ctrl+Return did not, so
  // the count is 3.
  EXPECT_EQ(shownURLs.size(), 3u);
  QAccessible::queryAccessibleInterface(badge)->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
  EXPECT_EQ(shownURLs.size(), 4u);
  EXPECT_FALSE(w->IsClosed());

  QTest::keyClick(badge, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(w->EditAppCredits->HasFocus());
  // After Shift+Tab puts focus back on the credits, a click opens the page a fifth time. The click
  // gives the badge no focus, so it looks as it did before.
  QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(100, 15));
  EXPECT_EQ(shownURLs.size(), 5u);
  EXPECT_FALSE(badge->hasFocus());
  EXPECT_EQ(badge->grab().toImage(), plain);
}

TEST_F(AboutWindowTest, SelectAllActsOnTheFocusedCreditsField) {
  auto w = AboutWindow();
  w->Show(true);
  Focus(*w->EditAppCredits);
  // Focusing the credits records them as the current edit field that Select All acts on.
  EXPECT_EQ(MiscUtilities::CurrentEditField, w->EditAppCredits);
  EXPECT_FALSE(w->EditSelectAll_Action());
  EXPECT_EQ(w->EditAppCredits->SelStart(), 0);
  EXPECT_EQ(w->EditAppCredits->SelLength(), Len(w->EditAppCredits->Text()));

  w->EditAppCredits->SetSelStart(0);
  // The menu path has to select the text again after the selection was collapsed at 0.
  ChooseMenu(*w, "EditSelectAll");  // through the window's Cmd+A
  EXPECT_EQ(w->EditAppCredits->SelLength(), Len(w->EditAppCredits->Text()));

  EXPECT_FALSE(w->FileCloseWindow_Action());
  EXPECT_TRUE(w->IsClosed());
  // Closing the window clears the recorded field.
  EXPECT_EQ(MiscUtilities::CurrentEditField, nullptr);  // lost the focus as it closed
}

// The icon and the badge show through their masks: the corners that the
// masks leave out keep the window's background.
TEST_F(AboutWindowTest, TheCanvasesDrawTheirPicturesThroughTheMasks) {
  auto w = AboutWindow();
  w->Show(true);
  ASSERT_NE(AboutIcon(), nullptr);
  // The same pointer comes back each time.
  EXPECT_EQ(AboutIcon(), AboutIcon());  // loaded once, then kept
  for (auto picture : {AboutMask(), MwTrelvoHzMdMask(), MwTrelvoHzMd()}) EXPECT_NE(picture, nullptr);

  QWidget* iconCanvas = NativeWidget(*w->AppIconCanvas);
  QColor background = iconCanvas->palette().color(iconCanvas->backgroundRole());
  QImage icon = iconCanvas->grab().toImage();
  // Point (1,40) lies outside the icon's mask and keeps the background, while (32,32) shows the
  // picture; the badge's corner (0,0) and (108,3) are checked the same way.
  EXPECT_EQ(icon.pixelColor(1, 40), background);
  EXPECT_NE(icon.pixelColor(32, 32), background);
  QImage badge = NativeWidget(*w->TrelvoIconCanvas)->grab().toImage();
  EXPECT_EQ(badge.pixelColor(0, 0), background);
  EXPECT_NE(badge.pixelColor(108, 3), background);
}
