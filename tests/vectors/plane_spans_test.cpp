// The bit-plane span writer and the quad fills, on a Machine in mode 0Dh
// with 80-byte rows. The edge walk they share with the kit's quad is tested
// with the kit's.
#include "vectors/plane_spans.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "kit/quad.h"
#include "platform/machine.h"
#include "tests/vectors/planar_test_support.h"

namespace vectors {
namespace {

using vectors_test::PixelRun;
using vectors_test::planeCopy;
using vectors_test::planePixel;
using vectors_test::selectPlane;
using vectors_test::setRuns;

// Draws spans into the bit planes and reads the planes back byte by byte. The fixture puts a
// Machine in mode 0Dh with 80-byte rows. Each test then selects a plane and either calls
// writePlaneSpan for one row or hands a span table built by spansOver to fillPlaneSpans or
// cutPlaneSpans. None of these calls takes a plane argument, so the plane selection held in the
// VGA registers is shared state and has to be set first. The cut also changes that selection
// itself at row 100.
constexpr uint16_t page = 0x3E80;
constexpr int spanRow = 7;

class PlaneSpans : public ::testing::Test {
  protected:
    void SetUp() override { vectors_test::setUpWideRows(m); }
    std::array<uint8_t, 80> rowBytes(int plane, int row = spanRow) const {
        std::array<uint8_t, 80> bytes{};
        for (size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] =
                m.planeByte(plane, static_cast<uint16_t>(vectors_test::rowStart(page, row) + i));
        }
        return bytes;
    }
    pc::Machine m;
};

struct SpanCase {
    // Both ends are inclusive, and the offset is added to both: 5..5 with offset 2 sets column 7
    // alone, which is bit 0x01 of byte 0.
    int16_t left, right, offset;
    std::vector<std::pair<size_t, uint8_t>> bytes;  // every non-zero byte of the row
};

// Covers a single pixel, whole bytes, byte crossings and the border of the shown half. Columns 4
// to 41 give 0x0F in byte 0, four full bytes, then columns 40 and 41 as 0xC0 in byte 5. Column 319
// is the last bit of byte 39 and column 320 the first bit of byte 40.
TEST_F(PlaneSpans, FillSetsExactlyTheSpansBits) {
    const std::vector<SpanCase> cases = {
        {5, 5, 0, {{0, 0x04}}},
        {0, 7, 0, {{0, 0xFF}}},
        {7, 8, 0, {{0, 0x01}, {1, 0x80}}},
        {3, 12, 0, {{0, 0x1F}, {1, 0xF8}}},
        {0, 15, 0, {{0, 0xFF}, {1, 0xFF}}},
        {1, 6, 0, {{0, 0x7E}}},
        {4, 41, 0, {{0, 0x0F}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0xFF}, {5, 0xC0}}},
        {5, 5, 2, {{0, 0x01}}},
        {0, 0, 319, {{39, 0x01}}},
        {0, 0, 320, {{40, 0x80}}},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << ".." << c.right << " +" << c.offset);
        // A fill only sets bits, so each case needs its own Machine; on a shared one the spans of
        // earlier cases would show up in this row.
        pc::Machine fresh;
        vectors_test::setUpWideRows(fresh);
        selectPlane(fresh, 2);
        writePlaneSpan(fresh, vectors_test::rowStart(page, spanRow), c.left, c.right, c.offset,
                       SpanMode::Fill);
        // Bytes the case does not list stay zero here, so comparing all 80 also catches stray bits
        // beside the span.
        std::array<uint8_t, 80> expected{};
        for (const auto& [at, value] : c.bytes) {
            expected[at] = value;
        }
        std::array<uint8_t, 80> got{};
        for (size_t i = 0; i < got.size(); ++i) {
            got[i] = fresh.planeByte(
                2, static_cast<uint16_t>(vectors_test::rowStart(page, spanRow) + i));
        }
        EXPECT_EQ(got, expected);
    }
}

// Against a bit-by-bit model over a patterned row: fill sets and cut clears
// columns X to X + n - 1 of the selected plane, and nothing else changes in
// any plane.
TEST_F(PlaneSpans, WriterMatchesBitModelOverPatternedRows) {
    for (int plane = 0; plane < 4; ++plane) {
        vectors_test::patternPlane(m, plane, static_cast<uint8_t>(0x35 + plane));
    }
    // This has to follow the loop above, because patternPlane leaves the Map Mask on the plane it
    // filled last, plane 3.
    selectPlane(m, 1);
    int cases = 0;
    // Steps of 3 take the left edge through all eight bit positions (0, 3, 6, 1, 4, 7, 2, 5), and
    // widths in steps of 5 do the same for the right edge. The farthest column is 21 + 66 - 1 +
    // 250 = 336, past the shown half but still inside the 640-pixel row.
    for (int16_t left = 0; left < 24; left += 3) {
        for (int16_t width = 1; width < 70; width += 5) {
            for (const int16_t offset : {int16_t{0}, int16_t{3}, int16_t{250}}) {
                for (const SpanMode mode : {SpanMode::Fill, SpanMode::Cut}) {
                    const auto right = static_cast<int16_t>(left + width - 1);
                    // Rows 3 to 192 come round again after 190 cases, so a row may already hold
                    // earlier spans. That is why the planes are copied afresh before each write.
                    const int row = 3 + cases % 190;
                    std::array<std::vector<uint8_t>, 4> before;
                    for (int p = 0; p < 4; ++p) {
                        before[p] = planeCopy(m, p);
                    }
                    writePlaneSpan(m, vectors_test::rowStart(page, row), left, right, offset, mode);
                    for (int p = 0; p < 4; ++p) {
                        std::vector<uint8_t> expected = before[p];
                        if (p == 1) {
                            for (int x = left + offset; x <= right + offset; ++x) {
                                uint8_t& b = expected[static_cast<uint16_t>(
                                    vectors_test::rowStart(page, row) + x / 8)];
                                const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
                                b = mode == SpanMode::Fill ? static_cast<uint8_t>(b | bit)
                                                           : static_cast<uint8_t>(b & ~bit);
                            }
                        }
                        // Compares all 64 KiB of each plane, so a write to another row or through
                        // the wrong plane fails as well.
                        ASSERT_EQ(planeCopy(m, p), expected)
                            << "plane " << p << " span " << left << ".." << right << " +" << offset
                            << (mode == SpanMode::Fill ? " fill" : " cut");
                    }
                    ++cases;
                }
            }
        }
    }
}

// A quad's table with the given span in each of rows first..last.
kit::SpanTable spansOver(int first, int last, int16_t left, int16_t right) {
    // Rows outside first to last are not filled in, so the quad given along with the table must
    // not reach other rows of the page.
    kit::SpanTable t;
    for (int r = first; r <= last; ++r) {
        t.left[static_cast<size_t>(r)] = left;
        t.right[static_cast<size_t>(r)] = right;
        t.hits[static_cast<size_t>(r)] = 2;
    }
    return t;
}

// Row 10 asks for -5..3 and gets 0..3, the byte 0xF0. Row 11 asks for 300..400 and stops at 319,
// although the memory row goes on to column 639; unclamped, it would run into the hidden half.
TEST_F(PlaneSpans, FillClampsToTheShownColumnsBeforeTheOffset) {
    selectPlane(m, 3);
    kit::SpanTable t = spansOver(10, 11, 0, 0);
    t.left[10] = -5;
    t.right[10] = 3;
    t.left[11] = 300;
    t.right[11] = 400;
    fillPlaneSpans(m, {10, 10, 11, 11}, t, page, 0);
    EXPECT_EQ(setRuns(m, 3, page, 10), (std::vector<PixelRun>{{0, 3}}));
    EXPECT_EQ(m.planeByte(3, vectors_test::rowStart(page, 10)), 0xF0);
    EXPECT_EQ(setRuns(m, 3, page, 11), (std::vector<PixelRun>{{300, 319}}));
}

// This result depends on the order of clamp and offset. Columns 0 to 319 pass the clamp and then
// move to 320 to 639, bytes 40 to 79. Clamping after the offset would cut them off at column 319.
TEST_F(PlaneSpans, OffsetOf320PutsTheWholeScreenSpanInTheHiddenHalf) {
    selectPlane(m, 2);
    const kit::SpanTable t = spansOver(spanRow, spanRow, 0, 319);
    fillPlaneSpans(m, {spanRow, spanRow, spanRow, spanRow}, t, page, 320);
    const std::array<uint8_t, 80> bytes = rowBytes(2);
    for (size_t i = 0; i < 80; ++i) {
        EXPECT_EQ(bytes[i], i < 40 ? 0x00 : 0xFF) << "byte " << i;
    }
}

TEST_F(PlaneSpans, FillCoversTheQuadsRowsInsideThePage) {
    selectPlane(m, 0);
    const kit::SpanTable t = spansOver(0, 50, 20, 30);
    // The four values are the rows of the quad's corners, in no particular order. The fill runs
    // from the smallest to the largest, here -20 to 50, and leaves out the rows above 0, for which
    // the table has no entries.
    fillPlaneSpans(m, {-20, 50, 10, -3}, t, page, 0);
    for (int row = 0; row < 200; ++row) {
        const bool inQuad = row <= 50;
        EXPECT_EQ(planePixel(m, 0, page, row, 25), inQuad) << "row " << row;
    }
    // Nothing above the page (row -1 is the last row before it).
    EXPECT_FALSE(planePixel(m, 0, page, -1, 25));
}

// Both bands full in both planes, then a cut over rows first..last.
void cutOverFullPlanes(pc::Machine& m, int first, int last) {
    // 16000 bytes are 200 rows of 80, the whole page including its hidden half.
    for (int plane = 0; plane < 2; ++plane) {
        kit::vga::setMapMask(m, static_cast<uint8_t>(1u << plane));
        for (uint32_t i = 0; i < 16000; ++i) {
            m.write8(static_cast<uint16_t>(page + i), 0xFF);
        }
    }
    // The loop left the Map Mask on plane 1. Starting from plane 0 means that any clearing in
    // plane 1 comes from a switch made by the cut itself.
    selectPlane(m, 0);
    // Columns 40 to 47 are exactly byte 5 of a row, so a cut row reads 0x00 there and an uncut one
    // 0xFF, with no partial bytes.
    const kit::SpanTable t = spansOver(first, last, 40, 47);
    cutPlaneSpans(m,
                  {static_cast<int16_t>(first), static_cast<int16_t>(first),
                   static_cast<int16_t>(last), static_cast<int16_t>(last)},
                  t, page, 0);
}

// The quad straddles the border: rows 90 to 99 are cleared in plane 0 only, rows 100 to 110 in
// plane 1 only. Five rows on either side and byte 4 of plane 0 must stay full.
TEST_F(PlaneSpans, CutClearsPlaneZeroAboveRow100AndPlaneOneFromThere) {
    cutOverFullPlanes(m, 90, 110);
    for (int row = 85; row <= 115; ++row) {
        const bool cut = row >= 90 && row <= 110;
        EXPECT_EQ(m.planeByte(0, static_cast<uint16_t>(vectors_test::rowStart(page, row) + 5)),
                  cut && row < 100 ? 0x00 : 0xFF)
            << "plane 0 row " << row;
        EXPECT_EQ(m.planeByte(1, static_cast<uint16_t>(vectors_test::rowStart(page, row) + 5)),
                  cut && row >= 100 ? 0x00 : 0xFF)
            << "plane 1 row " << row;
        EXPECT_EQ(m.planeByte(0, static_cast<uint16_t>(vectors_test::rowStart(page, row) + 4)),
                  0xFF);
    }
    // The switch is left in place.
    EXPECT_EQ(m.seqReg(kit::vga::seqMapMask), 0x02);
    // The Map Mask has one bit per plane, so plane 1 is 0x02 there, while Read Map Select holds
    // the plane number itself. Code that draws after a cut has to select its plane again.
    EXPECT_EQ(m.gcReg(kit::vga::gcReadMapSelect), 1);
}

// Plane 0 is selected on entry, yet it must stay full: the switch to plane 1 has to come before
// the first row is cut, even when the quad never crosses row 100.
TEST_F(PlaneSpans, CutOfAQuadBelowRow100UsesPlaneOneOnly) {
    cutOverFullPlanes(m, 150, 160);
    for (int row = 150; row <= 160; ++row) {
        EXPECT_EQ(m.planeByte(0, static_cast<uint16_t>(vectors_test::rowStart(page, row) + 5)),
                  0xFF);
        EXPECT_EQ(m.planeByte(1, static_cast<uint16_t>(vectors_test::rowStart(page, row) + 5)),
                  0x00);
    }
}

}  // namespace
}  // namespace vectors
