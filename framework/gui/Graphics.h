// A drawing area handed to a paint event, such as one cell of a list, or
// the inside of a picture: coordinates start at its top left corner and
// drawing stays inside it.
#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"

class Graphics {
 public:
  // The toolkit's painter; only the framework sees inside it
  // (framework/gui/qt/GraphicsPainter.h).
  struct Painter;
  // Draws with painter within width x height from its current origin.
  Graphics(Painter& painter, int width, int height);
  virtual ~Graphics() = default;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  // The colour of what is drawn next; black at first.
  void SetForeColor(Color color) { mForeColor = color; }
  void FillRect(int x, int y, int width, int height);

  // A size given as OwnSize stands for the picture's own width or height.
  static constexpr int OwnSize = -10000;
  // Draws the source rectangle of pic into the destination rectangle at x, y,
  // scaled to fit; a masked picture shows only where its mask is not white.
  // Nil draws nothing.
  void DrawPicture(const PicturePtr& pic, int x, int y, int destWidth = OwnSize,
                   int destHeight = OwnSize, int srcX = 0, int srcY = 0, int srcWidth = OwnSize,
                   int srcHeight = OwnSize);

 private:
  Painter& mPainter;
  int mWidth, mHeight;
  Color mForeColor{};
};
