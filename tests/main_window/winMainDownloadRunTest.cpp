// The download run of the main window against servers started by the test:
// what is requested, what is logged, which files stay, and how the run ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <climits>
#include <memory>

#include "framework/core/Base64.h"
#include "framework/core/Text.h"
#include "framework/gui/MsgBox.h"
#include "framework/gui/SelectFolderDialog.h"
#include "framework/gui/qt/Native.h"
#include "framework/net/HTTPSocket.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/ShownLines.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProxy.h"
#include "tests/support/winMainDriver.h"
#include "tests/support/winMainTestAccess.h"

namespace {
namespace fs = std::filesystem;
using Access = winMainTestAccess;
using namespace winMainDriver;

const std::string kOK = "HTTP/1.0 200 OK\r\n\r\n";

// Calls back whenever a widget it watches is drawn.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::function<void()> onPaint) : mOnPaint(std::move(onPaint)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) mOnPaint();
    return false;
  }

 private:
  std::function<void()> mOnPaint;
};

// One day per row: what the server answers, the log line, the file left.
struct Day {
  std::string reply;
  std::string logLine;
  std::optional<std::string> file;
};

class DownloadRun : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    downloads = fs::path(folder.path().toStdString()) / "downloads";
    fs::create_directory(downloads);
    chosen = std::make_shared<FolderItem>(downloads);
    KeepForTheTest(Seams::RespondToFolderDialogs([this](const SelectFolderDialog& dialog) {
      captions.push_back(dialog.ActionButtonCaption);
      initialFolders.push_back(dialog.InitialDirectory);
      if (whileChoosing) whileChoosing();
      return chosen;
    }));
  }

  // The main window, opened with these source lines in "sources.txt";
  // "{port}" in them stands for the server's port.
  std::shared_ptr<class winMain> Open(std::vector<std::string> lines) {
    for (auto& line : lines) line = ReplaceAll(line, "{port}", Str(server.Port()));
    WriteSources(Folder(), lines);
    return winMain();
  }
  // The paths the server was asked for, in order.
  std::vector<std::string> RequestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(NthField(request, " ", 2));
    return paths;
  }
  // Lets the event loop run for longer than the log waits before it shows
  // appended lines (once a frame).
  static void LetAFramePass() { QTest::qWait(50); }
  // The log as the widget shows it (and as the accessibility interface reads it).
  static std::string ShownLog(class winMain& w) {
    return static_cast<QPlainTextEdit*>(NativeWidget(*w.EditField7))->toPlainText().toStdString();
  }
  static bool Idle(class winMain& w) {
    return !Access::InProgress(w) && w.PushButton1->Caption() == "Start" &&
           w.EditField1->Enabled() && w.PopupMenu1->Enabled();
  }

  // Runs the days of March 2008 from the 1st, one per row, day n asking for
  // "f<n>.puz", and checks each day's log line and the file it leaves.
  std::shared_ptr<class winMain> RunDays(const std::vector<Day>& days) {
    server.SetResponder([&days](const std::string& request) -> std::optional<std::string> {
      const int day = static_cast<int>(Val(Mid(request, InStr(request, "/f") + 2)));
      return days[static_cast<size_t>(day - 1)].reply;
    });
    auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
    SetDates(*w, "3/1/2008", "3/" + Str(days.size()) + "/2008");
    EXPECT_TRUE(RunToEnd(*w));
    std::string log;
    for (size_t i = 0; i < days.size(); ++i) {
      log += days[i].logLine + EndOfLine;
      EXPECT_EQ(FileContent(downloads / ("f" + Str(i + 1) + ".puz")), days[i].file) << i + 1;
    }
    EXPECT_EQ(w->EditField7->Text(), log);
    return w;
  }

  ScriptedServer server;
  fs::path downloads;
  FolderItemPtr chosen;
  std::vector<std::string> captions;
  std::vector<FolderItemPtr> initialFolders;
  std::function<void()> whileChoosing;
};

TEST_F(DownloadRun, EveryOutcomeHasItsLogLine) {
  const std::vector<Day> days = {
      {kOK + "PUZZLE\r\nbody", "f1.puz ... OK", "PUZZLE\r\nbody"},
      {kOK + "<title>f2.puz was not found</title>\nmore", "f2.puz ... File not found", std::nullopt},
      {"HTTP/1.0 404 Not Found\r\n\r\nmissing", "f3.puz ... 404:Not Found", std::nullopt},
      {"HTTP/1.0 307 Temporary Redirect\r\n\r\n", "f4.puz ... 307:", std::nullopt},
      {"", "f5.puz ... 0:", std::nullopt},
      {kOK, "f6.puz ... OK", ""},
      {kOK + "F7.PUZ in another case", "f7.puz ... OK", "F7.PUZ in another case"},
      {kOK + "first line\rf8.puz on the second", "f8.puz ... OK", "first line\rf8.puz on the second"},
      {kOK + "f9.puz" + std::string(3 << 20, 'x'), "f9.puz ... File not found", std::nullopt},
  };
  auto w = RunDays(days);
  EXPECT_TRUE(Idle(*w));
  EXPECT_TRUE(alerts.empty());
}

TEST_F(DownloadRun, OnlyAGoodBodyReplacesAnEarlierFile) {
  const std::vector<Day> days = {
      {"HTTP/1.0 404 Not Found\r\n\r\nmissing", "f1.puz ... 404:Not Found", "earlier 1"},
      {"HTTP/1.0 503 Service Unavailable\r\n\r\nbusy", "f2.puz ... 503:Out of Resources", "earlier 2"},
      {"no status line\r\n", "f3.puz ... 0:", "earlier 3"},
      {kOK + "<h1>f4.puz: File not found</h1>", "f4.puz ... File not found", "earlier 4"},
      {kOK + "new 5", "f5.puz ... OK", "new 5"},
      {"HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\ncut short", "f6.puz ... Error " + Str(ECONNRESET),
       "earlier 6"},
  };
  for (size_t i = 1; i <= days.size(); ++i) WriteFile(downloads / ("f" + Str(i) + ".puz"), "earlier " + Str(i));
  RunDays(days);
  EXPECT_EQ(CountEntries(downloads), static_cast<int>(days.size())) << "nothing beside the files";
}

TEST_F(DownloadRun, ADownloadOntoAFullDiskEndsTheRunAndKeepsTheEarlierFile) {
  FullFileSystem disk;
  if (!disk.Mounted()) GTEST_SKIP() << FullFileSystem::kUnavailable;
  WriteFile(disk.Path() / "f1.puz", "earlier");
  disk.Fill();
  chosen = std::make_shared<FolderItem>(disk.Path());
  server.Respond(kOK + std::string(64 << 10, 'x'));
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/2/2008");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... Error 1\n");
  EXPECT_EQ(FileContent(disk.Path() / "f1.puz"), "earlier");
  EXPECT_EQ(CountEntries(disk.Path()), 2) << "the file and the filler alone";
}

TEST_F(DownloadRun, ADownloadOverAFileSizeLimitFailsAndTheProgramGoesOn) {
  WriteFile(downloads / "f1.puz", "earlier");
  server.SetResponder([](const std::string& request) -> std::optional<std::string> {
    return kOK + (request.find("/f1.puz") != std::string::npos ? std::string(64 << 10, 'x') : "small");
  });
  const ChildOutcome outcome = RunInChild([this] {
    auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
    FileSizeLimit limit(1000);
    std::string log;
    for (const char* day : {"3/1/2008", "3/2/2008"}) {
      SetDates(*w, day, day);
      if (!RunToEnd(*w)) return "the run on " + std::string(day) + " did not end";
      log += w->EditField7->Text();
    }
    return log;
  });
  EXPECT_EQ(outcome.signal, 0) << "the limit's signal ended the program";
  EXPECT_EQ(outcome.report, "f1.puz ... Error 1\nf2.puz ... OK\n");
  EXPECT_EQ(FileContent(downloads / "f1.puz"), "earlier");
  EXPECT_EQ(FileContent(downloads / "f2.puz"), "small");
  EXPECT_EQ(CountEntries(downloads), 2);
}

TEST_F(DownloadRun, ALinkAnotherUserPlantedInASharedFolderIsNeverWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "planting a link as another user takes root, to become that user";
  // A folder that everyone may write to and only owners delete from, as
  // /tmp is, owned by the other user; the test's folder is passable for it.
  fs::permissions(Folder(), fs::perms(0711));
  const fs::path shared = Folder() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  ASSERT_EQ(chown(shared.c_str(), kSpareId, kSpareId), 0);
  const fs::path secret = Folder() / "private" / "secret";
  fs::create_directory(secret.parent_path());
  fs::permissions(secret.parent_path(), fs::perms(0700));
  WriteFile(secret, "the user's own bytes");
  const ChildOutcome planting = RunInChild([&] {
    const bool planted = BecomeSpareUser() && symlink(secret.c_str(), (shared / "f1.puz").c_str()) == 0;
    return std::string(planted ? "planted" : "not planted");
  });
  ASSERT_EQ(planting.report, "planted");
  chosen = std::make_shared<FolderItem>(shared);
  server.Respond(kOK + "downloaded");
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/1/2008");

  // A user may not replace another user's link there: the day fails before
  // any connection, and the link stays as it was.
  const ChildOutcome asAUser = RunInChild([&] {
    if (!GiveUpPowerOverOthersFiles()) return std::string("powers kept");
    return RunToEnd(*w) ? w->EditField7->Text() : std::string("still running");
  });
  EXPECT_EQ(asAUser.report, "f1.puz ... Error 1\n");
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_EQ(fs::read_symlink(shared / "f1.puz"), secret);

  // Root may replace it: the link gives way to the new file.
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... OK\n");
  EXPECT_EQ(fs::symlink_status(shared / "f1.puz").type(), fs::file_type::regular);
  EXPECT_EQ(FileContent(shared / "f1.puz"), "downloaded");
  EXPECT_EQ(CountEntries(shared), 1);
  EXPECT_EQ(FileContent(secret), "the user's own bytes");
}

TEST_F(DownloadRun, AFileNameOfTheLongestLengthDownloads) {
  const std::string name = std::string(NAME_MAX - 6, 'n') + "01.puz";
  WriteFile(downloads / name, "earlier");
  server.Respond(kOK + "new");
  auto w = Open({"Long\thttp://127.0.0.1:{port}/" + std::string(NAME_MAX - 6, 'n') + "<DD>.puz"});
  SetDates(*w, "3/1/2008", "3/1/2008");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), name + " ... OK\n");
  EXPECT_EQ(FileContent(downloads / name), "new");
  EXPECT_EQ(CountEntries(downloads), 1);
}

TEST_F(DownloadRun, NoItemForTheNameLogsFileIsNil) {
  server.Respond(kOK + "x");
  auto w = Open({"Odd\thttp://127.0.0.1:{port}/<D>/.."});
  SetDates(*w, "3/1/2008", "3/2/2008");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), ".. ... File is NIL\n.. ... File is NIL\n");
  EXPECT_EQ(CountEntries(downloads), 0);
}

TEST_F(DownloadRun, ErrorsEndTheRun) {
  // A folder in the way of the first day's file: no connection, "Error 1".
  fs::create_directory(downloads / "f1.puz");
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/3/2008");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... Error 1\n");
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_TRUE(Idle(*w));

  // Nothing listening: the system's error number.
  server.close();
  fs::remove(downloads / "f1.puz");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... Error " + Str(ECONNREFUSED) + "\n");
  EXPECT_TRUE(Idle(*w));
}

// The request line carries the URL percent-encoded; the file keeps the name
// as the source writes it. A URL that no request can carry reaches no server.
TEST_F(DownloadRun, TheFileNameStaysAsWrittenWhateverTheRequestLineCarries) {
  server.Respond(kOK + "spaced");
  auto w = Open({"Spaced\thttp://127.0.0.1:{port}/d/my puzzle <D>.bin"});
  SetDates(*w, "3/1/2008", "3/1/2008");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(RequestedPaths(), std::vector<std::string>{"/d/my%20puzzle%201.bin"});
  EXPECT_EQ(w->EditField7->Text(), "my puzzle 1.bin ... OK\n");
  EXPECT_EQ(FileContent(downloads / "my puzzle 1.bin"), "spaced");
  w->Close();

  w = Open({"Unclosed\thttp://[127.0.0.1:{port}/a<D>.puz"});
  SetDates(*w, "3/1/2008", "3/3/2008");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "a1.puz ... Error " + Str(EINVAL) + "\n");
  EXPECT_EQ(server.Connections(), 1) << "the first window's request alone";
  EXPECT_TRUE(Idle(*w));
}

TEST_F(DownloadRun, DateRanges) {
  struct Range {
    std::string first, last;
    std::vector<std::string> paths;
  };
  const std::vector<Range> ranges = {
      {"12/30/2007", "1/2/2008", {"/20071230", "/20071231", "/20080101", "/20080102"}},
      {"2/28/2008", "3/1/2008", {"/20080228", "/20080229", "/20080301"}},
      {"2/28/2007", "3/1/2007", {"/20070228", "/20070301"}},
      {"5/5/2010", "5/5/2010", {"/20100505"}},
      {"1/5/2008", "1/3/2008", {"/20080105"}},
  };
  server.Respond(kOK);
  auto w = Open({"Dated\thttp://127.0.0.1:{port}/<YYYY><MM><DD>"});
  size_t seen = 0;
  for (const auto& range : ranges) {
    SCOPED_TRACE(range.first + " to " + range.last);
    SetDates(*w, range.first, range.last);
    ASSERT_TRUE(RunToEnd(*w));
    const auto paths = RequestedPaths();
    EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<long>(seen), paths.end()),
              range.paths);
    seen = paths.size();
    EXPECT_EQ(CountEntries(downloads), static_cast<int>(seen));
  }
}

TEST_F(DownloadRun, BadDatesAlertAndEndTheRun) {
  struct Case {
    std::string first, last, alert;
  };
  const std::vector<Case> cases = {
      {"2/30/2008", "3/1/2008", "Invalid Frist Date"},
      {"3/1/2008", "13/1/2008", "Invalid Last Date"},
      {"x/1/2008", "3//2008", "Invalid Frist Date"},
  };
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " " + c.last);
    alerts.clear();
    w->EditField7->SetText("old log");
    SetDates(*w, c.first, c.last);
    std::string captionDuringAlert;
    const auto alertWatch = Seams::RespondToAlerts([&](const std::string& text) {
      alerts.push_back(text);
      captionDuringAlert = w->PushButton1->Caption();
    });
    w->PushButton1->Push();
    EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
    EXPECT_EQ(captionDuringAlert, "Cancel");
    EXPECT_TRUE(Idle(*w));
    EXPECT_EQ(w->EditField7->Text(), "");
  }
  EXPECT_TRUE(captions.empty()) << "no folder dialog";
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(DownloadRun, FolderDialog) {
  server.Respond(kOK);
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/1/2008");
  ASSERT_TRUE(RunToEnd(*w));
  ASSERT_TRUE(RunToEnd(*w));
  chosen = nullptr;  // the user cancels
  w->EditField7->SetText("old log");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "");
  EXPECT_EQ(Access::folder(*w), nullptr);
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(captions, std::vector<std::string>(4, "Select"));
  ASSERT_EQ(initialFolders.size(), 4u);
  EXPECT_EQ(initialFolders[0], nullptr);
  ASSERT_NE(initialFolders[1], nullptr);
  EXPECT_EQ(initialFolders[1]->Path(), downloads);
  EXPECT_EQ(initialFolders[3], nullptr);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(DownloadRun, SourceProblems) {
  // Empty list: the alert only; the log keeps its text.
  auto w = Open({});
  w->EditField7->SetText("kept");
  w->PushButton1->Push();
  EXPECT_EQ(alerts, std::vector<std::string>{"No source selected"});
  EXPECT_TRUE(Idle(*w));
  EXPECT_EQ(w->EditField7->Text(), "kept");
  EXPECT_TRUE(captions.empty());
  w->Close();

  // A template ending in "/": no file name.
  alerts.clear();
  w = Open({"Folder\thttp://127.0.0.1:{port}/<YYYY>/"});
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(alerts, std::vector<std::string>{"Error extracting file name from URL"});
  EXPECT_EQ(w->EditField7->Text(), "");
  EXPECT_TRUE(Idle(*w));
  EXPECT_EQ(server.Connections(), 0);
}

// The body is whole at its length while the connection stays open: the
// completion that shows the alert is found in the middle of a read, and the
// alert's own event loop runs before that read is over.
TEST_F(DownloadRun, SourceListEmptiedDuringARun) {
  server.Hold();
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/3/2008");
  w->PushButton1->Push();
  ASSERT_TRUE(server.WaitForRequests(1));
  w->sources.clear();
  // The real alert: while it is up, the log behind it shows the line.
  const auto realAlert = Seams::RespondToAlerts(nullptr);
  std::string shownDuringAlert, alertText;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shownDuringAlert = ShownLog(*w);
      alertText = box->text().toStdString();
      box->close();
    }
  });
  watch.start(5);
  server.SendToHeld("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\ndata");
  ASSERT_TRUE(WaitFor([&] { return !Access::InProgress(*w); }));
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... OK\n");
  EXPECT_EQ(shownDuringAlert, "f1.puz ... OK\n") << "the alert shows after the log line";
  EXPECT_EQ(alertText, "No source selected");
  EXPECT_TRUE(Idle(*w));
}

TEST_F(DownloadRun, TheRunEndsOnScreenWithItsLastLineShown) {
  server.Respond(kOK);
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/1/2008");
  ASSERT_TRUE(RunToEnd(*w));
  LetAFramePass();
  EXPECT_EQ(ShownLog(*w), "f1.puz ... OK\n");
  // A line logged just before the controls change is drawn with them: no
  // control is drawn before the log takes the line in.
  std::vector<std::string> shownAtPaint;
  PaintWatch paints([&] { shownAtPaint.push_back(ShownLog(*w)); });
  NativeWidget(*w->PushButton1)->installEventFilter(&paints);
  NativeWidget(*w->EditField1)->installEventFilter(&paints);
  Access::DisableGUI(*w);
  Access::LogEvent(*w, "f2.puz ... ");
  Access::LogEvent(*w, "OK" + EndOfLine);
  Access::EnableGUI(*w);
  ASSERT_TRUE(WaitFor([&] { return shownAtPaint.size() >= 2; }));
  for (const std::string& shown : shownAtPaint) EXPECT_EQ(shown, "f1.puz ... OK\nf2.puz ... OK\n");

  // A line still waiting when the window goes goes with it, even when the
  // field is still held (as the focused field is).
  Access::LogEvent(*w, "f3.puz ... ");
  const auto log = w->EditField7;
  w->Close();
  w.reset();
  ASSERT_TRUE(WaitFor([&] { return NativeWidget(*log) == nullptr; }));
  MsgBox("after the window");
  EXPECT_EQ(alerts, std::vector<std::string>{"after the window"});
}

// Watched during and after a run whose log lines wrap, the log's scroll bar
// tells where the view is, and the view follows the end of the log.
TEST_F(DownloadRun, TheLogsScrollBarTellsTheTruthDuringAndAfterARun) {
  server.Respond(kOK);
  const std::string name = "a-file-name-long-enough-to-wrap-in-the-status-box-";
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/" + name + "<DD>.puz"});
  SetDates(*w, "3/1/2008", "3/21/2008");
  w->PushButton1->Push();
  int checks = 0;
  while (Access::InProgress(*w) && checks < 100000) {
    QCoreApplication::processEvents();
    ShownLines shown = ReadShownLines(*w->EditField7);
    ASSERT_EQ(ScrollBarMisleads(shown), "") << "during the run, log:\n" << shown.text;
    ASSERT_EQ(shown.value, shown.maximum) << "the view follows the end";
    ++checks;
  }
  ASSERT_FALSE(Access::InProgress(*w));
  LetAFramePass();
  ShownLines shown = ReadShownLines(*w->EditField7);
  EXPECT_EQ(shown.text, w->EditField7->Text());
  EXPECT_EQ(Split(shown.text, "\n").size(), 22u);
  EXPECT_GT(shown.maximum, 21) << "the lines wrap";
  EXPECT_EQ(ScrollBarMisleads(shown), "");
  EXPECT_EQ(shown.value, shown.maximum);

  // Scrolled to the top, the thumb is at the top and stays there while
  // lines are added, a burst of them in one go among them.
  auto bar = static_cast<QPlainTextEdit*>(NativeWidget(*w->EditField7))->verticalScrollBar();
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  shown = ReadShownLines(*w->EditField7);
  EXPECT_EQ(shown.value, 0);
  EXPECT_EQ(ScrollBarMisleads(shown), "");
  for (int i = 0; i < 200; ++i) Access::LogEvent(*w, name + Str(i) + ".puz ... OK" + EndOfLine);
  LetAFramePass();
  shown = ReadShownLines(*w->EditField7);
  EXPECT_TRUE(shown.text == w->EditField7->Text()) << "a frame shows the lines";
  EXPECT_EQ(shown.value, 0);
  EXPECT_EQ(ScrollBarMisleads(shown), "");

  // Back at the bottom, the view follows the end again.
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  for (int i = 0; i < 200; ++i) Access::LogEvent(*w, name + Str(i) + ".puz ... OK" + EndOfLine);
  LetAFramePass();
  shown = ReadShownLines(*w->EditField7);
  EXPECT_TRUE(shown.text == w->EditField7->Text());
  EXPECT_EQ(ScrollBarMisleads(shown), "");
  EXPECT_EQ(shown.value, shown.maximum);
  EXPECT_TRUE(shown.endInView);

  // Widened, the log wraps fewer lines and still follows its end.
  const int wrappedMaximum = shown.maximum;
  NativeWidget(*w)->resize(NativeWidget(*w)->width() + 250, NativeWidget(*w)->height());
  QCoreApplication::processEvents();
  shown = ReadShownLines(*w->EditField7);
  EXPECT_LT(shown.maximum, wrappedMaximum);
  EXPECT_EQ(ScrollBarMisleads(shown), "");
  EXPECT_TRUE(shown.endInView);
}

// While the log grows, a frame draws the log and its scroll bar, not the box
// and the window around them, and leaves the window as drawing it whole does.
TEST_F(DownloadRun, AGrowingLogRedrawsOnlyItself) {
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  QWidget* window = NativeWidget(*w);
  LetAFramePass();
  int boxPaints = 0, logPaints = 0;
  PaintWatch box([&] { ++boxPaints; }), log([&] { ++logPaints; });
  NativeWidget(*w->GroupBox2)->installEventFilter(&box);
  static_cast<QPlainTextEdit*>(NativeWidget(*w->EditField7))->viewport()->installEventFilter(&log);
  for (int frame = 0; frame < 4; ++frame) {
    for (int day = 1; day <= 20; ++day)
      Access::LogEvent(*w, "f" + Str(day) + ".puz ... OK" + EndOfLine);
    LetAFramePass();
  }
  EXPECT_GT(logPaints, 0);
  EXPECT_EQ(boxPaints, 0);
  const QImage drawnFrameByFrame = window->screen()->grabWindow(window->winId()).toImage();
  window->repaint();
  EXPECT_TRUE(window->screen()->grabWindow(window->winId()).toImage() == drawnFrameByFrame);
}

TEST_F(DownloadRun, CancelAbandonsTheRequestAndLateRepliesContinueNothing) {
  server.Hold();
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/3/2008");
  w->PushButton1->Push();
  ASSERT_TRUE(server.WaitForRequests(1));
  w->PushButton1->Push();  // Cancel
  EXPECT_TRUE(Idle(*w));
  server.ReleaseHeld(kOK + "late");
  QTest::qWait(200);
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... ");
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(CountEntries(downloads), 0);

  // The next run: a late reply for the first while it is prepared, then its
  // own replies, each taken for its own request only.
  server.Hold();
  w->PushButton1->Push();
  ASSERT_TRUE(server.WaitForRequests(2));
  w->PushButton1->Push();  // Cancel again, the request still held
  whileChoosing = [&] {
    server.ReleaseHeld(kOK + "late");
    QTest::qWait(200);
  };
  server.Respond(kOK + "fresh");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... OK\nf2.puz ... OK\nf3.puz ... OK\n");
  EXPECT_EQ(RequestedPaths(), (std::vector<std::string>{"/f1.puz", "/f1.puz", "/f1.puz",
                                                         "/f2.puz", "/f3.puz"}));
  EXPECT_EQ(FileContent(downloads / "f1.puz"), "fresh");
}

TEST_F(DownloadRun, RequestHeadersFollowTheSourceAndTheProxySettings) {
  TestProxy proxy;
  server.Respond(kOK);
  auto w = Open({"WithReferer\thttp://127.0.0.1:{port}/r<D>.puz\thttp://example.org/<YYYY>/",
                 "Plain\thttp://127.0.0.1:{port}/p<D>.puz"});
  SetDates(*w, "3/1/2008", "3/1/2008");
  const std::string user(60, 'u'), password(60, 'p');
  w->Proxy = true;
  w->Proxy_IP = "127.0.0.1";
  w->Proxy_Port = proxy.Port();
  w->ProxyAuth = true;
  w->ProxyUsername = user;
  w->ProxyPassword = password;
  ASSERT_TRUE(RunToEnd(*w));
  const std::string host = "127.0.0.1:" + Str(server.Port());
  const std::string credentials = "Basic " + EncodeBase64(user + ":" + password, 0);
  ASSERT_EQ(proxy.Requests().size(), 1u);
  EXPECT_EQ(proxy.Requests()[0], "GET http://" + host + "/r1.puz HTTP/1.0\r\nHost: " + host +
                                     "\r\nAccept: */*\r\nAccept-Language: en\r\n"
                                     "Proxy-Authorization: " + credentials + "\r\n"
                                     "Referer: http://example.org/<YYYY>/\r\n\r\n");

  // Later runs: the source without Referer, direct; then the proxy without
  // authentication.
  w->PopupMenu1->SetListIndex(1);
  w->Proxy = false;
  ASSERT_TRUE(RunToEnd(*w));
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[1],
            "GET /p1.puz HTTP/1.0\r\nHost: " + host + "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n");
  w->Proxy = true;
  w->ProxyAuth = false;
  ASSERT_TRUE(RunToEnd(*w));
  ASSERT_EQ(proxy.Requests().size(), 2u);
  EXPECT_EQ(proxy.Requests()[1], "GET http://" + host + "/p1.puz HTTP/1.0\r\nHost: " + host +
                                     "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n");
}

TEST_F(DownloadRun, HttpsDirectAndThroughTheProxy) {
  const auto& certificates = TestCertificates::Get();
  const auto trusted = Seams::TrustCertificate(certificates.authorityPem);
  server.UseTls(certificates.serverCertificatePem, certificates.serverKeyPem);
  server.Respond(kOK + "secure");
  TestProxy proxy;
  auto w = Open({"Secure\thttps://127.0.0.1:{port}/s<D>.puz"});
  SetDates(*w, "3/1/2008", "3/2/2008");
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "s1.puz ... OK\ns2.puz ... OK\n");
  EXPECT_EQ(FileContent(downloads / "s2.puz"), "secure");

  w->Proxy = true;
  w->Proxy_IP = "127.0.0.1";
  w->Proxy_Port = proxy.Port();
  w->ProxyAuth = true;
  w->ProxyUsername = "user";
  w->ProxyPassword = "pass";
  ASSERT_TRUE(RunToEnd(*w));
  EXPECT_EQ(w->EditField7->Text(), "s1.puz ... OK\ns2.puz ... OK\n");
  ASSERT_EQ(proxy.Requests().size(), 2u);
  const std::string authority = "127.0.0.1:" + Str(server.Port());
  EXPECT_EQ(proxy.Requests()[0], "CONNECT " + authority + " HTTP/1.0\r\nHost: " + authority +
                                     "\r\nProxy-Authorization: Basic dXNlcjpwYXNz\r\n\r\n");
  ASSERT_EQ(server.Requests().size(), 4u);
  EXPECT_EQ(server.Requests()[3].find("Proxy-Authorization"), std::string::npos);
}

TEST_F(DownloadRun, ClosedWindowHearsNothingMore) {
  server.Hold();
  auto w = Open({"Daily\thttp://127.0.0.1:{port}/f<D>.puz"});
  SetDates(*w, "3/1/2008", "3/2/2008");
  w->PushButton1->Push();
  ASSERT_TRUE(server.WaitForRequests(1));
  w->Close();
  server.ReleaseHeld(kOK + "late");
  QTest::qWait(200);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(exceptionReports, 0);
}

}  // namespace
