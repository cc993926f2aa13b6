/*
 * Holds the recorded focus and the Select All actions; the recorded list box takes precedence over
 * the recorded edit field.
 */
#include "windows/MiscUtilities.h"

#include "framework/core/BackgroundTask.h"
#include "framework/core/Text.h"
#include "framework/gui/EditField.h"
#include "framework/gui/Listbox.h"

namespace MiscUtilities {

std::shared_ptr<EditField> CurrentEditField;
std::shared_ptr<Listbox> CurrentListBox;

void SelectAll(Listbox& list) {
  // The count is read afresh on each pass, and an empty list selects nothing.
  for (int row = 0; row <= list.ListCount() - 1; ++row) {
    list.SetSelected(row, true);
    BackgroundTask();
  }
}

void SelectAll(EditField& field) {
  field.SetSelStart(0);
  field.SetSelLength(Len(field.Text()));
}

void SelectAll() {
  if (CurrentListBox)
    SelectAll(*CurrentListBox);
  else if (CurrentEditField)
    SelectAll(*CurrentEditField);
}

}  // namespace MiscUtilities
