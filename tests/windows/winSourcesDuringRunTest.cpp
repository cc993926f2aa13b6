// The Sources window's OK while a download run is in progress: the run goes
// on with the first source of the new list, or ends when the list is empty.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "framework/core/Text.h"
#include "framework/gui/SelectFolderDialog.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/winMainTestAccess.h"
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
    std::ofstream out(fs::path(folder.path().toStdString()) / "sources.txt");
    for (auto name : {"a", "b"})
      out << name << "\thttp://127.0.0.1:" << server.Port() << "/" << name << "<D>.puz" << EndOfLine;
  }

  // Runs 3/1/2008 to 3/3/2008 from source b; while the first file is being
  // fetched, edit runs in the Sources window, which then closes with OK.
  std::vector<std::string> RunWith(const std::function<void(class winSources&)>& edit) {
    auto w = winMain();
    w->PopupMenu1->SetListIndex(1);
    for (auto [field, text] : {std::pair{w->EditField1, "3"}, {w->EditField2, "1"}, {w->EditField3, "2008"},
                               {w->EditField4, "3"}, {w->EditField5, "3"}, {w->EditField6, "2008"}})
      field->SetText(text);
    server.SetResponder([&](const std::string&) -> std::optional<std::string> {
      if (server.Requests().size() == 1) {
        ChooseMenu(*w, "FileSources");
        auto sources = winSources();
        edit(*sources);
        sources->PushButton1->Push();
      }
      return "HTTP/1.0 200 OK\r\n\r\nbody";
    });
    w->PushButton1->Push();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !winMainTestAccess::InProgress(*w); }, 20000));
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(NthField(request, " ", 2));
    return paths;
  }

  ScriptedServer server;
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
  EXPECT_EQ(winMain()->PushButton1->Caption(), "Start");
}
