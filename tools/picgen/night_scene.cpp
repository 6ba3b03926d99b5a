#include "night_scene.h"

#include <cmath>

#include "noise.h"
#include "title_lettering.h"

namespace picgen {

namespace {

constexpr double horizonY = 2.0;
constexpr double moonX = 3.02;
constexpr double moonY = 1.18;
constexpr double moonRadius = 0.24;

// Heights above the horizon of the three mountain ridges, far to near.
double ridgeHeight(int ridge, double x) {
    switch (ridge) {
        case 0: {
            const double n = fbm(x * 0.9 + 3.0, 0.5, 6, 11);
            const double peaks = std::pow(1.0 - std::abs(2.0 * n - 1.0), 2.2);
            return 0.05 + 0.7 * peaks * (0.55 + 0.45 * std::sin(x * 1.1 + 0.6));
        }
        case 1:
            return 0.03 + 0.32 * std::pow(fbm(x * 1.5 + 9.0, 2.5, 5, 23), 1.8) *
                              (0.6 + 0.5 * std::cos(x * 1.4 - 0.3));
        default: {
            // The near shore rises to a wooded hill on the left.
            const double hill = std::max(0.0, 0.26 - 0.22 * x) + 0.02;
            return hill + 0.05 * fbm(x * 4.0, 7.0, 4, 31);
        }
    }
}

Vec3 skyColour(double x, double y) {
    const double t = clamp01(y / horizonY);
    Vec3 c = mix(Vec3{0.01, 0.012, 0.05}, Vec3{0.04, 0.06, 0.17}, smoothstep(0.0, 0.65, t));
    c = mix(c, Vec3{0.14, 0.17, 0.33}, smoothstep(0.6, 1.0, t));
    // A band of nebula rising from the lower left, with dark dust lanes.
    const double across = (y - (1.5 - x * 0.34)) * 0.95;
    const double band = std::exp(-across * across / 0.16);
    const double cloud = fbm(x * 1.7, y * 1.7, 7, 41);
    const double dust = smoothstep(0.5, 0.72, fbm(x * 3.2 + 2.0, y * 3.2, 6, 53));
    const double glow = band * smoothstep(0.35, 0.85, cloud) * (1.0 - 0.8 * dust);
    const Vec3 hue = mix(Vec3{0.50, 0.14, 0.52}, Vec3{0.10, 0.45, 0.55},
                         smoothstep(0.3, 0.7, fbm(x * 0.9, y * 0.9, 3, 61)));
    c += hue * (glow * 0.8);
    c += Vec3{0.7, 0.55, 0.6} * (band * smoothstep(0.6, 0.9, cloud) * 0.2);
    // The moon's halo.
    const double dm = std::hypot(x - moonX, y - moonY);
    c += Vec3{0.35, 0.40, 0.55} * (0.5 * std::exp(-(dm - moonRadius) / 0.12));
    c += Vec3{0.15, 0.18, 0.30} * (0.4 * std::exp(-dm / 0.9));
    return c;
}

Vec3 stars(double x, double y) {
    constexpr double cell = 0.028;
    const double gx = x / cell;
    const double gy = y / cell;
    const auto cx = static_cast<int32_t>(std::floor(gx));
    const auto cy = static_cast<int32_t>(std::floor(gy));
    Vec3 light;
    for (int32_t j = cy - 1; j <= cy + 1; ++j) {
        for (int32_t i = cx - 1; i <= cx + 1; ++i) {
            if (hashUnit(i, j, 71) > 0.09) {
                continue;
            }
            const double sx = (i + hashUnit(i, j, 72)) * cell;
            const double sy = (j + hashUnit(i, j, 73)) * cell;
            const double brightness = std::pow(hashUnit(i, j, 74), 6.0) * 3.0 + 0.15;
            const double size = 0.0032 + 0.0012 * brightness;
            const double d2 = (x - sx) * (x - sx) + (y - sy) * (y - sy);
            const double tint = hashUnit(i, j, 75);
            const Vec3 colour = mix(Vec3{0.75, 0.85, 1.0}, Vec3{1.0, 0.85, 0.65}, tint);
            light += colour * (brightness * std::exp(-d2 / (size * size)));
            if (brightness > 1.2) {
                // The brightest stars glint with a cross of four rays.
                const double ax = std::abs(x - sx);
                const double ay = std::abs(y - sy);
                const double ray = std::exp(-ax / 0.02) * std::exp(-ay * ay / 1e-6) +
                                   std::exp(-ay / 0.02) * std::exp(-ax * ax / 1e-6);
                light += colour * (0.35 * brightness * ray);
            }
        }
    }
    // Fewer stars low down, where the haze is.
    return light * (1.0 - smoothstep(1.3, horizonY, y));
}

Vec3 moon(double x, double y, bool& inside) {
    const double u = (x - moonX) / moonRadius;
    const double v = (y - moonY) / moonRadius;
    const double r2 = u * u + v * v;
    inside = r2 < 1.0;
    if (!inside) {
        return {};
    }
    const double mu = std::sqrt(1.0 - r2);
    const double maria = smoothstep(0.5, 0.68, fbm(u * 1.3 + 2.0, v * 1.3 + 1.0, 5, 87));
    const double craters = fbm(u * 7.0, v * 7.0, 4, 83) - 0.5;
    const double albedo = 0.95 - 0.32 * maria + 0.18 * craters;
    return Vec3{1.05, 1.0, 0.88} * (albedo * (0.55 + 0.55 * mu) * 1.15);
}

// Pines along the near hill on the left; returns true inside a tree.
bool inPine(double x, double y) {
    for (int k = 0; k < 9; ++k) {
        const double tx = 0.06 + k * 0.13 + 0.05 * hashUnit(k, 0, 91);
        const double base = horizonY - ridgeHeight(2, tx) + 0.02;
        const double height = (0.42 - 0.03 * k) * (0.75 + 0.4 * hashUnit(k, 1, 92));
        const double f = (base - y) / height;  // 0 at the foot, 1 at the tip
        if (f < 0.0 || f > 1.0) {
            continue;
        }
        // Tiers of branches: each tier flares out, then steps back in.
        const double tier = std::fmod(f * 6.0, 1.0);
        const double halfWidth = (1.0 - f) * height * 0.2 * (0.55 + 0.45 * tier) + 0.004;
        if (std::abs(x - tx) < halfWidth) {
            return true;
        }
    }
    return false;
}

// One ridge at a point below its top line, `rise` above the water.
Vec3 mountainColour(int ridge, double x, double y, double top, double rise) {
    const double depthBelowTop = top - rise;
    // Rocky relief lit from the moon's side (the right): facets whose height
    // falls to the right catch the light. Snow near the highest tops.
    const auto relief = [&](double px) { return fbm(px * 7.0, y * 11.0 + ridge * 5.0, 5, 121); };
    const double fall = (relief(x - 0.01) - relief(x + 0.01)) / 0.02;
    const double facing = clamp01(0.35 + fall * 0.12);
    const double edge = std::exp(-depthBelowTop / 0.04);
    const double snow = ridge == 0 ? smoothstep(0.3, 0.5, top) * smoothstep(0.45, 0.62, relief(x)) *
                                         std::exp(-depthBelowTop / 0.14)
                                   : 0.0;
    const Vec3 base = ridge == 0   ? Vec3{0.05, 0.065, 0.15}
                      : ridge == 1 ? Vec3{0.025, 0.035, 0.085}
                                   : Vec3{0.012, 0.018, 0.04};
    const Vec3 lit = ridge == 0 ? Vec3{0.55, 0.60, 0.78} : Vec3{0.13, 0.16, 0.28};
    const double fade = std::exp(-depthBelowTop / (ridge == 0 ? 0.35 : 0.2));
    const double light = (facing * (ridge == 0 ? 0.55 : 0.45) + snow * 0.6) * fade + edge * 0.25;
    const Vec3 c = mix(base, lit, clamp01(light));
    // Haze thickens toward the water.
    return mix(c, Vec3{0.12, 0.15, 0.30}, (ridge == 0 ? 0.35 : 0.15) * std::exp(-rise / 0.08));
}

// Everything above the water line.
Vec3 upperScene(double x, double y) {
    const double rise = horizonY - y;
    if (inPine(x, y)) {
        return {0.006, 0.01, 0.025};
    }
    for (int ridge = 2; ridge >= 0; --ridge) {
        const double top = ridgeHeight(ridge, x);
        if (rise < top) {
            return mountainColour(ridge, x, y, top, rise);
        }
    }
    bool inMoon = false;
    const Vec3 m = moon(x, y, inMoon);
    if (inMoon) {
        return m;
    }
    return skyColour(x, y) + stars(x, y);
}

Vec3 lake(double x, double y) {
    const double depth = y - horizonY;  // 0 at the water line, about 1 at the bottom
    // Ripples: the mirrored picture wobbles sideways, more so up close.
    const double wobble =
        (fbm(x * 2.0, y * 60.0 / (0.3 + depth), 3, 101) - 0.5) * (0.02 + 0.1 * depth);
    const double mirroredY = horizonY - depth * 1.05;
    Vec3 c = upperScene(x + wobble, mirroredY) * 0.5 + Vec3{0.008, 0.015, 0.04};
    // The moon's glitter path.
    const double width = 0.06 + depth * 0.45;
    const double path = std::exp(-std::pow((x - moonX) / width, 2.0));
    const double sparkle = smoothstep(0.56, 0.78, fbm(x * 18.0, y * 220.0 / (0.4 + depth), 3, 103));
    c += Vec3{1.0, 0.95, 0.8} * (path * sparkle * 1.1);
    return c;
}

Vec3 scene(double x, double y) {
    // The near bank along the bottom edge.
    const double bank = 2.86 - 0.06 * fbm(x * 3.0, 1.0, 4, 111) + 0.05 * std::sin(x * 1.7);
    if (y > bank) {
        return Vec3{0.008, 0.012, 0.03} + Vec3{0.03, 0.035, 0.06} * std::exp(-(y - bank) / 0.015);
    }
    return y < horizonY ? upperScene(x, y) : lake(x, y);
}

double toneMap(double v) {
    return 1.0 - std::exp(-std::max(v, 0.0) * 1.8);
}

}  // namespace

Canvas renderNightScene() {
    Canvas canvas;
    renderSupersampled(canvas, 3, [](double x, double y, int) { return scene(x, y); });
    drawLettering(canvas, {"LUMIVESPER", 2.0, 0.22, 0.052, 0.95, 0.22, true});
    drawLettering(canvas, {"A NIGHT IN 256 COLOURS", 2.0, 0.66, 0.018, 1.1, 0.15, false});
    for (Vec3& c : canvas.pixels) {
        c = {toneMap(c.x), toneMap(c.y), toneMap(c.z)};
    }
    return canvas;
}

}  // namespace picgen
