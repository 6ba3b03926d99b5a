// The platform's test program run end to end on a Machine.
#include "vgatest/vgatest.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/runner.h"
#include "tests/support/frame_capture.h"
#include "tests/support/probe.h"

namespace {

TEST(VgaTest, UnchainedShowsBothPagesInTurnAndEndsWith0) {
    pc::Machine m;
    std::vector<std::array<uint8_t, 3>> probe;  // pixel (4, 100) of each frame
    pc::ProbeSink sink([&](const pc::Machine&, const pc::Frame& f) {
        const pctest::CapturedFrame c = pctest::copyFrame(f);
        probe.push_back(c.at(2 * 4, 2 * 100));
    });
    m.setSink(&sink);
    const pc::ProgramResult r = pc::runProgram(m, "vgatest", &vgatest::runVgaTest, {"unchained"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.retraces, 140u);
    ASSERT_GE(probe.size(), 140u);
    // Page A's left column is its first vertical bar, page B's row 100 is
    // its fifth horizontal bar: the two alternate every 35 frames.
    EXPECT_NE(probe[10], probe[50]);
    EXPECT_EQ(probe[10], probe[80]);
    EXPECT_EQ(probe[50], probe[120]);
}

TEST(VgaTest, TextLayoutPrintsItsMessage) {
    pc::Machine m;
    struct : pc::ConsoleSink {
        void text(std::string_view bytes) override { out += bytes; }
        std::string out;
    } console;
    m.setConsole(&console);
    const pc::ProgramResult r = pc::runProgram(m, "vgatest", &vgatest::runVgaTest, {"text"});
    m.setConsole(nullptr);
    const std::string& out = console.out;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(out.find("All layouts shown."), std::string::npos);
    EXPECT_EQ(m.planeByte(0, 0), 0xDA) << "the box's corner in the top left cell";
}

TEST(VgaTest, TextLayoutShowsTheCursorBlinkingBelowItsMessage) {
    // The message ends with a line break after "All layouts shown.", on row
    // 5, so the cursor waits at the start of row 6, on scan lines 13 and 14.
    constexpr int cellWidth = 9;
    constexpr int cursorY = 6 * 16 + 13;
    pc::Machine m;
    std::vector<pctest::CapturedFrame> frames;
    pc::ProbeSink sink(
        [&](const pc::Machine&, const pc::Frame& f) { frames.push_back(pctest::copyFrame(f)); });
    m.setSink(&sink);
    testing::internal::CaptureStdout();
    pc::runProgram(m, "vgatest", &vgatest::runVgaTest, {"text"});
    testing::internal::GetCapturedStdout();
    ASSERT_GE(frames.size(), 100u);
    const auto grey = pctest::dacRgb(m, 0x07);
    const auto black = pctest::dacRgb(m, 0x00);
    int lit = 0;
    for (const auto& f : frames) {
        if (f.width != 720) {
            continue;  // the mode set's first frame
        }
        const bool on = ((f.number - 1) / 8) % 2 == 0;
        for (int x = 0; x < cellWidth; ++x) {
            ASSERT_EQ(f.at(x, cursorY), on ? grey : black) << "frame " << f.number << " x " << x;
            ASSERT_EQ(f.at(x, cursorY + 1), on ? grey : black) << "frame " << f.number;
        }
        EXPECT_EQ(f.at(4, cursorY - 1), black) << "line 12 is no cursor line";
        EXPECT_EQ(f.at(4, cursorY + 2), black) << "line 15 is no cursor line";
        EXPECT_EQ(f.at(cellWidth + 4, cursorY), black) << "only the one cell";
        lit += on ? 1 : 0;
    }
    EXPECT_GT(lit, 40);
}

}  // namespace
