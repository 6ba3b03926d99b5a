// The platform's test program run end to end on a Machine.
#include "vgatest/vgatest.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/probe.h"
#include "platform/runner.h"
#include "tests/platform/frame_capture.h"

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

}  // namespace
