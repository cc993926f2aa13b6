/*
 * Hands out the About box's pictures, each loaded from the application's resource fork by number
 * on its first call and cached in a module-level pointer.
 */
#include "windows/AboutPictures.h"

#include "framework/gui/ResourceFork.h"

namespace AboutPictures {
PicturePtr mAboutIcon;
PicturePtr mAboutMask;
PicturePtr mMwTrelvoHzMdMask;
PicturePtr mMwTrelvoHzMd;
}  // namespace AboutPictures

namespace {
// Loads only while the cache is empty. A failed load leaves it empty, so the next call tries
// again.
PicturePtr Cached(PicturePtr& cache, int resourceNumber) {
  if (!cache) cache = ApplicationResourceFork()->GetPicture(resourceNumber);
  return cache;
}
}  // namespace

PicturePtr AboutIcon() { return Cached(AboutPictures::mAboutIcon, 168); }
PicturePtr AboutMask() { return Cached(AboutPictures::mAboutMask, 169); }
PicturePtr MwTrelvoHzMdMask() { return Cached(AboutPictures::mMwTrelvoHzMdMask, 170); }
PicturePtr MwTrelvoHzMd() { return Cached(AboutPictures::mMwTrelvoHzMd, 171); }
