// Where the picture goes in the window, how large the window opens, and
// when the mouse pointer is hidden: plain arithmetic, kept apart from SDL.
#pragma once

#include <cstdint>

namespace pc {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The largest 4:3 area that fits a w x h output, centred, with black bars
// on the other two sides: a 640x400 or 720x400 frame fills a 4:3 screen on
// a VGA monitor, so its pixels are not square.
Area fitFourByThree(int w, int h);

// The window's opening size: the largest whole multiple of 640x480 that
// fits in 80 % of a desktop of desktopWidth x desktopHeight; 640x480 when
// the desktop is smaller than that or unknown (zero or negative).
Size windowSizeFor(int desktopWidth, int desktopHeight);

// The pointer is hidden in fullscreen once it has rested over the picture
// for this many frames (a second); any motion shows it again.
inline constexpr uint64_t pointerRestFrames = 70;

// Whether the pointer at (x, y), unmoved for `restingFrames`, is hidden.
bool pointerHidden(bool fullscreen, const Area& picture, int x, int y, uint64_t restingFrames);

}  // namespace pc
