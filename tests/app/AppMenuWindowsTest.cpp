/*
 * Drives the Help and About items through the main window, checking that each opens one window
 * however often it is chosen, that Help brings a minimized help window back, and that About makes
 * a new window after the old one closes.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "app/App.h"
#include "app/Startup.h"
#include "framework/gui/Window.h"
#include "framework/gui/qt/Native.h"
#include "main_window/winMain.h"
#include "tests/support/GuiTest.h"
#include "windows/AboutWindow.h"
#include "windows/winHelp.h"

namespace {
int OpenCount(const std::string& className) {
  int count = 0;
  // Counts the open windows that are the implicit instance of className.
  for (auto& window : OpenWindows()) count += GetImplicitWindow(className) == window;
  return count;
}
}  // namespace

using AppMenuWindowsTest = GuiTest;

TEST_F(AppMenuWindowsTest, HelpAndAboutOpenOneWindowEachWhileOpen) {
  Startup::NewAppInstance();
  Startup::ApplicationAddMenuHandlers();
  Startup::MakeDefaultView();
  auto main = winMain();

  ChooseMenu(*main, "HelpHelp");
  ChooseMenu(*main, "HelpHelp");
  EXPECT_EQ(OpenCount("winHelp.winHelp"), 1);
  auto help = winHelp();
  EXPECT_TRUE(help->Visible());
  // Minimized on the Qt widget itself, not through the framework.
  NativeWidget(*help)->showMinimized();
  ChooseMenu(*main, "HelpHelp");
  EXPECT_FALSE(NativeWidget(*help)->isMinimized());  // back in view
  EXPECT_EQ(help->EditField1->Text().rfind("Pelmora - Help", 0), 0u);

  ChooseMenu(*main, "AppleAbout");
  ChooseMenu(*main, "AppleAbout");
  EXPECT_EQ(OpenCount("AboutWindow.AboutWindow"), 1);
  auto about = AboutWindow();
  EXPECT_TRUE(about->Visible());
  EXPECT_EQ(about->StatAppName->Text(), "Pelmora");
  EXPECT_TRUE(about->EditAppCredits->Visible());

  about->Close();
  ChooseMenu(*main, "AppleAbout");
  EXPECT_NE(AboutWindow(), about);
}
