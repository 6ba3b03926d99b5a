// The show's two-word pseudo-random generator.
#include "kit/types.h"

namespace kit {

namespace {

uint16_t rotateLeft(uint16_t v, int n) {
    return static_cast<uint16_t>((v << n | v >> (16 - n)) & 0xFFFF);
}
uint16_t rotateRight(uint16_t v, int n) {
    return static_cast<uint16_t>((v >> n | v << (16 - n)) & 0xFFFF);
}

}  // namespace

void stepRandom(RandomState& state) {
    state.s1 = rotateLeft(static_cast<uint16_t>(state.s1 + 0xA137u), 2);
    // Adds the s1 just stepped, so this line must come second: the load values 348Bh and 7F34h
    // become s1 = 570Bh, then s2 = 1D1Bh.
    state.s2 = rotateRight(static_cast<uint16_t>(state.s2 + 0x63F7u + state.s1), 1);
}

}  // namespace kit
