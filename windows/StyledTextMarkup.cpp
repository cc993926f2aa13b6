#include "windows/StyledTextMarkup.h"

#include <cstdint>
#include <string>

#include "framework/core/Text.h"
#include "framework/gui/EditField.h"

namespace {
// Selects the markup from byte position p to byte position q of s, the
// field's text (1-based, both included), in the field's own positions, and
// returns the field position where it starts.
int SelectMarkup(EditField& field, const std::string& s, int p, int q) {
  int start = EditField::Length(s.substr(0, p - 1));
  field.SetSelStart(start);
  field.SetSelLength(EditField::Length(s.substr(p - 1, q - p + 1)));
  return start;
}
}  // namespace

void ApplyMarkupTags(EditField& field) {
  int32_t savedSize = 0;
  while (true) {
    std::string s = field.Text();
    int p = InStr(s, "<");
    if (p == 0) return;
    int q = InStr(p, s, ">");
    if (q == 0) return;
    std::string inner = Mid(s, p + 1, q - p - 1);
    std::string name = NthField(inner, " ", 1);

    int start = SelectMarkup(field, s, p, q);
    field.SetSelText("");
    field.SetSelStart(start);
    field.SetSelLength(EditField::Length(s));  // reaches past the end of the shorter text

    if (name == "b") {
      field.SetSelBold(true);
    } else if (name == "/b") {
      field.SetSelBold(false);
    } else if (name == "i") {
      field.SetSelItalic(true);
    } else if (name == "/i") {
      field.SetSelItalic(false);
    } else if (name == "font") {
      int32_t size = Int32Val(NthField(inner, "\"", 2));
      savedSize = field.SelTextSize();
      field.SetSelTextSize(size);
    } else if (name == "/font") {
      field.SetSelTextSize(savedSize);
    }
  }
}

void ReplaceMarkupEntities(EditField& field) {
  while (true) {
    std::string s = field.Text();
    int p = InStr(s, "&");
    if (p == 0) return;
    int q = InStr(p, s, ";");
    if (q == 0) return;
    std::string name = NthField(Mid(s, p + 1, q - p - 1), " ", 1);

    SelectMarkup(field, s, p, q);
    if (name == "lt")
      field.SetSelText("<");
    else if (name == "gt")
      field.SetSelText(">");
    else
      return;
  }
}

void ShowMarkupFromTop(EditField& field) {
  field.SetScrollPosition(0);
  field.SetSelStart(-1);
  field.SetSelLength(0);
}
