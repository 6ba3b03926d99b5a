// DOS services: string output onto the text screen and standard output,
// terminate through the runner, the PSP command tail.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine.h"
#include "platform/runner.h"
#include "platform/vga_address_map.h"
#include "tests/platform/layouts.h"

namespace vga = pc::vga;

namespace {

// Row 1 starts at offset 160. Reading begins at offset 0 whatever the start address is, so this
// fits an 80-column text mode whose screen starts there.
std::string screenRow(const pc::Machine& m, int row, int columns = 80) {
    std::string s;
    for (int c = 0; c < columns; ++c) {
        s.push_back(static_cast<char>(m.planeByte(0, static_cast<uint16_t>(2 * (80 * row + c)))));
    }
    return s;
}

uint8_t attributeAt(const pc::Machine& m, int row, int column) {
    return m.planeByte(1, static_cast<uint16_t>(2 * (80 * row + column)));
}

TEST(DosPrint, WritesUpToTheDollarOnScreenAndToStandardOutput) {
    pc::Machine m;
    // The capture has to begin before the print and be fetched before another one starts, as gtest
    // allows only one at a time.
    testing::internal::CaptureStdout();
    m.dosPrintString("Hello\r\nworld!$not this");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Hello\r\nworld!");
    // The sixth cell is still blank, so CR and LF moved the cursor without being drawn.
    EXPECT_EQ(screenRow(m, 0, 6), "Hello ");
    EXPECT_EQ(screenRow(m, 1, 7), "world! ");
    // CR0F is the low byte of the cursor's cell count; row 1, column 6 is 86, which fits in it.
    EXPECT_EQ(m.crtcReg(0x0F), 80 + 6) << "the hardware cursor follows";
}

TEST(DosPrint, StandardOutputGetsTheUpperHalfAsUtf8AndTheScreenItsBytes) {
    pc::Machine m;
    testing::internal::CaptureStdout();
    // A box corner and line, an accented letter, a Greek letter, the last byte.
    m.dosPrintString("\xDA\xC4\x82\xE0\xFF!$");
    const std::string out = testing::internal::GetCapturedStdout();
    // The bytes are read as code page 437: DAh becomes U+250C and FFh the no-break space U+00A0.
    EXPECT_EQ(out, "\u250C\u2500\u00E9\u03B1\u00A0!");
    EXPECT_EQ(screenRow(m, 0, 6), "\xDA\xC4\x82\xE0\xFF!");
}

TEST(DosPrint, LfThenCrBreaksLinesAndBackspaceMovesBack) {
    pc::Machine m;
    testing::internal::CaptureStdout();
    // LF goes down and CR then returns to column 0. After "cd" the backspace steps from column 2
    // to 1, so X replaces the d, and 07h leaves no mark on the screen.
    m.dosPrintString("ab\n\rcd\x08X\x07$");
    (void)testing::internal::GetCapturedStdout();
    EXPECT_EQ(screenRow(m, 0, 3), "ab ");
    EXPECT_EQ(screenRow(m, 1, 3), "cX ");
}

TEST(DosPrint, KeepsCellAttributesAndScrollsAtTheBottom) {
    pc::Machine m;
    testing::internal::CaptureStdout();
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "line " + std::to_string(i) + "\r\n";
    }
    text += "last$";
    m.dosPrintString(text.c_str());
    (void)testing::internal::GetCapturedStdout();
    EXPECT_EQ(screenRow(m, 0, 8), "line 6  ");
    EXPECT_EQ(screenRow(m, 23, 8), "line 29 ");
    EXPECT_EQ(screenRow(m, 24, 5), "last ");
    for (int c = 0; c < 80; ++c) {
        // The row that scrolling opens must have a visible attribute as well, or later text on it
        // could not be seen.
        ASSERT_EQ(attributeAt(m, 24, c), 0x07);
    }
}

TEST(DosPrint, WrapsAtColumn80) {
    pc::Machine m;
    testing::internal::CaptureStdout();
    // The joined string is a temporary that lives until the call returns, which is long enough for
    // c_str().
    m.dosPrintString((std::string(80, 'x') + "y$").c_str());
    (void)testing::internal::GetCapturedStdout();
    EXPECT_EQ(screenRow(m, 0), std::string(80, 'x'));
    EXPECT_EQ(screenRow(m, 1, 2), "y ");
}

TEST(DosPrint, InAGraphicsModeOnlyStandardOutputGetsTheText) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    testing::internal::CaptureStdout();
    m.dosPrintString("hi$");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hi");
    // The mode set cleared this byte; a character stored as in text mode would have left 68h, the
    // h, here.
    EXPECT_EQ(m.planeByte(0, 0), 0);
}

TEST(CommandTail, BuiltAsDosBuildsIt) {
    const struct {
        std::vector<std::string> args;
        std::string tail;
    } cases[] = {
        {{}, ""},
        {{"unchained"}, " unchained"},
        {{"A", "b c"}, " A b c"},
        {{std::string(200, 'z')}, " " + std::string(125, 'z')},
    };
    for (const auto& c : cases) {
        pc::Machine m;
        m.setCommandTail(c.args);
        const auto& psp = m.commandTail();
        // The count leaves out the closing 0Dh. At most it is 126, which with the count byte and
        // the 0Dh fills 128 bytes: of 200 z's, 125 remain after the space.
        ASSERT_EQ(psp[0], c.tail.size());
        EXPECT_EQ(std::string(psp.begin() + 1, psp.begin() + 1 + psp[0]), c.tail);
        EXPECT_EQ(psp[1 + psp[0]], 0x0D);
    }
}

void endsWith7(pc::Machine& m) {
    // Each pass first lets a retrace under way end and then waits for the next to begin, so three
    // passes see exactly three starts.
    for (int i = 0; i < 3; ++i) {
        while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) != 0) {
        }
        while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) == 0) {
        }
    }
    EXPECT_EQ(m.programName(), "seven");
    // The code given here must come out as the exit code of the run.
    m.dosTerminate(7);
}

void returns(pc::Machine& m) {
    (void)m;
}

void stops(pc::Machine& m) {
    // Unlike a terminate, this has to leave the runner as an exception.
    throw pc::StopRun{2, "closed"};
    (void)m;
}

TEST(Runner, RecordsTheTerminateCodeAndTheRetracesWhileRunning) {
    pc::Machine m;
    const pc::ProgramResult r = pc::runProgram(m, "seven", &endsWith7, {"x"});
    EXPECT_EQ(r.exitCode, 7);
    EXPECT_EQ(r.retraces, 3u);
    EXPECT_EQ(m.programName(), "-");
    // The tail is " x", two characters.
    EXPECT_EQ(m.commandTail()[0], 2);
    // A second run on the same machine must inherit nothing: no exit code 7, no retraces counted
    // before it, and an empty tail.
    const pc::ProgramResult again = pc::runProgram(m, "quiet", &returns);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.retraces, 0u);
    EXPECT_EQ(m.commandTail()[0], 0);
}

TEST(Runner, StopRunPassesThroughAndTheNameGoesBack) {
    pc::Machine m;
    EXPECT_THROW(pc::runProgram(m, "stops", &stops), pc::StopRun);
    // The name must be put back on the exception's way out too, not just after a normal return.
    EXPECT_EQ(m.programName(), "-");
}

}  // namespace
