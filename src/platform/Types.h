#pragma once
// Small value types shared by the screens and the platform.

#include <cstdint>
#include <string>

namespace platform {

enum class Cursor { Standard, Hand, Crosshair };

enum class MouseButton { Left, Right, Middle };

// 0xRRGGBB; a separate flag says "no background of its own".
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// A font as the screen descriptions give it. `height` in pixels at 96 dpi:
// negative = character height without internal leading, positive = full cell.
// The family names of the descriptions ("MS Sans Serif", "Arial") are mapped
// to metric-compatible fonts that the program requires.
struct Font {
    std::string family = "MS Sans Serif";
    int height = -11;
    bool bold = false;
    bool underline = false;
    Colour colour = kBlack;
};

// Key codes the screens look at, with the values the descriptions use.
namespace key {
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
}  // namespace key

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    int x = 0;  // in the pressed element's own coordinates
    int y = 0;
    int screenX = 0;  // in its screen's client area
    int screenY = 0;
};

}  // namespace platform
