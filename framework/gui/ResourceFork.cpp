#include "framework/gui/ResourceFork.h"

#include <QImage>
#include <QString>

#include "framework/gui/qt/PictureImpl.h"

// Picture resources live under ":/pictures/", each named by its number.
PicturePtr ResourceFork::GetPicture(int id) const {
  QImage image(QStringLiteral(":/pictures/%1").arg(id));
  if (image.isNull()) return nullptr;
  return PicturePtr(new Picture(std::make_unique<Picture::Impl>(image)));
}

std::shared_ptr<ResourceFork> ApplicationResourceFork() {
  static auto fork = std::make_shared<ResourceFork>();
  return fork;
}
