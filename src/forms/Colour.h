#pragma once
#include <cstdint>

namespace qlb {

// A colour as the game stores it: red in the low byte, green in the second,
// blue in the third. System colours are negative: the high bit set and the
// system colour index in the low byte (0x8000000F is the button face).
using Colour = std::int32_t;

constexpr Colour rgb(int r, int g, int b) { return Colour(r | (g << 8) | (b << 16)); }
constexpr int redOf(Colour c) { return c & 0xFF; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xFF; }
constexpr bool isSystemColour(Colour c) { return c < 0; }
constexpr int systemIndex(Colour c) { return c & 0xFF; }
constexpr Colour systemColour(int index) { return Colour(0x80000000u | unsigned(index)); }

namespace colours {
constexpr Colour Black = rgb(0, 0, 0);
constexpr Colour White = rgb(255, 255, 255);
constexpr Colour Grey = rgb(128, 128, 128);
constexpr Colour LightGrey = rgb(192, 192, 192);
constexpr Colour FrameGrey = rgb(224, 224, 224);
constexpr Colour DarkGrey = rgb(64, 64, 64);
constexpr Colour Green = rgb(0, 255, 0);
constexpr Colour Red = rgb(255, 0, 0);
constexpr Colour Blue = rgb(0, 0, 255);
constexpr Colour Yellow = rgb(255, 255, 0);
constexpr Colour Cyan = rgb(0, 255, 255);
constexpr Colour Magenta = rgb(255, 0, 255);
constexpr Colour DarkRed = rgb(192, 0, 0);
constexpr Colour CardMarkBlue = rgb(28, 134, 255);
// System colours
constexpr Colour ButtonFace = systemColour(0x0F);
constexpr Colour ButtonText = systemColour(0x12);
constexpr Colour WindowBackground = systemColour(0x05);
constexpr Colour WindowText = systemColour(0x08);
}  // namespace colours

}  // namespace qlb
