#pragma once
#include <cstdint>

namespace platform {

// A colour value as the drawing calls pass it: red in the lowest byte, then
// green, then blue. -1 is the invalid colour that points outside a picture read as.
using ColorValue = std::int32_t;

constexpr ColorValue kInvalidColor = -1;

constexpr ColorValue RGB(int r, int g, int b) {
  return static_cast<ColorValue>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

// QImage RGB32 pixels are 0xffRRGGBB; colour values are 0x00BBGGRR.
constexpr ColorValue FromArgb(std::uint32_t argb) {
  return static_cast<ColorValue>(((argb >> 16) & 0xff) | (argb & 0xff00) | ((argb & 0xff) << 16));
}
constexpr std::uint32_t ToArgb(ColorValue c) {
  const auto u = static_cast<std::uint32_t>(c);
  return 0xff000000u | ((u & 0xff) << 16) | (u & 0xff00) | ((u >> 16) & 0xff);
}

}  // namespace platform
