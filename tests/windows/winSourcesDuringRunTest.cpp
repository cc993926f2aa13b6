// The Sources window's OK while a download run is in progress: the run goes
// on with the first source of the new list, or ends when the list is empty.
// Each body comes with its length, so a completion is found in the middle of
// a read; the alerts that end a run then run their own event loop (as a real
// modal does) from inside that completion.
#include <gtest/gtest.h>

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
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(NthField(request, " ", 2));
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
