// Sine table, fixed-point products, the matrix and vertex rotation.
#include "kit/rotation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the fixed-point rotation from the bottom up: sine table, product, matrix and finally
// turned vertices. A full turn is 1024 angle units and sines are scaled to about 256.
// buildRotationMatrix first adds each step to its angle, then looks up the sines and cosines and
// multiplies them into the matrix kept in the MotionRecord. Steps and angles therefore have to be
// set before that call, and vertices can be rotated only after it.
struct TableRow {
    size_t index;
    int16_t value;
};

class SineTableRow : public testing::TestWithParam<TableRow> {};

TEST_P(SineTableRow, HoldsItsValue) {
    static const kit::SineTable table;
    EXPECT_EQ(table.entry[GetParam().index], GetParam().value);
}

// Values round down, so the two halves of the wave are no exact mirror: entry 128 is 181 but entry
// 640 is -182. Entry 1279 is the highest index in use, the cosine of angle 1023.
INSTANTIATE_TEST_SUITE_P(TellingRows, SineTableRow,
                         testing::Values(TableRow{0, 0}, TableRow{1, 1}, TableRow{2, 3},
                                         TableRow{3, 4}, TableRow{64, 97}, TableRow{128, 181},
                                         TableRow{255, 255}, TableRow{256, 255}, TableRow{257, 255},
                                         TableRow{384, 181}, TableRow{511, 1}, TableRow{512, -1},
                                         TableRow{513, -2}, TableRow{640, -182},
                                         TableRow{767, -256}, TableRow{768, -256},
                                         TableRow{769, -256}, TableRow{1023, -2}, TableRow{1024, 0},
                                         TableRow{1279, 255}));

// A cosine is read 256 entries past its sine, so angles 768 to 1023 run into the repeated quarter
// and the index needs no wrapping.
TEST(SineTable, RepeatsItsFirstQuarterAndStaysWithinItsRange) {
    const kit::SineTable table;
    for (size_t i = 0; i < 256; ++i) {
        ASSERT_EQ(table.entry[1024 + i], table.entry[i]) << i;
    }
    EXPECT_EQ(*std::max_element(table.entry.begin(), table.entry.end()), 255);
    EXPECT_EQ(*std::min_element(table.entry.begin(), table.entry.end()), -256);
}

struct ProductCase {
    int16_t a, b, expected;
};

class FixedProduct : public testing::TestWithParam<ProductCase> {};

// The product is shifted right by 8 and cut to 16 bits. -181 * 181 = -32761 is about -127.97 in
// units of 256 and floors to -128, while 181 * 181 gives 127.
TEST_P(FixedProduct, FloorsAndKeepsBits8To23) {
    const ProductCase c = GetParam();
    EXPECT_EQ(kit::fixedProduct(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedProduct,
                         testing::Values(ProductCase{-181, 181, -128}, ProductCase{181, 181, 127},
                                         ProductCase{-1, 1, -1}, ProductCase{255, 255, 254},
                                         ProductCase{-255, 255, -255}, ProductCase{0, -300, 0},
                                         // 0x3FFF0001: bits 8 to 23 are FF00h.
                                         ProductCase{32767, 32767, -256},
                                         // -32768 * -32768 = 0x40000000: bits 8 to 23 are 0.
                                         ProductCase{-32768, -32768, 0}));

// The table peaks at 255, so the diagonal is 255 * 255 / 256, floored to 254, and not a full 256.
TEST(BuildRotationMatrix, AtAnglesZeroIsAlmostTheIdentity) {
    const kit::SineTable table;
    kit::MotionRecord motion;
    kit::buildRotationMatrix(motion, table);
    EXPECT_EQ(motion.sinA, 0);
    EXPECT_EQ(motion.cosB, 255);
    const kit::RotationMatrix& r = motion.matrix;
    EXPECT_EQ(r.m0, 254);
    EXPECT_EQ(r.m4, 254);
    EXPECT_EQ(r.m7, 254);
    EXPECT_EQ(r.m1, 0);
    EXPECT_EQ(r.m2, 0);
    EXPECT_EQ(r.m3, 0);
    EXPECT_EQ(r.m5, 0);
    EXPECT_EQ(r.m6, 0);
}

TEST(RotateVertices, AtAnglesZeroShrinksByTheFloorAndKeepsSpares) {
    const kit::SineTable table;
    kit::MotionRecord motion;
    kit::buildRotationMatrix(motion, table);
    const std::array<kit::Vertex, 2> source{{{-565, -565, 0, 0}, {555, 555, 0, 0}}};
    // The spare values differ from the source's 0 to show that rotateVertices neither clears nor
    // copies that field. The coordinates are scaled by 254 / 256 and floored: 555 gives 550.66 and
    // so 550, -565 gives -560.59 and so -561.
    std::array<kit::Vertex, 2> rotated{{{1, 2, 3, 0xBEEF}, {4, 5, 6, 0x1234}}};
    kit::rotateVertices(source.data(), source.size(), motion, rotated.data());
    EXPECT_EQ(rotated[0].x, -561);
    EXPECT_EQ(rotated[0].y, -561);
    EXPECT_EQ(rotated[0].z, 0);
    EXPECT_EQ(rotated[1].x, 550);
    EXPECT_EQ(rotated[1].y, 550);
    EXPECT_EQ(rotated[1].z, 0);
    EXPECT_EQ(rotated[0].spare, 0xBEEF);
    EXPECT_EQ(rotated[1].spare, 0x1234);
}

struct AngleCase {
    uint16_t angle;
    int16_t step;
    uint16_t expected;
};

class AngleStep : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleStep, WrapsModulo1024InEachAngle) {
    const AngleCase c = GetParam();
    const kit::SineTable table;
    kit::MotionRecord motion;
    // Each angle gets its own step (fields in the order A, C, B) so that a
    // mix-up of the fields shows.
    motion.stepA = c.step;
    motion.stepC = static_cast<int16_t>(c.step + 1);
    motion.stepB = static_cast<int16_t>(c.step + 2);
    motion.angleA = c.angle;
    motion.angleB = c.angle;
    motion.angleC = c.angle;
    kit::buildRotationMatrix(motion, table);
    // From 1020 with steps 4, 5 and 6, the angles A, C and B become 0, 1 and 2. From 0 with steps
    // -4, -3 and -2 they become 1020, 1021 and 1022.
    EXPECT_EQ(motion.angleA, c.expected);
    EXPECT_EQ(motion.angleC, (c.expected + 1) % 1024);
    EXPECT_EQ(motion.angleB, (c.expected + 2) % 1024);
    // The lookups must use the angles as they are after the step.
    EXPECT_EQ(motion.sinB, table.entry[motion.angleB]);
    EXPECT_EQ(motion.cosC, table.entry[motion.angleC + 256u]);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleStep,
                         testing::Values(AngleCase{1020, 4, 0}, AngleCase{0, -4, 1020},
                                         AngleCase{1023, 1, 0}, AngleCase{5, 3, 8}));

// Quarter turns about each axis, and one case where the sign of -cosB must be
// taken before the product: each vertex's image worked out by hand.
struct TurnCase {
    const char* name;
    int16_t stepA, stepC, stepB;
    kit::Vertex in;
    int16_t x, y, z;
};

class RotateQuarterTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(RotateQuarterTurns, TurnsInTheGivenSense) {
    const TurnCase c = GetParam();
    const kit::SineTable table;
    kit::MotionRecord motion;
    // The angles start at 0, so each step is the whole angle for this one build, and 256 is a
    // quarter turn.
    motion.stepA = c.stepA;
    motion.stepC = c.stepC;
    motion.stepB = c.stepB;
    kit::buildRotationMatrix(motion, table);
    const kit::Vertex v = kit::rotatePoint(motion, c.in.x, c.in.y, c.in.z);
    EXPECT_EQ(v.x, c.x) << c.name;
    EXPECT_EQ(v.y, c.y) << c.name;
    EXPECT_EQ(v.z, c.z) << c.name;
}

// An input of 256 cancels the division by 256, so the image shows the matrix coefficients
// themselves. The cosine of a quarter turn is table entry 512, which is -1 and not 0, hence the
// small leftovers in the quarter-turn results.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateQuarterTurns,
    testing::Values(
        // B about z: +x toward +y. sinB 255, cosB -1: m0 = p(-1, 255) = -1, m3 = 254.
        TurnCase{"B turns x to y", 0, 0, 256, {256, 0, 0, 0}, -1, 254, 0},
        // A about x: +y toward +z. m4 = p(-1, 255) = -1, m6 = p(254, 255) = 253.
        TurnCase{"A turns y to z", 256, 0, 0, {0, 256, 0, 0}, 0, -1, 253},
        // The ninth coefficient: Y = -z * sinA.
        TurnCase{"A turns z to -y", 256, 0, 0, {0, 0, 256, 0}, 0, -255, -1},
        // C about y: +z toward +x. m2 = p(255, 255) = 254, m7 = p(255, -1) = -1.
        TurnCase{"C turns z to x", 0, 256, 0, {0, 0, 256, 0}, 254, 0, -1},
        // m5 = p(-255, 1) = -1, where -p(255, 1) would be 0.
        TurnCase{"m5 negates before the product", 0, 1, 0, {256, 0, 0, 0}, 254, 0, -1}),
    [](const auto& param) {
        std::string n = param.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        // A minus sign is not allowed in a case name either; the letter keeps it visible, as in
        // A_turns_z_to_my.
        std::replace(n.begin(), n.end(), '-', 'm');
        return n;
    });

}  // namespace
