/*
 * Tests how a menu tree set on the application is shown and how a choice is dispatched. SetUp
 * gives a fresh Application a small bar and registers it before any window opens: File holds Do
 * It, a separator and Quit, and Edit holds Select All. MenuWindow's Layout then takes the
 * application's bar. A choice goes first to the window's handler, and to the application's only
 * when the window declines. Edit items act on the focused field. Quit closes the windows and keeps
 * the run loop from starting. Shortcuts also exist on windows that have no bar.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "framework/gui/Application.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/MenuChoice.h"
#include "framework/gui/QuitMenuItem.h"
#include "framework/gui/qt/Native.h"
#include "tests/framework/TestWindow.h"
#include "tests/support/GuiTest.h"

namespace {
// Builds a plain item; headings and separators leave the shortcut empty.
MenuItemPtr Item(const std::string& name, const std::string& text, const std::string& shortcut = "") {
  auto item = std::make_shared<MenuItem>();
  item->Name = name;
  item->Text = text;
  item->KeyboardShortcut = shortcut;
  return item;
}

MenuBarPtr SmallBar() {
  auto bar = std::make_shared<MenuBar>();
  bar->Append(Item("FileMenu", "&File"));
  bar->Child("FileMenu")->Append(Item("DoIt", "&Do It", "Cmd+D"));
  // Text "-" makes this item a separator, as the check on file[1] expects.
  bar->Child("FileMenu")->Append(Item("Sep", "-"));
  // Gives the native action the quit role, checked on file[2].
  auto quit = std::make_shared<QuitMenuItem>();
  quit->Name = "FileQuit";
  quit->Text = "&Quit";
  quit->KeyboardShortcut = "Cmd+Q";
  bar->Child("FileMenu")->Append(quit);
  bar->Append(Item("EditMenu", "&Edit"));
  bar->Child("EditMenu")->Append(Item("EditSelectAll", "Select All", "Cmd+A"));
  return bar;
}

class MenuWindow : public TestWindow {
 protected:
  void Layout() override {
    // Reads the registered application's bar, so the application must be registered before this
    // window lays itself out; SetUp does this.
    SetMenuBar(GetAppObject()->MenuBar());
    TestWindow::Layout();
  }
};
}  // namespace

class MenuTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    app = std::make_shared<Application>();
    app->SetMenuBar(SmallBar());
    // Registered after its bar is set, so every window a test opens finds the complete menu.
    RuntimeRegisterAppObject(app);
  }
  std::shared_ptr<Application> app;
};

TEST_F(MenuTest, TheMenuBarShowsTheTreeWithShortcutsAndSeparators) {
  auto w = ImplicitWindow<MenuWindow>("MenuWindow.MenuWindow");
  auto bar = NativeWidget(*w)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  QList<QAction*> file = bar->actions()[0]->menu()->actions();
  ASSERT_EQ(file.size(), 3);
  // The item's "Cmd+D" shows up as Ctrl+D on the native action.
  EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_TRUE(file[1]->isSeparator());
  EXPECT_EQ(file[2]->menuRole(), QAction::QuitRole);
  // TestWindow asks for height 300 and still reports 300 with a bar present.
  EXPECT_EQ(w->Height(), 300);  // the menu bar sits above the content area
}

TEST_F(MenuTest, AChoiceGoesToTheWindowThenTheApplicationThenTheItem) {
  auto w = ImplicitWindow<MenuWindow>("MenuWindow.MenuWindow");
  int appCalls = 0;
  // Uses the comma operator to count the call and then return true, so the application claims the
  // choice.
  app->AddMenuHandler("DoIt", [&appCalls] { return ++appCalls, true; });
  ChooseMenu(*w, "DoIt");
  EXPECT_EQ(w->calls.back(), "DoIt_Action");
  EXPECT_EQ(appCalls, 0);
  // DoIt_Action returns this flag, so false passes the choice on.
  w->handleDoIt = false;  // not handled: the application's handler runs
  ChooseMenu(*w, "DoIt");
  EXPECT_EQ(appCalls, 1);
  // Without a window, and with no handler for this item, nothing takes the choice.
  EXPECT_FALSE(ChooseMenuItem(nullptr, *Item("Nothing", "Nothing")));
}

TEST_F(MenuTest, EditItemsActOnTheFocusedField) {
  auto w = ImplicitWindow<MenuWindow>("MenuWindow.MenuWindow");
  Focus(*w->First);
  ChooseMenu(*w, "EditSelectAll");
  // Select All acts on First, the focused field, and selects its whole text "one".
  EXPECT_EQ(static_cast<QLineEdit*>(NativeWidget(*w->First))->selectedText(), "one");
}

TEST_F(MenuTest, QuitClosesEveryWindow) {
  auto w = ImplicitWindow<MenuWindow>("MenuWindow.MenuWindow");
  ChooseMenu(*w, "FileQuit");
  EXPECT_EQ(w->calls.back(), "Close");
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(RuntimeRun(), 0);  // the quit is remembered: the loop does not start
}

TEST_F(MenuTest, WindowsWithoutAMenuBarStillHaveTheShortcuts) {
  auto w = OpenTestWindow();
  bool found = false;
  for (QAction* action : NativeWidget(*w)->actions())
    found |= action->objectName() == "FileQuit" && action->shortcut() == QKeySequence("Ctrl+Q");
  EXPECT_TRUE(found);
}
