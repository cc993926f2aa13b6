/*
 * Holds a picture as a QImage in Impl, with an optional mask picture beside it, and draws into the
 * image through PictureGraphics, which owns a QPainter on it. Composed merges image and mask into
 * one image whose alpha carries the mask.
 */
#include "framework/gui/Picture.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include "framework/gui/Graphics.h"
#include "framework/gui/qt/GraphicsPainter.h"
#include "framework/gui/qt/PictureImpl.h"

namespace {
// Graphics that draw into a picture's pixels; the drawing is done when the
// object goes away.
struct PainterOn {
  explicit PainterOn(QImage& image) : painter(&image) {}
  QPainter painter;
  Graphics::Painter on{painter};
};

// PainterOn is the first base, so its painter exists before Graphics takes a reference to it, and
// is destroyed after Graphics, ending the painting then.
class PictureGraphics : private PainterOn, public Graphics {
 public:
  explicit PictureGraphics(QImage& image)
      : PainterOn(image), Graphics(on, image.width(), image.height()) {}
};

QImage White(int width, int height) {
  // A size below 1 becomes 1, so a picture always has at least one pixel.
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}
}  // namespace

Picture::Picture(int width, int height) : d(std::make_unique<Impl>(White(width, height))) {}

Picture::Picture(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Picture::~Picture() = default;

int Picture::Width() const { return d->image.width(); }
int Picture::Height() const { return d->image.height(); }

PicturePtr Picture::Mask(bool create) {
  if (!d->mask && create) {
    d->mask = std::make_shared<Picture>(Width(), Height());
    // An all-black mask lets the whole picture show.
    d->mask->d->image.fill(Qt::black);
  }
  return d->mask;
}

std::unique_ptr<Graphics> Picture::Graphics() {
  return std::make_unique<PictureGraphics>(d->image);
}

QImage Picture::Impl::Composed() const {
  if (!mask) return image;
  // The mask is scaled to the picture's size, so a mask of other dimensions still covers it pixel
  // for pixel.
  QImage maskImage = mask->d->image.scaled(image.size());
  // Unpremultiplied ARGB32 lets the alpha change without recomputing the colour channels.
  QImage shown = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < shown.height(); ++y) {
    auto line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    auto maskLine = reinterpret_cast<const QRgb*>(maskImage.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      // Alpha is scaled by the mask's darkness: black (grey 0) keeps it, white (255) clears it,
      // and grey 128 over an opaque pixel gives 255 * 127 / 255 = 127.
      int alpha = qAlpha(line[x]) * (255 - qGray(maskLine[x])) / 255;
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
    }
  }
  return shown;
}
