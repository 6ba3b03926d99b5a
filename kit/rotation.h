// Fixed-point rotation: 1024 steps a turn, 256 = 1.0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/types.h"

namespace kit {

// 1280 entries: floor(256 sin(2 pi i / 1024)), with entry 256 = 255 and
// entry 512 = -1; entries 1024..1279 repeat 0..255 so cos(a) = entry a + 256.
struct SineTable {
    std::array<int16_t, 1280> entry{};
    SineTable();  // computes the table
};

// p(a, b): bits 8 to 23 of the exact 32-bit product (the floor of a*b / 256).
int16_t fixedProduct(int16_t a, int16_t b);

struct RotationMatrix {
    int16_t m0 = 0, m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0, m6 = 0, m7 = 0;
};

struct MotionRecord {
    int16_t stepA = 0;
    int16_t stepC = 0;
    int16_t stepB = 0;
    uint16_t angleA = 0;
    uint16_t angleB = 0;
    uint16_t angleC = 0;
    int16_t sinA = 0, sinB = 0, sinC = 0;
    int16_t cosA = 0, cosB = 0, cosC = 0;
    RotationMatrix matrix;
};

// An angle moved by a signed step, kept within one turn.
constexpr uint16_t stepAngle(uint16_t angle, int16_t step) {
    return static_cast<uint16_t>((int32_t{angle} + int32_t{step}) & 1023);
}

// Steps the three angles, then rebuilds sines, cosines and the matrix.
void buildRotationMatrix(MotionRecord& motion, const SineTable& sines);

// One point under the record's matrix (and -sinA as the ninth coefficient).
Vertex rotatePoint(const MotionRecord& motion, int16_t x, int16_t y, int16_t z);

// Writes x, y, z of each rotated vertex; leaves each destination spare alone.
void rotateVertices(const Vertex* source, size_t count, const MotionRecord& motion,
                    Vertex* destination);

}  // namespace kit
