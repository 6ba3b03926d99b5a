#include "backdrop_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "block_font.h"

namespace backdropgen {

namespace {

// Yellow at the top, orange at the bottom, dithered in between.
uint8_t warmRamp(int x, int y, double v, double from, double to) {
    const double t = (v - from) / (to - from);
    const int level = static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * 16.0));
    return bayer4(x, y) < level ? orange : yellow;
}

// A fixed 32-bit generator (one xorshift): the same stars on every run.
struct StarRandom {
    uint32_t state = 0x2F6B1D35u;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

constexpr int sunX = 242;
constexpr int sunY = 106;
constexpr int sunRadius = 40;

// The sun is seen on a 4:3 screen, where a pixel is 1.2 times as tall as
// wide: its rows are drawn 1/1.2 as many to stay round.
constexpr double pixelAspect = 1.2;

bool inSun(int x, int y) {
    const double dx = x - sunX;
    const double dy = (y - sunY) * pixelAspect;
    return dx * dx + dy * dy <= sunRadius * sunRadius;
}

void drawSun(Picture& p) {
    const int halfHeight = static_cast<int>(sunRadius / pixelAspect) + 1;
    for (int y = sunY - halfHeight; y <= sunY + halfHeight; ++y) {
        // Below the middle, bands of ground cut the disc, wider toward its foot.
        const int below = y - sunY;
        if (below > 0) {
            const int band = 2 + below / 6;
            const int period = 7;
            if ((below % period) < band * period / 10) {
                continue;
            }
        }
        for (int x = sunX - sunRadius; x <= sunX + sunRadius; ++x) {
            if (inSun(x, y)) {
                const double v = (y - (sunY - halfHeight)) / (2.0 * halfHeight);
                p.set(x, y, warmRamp(x, y, v, 0.25, 0.8));
            }
        }
    }
}

bool nearWindow(int x, int y) {
    return x >= windowLeft - 12 && x <= windowRight + 12 && y >= windowTop - 12;
}

void drawStars(Picture& p) {
    StarRandom random;
    for (int i = 0; i < 170; ++i) {
        const int x = random.below(pictureWidth);
        const int y = random.below(pictureHeight);
        const int kind = random.below(10);
        if (nearWindow(x, y) || inSun(x, y) || inSun(x - 3, y) || inSun(x + 3, y)) {
            continue;
        }
        if (kind == 0) {
            // A bright one with four short rays.
            p.set(x, y, yellowToo);
            p.set(x - 1, y, orange);
            p.set(x + 1, y, orange);
            p.set(x, y - 1, orange);
            p.set(x, y + 1, orange);
        } else {
            p.set(x, y, kind < 5 ? orange : yellow);
        }
    }
}

// Corner marks of a viewfinder, two pixels clear of the window, so that the
// window's own edge never shows against the ground.
void drawWindowMarks(Picture& p) {
    constexpr int gap = 3;
    constexpr int arm = 8;
    const int left = windowLeft - gap;
    const int right = windowRight + gap;
    const int top = windowTop - gap;
    const int bottom = windowBottom + gap;
    for (int i = 0; i < arm; ++i) {
        for (const int y : {top, bottom}) {
            p.set(left + i, y, orange);
            p.set(right - i, y, orange);
        }
        for (const int x : {left, right}) {
            p.set(x, top + i, orange);
            p.set(x, bottom - i, orange);
        }
    }
}

void drawLettering(Picture& p) {
    TextStyle title;
    title.cellWidth = 4;
    title.cellHeight = 5;
    title.shadowX = 3;
    title.shadowY = 3;
    title.outline = true;
    title.face = [](int x, int y, double v) { return warmRamp(x, y, v, 0.35, 0.75); };
    drawCentredText(p, "LUMIVESPER", 9, title);

    TextStyle line;
    line.face = [](int, int, double) { return yellow; };
    drawCentredText(p, "BEHIND THE CURTAIN", 56, line);

    TextStyle small;
    small.face = [](int x, int y, double v) { return warmRamp(x, y, v, 0.3, 0.7); };
    small.outline = true;
    drawText(p, "A MANDELBROT", 104, 146, small);
    drawText(p, "IN REAL TIME", 104, 162, small);
    TextStyle plain;
    plain.face = [](int, int, double) { return orange; };
    drawText(p, "ANY KEY LEAVES", 104, 184, plain);
}

}  // namespace

Picture drawBackdrop() {
    Picture p;
    drawStars(p);
    drawSun(p);
    drawWindowMarks(p);
    drawLettering(p);
    return p;
}

}  // namespace backdropgen
