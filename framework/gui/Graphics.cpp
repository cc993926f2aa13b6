#include "framework/gui/Graphics.h"

#include <QImage>
#include <QPainter>

Graphics::Graphics(QPainter& painter, int width, int height)
    : mPainter(painter), mWidth(width), mHeight(height) {}

void Graphics::DrawPicture(const PicturePtr& pic, int x, int y, int destWidth, int destHeight,
                           int srcX, int srcY, int srcWidth, int srcHeight) {
  if (!pic) return;
  auto own = [](int size, int ownSize) { return size == OwnSize ? ownSize : size; };
  QRect source(srcX, srcY, own(srcWidth, pic->Width()), own(srcHeight, pic->Height()));
  QRect target(x, y, own(destWidth, pic->Width()), own(destHeight, pic->Height()));
  mPainter.setRenderHint(QPainter::SmoothPixmapTransform);
  mPainter.drawImage(target, pic->Composed(), source);
}
