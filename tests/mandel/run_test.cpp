// Whole runs of the hidden part through the runner: the start-code test, the
// frame loop ended by a key, and the closing message.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mandel/assets/backdrop.h"
#include "mandel/assets/closing_message.h"
#include "mandel/assets/start_code.h"
#include "mandel/mandel.h"
#include "mandel/mandel_palette.h"
#include "mandel/records.h"
#include "platform/machine.h"
#include "platform/runner.h"
#include "platform/vga_address_map.h"
#include "tests/mandel/chained_screen.h"
#include "tests/support/program_run.h"

namespace vga = pc::vga;

namespace mandel {
namespace {

constexpr uint16_t enterKey = 0x1C0D;

// The runner takes a plain function; the test keeps the records it runs on.
MandelRecords* gRecords = nullptr;
void runOnTestRecords(pc::Machine& m) {
    runHiddenPart(m, *gRecords);
}

struct PartRun {
    MandelRecords records;
    pc::ProgramResult result;
    std::string printed;  // what DOS printed to standard output (the console)
};

// Runs the part with `args`; `watch` (if given) watches the frames.
void runPart(pc::Machine& m, PartRun& run, const std::vector<std::string>& args,
             pctest::Watch watch = {}) {
    gRecords = &run.records;
    watch.args = args;
    pctest::WatchedRun watched = pctest::runWatched(m, "mandel", &runOnTestRecords, watch);
    run.result = watched.result;
    run.printed = std::move(watched.printed);
    gRecords = nullptr;
}

std::string textRow(const pc::Machine& m, int row) {
    std::string s;
    for (int c = 0; c < 80; ++c) {
        s.push_back(static_cast<char>(m.planeByte(0, static_cast<uint16_t>(2 * (80 * row + c)))));
    }
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

// The message's two lines as the asset gives them, and all of it up to '$'.
std::string messageText() {
    return std::string(ClosingMessage.data(), ClosingMessage.size() - 1);
}
std::string messageLine(int line) {
    const std::string text = messageText();
    const size_t firstEnd = text.find('\n');
    return line == 0 ? text.substr(0, firstEnd)
                     : text.substr(firstEnd + 4, text.find('\n', firstEnd + 4) - (firstEnd + 4));
}

// The text screen and the DAC: what a start that shows nothing must leave.
struct Display {
    std::vector<uint8_t> text;
    std::array<uint8_t, 768> dac{};
    uint8_t gcMisc = 0;
};
Display displayOf(const pc::Machine& m) {
    Display d;
    for (uint16_t a = 0; a < 4000; ++a) {
        d.text.push_back(m.planeByte(a & 1, a));
    }
    d.dac = m.dac();
    d.gcMisc = m.gcReg(vga::gcMiscellaneous);
    return d;
}

struct TailCase {
    const char* what;
    std::vector<std::string> args;
    bool starts;
};

// The code with text before and after it (appended, not concatenated, which
// keeps GCC's restrict warning quiet).
std::string code(const char* before = "", const char* after = "") {
    std::string s(before);
    s.push_back(static_cast<char>(startCode));
    s.append(after);
    return s;
}
std::string lowerCode() {
    return std::string(1, static_cast<char>(startCode | 0x20));
}
std::string otherLetter() {
    return std::string(1, static_cast<char>(startCode == 'Z' ? 'A' : startCode + 1));
}

std::vector<TailCase> tailCases() {
    return {
        {"the code alone", {code()}, true},
        {"the code and more characters", {code("", "xyz!")}, true},
        {"the code and more arguments", {code(), "more"}, true},
        {"the code in lower case", {lowerCode()}, false},
        {"another letter", {otherLetter()}, false},
        {"the code second in the argument", {code("x")}, false},
        {"a blank before the code", {code(" ")}, false},
        {"no argument at all", {}, false},
        {"an empty argument", {""}, false},
    };
}

TEST(StartCode, OnlyTheArgumentsFirstCharacterCountsAndCaseMatters) {
    for (const TailCase& c : tailCases()) {
        pc::Machine m;
        m.setCommandTail(c.args);
        EXPECT_EQ(startCodeGiven(m), c.starts) << c.what;
    }
}

// A key waits from the start, so a matching run ends after one frame; a
// mismatch ends before anything is shown or printed.
TEST(StartCode, MismatchEndsAtOnceWithNothingShownOrPrinted) {
    for (const TailCase& c : tailCases()) {
        pc::Machine m;
        m.pushKey(enterKey);
        const Display before = displayOf(m);
        const uint64_t dotsBefore = m.dots();
        PartRun run;
        runPart(m, run, c.args);
        if (c.starts) {
            EXPECT_EQ(run.printed, messageText()) << c.what;
            continue;
        }
        EXPECT_EQ(run.printed, "") << c.what;
        const Display after = displayOf(m);
        EXPECT_EQ(after.text, before.text) << c.what;
        EXPECT_EQ(after.dac, before.dac) << c.what;
        EXPECT_EQ(after.gcMisc, before.gcMisc) << c.what << ": no mode was set";
        EXPECT_EQ(run.result.retraces, 0u) << c.what;
        EXPECT_LT(m.dots() - dotsBefore, 1000u) << c.what << ": only the terminate call";
        EXPECT_EQ(run.records.mandelState.zoomScale, 256) << c.what << ": no frame drawn";
    }
}

TEST(HiddenPart, KeyWaitingAtStartEndsAfterTheFirstFrameAndStaysInTheBuffer) {
    pc::Machine m;
    m.pushKey(enterKey);
    PartRun run;
    runPart(m, run, {code()});
    EXPECT_EQ(run.records.mandelState.zoomScale, 251) << "one frame drawn, one bounce";
    EXPECT_EQ(run.records.mandelState.zoomStep, -5);
    EXPECT_EQ(m.keysWaiting(), 1u);
    EXPECT_EQ(m.biosKeyWaiting(), std::optional<uint16_t>(enterKey));
}

TEST(HiddenPart, EndsInTextModeWithTheMessageOnScreenAndOnStandardOutput) {
    pc::Machine m;
    m.pushKey(enterKey);
    PartRun run;
    runPart(m, run, {code()});
    EXPECT_EQ(m.gcReg(vga::gcMiscellaneous) & vga::miscGraphics, 0) << "text mode";
    EXPECT_EQ(m.seqReg(vga::seqMemoryMode) & vga::memoryModeChain4, 0);
    EXPECT_EQ(run.printed, messageText());
    // Each LF CR LF CR leaves a blank row and starts the next line in column 0.
    EXPECT_EQ(textRow(m, 0), messageLine(0));
    EXPECT_EQ(textRow(m, 1), "");
    EXPECT_EQ(textRow(m, 2), "If you are wondering, Yes the Mandelbrot is realtime.");
    EXPECT_EQ(messageLine(1), textRow(m, 2));
    for (int row = 3; row < 25; ++row) {
        EXPECT_EQ(textRow(m, row), "") << row;
    }
    const int cursor =
        m.crtcReg(vga::crtcCursorLocationHigh) << 8 | m.crtcReg(vga::crtcCursorLocationLow);
    EXPECT_EQ(cursor, 4 * 80) << "the cursor at the start of row 4";
}

// Pushes a key as a chosen frame starts and notes the scale being drawn.
class KeyAtFrame {
  public:
    explicit KeyAtFrame(uint64_t frame) : keyFrame_(frame) {}
    pctest::Watch watch() {
        pctest::Watch w;
        w.frameStarting = [this](pc::Machine& m, uint64_t number) { frameStarting(m, number); };
        w.frame = [this](const pc::Machine& m, const pc::Frame& f) { frame(m, f); };
        return w;
    }
    void frameStarting(pc::Machine& m, uint64_t number) {
        if (number == keyFrame_) {
            m.pushKey(enterKey);
            stateAtKey = gRecords->mandelState;
        }
    }
    void frame(const pc::Machine& m, const pc::Frame& f) {
        lastFrame = f.number;
        if (f.number != lookedAt) {
            return;
        }
        dacDuringRun = m.dac();
        // Outside the window the screen shows the backdrop through the palette.
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (test::inWindow(x, y)) {
                    continue;
                }
                const size_t colour = Backdrop[static_cast<size_t>(320 * y + x)];
                const pctest::Rgb shown = pctest::screenPixel(f, x, y);
                const pctest::Rgb expected = pctest::entryRgb(MandelPalette, colour);
                for (size_t c = 0; c < 3; ++c) {
                    backdropMismatches += shown[c] != expected[c];
                }
            }
        }
    }

    static constexpr uint64_t lookedAt = 40;
    MandelState stateAtKey;
    std::array<uint8_t, 768> dacDuringRun{};
    int backdropMismatches = 0;
    uint64_t lastFrame = 0;

  private:
    uint64_t keyFrame_;
};

TEST(HiddenPart, KeyArrivingMidRunEndsItAfterTheFrameBeingDrawn) {
    pc::Machine m;
    KeyAtFrame sink(150);
    PartRun run;
    runPart(m, run, {code()}, sink.watch());

    // The frame in progress when the key came was finished and bounced; no
    // other frame followed it.
    MandelState expected = sink.stateAtKey;
    bounceZoom(expected);
    EXPECT_EQ(run.records.mandelState.zoomScale, expected.zoomScale);
    EXPECT_EQ(run.records.mandelState.zoomStep, expected.zoomStep);
    EXPECT_NE(sink.stateAtKey.zoomScale, 256) << "the key came after some frames";
    EXPECT_GE(run.result.retraces, 149u);
    EXPECT_LE(run.result.retraces, 155u) << "a frame lasts less than five retraces";
    EXPECT_EQ(m.keysWaiting(), 1u);
    EXPECT_EQ(run.printed, messageText());

    EXPECT_EQ(sink.dacDuringRun, MandelPalette);
    EXPECT_EQ(sink.backdropMismatches, 0);
}

}  // namespace
}  // namespace mandel
