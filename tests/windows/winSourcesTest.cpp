// The Sources window, driven through File > Sources and the real list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>

#include "framework/core/Text.h"
#include "framework/gui/qt/Native.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Immutable.h"
#include "tests/support/ListboxDriver.h"
#include "tests/support/TestFiles.h"
#include "windows/winSources.h"

namespace fs = std::filesystem;
namespace driver = ListboxDriver;
using Lines = std::vector<std::string>;
using Row = std::array<std::string, 3>;

namespace {

// Fixture for the Sources window. Each test opens it through the main window's File > Sources menu
// and works it with real mouse and key events, then checks the list, the main window's source
// lines, its menu and the sources file. main holds the main window the latest open used.
class winSourcesTest : public GuiTest {
 protected:
  // Tests write this file before loading and read it back to compare with what OK saved.
  fs::path SourcesPath() const { return fs::path(folder.path().toStdString()) / "sources.txt"; }

  // The main window with these sources, then File > Sources.
  std::shared_ptr<class winSources> Open(const Lines& sources) {
    // The main window's source lines are set in memory, so the list is filled from them and not
    // from the file.
    main = winMain();
    main->sources = sources;
    return OpenSources();
  }

  // File > Sources on the main window as it stands.
  std::shared_ptr<class winSources> OpenSources() {
    // The main window is fetched afresh, so a window whose sources were reloaded with LoadSources
    // is the one whose menu is chosen.
    main = winMain();
    ChooseMenu(*main, "FileSources");
    // The window is looked up by its implicit-window name. The pointer is null if the menu opened
    // nothing, and every caller asserts on it before use.
    auto w = std::dynamic_pointer_cast<class winSources>(GetImplicitWindow("winSources.winSources"));
    if (w) {
      QWidget* window = NativeWidget(*w);
      // The window is made active and the test waits until it is exposed, so that focus, Tab and
      // key clicks reach its widgets.
      QApplication::setActiveWindow(window);
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return w;
  }

  // Reads the three cells of every row through the list's own API, in list order.
  static std::vector<Row> Rows(Listbox& list) {
    std::vector<Row> rows;
    for (int row = 0; row < list.ListCount(); ++row)
      rows.push_back({list.Cell(row, 0), list.Cell(row, 1), list.Cell(row, 2)});
    return rows;
  }

  // The main window's popup menu, which OK refills with the source names in list order.
  Lines MenuRows() const {
    Lines rows;
    for (int i = 0; i < main->PopupMenu1->ListCount(); ++i) rows.push_back(main->PopupMenu1->List(i));
    return rows;
  }

  // Selecting all first makes the typed text replace the cell's contents instead of adding to
  // them. The ASSERT returns only from this helper, not from the test.
  static void Type(Listbox& list, const QString& text) {
    QLineEdit* editor = driver::Editor(list);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
  }

  static void Press(PushButton& button) { QTest::mouseClick(NativeWidget(button), Qt::LeftButton); }

  // Add, then a name and a URL typed into the new row.
  static void AddRow(class winSources& w, const QString& name, const QString& url) {
    Press(*w.PushButton3);
    Type(*w.Listbox1, name);
    QTest::keyClick(driver::Editor(*w.Listbox1), Qt::Key_Tab);
    Type(*w.Listbox1, url);
  }

  std::shared_ptr<class winMain> main;
};

// Three source lines. The first and third end in a TAB, so their Referer is empty; the second has
// a Referer.
const Lines kThree = {"A\thttp://a/<D>.puz\t", "B\thttp://b/<D>.puz\thttp://b/", "C\thttp://c/\t"};

}  // namespace

TEST_F(winSourcesTest, OpensModalWithItsDesign) {
  auto w = Open({});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Sources");
  EXPECT_EQ(w->Width(), 638);
  EXPECT_EQ(w->Height(), 223);
  QWidget* window = NativeWidget(*w);
  // With no close button, the window closes only through OK, Cancel or Escape.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(QApplication::activeModalWidget(), window);
  struct Placed {
    const char* name;
    std::array<int, 4> bounds;
    std::array<bool, 4> locks;  // left, top, right, bottom
  };
  const Placed design[] = {
      {"StaticText1", {20, 14, 100, 20}, {false, false, false, false}},
      {"Listbox1", {20, 38, 598, 131}, {true, true, true, true}},
      {"PushButton1", {538, 181, 80, 22}, {false, false, true, true}},
      {"PushButton2", {446, 181, 80, 22}, {false, false, true, true}},
      {"PushButton3", {20, 181, 80, 22}, {true, false, false, true}},
      {"PushButton4", {112, 181, 80, 22}, {true, false, false, true}},
  };
  // The design rows are listed in tab order, so index i must match both Control(i) and its
  // TabIndex.
  ASSERT_EQ(w->ControlCount(), 6);
  for (int i = 0; i < 6; ++i) {
    const Placed& p = design[i];
    auto c = w->Control(i);
    EXPECT_EQ(c->Name(), p.name);
    EXPECT_EQ(c->TabIndex(), i);
    EXPECT_EQ((std::array{c->Left(), c->Top(), c->Width(), c->Height()}), p.bounds) << p.name;
    EXPECT_EQ((std::array{c->LockLeft(), c->LockTop(), c->LockRight(), c->LockBottom()}), p.locks)
        << p.name;
  }
  EXPECT_EQ(w->StaticText1->Text(), "Sources:");
  EXPECT_EQ((Lines{w->PushButton1->Caption(), w->PushButton2->Caption(), w->PushButton3->Caption(),
                   w->PushButton4->Caption()}),
            (Lines{"OK", "Cancel", "Add", "Delete"}));
  EXPECT_TRUE(w->PushButton1->Default());
  EXPECT_TRUE(w->PushButton2->Cancel());

  // Tab from the list visits the buttons in the order they were made.
  Focus(*w->Listbox1);
  // Five Tabs from the list go through the four buttons and come back to the list.
  Lines visited;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(visited, (Lines{"PushButton1", "PushButton2", "PushButton3", "PushButton4", "Listbox1"}));

  Listbox& list = *w->Listbox1;
  ASSERT_EQ(list.ColumnCount(), 3);
  EXPECT_EQ((Lines{list.Heading(0), list.Heading(1), list.Heading(2)}), (Lines{"Name", "URL", "Referer"}));
  QTableWidget& table = driver::Table(list);
  int width = table.viewport()->width();
  // Name takes 20% of the viewport and URL 40%, and Referer gets the rest, so the three widths add
  // up to the viewport exactly. For example, a 596-pixel viewport gives qRound(119.2) = 119,
  // qRound(238.4) = 238 and 596 − 357 = 239.
  EXPECT_EQ(table.columnWidth(0), qRound(width * 0.2));
  EXPECT_EQ(table.columnWidth(1), qRound(width * 0.4));
  EXPECT_EQ(table.columnWidth(0) + table.columnWidth(1) + table.columnWidth(2), width);
  // The table's own edit triggers are off, so editing starts only through the window's handlers:
  // double click and Add.
  EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);

  // The columns keep their shares when the window grows.
  w->SetWidth(838);
  // The new size reaches the table through layout, not at once, hence the wait. The viewport grows
  // by the full 200 pixels because the list is locked left and right.
  ASSERT_TRUE(WaitFor([&] { return table.viewport()->width() == width + 200; }));
  EXPECT_EQ(table.columnWidth(0), qRound((width + 200) * 0.2));
}

// A line with no TAB gets no row. Fields after the third are not shown, and the spaces around
// fields are kept as they are. A line with two fields gets an empty Referer.
TEST_F(winSourcesTest, ListShowsTheSourceLinesFirstThreeFieldsUnchanged) {
  auto w = Open({"A\thttp://a/", "a note without a tab", " B \t http://b/ \thttp://r/\textra\tmore",
                 "C\thttp://c/\t"});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Rows(*w->Listbox1), (std::vector<Row>{{"A", "http://a/", ""},
                                                  {" B ", " http://b/ ", "http://r/"},
                                                  {"C", "http://c/", ""}}));
  EXPECT_EQ(w->Listbox1->ListIndex(), -1);
  EXPECT_EQ(w->ClickedCell, (std::array<int32_t, 2>{0, 0}));
}

// On OK the first three fields are trimmed. A row whose Name or URL is blank after trimming is
// dropped, duplicate names are kept, and an empty Referer is written as a trailing TAB. Here the
// sources were set in memory, and the note line is not in what OK writes. Lines are joined by
// EndOfLine with none after the last, and the menu's first item ends up selected.
TEST_F(winSourcesTest, OkRewritesTheFileAndRefillsTheMenuDroppingBlankRows) {
  auto w = Open({" A \t http://a/ \t", "note", "B\thttp://b/\thttp://r/\textra", "blank url\t  \tr",
                 "  \thttp://no-name/", "A\thttp://dup/"});
  ASSERT_NE(w, nullptr);
  Press(*w->PushButton1);
  EXPECT_TRUE(w->IsClosed());
  const Lines expected = {"A\thttp://a/\t", "B\thttp://b/\thttp://r/\textra", "A\thttp://dup/\t"};
  EXPECT_EQ(main->sources, expected);
  EXPECT_EQ(FileContent(SourcesPath()), expected[0] + EndOfLine + expected[1] + EndOfLine + expected[2]);
  EXPECT_EQ(MenuRows(), (Lines{"A", "B", "A"}));
  EXPECT_EQ(main->PopupMenu1->ListIndex(), 0);
}

// The lines without a TAB (notes, a source written with spaces, blank
// lines) and the fields after the third survive OK: every note keeps its
// order and its place among the rows kept, and the notes after the last
// row stay at the end, the file's last line end with them.
TEST_F(winSourcesTest, OkKeepsTheLinesAndFieldsTheListDoesNotShow) {
  // "Cryptic" uses spaces, so it is a note. The final "" stands for the line end after the last
  // line.
  const Lines file = {"# Puzzles I fetch",
                      "Daily\thttp://d/<D>.puz\t",
                      "Cryptic   http://c/<D>.puz",
                      "Four\thttp://f/<D>.puz\thttp://f/\tfourth\t fifth ",
                      "",
                      "# old ones",
                      "Old\thttp://o/\t",
                      ""};
  struct Case {
    const char* what;
    std::string file;
    std::function<void(class winSources&)> edit;
    Lines written;
  };
  // The list rows are Daily (0), Four (1) and Old (2). After an edit, the rows fill the places the
  // rows held before, in list order, and the notes keep their places. A dragged Old fills the slot
  // Daily had, Daily takes Four's, and Four takes Old's. A new row goes after the last row, or
  // after every line when there are no rows. In every case it comes before the closing line end.
  const Case cases[] = {
      {"no change", Join(file, "\n"), [](class winSources&) {}, file},
      {"no change to a file with other line ends and untrimmed fields",
       "A\thttp://a/\r\n B \t http://b/ \t r \t x \r\n# note\r", [](class winSources&) {},
       {"A\thttp://a/\t", "B\thttp://b/\tr\t x ", "# note", ""}},
      {"a row added", Join(file, "\n"), [](class winSources& w) { AddRow(w, "New", "http://n/"); },
       {file[0], file[1], file[2], file[3], "", file[5], file[6], "New\thttp://n/\t", ""}},
      {"the first row deleted", Join(file, "\n"),
       [](class winSources& w) {
         // Delete acts only on the selected row, so row 0 is clicked first.
         driver::ClickCell(*w.Listbox1, 0, 0);
         Press(*w.PushButton4);
       },
       {file[0], file[2], file[3], "", file[5], file[6], ""}},
      {"the four-field row edited", Join(file, "\n"),
       [](class winSources& w) { w.Listbox1->SetCell(1, 1, "http://g/<D>.puz"); },
       {file[0], file[1], file[2], "Four\thttp://g/<D>.puz\thttp://f/\tfourth\t fifth ", "",
        file[5], file[6], ""}},
      {"the four-field row blanked: dropped whole", Join(file, "\n"),
       [](class winSources& w) { w.Listbox1->SetCell(1, 0, " "); },
       {file[0], file[1], file[2], "", file[5], file[6], ""}},
      {"the last row dragged to the top", Join(file, "\n"),
       [](class winSources& w) { driver::DragRow(*w.Listbox1, 2, 0); },
       {file[0], file[6], file[2], file[1], "", file[5], file[3], ""}},
      {"every row deleted", Join(file, "\n"),
       [](class winSources& w) {
         // Deletes row 0 until the list is empty.
         while (w.Listbox1->ListCount() > 0) {
           driver::ClickCell(*w.Listbox1, 0, 0);
           Press(*w.PushButton4);
         }
       },
       {file[0], file[2], "", file[5], ""}},
      {"a row added to a file of notes only", "# nothing yet\n\n",
       [](class winSources& w) { AddRow(w, "New", "http://n/"); },
       {"# nothing yet", "", "New\thttp://n/\t", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(SourcesPath(), c.file);
    // LoadSources reads the file just written, so the rows and the notes come from the file.
    winMain()->LoadSources();
    auto w = OpenSources();
    ASSERT_NE(w, nullptr);
    c.edit(*w);
    Press(*w->PushButton1);
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(FileContent(SourcesPath()), Join(c.written, EndOfLine));
  }
  // No case raised an alert, so every save went through.
  EXPECT_TRUE(alerts.empty());
}

// A TAB or a line break inside a cell becomes a space, and a CR LF pair gives a single space. The
// trailing "\n" of the Referer is gone after trimming, and since the Referer is not empty the line
// gets no trailing TAB.
TEST_F(winSourcesTest, TabsAndLineBreaksInACellCannotSplitTheLine) {
  auto w = Open({});
  ASSERT_NE(w, nullptr);
  w->Listbox1->AddRow("Two\tWords");
  w->Listbox1->SetCell(0, 1, "http://a/\r\nhttp://b/");
  w->Listbox1->SetCell(0, 2, "http://r/\n");
  Press(*w->PushButton1);
  EXPECT_EQ(main->sources, (Lines{"Two Words\thttp://a/ http://b/\thttp://r/"}));
}

// A stale menu item is added first, to show that OK empties the menu instead of adding to it.
TEST_F(winSourcesTest, OkOnAnEmptyListEmptiesTheFileAndTheMenu) {
  auto w = Open(kThree);
  ASSERT_NE(w, nullptr);
  main->PopupMenu1->AddRow("old");
  for (int i = 0; i < 3; ++i) {
    driver::ClickCell(*w->Listbox1, 0, 0);
    Press(*w->PushButton4);
  }
  EXPECT_EQ(w->Listbox1->ListCount(), 0);
  Press(*w->PushButton1);
  EXPECT_TRUE(main->sources.empty());
  EXPECT_EQ(FileContent(SourcesPath()), "");
  EXPECT_EQ(main->PopupMenu1->ListCount(), 0);
}

// Add appends row 3 and edits its Name, while the selection and the recorded clicked cell stay at
// row 1. Tab walks the new row's cells only. A Tab on the Referer ends the edit, and the next Tab
// leaves the list for OK.
TEST_F(winSourcesTest, AddOpensTheNameEditorAndTabWalksTheRowOnly) {
  auto w = Open(kThree);
  ASSERT_NE(w, nullptr);
  Listbox& list = *w->Listbox1;
  driver::ClickCell(list, 1, 1);
  Press(*w->PushButton3);
  EXPECT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.LastIndex(), 3);
  EXPECT_EQ(driver::EditedCell(list), (std::pair{3, 0}));
  EXPECT_EQ(list.ListIndex(), 1);  // Add leaves the selection and the clicked cell
  EXPECT_EQ(w->ClickedCell, (std::array<int32_t, 2>{1, 1}));

  Type(list, "D");
  QTest::keyClick(driver::Editor(list), Qt::Key_Tab);
  EXPECT_EQ(driver::EditedCell(list), (std::pair{3, 1}));
  Type(list, "http://d/");
  QTest::keyClick(driver::Editor(list), Qt::Key_Tab);
  EXPECT_EQ(driver::EditedCell(list), (std::pair{3, 2}));
  Type(list, "http://ref/");
  QTest::keyClick(driver::Editor(list), Qt::Key_Tab);  // the list's own: the edit ends here
  ASSERT_TRUE(WaitFor([&] { return driver::Editor(list) == nullptr; }));
  EXPECT_EQ(list.ListCount(), 4);
  EXPECT_EQ(Rows(list)[3], (Row{"D", "http://d/", "http://ref/"}));
  ASSERT_TRUE(WaitFor([&] { return NativeWidget(list)->hasFocus(); }));
  QTest::keyClick(NativeWidget(list), Qt::Key_Tab);  // out of the list, to OK
  EXPECT_TRUE(NativeWidget(*w->PushButton1)->hasFocus());

  Press(*w->PushButton1);
  EXPECT_EQ(main->sources.back(), "D\thttp://d/\thttp://ref/");
}

// With eight rows the last one is already out of view. Each Add must scroll the new row and its
// editor into the viewport, three times in a row.
TEST_F(winSourcesTest, AddBringsTheNewRowIntoViewWhereItsEditorOpens) {
  Lines eight;
  for (char name = 'A'; name < 'I'; ++name) eight.push_back(std::string(1, name) + "\thttp://x/\t");
  auto w = Open(eight);
  ASSERT_NE(w, nullptr);
  Listbox& list = *w->Listbox1;
  QTableWidget& table = driver::Table(list);
  ASSERT_FALSE(table.viewport()->rect().contains(table.visualRect(table.model()->index(7, 0))))
      << "the list must hold more rows than it shows";
  for (int added = 1; added <= 3; ++added) {
    Press(*w->PushButton3);
    int row = 7 + added;
    ASSERT_EQ(driver::EditedCell(list), (std::pair{row, 0}));
    QRect viewport = table.viewport()->rect();
    EXPECT_TRUE(viewport.contains(table.visualRect(table.model()->index(row, 0)))) << row;
    QLineEdit* editor = driver::Editor(list);
    EXPECT_TRUE(viewport.contains(editor->geometry())) << row;
    EXPECT_TRUE(editor->isVisible());
    Type(list, "new");
    EXPECT_EQ(editor->text(), "new");
  }
}

// Push() runs the OK action while the editor is still open. The URL still in the editor is saved,
// and the empty Referer gives a trailing TAB.
TEST_F(winSourcesTest, TypedTextStillInTheEditorCountsOnOk) {
  auto w = Open({});
  ASSERT_NE(w, nullptr);
  Press(*w->PushButton3);
  Type(*w->Listbox1, "E");
  QTest::keyClick(driver::Editor(*w->Listbox1), Qt::Key_Tab);
  Type(*w->Listbox1, "http://e/");
  w->PushButton1->Push();  // the editor is still open
  EXPECT_EQ(main->sources, (Lines{"E\thttp://e/\t"}));
}

// A double click that hits no row edits the cell clicked last. ClickedCell starts at {0, 0}, so
// the first row's Name is edited.
TEST_F(winSourcesTest, DoubleClickEditsTheCellClickedLast) {
  auto w = Open(kThree);
  ASSERT_NE(w, nullptr);
  Listbox& list = *w->Listbox1;
  QTableWidget& table = driver::Table(list);
  QPoint belowRows(20, table.viewport()->height() - 5);

  // Before any cell has been clicked: the first row's Name.
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, belowRows);
  // Escape closes the editor without changing the cell.
  EXPECT_EQ(driver::EditedCell(list), (std::pair{0, 0}));
  QTest::keyClick(driver::Editor(list), Qt::Key_Escape);
  ASSERT_TRUE(WaitFor([&] { return driver::Editor(list) == nullptr; }));

  driver::DoubleClickCell(list, 2, 1);
  EXPECT_EQ(w->ClickedCell, (std::array<int32_t, 2>{2, 1}));
  EXPECT_EQ(driver::EditedCell(list), (std::pair{2, 1}));
  Type(list, "http://changed/");
  QTest::keyClick(driver::Editor(list), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return driver::Editor(list) == nullptr; }));
  EXPECT_EQ(list.Cell(2, 1), "http://changed/");
  // Return commits the edit to the cell and does not trigger the default OK button.
  EXPECT_FALSE(w->IsClosed());  // Return ended the edit, it did not press OK

  // The recorded row deleted: a double click off the rows edits nothing.
  Press(*w->PushButton4);
  EXPECT_EQ(list.ListCount(), 2);
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, belowRows);
  EXPECT_EQ(driver::Editor(list), nullptr);
}

// Delete with no selection does nothing. After row 1 is deleted, ClickedCell stays {1, 2}, which
// now points at C's Referer.
TEST_F(winSourcesTest, DeleteRemovesOnlyTheSelectedRow) {
  auto w = Open(kThree);
  ASSERT_NE(w, nullptr);
  Listbox& list = *w->Listbox1;
  Press(*w->PushButton4);  // nothing selected
  EXPECT_EQ(list.ListCount(), 3);

  driver::ClickCell(list, 1, 2);
  EXPECT_EQ(list.ListIndex(), 1);
  Press(*w->PushButton4);
  EXPECT_EQ(Rows(list), (std::vector<Row>{{"A", "http://a/<D>.puz", ""}, {"C", "http://c/", ""}}));
  EXPECT_EQ(w->ClickedCell, (std::array<int32_t, 2>{1, 2}));
}

// Dropping at index 3, past the last row, moves A to the end, giving B, C, A. Row 1, which is now
// C, then goes to the top. OK writes each line as it was, in the new order, and the menu follows.
TEST_F(winSourcesTest, RowsDraggedToANewPlaceAreWrittenInThatOrder) {
  auto w = Open(kThree);
  ASSERT_NE(w, nullptr);
  Listbox& list = *w->Listbox1;
  driver::DragRow(list, 0, 3);  // A below the last row
  EXPECT_EQ(Rows(list)[2][0], "A");
  driver::DragRow(list, 1, 0);  // C to the top
  EXPECT_EQ((Lines{list.Cell(0, 0), list.Cell(1, 0), list.Cell(2, 0)}), (Lines{"C", "B", "A"}));
  EXPECT_EQ(list.ListIndex(), 0);  // the moved row stays selected
  Press(*w->PushButton1);
  EXPECT_EQ(main->sources, (Lines{kThree[2], kThree[1], kThree[0]}));
  EXPECT_EQ(MenuRows(), (Lines{"C", "B", "A"}));
}

TEST_F(winSourcesTest, CancelAfterEditsChangesNothing) {
  WriteFile(SourcesPath(), "A\thttp://a/\r\nB\thttp://b/");
  auto w = OpenSources();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(main->sources, (Lines{"A\thttp://a/", "B\thttp://b/"}));  // loaded from the file
  ChooseMenu(*main, "FileSources");  // still the one window
  Listbox& list = *w->Listbox1;
  Press(*w->PushButton3);
  Type(list, "new");
  driver::ClickCell(list, 0, 0);
  Press(*w->PushButton4);
  Press(*w->PushButton2);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_EQ(main->sources, (Lines{"A\thttp://a/", "B\thttp://b/"}));
  EXPECT_EQ(FileContent(SourcesPath()), "A\thttp://a/\r\nB\thttp://b/");
  EXPECT_EQ(MenuRows(), (Lines{"A", "B"}));

  // After Cancel, File > Sources builds a new window. It is filled again from the unchanged
  // sources, so it holds two rows and not the edited list.
  ChooseMenu(*main, "FileSources");  // a new window, filled afresh
  auto again = std::dynamic_pointer_cast<class winSources>(GetImplicitWindow("winSources.winSources"));
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, w);
  EXPECT_EQ(again->Listbox1->ListCount(), 2);
}

// Escape inside the editor reverts only that cell. Escape on the list then triggers Cancel, and
// the source lines stay as given.
TEST_F(winSourcesTest, EscapePressesCancelOutsideTheEditor) {
  auto w = Open(kThree);
  ASSERT_NE(w, nullptr);
  driver::DoubleClickCell(*w->Listbox1, 0, 0);
  Type(*w->Listbox1, "edited");
  QTest::keyClick(driver::Editor(*w->Listbox1), Qt::Key_Escape);  // reverts the cell only
  ASSERT_TRUE(WaitFor([&] { return driver::Editor(*w->Listbox1) == nullptr; }));
  EXPECT_EQ(w->Listbox1->Cell(0, 0), "A");
  EXPECT_FALSE(w->IsClosed());
  QTest::keyClick(NativeWidget(*w->Listbox1), Qt::Key_Escape);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_EQ(main->sources, kThree);
}

// Rows 0 and 2 carry the tint in all three cells, and rows 1 and 3 carry none.
TEST_F(winSourcesTest, EvenRowsAreTintedAcrossAllColumns) {
  auto w = Open({"A\thttp://a/\t", "B\thttp://b/\t", "C\thttp://c/\t", "D\thttp://d/\t"});
  ASSERT_NE(w, nullptr);
  const QColor tint(237, 243, 254);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(driver::CellColor(*w->Listbox1, row, column) == tint, row % 2 == 0)
          << row << "," << column;
}

// A URL wider than its column keeps its start and its file name in view,
// with its middle left out; the tooltip and the editor hold it whole. The
// second is no tooltip markup, though "<DD>" at its first "<" looks like some.
TEST_F(winSourcesTest, ALongURLShowsItsStartAndFileNameAndReadsWholeElsewhere) {
  // start is a prefix the shortened text must keep. fileName is the URL from its last "/" on,
  // which the text must end with after the "…".
  struct Long {
    std::string url, start, fileName;
  };
  const Long longURLs[] = {
      {"http://127.0.0.1:9/puzzles/daily/archive/p<YYYY><MM><DD>.puz", "http://1",
       "/p<YYYY><MM><DD>.puz"},
      {"http://127.0.0.1:9/archive/<DD>/<MM>/<YYYY>/puzzles/daily/crossword.puz", "http://127",
       "/crossword.puz"},
  };
  auto w = Open({"Short\thttp://a/<D>.puz\t", "Daily\t" + longURLs[0].url + "\t",
                 "Dated\t" + longURLs[1].url + "\t"});
  ASSERT_NE(w, nullptr);
  Listbox& list = *w->Listbox1;
  QTableWidget& table = driver::Table(list);

  EXPECT_EQ(driver::ShownText(list, 0, 1), "http://a/<D>.puz");
  // A cell shown whole has no tooltip, so only shortened cells get one.
  EXPECT_EQ(driver::ToolTip(list, 0, 1), "");  // shown whole: no tooltip
  for (int row = 1; row <= 2; ++row) {
    const Long& l = longURLs[row - 1];
    SCOPED_TRACE(l.url);
    QString shown = driver::ShownText(list, row, 1);
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(l.start))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("\u2026") + QString::fromStdString(l.fileName)))
        << shown.toStdString();
    int column = table.columnWidth(1);
    EXPECT_LE(table.fontMetrics().horizontalAdvance(shown), column);
    // The shortened text fits the column and fills more than three quarters of it, so the cut
    // keeps as much of the URL as fits.
    EXPECT_GT(table.fontMetrics().horizontalAdvance(shown), column * 3 / 4);  // no column left empty
    EXPECT_EQ(driver::ToolTip(list, row, 1).toStdString(), l.url);
    EXPECT_EQ(list.Cell(row, 1), l.url);
  }

  // The editor and the saved line hold the whole URL, not the shortened text.
  list.EditCell(1, 1);
  ASSERT_NE(driver::Editor(list), nullptr);
  EXPECT_EQ(driver::Editor(list)->text().toStdString(), longURLs[0].url);
  Press(*w->PushButton1);
  EXPECT_EQ(main->sources[1], "Daily\t" + longURLs[0].url + "\t");
}

// What is painted in a URL cell, at every window width from the least to
// 1000 pixels, is the URL whole or its start, one "…" and its end, cut
// between characters; the file name stays whole wherever the column
// leaves room for it. Letters of many scripts, accents, characters beyond
// U+FFFF and a query are among them.
TEST_F(winSourcesTest, AURLCellIsShortenedOnceAtEveryWidth) {
  // Six URLs with CJK, combining accents, emoji and other characters beyond U+FFFF, and a query
  // string.
  const std::string urls[] = {
      "http://127.0.0.1:18571/daily/d<YYYY><MM><DD>.txt",
      "https://\u4F8B\u3048.jp/\u30D1\u30BA\u30EB/\u6BCE\u65E5/\u30AF\u30ED\u30B9<YYYY><MM><DD>.puz",
      "http://ex\u00E4mple.org/Cafe\u0301/cr\u00E8me/Bru\u0302le\u0301e/d<D>.puz",
      "http://example.org/\U0001F600\U0001F601/daily/\U0001F602<D>.puz",
      "http://example.org/cgi-bin/puzzle.cgi?date=<YYYY>-<MM>-<DD>&format=puz&name=daily",
      "http://x/\U00020000\U00020001\U00020002/\U00011FFF\U000111E1<D>\U00011FC0.puz",
  };
  Lines sources;
  for (const std::string& url : urls) sources.push_back("S\t" + url + "\t");
  auto w = Open(sources);
  ASSERT_NE(w, nullptr);
  // A taller window puts every row in view, so all six URL cells are painted.
  w->SetHeight(400);  // every row in view
  QTableWidget& table = driver::Table(*w->Listbox1);
  const QString ellipsis = QString::fromUtf8("\u2026");
  int shortened = 0;
  for (int width = 400; width <= 1000; ++width) {
    w->SetWidth(width);
    // Each width waits until the native window has taken it, so the painted texts belong to that
    // width.
    ASSERT_TRUE(WaitFor([&] { return NativeWidget(*w)->width() == width; }));
    const auto shown = driver::ShownTexts(*w->Listbox1);
    for (int row = 0; row < static_cast<int>(std::size(urls)); ++row) {
      const QString url = QString::fromStdString(urls[row]);
      const auto found = shown.find({row, 1});
      ASSERT_NE(found, shown.end()) << width << " pixels, row " << row;
      const QString text = found->second;
      SCOPED_TRACE(std::to_string(width) + " pixels: " + text.toStdString());
      // A lone UTF-16 surrogate does not survive the trip through UTF-8 unchanged, so inequality
      // here means a pair was split.
      EXPECT_TRUE(QString::fromUtf8(text.toUtf8()) == text) << "half a UTF-16 pair";
      if (text == url) continue;
      ++shortened;
      // A shortened text holds exactly one "…". What comes before it must start the URL and what
      // follows it must end the URL.
      ASSERT_EQ(text.count(ellipsis), 1);
      const qsizetype mark = text.indexOf(ellipsis);
      EXPECT_TRUE(url.startsWith(text.left(mark)));
      EXPECT_TRUE(url.endsWith(text.mid(mark + 1)));
      const QString fileName = url.mid(url.lastIndexOf('/'));
      // The file name is required only when the column has room for it with a third to spare, less
      // 8 pixels. For example, a 90-pixel file name needs 120 < columnWidth − 8, that is a column
      // of 129 pixels or more.
      if (table.fontMetrics().horizontalAdvance(fileName) * 4 / 3 < table.columnWidth(1) - 8) {
        EXPECT_TRUE(text.endsWith(ellipsis + fileName));
      }
    }
  }
  // At least one width must have shortened a URL, or the loop would have tested nothing.
  EXPECT_GT(shortened, 0);
}

// A character beyond U+FFFF that the toolkit's grapheme rules cut inside
// its UTF-16 pair is still shown whole or left out whole, in a monospaced
// font and a column of 110 pixels and of every width near it.
TEST_F(winSourcesTest, ACellIsNeverCutInsideAUTF16Pair) {
  const std::string text = "abcdefghij\U00011FFFklmnop";
  auto w = Open({"S\t" + text + "\t"});
  ASSERT_NE(w, nullptr);
  QTableWidget& table = driver::Table(*w->Listbox1);
  // A monospaced font gives every character the same width, so stepping the column one pixel at a
  // time moves the cut point through the text, including through the pair.
  table.setFont(QFont("monospace", 9));
  const QString whole = QString::fromStdString(text);
  for (int width = 60; width <= 160; ++width) {
    table.setColumnWidth(1, width);
    const QString shown = driver::ShownText(*w->Listbox1, 0, 1);
    SCOPED_TRACE(std::to_string(width) + " pixels: " + shown.toStdString());
    EXPECT_TRUE(QString::fromUtf8(shown.toUtf8()) == shown) << "half a UTF-16 pair";
    if (shown == whole) continue;
    ASSERT_EQ(shown.count(QString::fromUtf8("\u2026")), 1);
    // A shortened text keeps the end of the value, so it still ends in "p".
    EXPECT_TRUE(shown.endsWith("p"));
  }
  table.setColumnWidth(1, 110);
  EXPECT_TRUE(driver::ShownText(*w->Listbox1, 0, 1).endsWith("mnop"));
}

// FileSources_Action must return only once the Sources window has closed and the file has been
// written.
TEST_F(winSourcesTest, FileSourcesWaitsUntilTheWindowCloses) {
  main = winMain();
  main->sources = kThree;
  const auto realLoop = Seams::RespondToShowModal(nullptr);
  bool sawWindow = false;
  // A zero-delay timer fires at the next event-loop pass, which comes while FileSources_Action is
  // waiting. It finds the open window and clicks OK.
  QTimer::singleShot(0, [&] {
    auto w = std::dynamic_pointer_cast<class winSources>(GetImplicitWindow("winSources.winSources"));
    sawWindow = w != nullptr;
    if (w) QTest::mouseClick(NativeWidget(*w->PushButton1), Qt::LeftButton);
  });
  EXPECT_TRUE(main->FileSources_Action());
  EXPECT_TRUE(sawWindow);
  // By the time the action returns, the window is no longer registered under its implicit name.
  EXPECT_EQ(GetImplicitWindow("winSources.winSources"), nullptr);
  EXPECT_EQ(FileContent(SourcesPath()), kThree[0] + EndOfLine + kThree[1] + EndOfLine + kThree[2]);
}

// A screen reader announces the window as a dialog named "Sources" and reads
// the list by its caption.
TEST_F(winSourcesTest, AssistiveTechnologyReadsTheListByItsCaption) {
  auto w = Open(kThree);
  ASSERT_NE(w, nullptr);
  // The window is announced as a dialog named after its title.
  EXPECT_EQ(Announced(*w), (AnnouncedWindow{"dialog", "Sources"}));
  QWidget* table = NativeWidget(*w->Listbox1);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::Table);
  // The table's accessible name is "Sources": the caption without its colon.
  EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Sources");

  auto label = static_cast<QLabel*>(NativeWidget(*w->StaticText1));
  // The label is the table's buddy and has exactly one Labelled relation, pointing at the table.
  // Its shown text keeps the colon.
  EXPECT_EQ(label->buddy(), table);
  auto labelled = QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled[0].first->object(), table);
  EXPECT_EQ(w->StaticText1->Text(), "Sources:");  // the caption stays as it was
  EXPECT_EQ(label->text().toStdString(), "Sources:");
}

// A list that cannot be written is reported; the earlier file stays byte
// for byte, and the main window keeps the list as edited: its menu, and
// the Sources window opened again, show it, until a later OK saves it.
TEST_F(winSourcesTest, AListThatCannotBeSavedIsReportedAndKeptAsEdited) {
  // Making a file another user owns, and making a file immutable, both need root, so without it
  // the test is skipped.
  if (geteuid() != 0)
    GTEST_SKIP() << "the files that cannot be written here, another user's and an immutable "
                    "one, take root to make";
  const std::string earlier = "# mine\nA\thttp://a/\t\n";
  // OK after adding a row, then what the program holds: the alerts, the
  // source lines, the menu and the rows of the Sources window opened again.
  auto failedOk = [this] {
    auto w = OpenSources();
    if (!w) return std::string("no window");
    AddRow(*w, "New", "http://n/");
    Press(*w->PushButton1);
    Lines shown;
    auto again = OpenSources();
    if (!again) return std::string("no window again");
    for (int row = 0; row < again->Listbox1->ListCount(); ++row)
      shown.push_back(again->Listbox1->Cell(row, 0));
    Press(*again->PushButton2);
    return Join(alerts, ",") + "|" + Join(main->sources, ",") + "|" + Join(MenuRows(), ",") +
           " at " + Str(main->PopupMenu1->ListIndex()) + "|" + Join(shown, ",");
  };
  // One alert. The main window holds the edited list, its menu lists A and New with the first
  // selected, and a new Sources window shows the same two rows.
  const std::string keptAsEdited =
      "couldn't write sources File|A\thttp://a/\t,New\thttp://n/\t|A,New at 0|A,New";

  {  // A folder and a file of another user, met without the power to override permissions.
    const fs::path theirs = Folder() / "theirs";
    fs::create_directory(theirs);
    WriteFile(theirs / "sources.txt", earlier);
    // The folder and the file go to a spare user, so once the child gives up the power over
    // others' files it cannot write either one.
    ASSERT_EQ(chown(theirs.c_str(), kSpareId, kSpareId), 0);
    ASSERT_EQ(chown((theirs / "sources.txt").c_str(), kSpareId, kSpareId), 0);
    // Points the application at the other user's folder for as long as inTheirs lives, so
    // LoadSources and OK use that file.
    const auto inTheirs = Seams::ApplicationFolder(theirs);
    winMain()->LoadSources();
    // The powers are dropped in a child process, so the test process keeps root for the checks and
    // steps that follow.
    const ChildOutcome outcome = RunInChild([&] {
      return GiveUpPowerOverOthersFiles() ? failedOk() : std::string("powers kept");
    });
    EXPECT_EQ(outcome.report, keptAsEdited);
    EXPECT_EQ(FileContent(theirs / "sources.txt"), earlier);
    // The folder still holds only the file, so no other entry was left there.
    EXPECT_EQ(CountEntries(theirs), 1);
  }

  // An immutable file, in the process itself; once the file may be written
  // again, OK saves the list as edited, the note in its place.
  WriteFile(SourcesPath(), earlier);
  winMain()->LoadSources();
  {
    // The file is immutable while immutable is in scope, and can be written again once the block
    // ends.
    Immutable immutable(SourcesPath());
    if (!immutable.Holds()) GTEST_SKIP() << "this file system has no immutable files";
    EXPECT_EQ(failedOk(), keptAsEdited);
    EXPECT_EQ(FileContent(SourcesPath()), earlier);
    // The file and the "theirs" folder are the only entries, so no other file was left beside it.
    EXPECT_EQ(CountEntries(Folder()), 2) << "nothing left beside the file";
  }
  // The alerts are cleared, so the check after this OK sees only what it raised.
  alerts.clear();
  auto w = OpenSources();
  ASSERT_NE(w, nullptr);
  // The main window kept the edited list, so this OK writes it: the note first, then both rows,
  // then a closing line end.
  Press(*w->PushButton1);
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(FileContent(SourcesPath()),
            Join({"# mine", "A\thttp://a/\t", "New\thttp://n/\t", ""}, EndOfLine));
}
