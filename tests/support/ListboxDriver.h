// Drives the real table behind a Listbox with the mouse and the keyboard,
// as a user would, and reads what it shows.
#pragma once

#include <QColor>
#include <QString>
#include <map>
#include <utility>

class Listbox;
class QLineEdit;
class QTableWidget;

namespace ListboxDriver {

QTableWidget& Table(Listbox& list);
void ClickCell(Listbox& list, int row, int column);
void DoubleClickCell(Listbox& list, int row, int column);
// Holds the mouse on row from and drops it in the upper half of row
// toBefore (ListCount(): below the last row).
void DragRow(Listbox& list, int from, int toBefore);
// The open in-place editor, or null.
QLineEdit* Editor(Listbox& list);
// Row and column of the open editor; -1, -1 when none is open.
std::pair<int, int> EditedCell(Listbox& list);
// The colour shown near the right end of a cell, away from its text.
QColor CellColor(Listbox& list, int row, int column);
// The text painted in each cell on screen, as it reaches the paint engine,
// by row and column; a cell that shows no text is left out.
std::map<std::pair<int, int>, QString> ShownTexts(Listbox& list);
QString ShownText(Listbox& list, int row, int column);
// The tooltip that resting the pointer on a cell shows, as plain text; ""
// when it shows none.
QString ToolTip(Listbox& list, int row, int column);

}  // namespace ListboxDriver
