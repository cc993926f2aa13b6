#include "framework/gui/Graphics.h"

#include <QPainter>

Graphics::Graphics(QPainter& painter, int width, int height)
    : mPainter(painter), mWidth(width), mHeight(height) {}

void Graphics::FillRect(int x, int y, int width, int height) {
  mPainter.fillRect(x, y, width, height, QColor(mForeColor.Red, mForeColor.Green, mForeColor.Blue));
}
