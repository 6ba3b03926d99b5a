/*
 * Checks the random generator and the maker of smoke texture rows, from single steps up to whole
 * rows. The generator tests pin its state and results; the texel cases then steer one step through
 * a chosen state and look at the first texel a row pass makes. The last test runs the row maker
 * beside a plain grid model, both starting from the same texels, drift words and generator state,
 * and carries all of these from row to row, so an early difference also shows in later rows.
 */
#include "tunnel/smoke_texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kit/types.h"
#include "tunnel/records.h"

namespace tunnel {
namespace {

constexpr size_t texelAt(int row, int column) {
    return static_cast<size_t>(row * 256 + column);
}

TEST(SmokeRandom, FirstValuesFromTheLoadSeeds) {
    kit::RandomState state = std::make_unique<TunnelRecords>()->randomState;
    struct Step {
        uint16_t result, s1, s2;
    };
    constexpr std::array<Step, 3> steps{
        {{22283, 22283, 7451}, {57611, 57611, 45326}, {2314, 2314, 36615}}};
    for (const Step& step : steps) {
        EXPECT_EQ(nextRandomPlus(state, 0), step.result);
        EXPECT_EQ(state.s1, step.s1);
        EXPECT_EQ(state.s2, step.s2);
    }
}

TEST(SmokeRandom, PassedValueIsAddedWithoutChangingTheState) {
    kit::RandomState plain;
    kit::RandomState offset;
    // The sum wraps at 16 bits: 22283 + 50000 = 72283 comes back as 6747.
    EXPECT_EQ(nextRandomPlus(offset, 50000), static_cast<uint16_t>(22283 + 50000));
    EXPECT_EQ(nextRandomPlus(offset, 100), 57611 + 100);
    nextRandomPlus(plain, 0);
    nextRandomPlus(plain, 0);
    EXPECT_EQ(offset.s1, plain.s1);
    EXPECT_EQ(offset.s2, plain.s2);
}

TEST(SmokeRow, FirstRowFromZerosIsFlatWithUnitDrift) {
    auto r = std::make_unique<TunnelRecords>();
    kit::RandomState expectedState = r->randomState;
    for (int i = 0; i < 256; ++i) {
        kit::stepRandom(expectedState);
    }
    // Row 255 takes its neighbours from row 0, still all zero here. The averages stay far below 35
    // even next to finished texels of 35, at most (18 + 35 + 1) / 2 = 27, so the floor decides
    // every column. Each drift word starts at 0 and is stepped once, which leaves 1 or -1.
    makeSmokeRow(*r, 255);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(r->smokeTexture[texelAt(255, c)], 35) << "column " << c;
    }
    for (int16_t d : r->driftTable) {
        EXPECT_TRUE(d == 1 || d == -1) << d;
    }
    // One generator step per texel, and no other row touched.
    EXPECT_EQ(r->randomState.s1, expectedState.s1);
    EXPECT_EQ(r->randomState.s2, expectedState.s2);
    for (size_t o = 0; o < texelAt(255, 0); ++o) {
        ASSERT_EQ(r->smokeTexture[o], 0) << o;
    }
}

// A generator state whose next step gives s1 = next: its bit 0, plus the
// texel value, decides the texel's up or down step.
kit::RandomState stateGiving(uint16_t next) {
    // Undoes one step, which adds 0xA137 to s1 and rotates the sum left by two bits. For next = 1
    // the rotation back gives 0x4000 and the subtraction 0x9EC9; stepping that gives 1 again.
    const auto unrotated = static_cast<uint16_t>((next >> 2 | next << 14) & 0xFFFF);
    kit::RandomState state;
    state.s1 = static_cast<uint16_t>((unrotated - 0xA137) & 0xFFFF);
    return state;
}

// Column 255 of row 10, the first texel of the pass: a, b and t all come
// from row 11 (columns 253, 255 and 0), and its drift word is entry 0.
struct TexelCase {
    const char* what;
    uint8_t a, b, t;
    int16_t driftBefore;
    uint16_t nextS1;
    uint8_t texel;
    int16_t driftAfter;
};

class SmokeTexel : public ::testing::TestWithParam<TexelCase> {};

TEST_P(SmokeTexel, FollowsTheAveragesStepAndDrift) {
    const TexelCase& c = GetParam();
    SCOPED_TRACE(c.what);
    auto r = std::make_unique<TunnelRecords>();
    r->smokeTexture[texelAt(11, 253)] = c.a;
    r->smokeTexture[texelAt(11, 255)] = c.b;
    r->smokeTexture[texelAt(11, 0)] = c.t;
    r->driftTable[0] = c.driftBefore;
    r->randomState = stateGiving(c.nextS1);
    // The whole row is made, but column 255 comes first, so it alone sees the planted state and
    // drift word 0 untouched.
    makeSmokeRow(*r, 10);
    EXPECT_EQ(r->smokeTexture[texelAt(10, 255)], c.texel);
    EXPECT_EQ(r->driftTable[0], c.driftAfter);
}

// With nextS1 0 an even value steps up and an odd one down; 1 turns it round.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmokeTexel,
    ::testing::Values(TexelCase{"99 and 100 average up to 100", 99, 100, 100, 0, 0, 101, 1},
                      TexelCase{"35 and 36 average to 36", 35, 36, 36, 0, 0, 37, 1},
                      TexelCase{"second average of 36 and 35 is 36", 35, 37, 35, 0, 0, 37, 1},
                      TexelCase{"odd value steps down", 101, 101, 101, 0, 0, 99, -1},
                      TexelCase{"drift 4 adds one", 100, 100, 100, 3, 0, 102, 4},
                      TexelCase{"drift 5 stepping up stays 5", 100, 100, 100, 5, 0, 102, 5},
                      TexelCase{"drift -4 adds minus one", 100, 100, 100, -3, 1, 98, -4},
                      TexelCase{"drift -5 stepping down stays -5", 101, 101, 101, -5, 0, 98, -5},
                      TexelCase{"drift back to 0 adds nothing", 100, 100, 100, -1, 0, 101, 0},
                      TexelCase{"capped at 127", 127, 127, 127, 0, 1, 127, 1},
                      TexelCase{"floored at 35", 35, 35, 35, 0, 0, 35, -1}),
    [](const ::testing::TestParamInfo<TexelCase>& param) {
        // Test names may not hold spaces, so the index names the case and the trace prints its
        // description.
        return "case" + std::to_string(param.index);
    });

// The row maker as a plain grid: rows and columns with their neighbours
// named explicitly, wrapping rows at 256.
void makeRowOnGrid(std::array<std::array<uint8_t, 256>, 256>& grid, std::array<int16_t, 256>& drift,
                   kit::RandomState& state, int row) {
    const auto& after = grid[static_cast<size_t>((row + 1) % 256)];
    auto& own = grid[static_cast<size_t>(row)];
    // Indexed by drift + 5, and lopsided: -5 adds -2, -4 to -1 add -1, 0 to 3 add nothing, 4 and 5
    // add 1.
    constexpr std::array<int, 11> driftAdds{-2, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1};
    // Right to left matters: each texel reads the one just made on its right, and columns 1 and 0
    // read columns 255 and 254 of this same row.
    for (int c = 255; c >= 0; --c) {
        const size_t col = static_cast<size_t>(c);
        // In the flat texture this neighbour lies 254 bytes ahead. From columns 0 and 1 that is
        // still the row being made; from column 2 on it is the next row, two columns back.
        const int a = c >= 2 ? after[col - 2] : own[col + 254];
        const int b = after[col];
        const int t = c == 255 ? after[0] : own[col + 1];
        // Adding 1 before halving rounds halves up, in both averages: 99 and 100 give 100.
        int s = (a + b + 1) / 2;
        s = (s + t + 1) / 2;
        kit::stepRandom(state);
        // Drift words run against the columns, in the order the texels are made: column 255 uses
        // word 0, column 0 word 255.
        const size_t j = static_cast<size_t>(255 - c);
        int dj = drift[j];
        if (((state.s1 + s) & 1) == 0) {
            ++s;
            ++dj;
        } else {
            --s;
            --dj;
        }
        // Must come before the lookup, since a drift of 6 or -6 would index outside the 11
        // entries.
        dj = std::min(5, std::max(-5, dj));
        drift[j] = static_cast<int16_t>(dj);
        s += driftAdds[static_cast<size_t>(dj + 5)];
        // The limits apply last, after step and drift. 127 is also the last column of the shade
        // table, so a texel can always index it.
        own[col] = static_cast<uint8_t>(std::min(127, std::max(35, s)));
    }
}

TEST(SmokeRow, MatchesTheGridFormAcrossTheRingEnds) {
    auto r = std::make_unique<TunnelRecords>();
    std::array<std::array<uint8_t, 256>, 256> grid{};
    // Made texels, some pushed to the limits, and drift words in range.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (int row = 0; row < 256; ++row) {
        for (int c = 0; c < 256; ++c) {
            // 93 values from 35 give 35 to 127, the range the row maker itself keeps to.
            const auto v = static_cast<uint8_t>(35 + next() % 93);
            grid[static_cast<size_t>(row)][static_cast<size_t>(c)] = v;
            r->smokeTexture[texelAt(row, c)] = v;
        }
    }
    std::array<int16_t, 256> drift{};
    for (size_t j = 0; j < 256; ++j) {
        // The cast to int comes before the subtraction, as next() is unsigned and 0 - 5 would
        // wrap. The result is -5 to 5.
        drift[j] = static_cast<int16_t>(static_cast<int>(next() % 11) - 5);
    }
    r->driftTable = drift;
    kit::RandomState state{0x1234, 0xBEEF};
    r->randomState = state;

    // Row 255 reads row 0 across the wrap and 254 then reads the new 255. Row 0 is made only after
    // that, from row 1 as it was filled.
    for (int row : {255, 254, 0, 1, 128}) {
        SCOPED_TRACE(row);
        makeSmokeRow(*r, static_cast<uint8_t>(row));
        makeRowOnGrid(grid, drift, state, row);
        // Compares the whole texture, so a write outside the row shows up too.
        for (int rr = 0; rr < 256; ++rr) {
            for (int c = 0; c < 256; ++c) {
                ASSERT_EQ(r->smokeTexture[texelAt(rr, c)],
                          grid[static_cast<size_t>(rr)][static_cast<size_t>(c)])
                    << "row " << rr << " column " << c;
            }
        }
        EXPECT_EQ(r->driftTable, drift);
    }
}

}  // namespace
}  // namespace tunnel
