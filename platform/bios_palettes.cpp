#include "platform/bios_palettes.h"

#include <cstddef>

namespace pc {

namespace {

void put(DacTable& t, int index, int r, int g, int b) {
    const auto i = static_cast<size_t>(index) * 3;
    t[i] = static_cast<uint8_t>(r);
    t[i + 1] = static_cast<uint8_t>(g);
    t[i + 2] = static_cast<uint8_t>(b);
}

// The 16 CGA colours: bit 2 red, bit 1 green, bit 0 blue at 2Ah, bit 3 adds
// 15h to all three; dark yellow has its green halved to make brown.
void putCgaColour(DacTable& t, int index, int colour) {
    const int bright = (colour & 8) != 0 ? 0x15 : 0;
    const int r = ((colour & 4) != 0 ? 0x2A : 0) + bright;
    int g = ((colour & 2) != 0 ? 0x2A : 0) + bright;
    const int b = ((colour & 1) != 0 ? 0x2A : 0) + bright;
    if (colour == 6) {
        g = 0x15;
    }
    put(t, index, r, g, b);
}

// One ring of 24 hues between a low and a high level: the six edges of the
// colour hexagon (blue, magenta, red, yellow, green, cyan, back to blue),
// each in four steps.
void putHueRing(DacTable& t, int first, int low, int high) {
    auto level = [&](int k) { return low + ((high - low) * k + 2) / 4; };
    for (int h = 0; h < 24; ++h) {
        const int edge = h / 4;
        const int up = level(h % 4);
        const int down = level(4 - h % 4);
        int r = 0;
        int g = 0;
        int b = 0;
        switch (edge) {
            case 0:
                r = up, g = low, b = high;
                break;  // blue -> magenta
            case 1:
                r = high, g = low, b = down;
                break;  // magenta -> red
            case 2:
                r = high, g = up, b = low;
                break;  // red -> yellow
            case 3:
                r = down, g = high, b = low;
                break;  // yellow -> green
            case 4:
                r = low, g = high, b = up;
                break;  // green -> cyan
            default:
                r = low, g = down, b = high;
                break;  // cyan -> blue
        }
        put(t, first + h, r, g, b);
    }
}

}  // namespace

DacTable textModeDac() {
    DacTable t{};
    for (int i = 0; i < 64; ++i) {
        auto component = [i](int strongBit, int weakBit) {
            return ((i >> strongBit) & 1) * 0x2A + ((i >> weakBit) & 1) * 0x15;
        };
        put(t, i, component(2, 5), component(1, 4), component(0, 3));
    }
    return t;
}

DacTable cgaStyleDac() {
    DacTable t{};
    for (int i = 0; i < 64; ++i) {
        putCgaColour(t, i, (i & 7) | ((i & 0x10) != 0 ? 8 : 0));
    }
    return t;
}

DacTable mode13Dac() {
    DacTable t{};
    for (int c = 0; c < 16; ++c) {
        putCgaColour(t, c, c);
    }
    for (int i = 0; i < 16; ++i) {
        const int v = (63 * i + 7) / 15;
        put(t, 16 + i, v, v, v);
    }
    // Intensities full, about 4/9 and 1/4; for each, three saturations with
    // the low level at 0, 1/2 and 5/7 of the high one.
    constexpr int highs[3] = {63, 28, 16};
    int first = 32;
    for (const int high : highs) {
        for (const int lowShare : {0, 7, 10}) {  // in fourteenths of high
            putHueRing(t, first, high * lowShare / 14, high);
            first += 24;
        }
    }
    return t;  // 248-255 stay black
}

}  // namespace pc
