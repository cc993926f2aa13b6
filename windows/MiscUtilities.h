// Focus tracking and Select All. The tracked edit fields record themselves
// in CurrentEditField when they gain the focus and clear it when they lose
// it; SelectAll() acts on the recorded list box, else the recorded field.
#pragma once

#include <memory>

class EditField;
class Listbox;

namespace MiscUtilities {

extern std::shared_ptr<EditField> CurrentEditField;
extern std::shared_ptr<Listbox> CurrentListBox;

// Selects every row, from the first to the last.
void SelectAll(Listbox& list);
// Selects the field's whole text.
void SelectAll(EditField& field);
// Selects all of the recorded list box, else of the recorded edit field,
// else does nothing.
void SelectAll();

}  // namespace MiscUtilities
