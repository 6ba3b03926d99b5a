// Deterministic hashing and value noise: the same picture on every run.
#pragma once

#include <cstdint>

namespace picgen {

uint32_t hash3(int32_t x, int32_t y, uint32_t seed);
// 0 to 1 from a hash.
double hashUnit(int32_t x, int32_t y, uint32_t seed);
// Smooth value noise, 0 to 1.
double valueNoise(double x, double y, uint32_t seed);
// Sum of `octaves` noise layers, each twice the frequency and half the weight; 0 to 1.
double fbm(double x, double y, int octaves, uint32_t seed);

}  // namespace picgen
