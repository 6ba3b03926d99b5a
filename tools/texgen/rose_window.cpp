#include "rose_window.h"

#include <array>
#include <cmath>
#include <numbers>

namespace texgen {

namespace {

constexpr double centreX = 100.0;
constexpr double centreY = 100.0;
constexpr double growth = 1.45;
constexpr double period = 256.0;
constexpr double seamHalfWidth = 4.0;  // the border where two windows meet
constexpr int edgeRows = 3;            // the border along the top and bottom

// The colours, by their RotozoomPalette entries.
constexpr uint8_t black = 0;
constexpr uint8_t white = 33;
constexpr uint8_t brown = 34;
constexpr uint8_t blue = 35;
constexpr uint8_t slate = 36;
constexpr uint8_t magenta = 37;
constexpr uint8_t pink = 38;
constexpr uint8_t tan = 39;
constexpr uint8_t sand = 40;
constexpr uint8_t peach = 41;
constexpr uint8_t rose = 42;
constexpr uint8_t navy = 43;
constexpr uint8_t coral = 44;
constexpr uint8_t salmon = 45;
constexpr uint8_t grey = 46;
constexpr uint8_t silver = 47;

enum class Motif { Petals, Dots, Checks, Chevrons, Pinwheel };

struct Ring {
    Motif motif;
    int cells;       // around the ring
    uint8_t figure;  // the motif's own colour
    uint8_t ground;  // the colour around it
    uint8_t accent;  // a second figure colour for alternate cells
};

// From the core outward; warm and cool rings alternate.
constexpr std::array<Ring, 9> rings = {{
    {Motif::Pinwheel, 8, rose, tan, coral},
    {Motif::Petals, 16, salmon, slate, pink},
    {Motif::Dots, 16, white, navy, salmon},
    {Motif::Chevrons, 16, silver, blue, white},
    {Motif::Petals, 16, pink, magenta, peach},
    {Motif::Chevrons, 16, peach, brown, salmon},
    {Motif::Dots, 16, white, magenta, silver},
    {Motif::Petals, 16, coral, navy, sand},
    {Motif::Dots, 24, silver, slate, blue},
}};

// The core: texels in a circle of this radius are drawn texel by texel, a
// compass star on which the closest zoom (four texels in view) settles.
constexpr double coreRadius = 7.7;
// The four texels around the centre, one colour each: +x+y, -x+y, +x-y, -x-y.
constexpr std::array<uint8_t, 4> centreColours = {white, magenta, blue, peach};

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
            return d < width ? black : ring.ground;
        }
        case Motif::Dots: {
            const double d = std::hypot(s - 0.5, t - 0.5);
            if (d < 0.16) {
                return ring.accent == figure ? ring.figure : ring.accent;
            }
            if (d < 0.34) {
                return ring.figure;
            }
            return d < 0.40 ? black : ring.ground;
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
            return std::abs(t - peak) < 0.2 ? black : ring.ground;
        }
        case Motif::Pinwheel:
            // Each cell split on its diagonal: the blades of a turning wheel.
            return s < t ? figure : ring.ground;
    }
    return black;
}

uint8_t ringColour(double radius, double turn) {
    const int index = static_cast<int>(std::log(radius / coreRadius) / std::log(growth));
    if (index >= static_cast<int>(rings.size())) {
        return slate;
    }
    const double inner = coreRadius * std::pow(growth, index);
    const double t = (radius - inner) / (inner * (growth - 1.0));
    // A thin dark line between rings, as wide as a fixed part of the ring.
    if (t < 0.05 || t > 0.97) {
        return black;
    }
    const Ring& ring = rings[static_cast<size_t>(index)];
    const double around = turn * ring.cells;
    const int cell = static_cast<int>(std::floor(around));
    return motifColour(ring, cell, around - cell, t);
}

// One quadrant of the star, mirrored into the other three: a and b count
// texels away from the centre (0 next to it), across and down.
uint8_t coreColour(int a, int b, int quadrant) {
    const double radius = std::hypot(a + 0.5, b + 0.5);
    if (a == 0 && b == 0) {
        return centreColours[static_cast<size_t>(quadrant)];
    }
    if (radius > coreRadius - 0.9) {
        return black;
    }
    const int along = a > b ? a : b;
    if ((a == 0 || b == 0) && along <= 6) {
        return along <= 5 ? white : silver;  // the four long points
    }
    if ((a == 1 || b == 1) && along <= 2) {
        return white;
    }
    if (a == b && a <= 4) {
        return a <= 3 ? coral : salmon;  // the four short points
    }
    if (a + b <= 4) {
        return navy;
    }
    return radius < 4.9 ? blue : pink;
}

// Where the windows of two neighbouring tiles meet: a chain of diamonds.
uint8_t seamColour(double dx, double y) {
    const double across = (seamHalfWidth - (period / 2 - std::abs(dx))) / (2 * seamHalfWidth);
    const double along = std::fmod(y, 8.0) / 8.0;
    const double d = std::abs(across - 0.5) + std::abs(along - 0.5);
    if (d < 0.22) {
        return white;
    }
    return d < 0.42 ? blue : navy;
}

uint8_t edgeColour(double x) {
    return std::fmod(x, 6.0) < 2.0 ? silver : grey;
}

}  // namespace

uint8_t roseWindowColour(double x, double y) {
    if (y < edgeRows || y >= textureHeight - edgeRows) {
        return edgeColour(x);
    }
    // The nearest window's centre: the picture repeats every 256 across.
    double dx = std::fmod(x - centreX + period * 1.5, period) - period / 2;
    const double dy = y - centreY;
    if (std::abs(dx) > period / 2 - seamHalfWidth) {
        return seamColour(dx, y);
    }
    const double radius = std::hypot(dx, dy);
    if (radius < coreRadius) {
        // Whole texels: every sample of a texel gives the texel's colour.
        const int tx = static_cast<int>(std::floor(dx));
        const int ty = static_cast<int>(std::floor(dy));
        const int quadrant = (tx < 0 ? 1 : 0) + (ty < 0 ? 2 : 0);
        const double texelRadius = std::hypot(tx + 0.5, ty + 0.5);
        if (texelRadius < coreRadius) {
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
    constexpr int samples = 5;
    std::vector<uint8_t> pixels(static_cast<size_t>(textureWidth * textureHeight));
    for (int y = 0; y < textureHeight; ++y) {
        for (int x = 0; x < textureWidth; ++x) {
            std::array<int, 256> votes{};
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    ++votes[roseWindowColour(x + (i + 0.5) / samples, y + (j + 0.5) / samples)];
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
