/*
 * Runs the whole startup sequence, Startup::Run over its steps, with timers that act once the
 * event loop runs. The application must start, survive FIFOs in place of its files, keep going
 * while the help window stays open, route menu choices to its own overrides, and stop cleanly
 * after a failing step. After every run, ExpectReleasedAtExit checks that the exit sequence left
 * each module-level object null.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <stdexcept>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "framework/gui/MenuChoice.h"
#include "main_window/winMain.h"
#include "tests/support/GuiTest.h"
#include "windows/AboutPictures.h"
#include "windows/MiscUtilities.h"
#include "windows/winHelp.h"

namespace {
char gProgramName[] = "pelmora";

// Ends an event loop that failed to quit by itself.
struct LoopGuard {
  // A single 10-second shot; exit(2) ends the loop, so the test fails on Run's result rather than
  // hanging.
  LoopGuard() {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { QApplication::exit(2); });
    timer.start(10000);
  }
  QTimer timer;
};

void ExpectReleasedAtExit() {
  EXPECT_EQ(AboutPictures::mAboutIcon, nullptr);
  EXPECT_EQ(AboutPictures::mAboutMask, nullptr);
  EXPECT_EQ(AboutPictures::mMwTrelvoHzMdMask, nullptr);
  EXPECT_EQ(AboutPictures::mMwTrelvoHzMd, nullptr);
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(FileTypes::pText, nullptr);
  EXPECT_EQ(MenuBar1::implicitInstance, nullptr);
  EXPECT_EQ(MiscUtilities::CurrentEditField, nullptr);
  EXPECT_EQ(MiscUtilities::CurrentListBox, nullptr);
  EXPECT_EQ(App(), nullptr);
}

class CountingApp : public App {
 public:
  int about = 0, help = 0;
  // The comma operator counts the call and then returns false, which ChooseMenuItem passes back in
  // the handlers test.
  bool AppleAbout_Action() override { return ++about, false; }
  bool HelpHelp_Action() override { return ++help, false; }
};
}  // namespace

using StartupTest = GuiTest;

TEST_F(StartupTest, StartsTheApplicationAndQuitsWhenTheMainWindowCloses) {
  bool checked = false;
  // A zero-delay shot fires only once Run's event loop is going, so the checks see the started
  // application.
  QTimer::singleShot(0, [&checked] {
    auto w = GetImplicitWindow("winMain.winMain");
    ASSERT_NE(w, nullptr);
    ASSERT_NE(App(), nullptr);
    EXPECT_TRUE(App()->AutoQuit);
    EXPECT_EQ(App()->MenuBar(), MenuBar1());
    EXPECT_EQ(w->MenuBar(), MenuBar1());
    ASSERT_NE(FileTypes::pText, nullptr);
    EXPECT_EQ(RegisteredFileTypes().back().Name, "text");
    EXPECT_EQ(RegisteredFileTypes().back().Extensions, ".puz");
    checked = true;
    // Closing the main window is what ends the loop here, so Run can return 0.
    w->Close();
  });
  LoopGuard guard;
  EXPECT_EQ(Startup::Run(gProgramName, Startup::Steps()), 0);
  EXPECT_TRUE(checked);
  ExpectReleasedAtExit();
}

TEST_F(StartupTest, FifosUnderTheProgramsFileNamesAreNeitherReadNorWaitedOn) {
  // Opening a FIFO waits for a writer: none ever comes here.
  const std::vector<std::filesystem::path> fifos = {Folder() / "sources.txt",
                                                    Folder() / "PelmoraPrefs.plist"};
  // Both names the program looks for are made owner-only FIFOs before the run starts.
  for (const auto& fifo : fifos) ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << fifo;
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    auto w = GetImplicitWindow("winMain.winMain");
    ASSERT_NE(w, nullptr);
    shown = w->Visible();
    w->Close();
  });
  LoopGuard guard;
  EXPECT_EQ(Startup::Run(gProgramName, Startup::Steps()), 0);
  EXPECT_TRUE(shown);
  // Closing saves the window's place: a FIFO cannot take it, and stays.
  EXPECT_EQ(alerts, std::vector<std::string>{"couldn't write preferences File"});
  // They must still be FIFOs, so no regular file was put in their place.
  for (const auto& fifo : fifos) EXPECT_TRUE(std::filesystem::is_fifo(fifo)) << fifo;
  ExpectReleasedAtExit();
}

TEST_F(StartupTest, TheApplicationRunsOnWhileTheHelpWindowStaysOpen) {
  bool helpAlone = false;
  QTimer::singleShot(0, [] {
    // Help is chosen before the main window closes, so the help window is already open when the
    // close happens.
    ChooseMenuItem(winMain().get(), *MenuBar1()->Child("HelpMenu")->Child("HelpHelp"));
    winMain()->Close();
  });
  // Once the events of the close have run, the loop still runs with the help window.
  QTimer::singleShot(50, [&helpAlone] {
    auto help = GetImplicitWindow("winHelp.winHelp");
    // Only the help window may remain; closing it then ends the loop.
    helpAlone = help && OpenWindows().size() == 1;
    if (help) help->Close();
  });
  LoopGuard guard;
  EXPECT_EQ(Startup::Run(gProgramName, Startup::Steps()), 0);
  EXPECT_TRUE(helpAlone);
  ExpectReleasedAtExit();
}

// The NewAppInstance step is swapped for one that registers a CountingApp, and RuntimeRun for one
// that chooses two menu items directly instead of running an event loop.
TEST_F(StartupTest, TheApplicationHandlersCallTheObjectsOverrides) {
  auto steps = Startup::Steps();
  std::shared_ptr<CountingApp> app;
  for (auto& step : steps) {
    if (step.name == "NewAppInstance")
      step.run = [&app] {
        app = std::make_shared<CountingApp>();
        app->SetMenuBar(MenuBar1());
        RuntimeRegisterAppObject(app);
      };
    if (step.name == "RuntimeRun")
      step.run = [&app] {
        auto help = MenuBar1()->Child("HelpMenu");
        EXPECT_FALSE(ChooseMenuItem(winMain().get(), *help->Child("AppleAbout")));
        ChooseMenuItem(winMain().get(), *help->Child("HelpHelp"));
        EXPECT_EQ(app->about, 1);
        EXPECT_EQ(app->help, 1);
      };
  }
  // Run's result is not checked here; only the two counts matter.
  Startup::Run(gProgramName, steps);
}

TEST_F(StartupTest, AFailingStepIsReportedOnceAndTheExitSequenceStillRuns) {
  auto steps = Startup::Steps();
  // Seven steps, and each is made the failing one in turn.
  ASSERT_EQ(steps.size(), 7u);
  for (size_t failing = 0; failing < steps.size(); ++failing) {
    SCOPED_TRACE(steps[failing].name);
    exceptionReports = 0;
    std::vector<std::string> ran;
    std::vector<Startup::Step> recorded;
    for (size_t i = 0; i < steps.size(); ++i) {
      // Each recorded step keeps its own name, and whether it is the one to fail, by value.
      recorded.push_back({steps[i].name, [&ran, name = steps[i].name, fail = i == failing] {
                            ran.push_back(name);
                            // Module-level objects for the exit sequence to release.
                            MenuBar1();
                            // Every step makes the module-level objects again, so whichever step
                            // fails, the exit sequence has each of them to release.
                            FileTypes::Initialize();
                            for (auto load : {AboutIcon, AboutMask, MwTrelvoHzMdMask, MwTrelvoHzMd})
                              ASSERT_NE(load(), nullptr);
                            if (fail) throw std::runtime_error("failed: " + name);
                          }});
    }
    // A thrown step makes Run return 1, the exception is reported once, and no step after it runs.
    EXPECT_EQ(Startup::Run(gProgramName, recorded), 1);
    EXPECT_EQ(exceptionReports, 1);
    EXPECT_EQ(ran.size(), failing + 1);
    EXPECT_EQ(ran.back(), steps[failing].name);
    ExpectReleasedAtExit();
  }
}
