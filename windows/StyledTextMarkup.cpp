#include "windows/StyledTextMarkup.h"

#include <cstdint>
#include <string>

#include "framework/core/Text.h"
#include "framework/gui/EditField.h"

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

    field.SetSelStart(p - 1);
    field.SetSelLength(q - p + 1);
    field.SetSelText("");
    field.SetSelStart(p - 1);
    field.SetSelLength(Len(s));  // reaches past the end of the shorter text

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

    field.SetSelStart(p - 1);
    field.SetSelLength(q - p + 1);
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
