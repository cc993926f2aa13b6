// The Sources window's OK while a download run is in progress: the run goes
// on with the first source of the new list, or ends when the list is empty,
// also while the alert of a failed save is up. Each body comes with its
// length, so a completion is found in the middle of a read; the alerts run
// their own event loop (as a real modal does), from inside that completion
// or with the run's completions going on inside them.
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "framework/core/Text.h"
#include "framework/gui/SelectFolderDialog.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/winMainDriver.h"
#include "windows/winSources.h"

namespace {
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class winSourcesDuringRunTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    fs::path downloads = fs::path(folder.path().toStdString()) / "downloads";
    fs::create_directory(downloads);
    KeepForTheTest(Seams::RespondToFolderDialogs(
        [downloads](const SelectFolderDialog&) { return std::make_shared<FolderItem>(downloads); }));
    base = "http://127.0.0.1:" + Str(server.Port()) + "/";
    winMainDriver::WriteSources(Folder(), {"a\t" + base + "a<D>.puz", "b\t" + base + "b<D>.puz"});
  }

  // Runs 3/1/2008 to 3/3/2008 from source b; while the first file is being
  // fetched, edit runs in the Sources window, which then closes with OK.
  std::vector<std::string> RunWith(const std::function<void(class winSources&)>& edit) {
    auto w = winMain();
    w->PopupMenu1->SetListIndex(1);
    winMainDriver::SetDates(*w, "3/1/2008", "3/3/2008");
    server.SetResponder([&](const std::string&) -> std::optional<std::string> {
      if (server.Requests().size() == 1) {
        ChooseMenu(*w, "FileSources");
        auto sources = winSources();
        edit(*sources);
        sources->PushButton1->Push();
      }
      return "HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nbody";
    });
    EXPECT_TRUE(winMainDriver::RunToEnd(*w));
    return Paths();
  }

  // The paths the server was asked for, from request first on.
  std::vector<std::string> Paths(size_t first = 0) const {
    std::vector<std::string> paths;
    for (size_t i = first; i < server.Requests().size(); ++i)
      paths.push_back(NthField(server.Requests()[i], " ", 2));
    return paths;
  }

  ScriptedServer server;
  std::string base;
};
}  // namespace

TEST_F(winSourcesDuringRunTest, TheNextFileComesFromTheFirstSourceOfTheNewList) {
  auto paths = RunWith([](class winSources&) {});
  EXPECT_EQ(paths, (std::vector<std::string>{"/b1.puz", "/a2.puz", "/a3.puz"}));
  EXPECT_TRUE(alerts.empty());
}

TEST_F(winSourcesDuringRunTest, AnEmptiedListEndsTheRun) {
  auto paths = RunWith([](class winSources& sources) {
    while (sources.Listbox1->ListCount() > 0) sources.Listbox1->RemoveRow(0);
  });
  EXPECT_EQ(paths, (std::vector<std::string>{"/b1.puz"}));
  EXPECT_EQ(alerts, std::vector<std::string>{"No source selected"});
  EXPECT_EQ(winMain()->PushButton1->Caption(), "Start");
}

TEST_F(winSourcesDuringRunTest, ASourceWithoutAFileNameEndsTheRunWithItsAlert) {
  auto paths = RunWith([this](class winSources& sources) { sources.Listbox1->SetCell(0, 1, base + "d<D>/"); });
  EXPECT_EQ(paths, (std::vector<std::string>{"/b1.puz"}));
  EXPECT_EQ(alerts, std::vector<std::string>{"Error extracting file name from URL"});
  EXPECT_EQ(winMain()->EditField7->Text(), "b1.puz ... OK" + EndOfLine);
  EXPECT_EQ(winMain()->PushButton1->Caption(), "Start");
}

// Sources A, B, C, D with C chosen; a slow server. While the first file is
// on its way, OK deletes A but "sources.txt" is read-only, so the save
// alerts; while the alert is up the run goes on, and every later file comes
// from B, the first source of the new list, never from D (the new list's
// third row, where the old menu stood).
TEST_F(winSourcesDuringRunTest, WhileAFailedSaveAlertsTheRunReadsTheFirstSourceOfTheNewList) {
  const std::string body = "HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nbody";
  Lines sources;
  for (std::string name : {"a", "b", "c", "d"}) sources.push_back(name + "\t" + base + name + "<D>.puz");
  winMainDriver::WriteSources(Folder(), sources);
  fs::permissions(Folder() / "sources.txt", fs::perms(0444));
  auto w = winMain();
  w->PopupMenu1->SetListIndex(2);
  winMainDriver::SetDates(*w, "3/1/2008", "3/6/2008");
  server.SetResponder([&](const std::string&) -> std::optional<std::string> {
    QTimer::singleShot(20, &server, [&] { server.ReleaseHeld(body); });
    if (server.Requests().size() == 1) {
      QTimer::singleShot(0, [] {
        auto window = winMain();
        ChooseMenu(*window, "FileSources");
        winSources()->Listbox1->RemoveRow(0);
        winSources()->PushButton1->Push();
      });
    }
    return std::nullopt;
  });
  std::vector<std::string> duringAlert;
  KeepForTheTest(Seams::RespondToAlerts([&](const std::string& text) {
    alerts.push_back(text);
    const size_t before = server.Requests().size();
    for (int wait = 0; wait < 250 && server.Requests().size() < before + 2; ++wait) RunModalLoop();
    duringAlert = Paths(before);
  }));

  EXPECT_TRUE(winMainDriver::RunToEnd(*w));
  EXPECT_EQ(alerts, Lines{"couldn't write sources File"});
  EXPECT_EQ(duringAlert, (Lines{"/b2.puz", "/b3.puz"}));
  EXPECT_EQ(Paths(), (Lines{"/c1.puz", "/b2.puz", "/b3.puz", "/b4.puz", "/b5.puz", "/b6.puz"}));
  EXPECT_EQ(w->PopupMenu1->ListCount(), 3);
  EXPECT_EQ(w->PopupMenu1->List(w->PopupMenu1->ListIndex()), "b");
}
