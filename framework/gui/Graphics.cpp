#include "framework/gui/Graphics.h"

#include <QImage>
#include <QPainter>

struct Graphics::Impl {
  std::unique_ptr<QPainter> owned;
  QPainter* painter = nullptr;
  int width = 0, height = 0;
};

Graphics::Graphics(QPainter& painter, int width, int height) : d(std::make_unique<Impl>()) {
  d->painter = &painter;
  d->width = width;
  d->height = height;
}

Graphics::Graphics(QImage& image) : d(std::make_unique<Impl>()) {
  d->owned = std::make_unique<QPainter>(&image);
  d->painter = d->owned.get();
  d->width = image.width();
  d->height = image.height();
}

Graphics::~Graphics() = default;

int Graphics::Width() const { return d->width; }
int Graphics::Height() const { return d->height; }

void Graphics::DrawPicture(const PicturePtr& pic, int x, int y, int destWidth, int destHeight,
                           int srcX, int srcY, int srcWidth, int srcHeight) {
  if (!pic) return;
  auto own = [](int size, int ownSize) { return size == OwnSize ? ownSize : size; };
  QRect source(srcX, srcY, own(srcWidth, pic->Width()), own(srcHeight, pic->Height()));
  QRect target(x, y, own(destWidth, pic->Width()), own(destHeight, pic->Height()));
  d->painter->setRenderHint(QPainter::SmoothPixmapTransform);
  d->painter->drawImage(target, pic->Composed(), source);
}
