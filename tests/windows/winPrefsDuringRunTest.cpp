// The Preferences window's Save while a download run is in progress: the
// settings saved apply from the next file, also while the alert of a failed
// save is up, which runs its own event loop (as a real modal does) with the
// run's completions going on inside it.
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "framework/core/Text.h"
#include "framework/gui/SelectFolderDialog.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProxy.h"
#include "tests/support/winMainDriver.h"
#include "windows/winPrefs.h"

namespace {
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class winPrefsDuringRunTest : public GuiTest {};

// A slow server, straight at first; while its first file is on its way, the
// proxy is switched on and saved while the settings file is read-only, so
// the save alerts. The files fetched while the alert is up already go
// through the proxy, as do those after it.
TEST_F(winPrefsDuringRunTest, WhileAFailedSaveAlertsTheRunUsesTheSavedProxy) {
  fs::path downloads = Folder() / "downloads";
  fs::create_directory(downloads);
  KeepForTheTest(Seams::RespondToFolderDialogs(
      [downloads](const SelectFolderDialog&) { return std::make_shared<FolderItem>(downloads); }));
  ScriptedServer server;
  TestProxy proxy;
  const std::string base = "http://127.0.0.1:" + Str(server.Port()) + "/";
  winMainDriver::WriteSources(Folder(), {"a\t" + base + "a<D>.puz"});
  WriteFile(Folder() / "PelmoraPrefs.plist", "");
  fs::permissions(Folder() / "PelmoraPrefs.plist", fs::perms(0444));

  auto w = winMain();
  winMainDriver::SetDates(*w, "3/1/2008", "3/4/2008");
  const std::string body = "HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nbody";
  server.SetResponder([&](const std::string&) -> std::optional<std::string> {
    QTimer::singleShot(20, &server, [&] { server.ReleaseHeld(body); });
    if (server.Requests().size() == 1) {
      QTimer::singleShot(0, [&] {
        ChooseMenu(*w, "FilePreferences");
        auto prefs = std::dynamic_pointer_cast<class winPrefs>(GetImplicitWindow("winPrefs.winPrefs"));
        prefs->checkProxy->SetValue(true);
        prefs->txtProxy->SetText("127.0.0.1");
        prefs->txtPort->SetText(Str(proxy.Port()));
        prefs->cmdSave->Push();
      });
    }
    return std::nullopt;
  });
  Lines duringAlert;
  KeepForTheTest(Seams::RespondToAlerts([&](const std::string& text) {
    alerts.push_back(text);
    const size_t before = server.Requests().size();
    for (int wait = 0; wait < 250 && server.Requests().size() < before + 2; ++wait) RunModalLoop();
    for (const std::string& request : proxy.Requests()) duringAlert.push_back(NthField(request, " ", 2));
  }));

  EXPECT_TRUE(winMainDriver::RunToEnd(*w));
  EXPECT_EQ(alerts, Lines{"couldn't write preferences File"});
  EXPECT_EQ(duringAlert, (Lines{base + "a2.puz", base + "a3.puz"}));
  ASSERT_EQ(proxy.Requests().size(), 3u) << "every file after the save";
  EXPECT_EQ(NthField(proxy.Requests()[2], " ", 2), base + "a4.puz");
  EXPECT_EQ(w->EditField7->Text(), "a1.puz ... OK\na2.puz ... OK\na3.puz ... OK\na4.puz ... OK\n");
  fs::permissions(Folder() / "PelmoraPrefs.plist", fs::perms(0644));  // for the window's own save as it closes
  w->Close();
}
}  // namespace
