#include "rose_window.h"

#include <array>
#include <cmath>
#include <numbers>

namespace texgen {

namespace {

constexpr double kCentreX = 100.0;
constexpr double kCentreY = 100.0;
constexpr double kGrowth = 1.45;
constexpr double kPeriod = 256.0;
constexpr double kSeamHalfWidth = 4.0;  // the border where two windows meet
constexpr int kEdgeRows = 3;            // the border along the top and bottom

// The colours, by their RotozoomPalette entries.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 33;
constexpr uint8_t kBrown = 34;
constexpr uint8_t kBlue = 35;
constexpr uint8_t kSlate = 36;
constexpr uint8_t kMagenta = 37;
constexpr uint8_t kPink = 38;
constexpr uint8_t kTan = 39;
constexpr uint8_t kSand = 40;
constexpr uint8_t kPeach = 41;
constexpr uint8_t kRose = 42;
constexpr uint8_t kNavy = 43;
constexpr uint8_t kCoral = 44;
constexpr uint8_t kSalmon = 45;
constexpr uint8_t kGrey = 46;
constexpr uint8_t kSilver = 47;

enum class Motif { Petals, Dots, Checks, Chevrons, Pinwheel };

struct Ring {
    Motif motif;
    int cells;       // around the ring
    uint8_t figure;  // the motif's own colour
    uint8_t ground;  // the colour around it
    uint8_t accent;  // a second figure colour for alternate cells
};

// From the core outward; warm and cool rings alternate.
constexpr std::array<Ring, 9> kRings = {{
    {Motif::Pinwheel, 8, kRose, kTan, kCoral},
    {Motif::Petals, 16, kSalmon, kSlate, kPink},
    {Motif::Dots, 16, kWhite, kNavy, kSalmon},
    {Motif::Chevrons, 16, kSilver, kBlue, kWhite},
    {Motif::Petals, 16, kPink, kMagenta, kPeach},
    {Motif::Chevrons, 16, kPeach, kBrown, kSalmon},
    {Motif::Dots, 16, kWhite, kMagenta, kSilver},
    {Motif::Petals, 16, kCoral, kNavy, kSand},
    {Motif::Dots, 24, kSilver, kSlate, kBlue},
}};

// The core: texels in a circle of this radius are drawn texel by texel, a
// compass star on which the closest zoom (four texels in view) settles.
constexpr double kCoreRadius = 7.7;
// The four texels around the centre, one colour each: +x+y, -x+y, +x-y, -x-y.
constexpr std::array<uint8_t, 4> kCentreColours = {kWhite, kMagenta, kBlue, kPeach};

// Within a cell: s across the ring (0 to 1 around), t outward (0 to 1).
uint8_t motifColour(const Ring& ring, int cell, double s, double t) {
    const uint8_t figure = (cell % 2 == 0) ? ring.figure : ring.accent;
    switch (ring.motif) {
        case Motif::Petals: {
            // A petal pointed at both ends, widest a little out from the middle.
            const double width = 0.46 * std::pow(std::sin(std::numbers::pi * t), 0.7);
            const double d = std::abs(s - 0.5);
            if (d < width - 0.07) {
                return figure;
            }
            return d < width ? kBlack : ring.ground;
        }
        case Motif::Dots: {
            const double d = std::hypot(s - 0.5, t - 0.5);
            if (d < 0.16) {
                return ring.accent == figure ? ring.figure : ring.accent;
            }
            if (d < 0.34) {
                return ring.figure;
            }
            return d < 0.40 ? kBlack : ring.ground;
        }
        case Motif::Checks: {
            const bool upper = t >= 0.5;
            return ((cell % 2 == 0) == upper) ? figure : ring.ground;
        }
        case Motif::Chevrons: {
            const double peak = 0.25 + 0.5 * std::abs(2.0 * s - 1.0);
            if (std::abs(t - peak) < 0.14) {
                return figure;
            }
            return std::abs(t - peak) < 0.2 ? kBlack : ring.ground;
        }
        case Motif::Pinwheel:
            // Each cell split on its diagonal: the blades of a turning wheel.
            return s < t ? figure : ring.ground;
    }
    return kBlack;
}

uint8_t ringColour(double radius, double turn) {
    const int index = static_cast<int>(std::log(radius / kCoreRadius) / std::log(kGrowth));
    if (index >= static_cast<int>(kRings.size())) {
        return kSlate;
    }
    const double inner = kCoreRadius * std::pow(kGrowth, index);
    const double t = (radius - inner) / (inner * (kGrowth - 1.0));
    // A thin dark line between rings, as wide as a fixed part of the ring.
    if (t < 0.05 || t > 0.97) {
        return kBlack;
    }
    const Ring& ring = kRings[static_cast<size_t>(index)];
    const double around = turn * ring.cells;
    const int cell = static_cast<int>(std::floor(around));
    return motifColour(ring, cell, around - cell, t);
}

// One quadrant of the star, mirrored into the other three: a and b count
// texels away from the centre (0 next to it), across and down.
uint8_t coreColour(int a, int b, int quadrant) {
    const double radius = std::hypot(a + 0.5, b + 0.5);
    if (a == 0 && b == 0) {
        return kCentreColours[static_cast<size_t>(quadrant)];
    }
    if (radius > kCoreRadius - 0.9) {
        return kBlack;
    }
    const int along = a > b ? a : b;
    if ((a == 0 || b == 0) && along <= 6) {
        return along <= 5 ? kWhite : kSilver;  // the four long points
    }
    if ((a == 1 || b == 1) && along <= 2) {
        return kWhite;
    }
    if (a == b && a <= 4) {
        return a <= 3 ? kCoral : kSalmon;  // the four short points
    }
    if (a + b <= 4) {
        return kNavy;
    }
    return radius < 4.9 ? kBlue : kPink;
}

// Where the windows of two neighbouring tiles meet: a chain of diamonds.
uint8_t seamColour(double dx, double y) {
    const double across = (kSeamHalfWidth - (kPeriod / 2 - std::abs(dx))) / (2 * kSeamHalfWidth);
    const double along = std::fmod(y, 8.0) / 8.0;
    const double d = std::abs(across - 0.5) + std::abs(along - 0.5);
    if (d < 0.22) {
        return kWhite;
    }
    return d < 0.42 ? kBlue : kNavy;
}

uint8_t edgeColour(double x) {
    return std::fmod(x, 6.0) < 2.0 ? kSilver : kGrey;
}

}  // namespace

uint8_t roseWindowColour(double x, double y) {
    if (y < kEdgeRows || y >= textureHeight - kEdgeRows) {
        return edgeColour(x);
    }
    // The nearest window's centre: the picture repeats every 256 across.
    double dx = std::fmod(x - kCentreX + kPeriod * 1.5, kPeriod) - kPeriod / 2;
    const double dy = y - kCentreY;
    if (std::abs(dx) > kPeriod / 2 - kSeamHalfWidth) {
        return seamColour(dx, y);
    }
    const double radius = std::hypot(dx, dy);
    if (radius < kCoreRadius) {
        // Whole texels: every sample of a texel gives the texel's colour.
        const int tx = static_cast<int>(std::floor(dx));
        const int ty = static_cast<int>(std::floor(dy));
        const int quadrant = (tx < 0 ? 1 : 0) + (ty < 0 ? 2 : 0);
        const double texelRadius = std::hypot(tx + 0.5, ty + 0.5);
        if (texelRadius < kCoreRadius) {
            return coreColour(tx < 0 ? -1 - tx : tx, ty < 0 ? -1 - ty : ty, quadrant);
        }
    }
    double turn = std::atan2(dy, dx) / (2 * std::numbers::pi);
    if (turn < 0) {
        turn += 1.0;
    }
    return ringColour(radius, turn);
}

std::vector<uint8_t> renderRoseWindow() {
    constexpr int kSamples = 5;
    std::vector<uint8_t> pixels(static_cast<size_t>(textureWidth * textureHeight));
    for (int y = 0; y < textureHeight; ++y) {
        for (int x = 0; x < textureWidth; ++x) {
            std::array<int, 256> votes{};
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    ++votes[roseWindowColour(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples)];
                }
            }
            int best = 0;
            for (int c = 1; c < 256; ++c) {
                if (votes[static_cast<size_t>(c)] > votes[static_cast<size_t>(best)]) {
                    best = c;
                }
            }
            pixels[static_cast<size_t>(y * textureWidth + x)] = static_cast<uint8_t>(best);
        }
    }
    return pixels;
}

}  // namespace texgen
