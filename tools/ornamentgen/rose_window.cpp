#include "rose_window.h"

#include <cmath>
#include <numbers>

namespace ornamentgen {

namespace {

constexpr double pi = std::numbers::pi;
constexpr int leaves = 12;
constexpr double leafStep = 2 * pi / leaves;
constexpr double leafLength = 64.0;
constexpr double leafHalfAngle = 0.235;  // radians at the leaf's widest
constexpr double beadRadius = 2.8;
constexpr double beadCircle = 80.0;
constexpr int beads = 24;

bool inBand(double r, double inner, double outer) {
    return r >= inner && r <= outer;
}

// Angle from the nearest of `count` spokes (the first pointing up).
double offSpoke(double angle, int count) {
    const double step = 2 * pi / count;
    double a = std::fmod(angle + pi / 2, step);
    if (a < 0) {
        a += step;
    }
    return a > step / 2 ? a - step : a;
}

// A leaf around each spoke: pointed at both ends, widest halfway out, with a
// thin vein of the field down its middle.
bool onLeaf(double r, double angle) {
    if (r > leafLength || r < 16.0) {
        return false;
    }
    const double t = (r - 16.0) / (leafLength - 16.0);
    const double half = leafHalfAngle * std::sin(pi * t);
    const double across = std::fabs(offSpoke(angle, leaves)) * r;  // arc distance
    return across <= half * r && across > 0.9;
}

// Small diamonds between the leaves' tips.
bool onDiamond(double r, double angle) {
    const double a = std::fabs(offSpoke(angle + leafStep / 2, leaves)) * r;
    return std::fabs(r - 56.0) / 6.0 + a / 3.5 <= 1.0;
}

bool onBead(double r, double angle) {
    const double a = offSpoke(angle, beads) * r;
    const double d = r - beadCircle;
    return a * a + d * d <= beadRadius * beadRadius;
}

// The hub: a disc with a ring of the field cut into it and a dot at the centre.
bool onHub(double r) {
    return r <= 3.0 || inBand(r, 6.0, 12.0);
}

}  // namespace

bool onRoseWindow(double x, double y) {
    const double r = std::hypot(x, y);
    const double angle = std::atan2(y, x);
    return inBand(r, 85.0, roseRadius) || inBand(r, 70.5, 73.5) || onBead(r, angle) ||
           onLeaf(r, angle) || onDiamond(r, angle) || onHub(r) || inBand(r, 14.5, 16.0);
}

}  // namespace ornamentgen
