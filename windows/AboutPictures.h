// The About box's four pictures, each loaded from the application's
// resources at its first use and kept until exit. A picture that cannot be
// loaded is tried again at the next call.
#pragma once

#include "framework/gui/Picture.h"

namespace AboutPictures {
// The module-level caches, released at exit.
extern PicturePtr mAboutIcon;
extern PicturePtr mAboutMask;
extern PicturePtr mMwTrelvoHzMdMask;
extern PicturePtr mMwTrelvoHzMd;
}  // namespace AboutPictures

PicturePtr AboutIcon();         // 168, the application's icon
PicturePtr AboutMask();         // 169, the mask of the icon
PicturePtr MwTrelvoHzMdMask();  // 170, the mask of the badge
PicturePtr MwTrelvoHzMd();      // 171, the badge
