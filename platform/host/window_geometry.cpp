/*
 * Stateless integer arithmetic that places the picture, sizes the window and decides when the
 * pointer hides.
 */
#include "platform/host/window_geometry.h"

#include <algorithm>

namespace pc {

Area fitFourByThree(int w, int h) {
    Area r{0, 0, w, h};
    // Cross-multiplied to avoid rounding a ratio: 1920x1080 compares 5760 with 4320, giving width
    // 1440 at x 240.
    if (w * 3 > h * 4) {
        r.width = h * 4 / 3;
        r.x = (w - r.width) / 2;
    } else {
        r.height = w * 3 / 4;
        r.y = (h - r.height) / 2;
    }
    return r;
}

Size windowSizeFor(int desktopWidth, int desktopHeight) {
    constexpr int frameWidth = 640;
    constexpr int frameHeight = 480;
    if (desktopWidth <= 0 || desktopHeight <= 0) {
        return {frameWidth, frameHeight};
    }
    // 80 %, in whole pixels, without a product that could overflow.
    const int w = desktopWidth / 5 * 4 + desktopWidth % 5 * 4 / 5;
    const int h = desktopHeight / 5 * 4 + desktopHeight % 5 * 4 / 5;
    // A 2560x1440 desktop leaves 2048x1152, so min(3, 2) opens 1280x960; max keeps small desktops
    // at 1.
    const int n = std::max(1, std::min(w / frameWidth, h / frameHeight));
    return {n * frameWidth, n * frameHeight};
}

bool pointerHidden(bool fullscreen, const Area& picture, int x, int y, uint64_t restingFrames) {
    return fullscreen && restingFrames >= pointerRestFrames && picture.contains(x, y);
}

}  // namespace pc
