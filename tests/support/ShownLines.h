// What a multi-line plain-text field shows, read from its real widget: its
// vertical scroll bar, and where the view stands in the text's lines as laid
// out on screen (a wrapped line counts each of its lines).
#pragma once

#include <string>

class EditField;

struct ShownLines {
  int value = 0;    // the scroll bar
  int maximum = 0;
  int linesAbove = 0;  // lines of the text above the view
  bool endInView = false;      // the line where the text ends is wholly in view
  bool blankBelowEnd = false;  // two lines or more of empty space under that line
  std::string text;            // the text the widget holds
};

ShownLines ReadShownLines(const EditField& field);

// Empty when the scroll bar tells the truth: its value is the number of
// lines above the view, and at its maximum the text's last line shows at the
// bottom of the view; otherwise what is wrong.
std::string ScrollBarMisleads(const ShownLines& shown);
