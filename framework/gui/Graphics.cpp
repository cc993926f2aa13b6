/*
 * Draws onto the QPainter that a Graphics wraps: it fills rectangles in the current fore colour
 * and draws pictures scaled from a source rectangle to a target one.
 */
#include "framework/gui/Graphics.h"

#include <QImage>
#include <QPainter>

#include "framework/gui/qt/GraphicsPainter.h"
#include "framework/gui/qt/PictureImpl.h"

Graphics::Graphics(Painter& painter, int width, int height)
    : mPainter(painter), mWidth(width), mHeight(height) {}

void Graphics::FillRect(int x, int y, int width, int height) {
  mPainter.painter.fillRect(x, y, width, height,
                            QColor(mForeColor.Red, mForeColor.Green, mForeColor.Blue));
}

void Graphics::DrawPicture(const PicturePtr& pic, int x, int y, int destWidth, int destHeight,
                           int srcX, int srcY, int srcWidth, int srcHeight) {
  if (!pic) return;
  // OwnSize in any size argument stands for the picture's own width or height. With a 64 by 32
  // picture and OwnSize for all four sizes, the whole picture is copied at 64 by 32, unscaled.
  auto own = [](int size, int ownSize) { return size == OwnSize ? ownSize : size; };
  QRect source(srcX, srcY, own(srcWidth, pic->Width()), own(srcHeight, pic->Height()));
  QRect target(x, y, own(destWidth, pic->Width()), own(destHeight, pic->Height()));
  mPainter.painter.setRenderHint(QPainter::SmoothPixmapTransform);
  mPainter.painter.drawImage(target, pic->d->Composed(), source);
}
