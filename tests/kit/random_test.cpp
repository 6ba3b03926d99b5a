// The two-word generator: rotations in the right direction, s2 using the new s1.
#include <gtest/gtest.h>

#include "kit/types.h"

namespace {

TEST(StepRandom, StepsFromTheLoadValues) {
    kit::RandomState state;
    EXPECT_EQ(state.s1, 13451);
    EXPECT_EQ(state.s2, 32564);
    kit::stepRandom(state);
    // s1: 348Bh + A137h = D5C2h, rotated left by 2 = 570Bh.
    // s2: 7F34h + 63F7h + 570Bh = 3A36h (16 bits), rotated right by 1 = 1D1Bh.
    EXPECT_EQ(state.s1, 0x570B);
    EXPECT_EQ(state.s2, 0x1D1B);
    kit::stepRandom(state);
    // s1: 570Bh + A137h = F842h, rotated left by 2 = E10Bh.
    // s2: 1D1Bh + 63F7h + E10Bh = 621Dh, rotated right: the low 1 becomes bit 15, B10Eh.
    EXPECT_EQ(state.s1, 0xE10B);
    EXPECT_EQ(state.s2, 0xB10E);
}

}  // namespace
