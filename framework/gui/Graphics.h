// Drawing into a canvas while it paints, or into a picture.
#pragma once

#include <memory>

#include "framework/gui/Picture.h"

class QImage;
class QPainter;

class Graphics {
 public:
  ~Graphics();

  int Width() const;
  int Height() const;

  // A size given as OwnSize stands for the picture's own width or height.
  static constexpr int OwnSize = -10000;
  // Draws the source rectangle of pic into the destination rectangle at x, y,
  // scaled to fit; a masked picture shows only where its mask is not white.
  // Nil draws nothing.
  void DrawPicture(const PicturePtr& pic, int x, int y, int destWidth = OwnSize,
                   int destHeight = OwnSize, int srcX = 0, int srcY = 0, int srcWidth = OwnSize,
                   int srcHeight = OwnSize);

 private:
  friend class Canvas;
  friend class Picture;
  Graphics(QPainter& painter, int width, int height);  // paints with painter
  explicit Graphics(QImage& image);                    // draws into image
  struct Impl;
  std::unique_ptr<Impl> d;
};
