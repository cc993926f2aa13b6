// A colour by its red, green and blue parts, 0 to 255 each.
#pragma once

#include <cstdint>

struct Color {
  uint8_t Red = 0, Green = 0, Blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(uint8_t red, uint8_t green, uint8_t blue) { return {red, green, blue}; }
