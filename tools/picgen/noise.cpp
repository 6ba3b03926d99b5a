/*
 * Builds fractal noise in layers: integer grid points are hashed, the hashes of four corners are
 * blended into smooth noise, and several such layers are summed. No state is kept, so equal
 * arguments give equal results.
 */
#include "noise.h"

#include <cmath>

namespace picgen {

uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13 | h >> 19) * 5u + 0xE6546B64u;
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double hashUnit(int32_t x, int32_t y, uint32_t seed) {
    // The top 24 of the 32 bits over 2^24 give a result that can be 0 but never reaches 1.
    return static_cast<double>(hash3(x, y, seed) >> 8) / static_cast<double>(1u << 24);
}

double valueNoise(double x, double y, uint32_t seed) {
    // Floor, not a plain cast, keeps cells even below zero: -0.3 lies in cell -1 at offset 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<int32_t>(fx);
    const auto iy = static_cast<int32_t>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    const double sx = tx * tx * (3.0 - 2.0 * tx);
    const double sy = ty * ty * (3.0 - 2.0 * ty);
    const double a = hashUnit(ix, iy, seed);
    const double b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed);
    const double d = hashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1.0 - sy) + (c + (d - c) * sx) * sy;
}

double fbm(double x, double y, int octaves, uint32_t seed) {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + static_cast<uint32_t>(i)) * weight;
        total += weight;
        // A small rotation between octaves hides the grid.
        const double nx = x * 1.6 - y * 1.2;
        y = x * 1.2 + y * 1.6;
        x = nx;
        weight *= 0.5;
    }
    // Dividing by the weights used keeps the range whatever the octave count: three octaves weigh
    // 0.5 + 0.25 + 0.125 = 0.875. At least one octave is needed, or this is 0/0.
    return sum / total;
}

}  // namespace picgen
