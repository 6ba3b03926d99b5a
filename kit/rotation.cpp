// Sine table, 8.8 fixed-point products, rotation matrix and vertex rotation.
#include "kit/rotation.h"

#include <cmath>
#include <numbers>

namespace kit {

namespace {

// Wraps an exact integer to the 16 bits a register would keep.
int16_t wrap16(int64_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// Bits 8 to 23 of a sum or product, as a signed 16-bit value: floor(v / 256)
// taken modulo 65536.
int16_t bits8to23(int64_t value) {
    return wrap16(value >> 8);
}

}  // namespace

SineTable::SineTable() {
    for (int i = 0; i < 1024; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / 1024.0;
        entry[static_cast<size_t>(i)] = static_cast<int16_t>(std::floor(256.0 * std::sin(angle)));
    }
    // The two entries the show's table holds one below the exact value.
    entry[256] = 255;
    entry[512] = -1;
    for (size_t i = 1024; i < entry.size(); ++i) {
        entry[i] = entry[i - 1024];
    }
}

int16_t fixedProduct(int16_t a, int16_t b) {
    return bits8to23(int64_t{a} * int64_t{b});
}

void buildRotationMatrix(MotionRecord& motion, const SineTable& sines) {
    motion.angleA = stepAngle(motion.angleA, motion.stepA);
    motion.angleB = stepAngle(motion.angleB, motion.stepB);
    motion.angleC = stepAngle(motion.angleC, motion.stepC);

    const auto& t = sines.entry;
    motion.sinA = t[motion.angleA];
    motion.cosA = t[motion.angleA + 256u];
    motion.sinB = t[motion.angleB];
    motion.cosB = t[motion.angleB + 256u];
    motion.sinC = t[motion.angleC];
    motion.cosC = t[motion.angleC + 256u];

    const int16_t sinA = motion.sinA, sinB = motion.sinB, sinC = motion.sinC;
    const int16_t cosA = motion.cosA, cosB = motion.cosB, cosC = motion.cosC;
    const auto p = fixedProduct;
    // Inner products first; the order of the factors decides the rounding.
    const int16_t sinAsinB = p(sinA, sinB);
    const int16_t sinAcosB = p(sinA, cosB);
    const int16_t minusCosB = wrap16(-int32_t{cosB});

    RotationMatrix& r = motion.matrix;
    r.m0 = wrap16(int32_t{p(cosB, cosC)} + p(sinAsinB, sinC));
    r.m1 = wrap16(int32_t{p(sinAcosB, sinC)} - p(sinB, cosC));
    r.m2 = p(cosA, sinC);
    r.m3 = p(cosA, sinB);
    r.m4 = p(cosA, cosB);
    r.m5 = wrap16(int32_t{p(minusCosB, sinC)} + p(sinAsinB, cosC));
    r.m6 = wrap16(int32_t{p(sinB, sinC)} + p(sinAcosB, cosC));
    r.m7 = p(cosA, cosC);
}

Vertex rotatePoint(const MotionRecord& motion, int16_t x, int16_t y, int16_t z) {
    const RotationMatrix& r = motion.matrix;
    // -z as a 16-bit negation, as the ninth coefficient's column is formed.
    const int16_t minusZ = wrap16(-int32_t{z});
    const int64_t sx = int64_t{x} * r.m0 + int64_t{y} * r.m1 + int64_t{z} * r.m2;
    const int64_t sy = int64_t{x} * r.m3 + int64_t{y} * r.m4 + int64_t{minusZ} * motion.sinA;
    const int64_t sz = int64_t{x} * r.m5 + int64_t{y} * r.m6 + int64_t{z} * r.m7;
    return Vertex{bits8to23(sx), bits8to23(sy), bits8to23(sz), 0};
}

void rotateVertices(const Vertex* source, size_t count, const MotionRecord& motion,
                    Vertex* destination) {
    for (size_t i = 0; i < count; ++i) {
        const Vertex v = rotatePoint(motion, source[i].x, source[i].y, source[i].z);
        destination[i].x = v.x;
        destination[i].y = v.y;
        destination[i].z = v.z;
    }
}

}  // namespace kit
