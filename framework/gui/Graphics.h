// A drawing area handed to a paint event, such as one cell of a list:
// coordinates start at its top left corner and drawing stays inside it.
#pragma once

#include "framework/gui/Color.h"

class QPainter;

class Graphics {
 public:
  // Draws on painter within width x height from its current origin.
  Graphics(QPainter& painter, int width, int height);

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  // The colour of what is drawn next; black at first.
  Color ForeColor() const { return mForeColor; }
  void SetForeColor(Color color) { mForeColor = color; }
  void FillRect(int x, int y, int width, int height);

 private:
  QPainter& mPainter;
  int mWidth, mHeight;
  Color mForeColor{};
};
