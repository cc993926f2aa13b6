// The application's own resources, compiled into the program: pictures
// found by their number.
#pragma once

#include <memory>

#include "framework/gui/Picture.h"

class ResourceFork {
 public:
  // The picture resource of that number, or Nil when there is none.
  PicturePtr GetPicture(int id) const;
};

// The application's resources.
std::shared_ptr<ResourceFork> ApplicationResourceFork();
