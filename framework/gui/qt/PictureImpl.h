// What a Picture holds: the toolkit's image and the mask.
#pragma once

#include <QImage>

#include "framework/gui/Picture.h"

struct Picture::Impl {
  explicit Impl(const QImage& pixels)
      : image(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

  // The picture as drawn: its pixels, transparent where the mask says so.
  QImage Composed() const;

  QImage image;
  PicturePtr mask;
};
