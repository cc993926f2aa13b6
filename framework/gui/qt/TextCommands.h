// The Edit menu's commands on the focused text field, by menu item name
// ("EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear",
// "EditSelectAll"). True when the name is one of them and a text field has
// the focus.
#pragma once

#include <string>

bool ApplyTextCommand(const std::string& itemName);
