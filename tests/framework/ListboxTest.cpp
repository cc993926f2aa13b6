// What a list offers beyond the Sources window's use of it: events that
// report "handled", the editor's text, rows that do not exist.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "framework/gui/Listbox.h"
#include "framework/gui/Window.h"
#include "framework/gui/qt/ListTable.h"
#include "framework/gui/qt/Native.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ListboxDriver.h"

namespace driver = ListboxDriver;

namespace {

class ListWindow : public Window {
 public:
  std::shared_ptr<Listbox> List;
  bool takeClicks = false;
  std::vector<std::string> keys;

  bool List_CellClick(int, int, int, int) { return takeClicks; }
  bool List_CellKeyDown(int, int, const std::string& key) {
    keys.push_back(key);
    return key == "x";
  }
  bool List_CellBackgroundPaint(Graphics& g, int, int) {
    g.SetForeColor(RGB(255, 0, 0));
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
  }

 protected:
  void CreateControls() override {
    BuildControls({{List, "List", 10, 10, 300, 150, Lock::None, 0, "",
                    {.Text = "One\tTwo", .ColumnCount = 2, .ColumnWidths = "100", .HasHeading = true,
                     .SelectionType = 1, .EnableDragReorder = true}}});
    Bind(List->CellClick, &ListWindow::List_CellClick);
    Bind(List->CellKeyDown, &ListWindow::List_CellKeyDown);
    Bind(List->CellBackgroundPaint, &ListWindow::List_CellBackgroundPaint);
  }
};

class ListboxTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    w = ImplicitWindow<ListWindow>("ListWindow.ListWindow");
    for (auto text : {"a", "b", "c"}) w->List->AddRow(text);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(NativeWidget(*w)));
  }
  std::shared_ptr<ListWindow> w;
};

}  // namespace

TEST_F(ListboxTest, RowsCellsAndIndexes) {
  Listbox& list = *w->List;
  EXPECT_EQ(list.LastIndex(), 2);
  EXPECT_EQ(list.Cell(1, 1), "");
  list.SetCell(1, 1, "b2");
  EXPECT_EQ(list.Cell(1, 1), "b2");
  list.SetCell(7, 0, "nowhere");  // no such row: nothing
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.Cell(7, 0), "");
  EXPECT_EQ(driver::Table(list).columnWidth(0), 100);
  EXPECT_EQ(driver::Table(list).columnWidth(1), driver::Table(list).viewport()->width() - 100);

  list.SetListIndex(2);
  EXPECT_EQ(list.ListIndex(), 2);
  list.SetSelected(0, true);  // several rows at once in this list
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_TRUE(list.Selected(2));
  list.RemoveRow(0);
  list.RemoveRow(9);
  EXPECT_EQ(list.List(0), "b");
  EXPECT_EQ(list.LastIndex(), 2);  // removing rows leaves it
  list.SetListIndex(-1);
  EXPECT_EQ(list.ListIndex(), -1);
  list.EditCell(5, 0);
  list.EditCell(0, 2);
  EXPECT_EQ(driver::Editor(list), nullptr);
}

TEST_F(ListboxTest, ARowsTagMovesWithTheRow) {
  Listbox& list = *w->List;
  list.SetRowTag(0, 10);
  list.SetRowTag(2, "c's");
  list.SetRowTag(9, 1);  // no such row: nothing
  EXPECT_EQ(list.RowTag(1), Variant());
  EXPECT_EQ(list.RowTag(9), Variant());
  driver::DragRow(list, 0, 3);  // a below c
  list.RemoveRow(0);
  list.AddRow("d");
  EXPECT_EQ((std::vector<Variant>{list.RowTag(0), list.RowTag(1), list.RowTag(2)}),
            (std::vector<Variant>{"c's", 10, Variant()}));
  EXPECT_EQ(list.List(1), "a");
}

TEST_F(ListboxTest, RowsAreOneLineHighInTheListsFontUnderLeftAlignedHeadings) {
  QTableWidget& table = driver::Table(*w->List);
  EXPECT_EQ(table.horizontalHeader()->defaultAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  for (int size : {0, 30}) {
    SCOPED_TRACE(size);
    w->List->SetTextSize(size);
    int line = table.fontMetrics().height();
    for (int row = 0; row < 3; ++row) {
      EXPECT_GT(table.rowHeight(row), line);
      EXPECT_LE(table.rowHeight(row), line + 10);
    }
  }
}

TEST_F(ListboxTest, HandledEventsSkipTheListsOwnHandling) {
  Listbox& list = *w->List;
  w->takeClicks = true;
  driver::ClickCell(list, 1, 0);
  EXPECT_EQ(list.ListIndex(), -1);  // the click was taken: no selection
  w->takeClicks = false;
  driver::ClickCell(list, 1, 0);
  EXPECT_EQ(list.ListIndex(), 1);

  // The handler paints the background and the selection is left out.
  EXPECT_EQ(driver::CellColor(list, 1, 1), QColor(255, 0, 0));

  list.EditCell(0, 0);
  QLineEdit* editor = driver::Editor(list);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "yxz");
  EXPECT_EQ((w->keys), (std::vector<std::string>{"y", "x", "z"}));
  EXPECT_EQ(list.Cell(0, 0), "yz");  // the open editor's text, "x" taken by the handler
  QTest::keyClick(editor, Qt::Key_Left);
  EXPECT_EQ(w->keys.back(), "\x1c");
  list.EditCell(1, 1);  // moving on keeps the text
  EXPECT_EQ(driver::EditedCell(list), (std::pair{1, 1}));
  EXPECT_EQ(list.Cell(0, 0), "yz");
}

// However narrow its column, a shortened cell marks what it leaves out and
// shows no half of a character beyond U+FFFF (a half would not survive a
// round trip through UTF-8).
TEST_F(ListboxTest, AShortenedCellMarksWhatItLeavesOutAndKeepsCharactersWhole) {
  Listbox& list = *w->List;
  auto& table = static_cast<ListTable&>(driver::Table(list));
  const QString ellipsis = QString::fromUtf8("\u2026");
  const std::string texts[] = {"Daily \U0001F600\U0001F600\U0001F600 puzzle",
                               "https://www.example.org/puzzles/a"};
  for (int row = 0; row < 2; ++row) list.SetCell(row, 0, texts[row]);
  for (int width = 100; width >= table.horizontalHeader()->minimumSectionSize(); width -= 2) {
    table.SetColumnWidths(QString::number(width));
    for (int row = 0; row < 2; ++row) {
      QString whole = QString::fromStdString(texts[row]);
      QString shown = driver::ShownText(list, row, 0);
      SCOPED_TRACE(std::to_string(width) + " pixels: " + shown.toStdString());
      qsizetype mark = shown.indexOf(ellipsis);
      ASSERT_GE(mark, 0);
      EXPECT_TRUE(whole.startsWith(shown.left(mark)));
      EXPECT_TRUE(whole.endsWith(shown.mid(mark + 1)));
      EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown);
    }
  }
  EXPECT_EQ(list.Cell(0, 0), texts[0]);
}
