// The toolkit's painter behind a Graphics.
#pragma once

#include <QPainter>

#include "framework/gui/Graphics.h"

struct Graphics::Painter {
  QPainter& painter;
};
