#include "tunnel/smoke_texture.h"

#include "kit/types.h"

namespace tunnel {

namespace {

constexpr int driftLimit = 5;
constexpr int texelMin = 35;
constexpr int texelMax = 127;

// Averages round up: an odd sum gains one before it is halved.
constexpr int averageUp(int a, int b) {
    return (a + b + 1) >> 1;
}

constexpr int clampTo(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

uint16_t nextRandomPlus(kit::RandomState& state, uint16_t x) {
    kit::stepRandom(state);
    return static_cast<uint16_t>((state.s1 + x) & 0xFFFF);
}

void makeSmokeRow(TunnelRecords& r, uint8_t row) {
    uint8_t* const texture = r.smokeTexture.data();
    // Every offset is a 16-bit ring offset: the row after row 255 is row 0,
    // and columns 0 and 1 reach back into columns 254 and 255 of this row.
    const auto at = [](uint16_t base, int delta) {
        return static_cast<uint16_t>((base + delta) & 0xFFFF);
    };
    const auto base = static_cast<uint16_t>(row << 8);
    for (int j = 0; j < 256; ++j) {
        const uint16_t o = at(base, 255 - j);
        int s = averageUp(texture[at(o, 254)], texture[at(o, 256)]);
        s = averageUp(s, texture[at(o, 1)]);

        int drift = r.driftTable[static_cast<size_t>(j)];
        if ((nextRandomPlus(r.randomState, static_cast<uint16_t>(s)) & 1) == 0) {
            ++s;
            ++drift;
        } else {
            --s;
            --drift;
        }
        drift = clampTo(drift, -driftLimit, driftLimit);
        r.driftTable[static_cast<size_t>(j)] = static_cast<int16_t>(drift);

        s += drift >> 2;  // arithmetic: -5 adds -2, -4..-1 add -1, 4 and 5 add +1
        texture[o] = static_cast<uint8_t>(clampTo(s, texelMin, texelMax));
    }
}

}  // namespace tunnel
