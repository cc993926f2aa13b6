// A picture in memory, optionally with a mask: a second picture, black
// where the picture shows and white where it is transparent (greys between).
#pragma once

#include <memory>

class Graphics;

class Picture {
 public:
  // A white picture of that size.
  Picture(int width, int height);
  ~Picture();

  int Width() const;
  int Height() const;

  // The mask, or Nil when there is none; with create, a picture without a
  // mask first gets one, all black, so the whole picture still shows.
  std::shared_ptr<Picture> Mask(bool create = true);
  // Draws into the picture; the drawing is done when the object goes away.
  std::unique_ptr<class Graphics> Graphics();

 private:
  friend class Graphics;
  friend class ResourceFork;
  // The toolkit's image and the mask (framework/gui/qt/PictureImpl.h).
  struct Impl;
  explicit Picture(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> d;
};

using PicturePtr = std::shared_ptr<Picture>;
