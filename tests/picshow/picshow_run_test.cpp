// One whole run of the picture show, watched frame by frame through a probe,
// with checks at the frames where the timeline says something changes.
//
// Frame n is finished after line 399 of frame n, before retrace n begins, so
// its callback sees what the program did up to retrace n - 1. A fade step's
// upload follows its third retrace: fade-in step k lands at retrace 3k, the
// page switch follows retrace 539, fade-down step k lands at 539 + 3k.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "picshow/picshow.h"
#include "picshow/pictures.h"
#include "picture_pixels.h"
#include "platform/runner.h"
#include "platform/vga_address_map.h"
#include "tests/support/program_run.h"

namespace vga = pc::vga;

namespace picshow {
namespace {

constexpr uint64_t totalRetraces = 1113;
constexpr uint64_t firstPictureFrame = 400;
constexpr uint64_t secondPictureFrame = 1000;
constexpr uint64_t keyFrame = 200;
constexpr uint16_t keyPressed = 0x1C0D;  // Enter

struct FrameRecord {
    std::array<uint8_t, 768> dac{};
    uint16_t latchedStart = 0;
    uint16_t startRegister = 0;  // what the CRTC holds, latched or not
    uint64_t retraces = 0;
    bool black = false;
};

// Records every frame of the run.
struct FrameRecorder {
    std::vector<FrameRecord> frames;  // frames[n - 1] is frame n
    std::vector<uint8_t> firstPictureRgb;
    std::vector<uint8_t> secondPictureRgb;
    int width = 0;
    int height = 0;

    void record(const pc::Machine& m, const pc::Frame& f) {
        FrameRecord r;
        r.dac = m.dac();
        r.latchedStart = m.latchedStartAddress();
        r.startRegister = static_cast<uint16_t>(m.crtcReg(vga::crtcStartHigh) << 8 |
                                                m.crtcReg(vga::crtcStartLow));
        r.retraces = m.retracesBegun();
        const size_t bytes = static_cast<size_t>(f.width) * static_cast<size_t>(f.height) * 3;
        r.black = std::all_of(f.rgb, f.rgb + bytes, [](uint8_t v) { return v == 0; });
        if (f.number == firstPictureFrame) {
            firstPictureRgb.assign(f.rgb, f.rgb + bytes);
        }
        if (f.number == secondPictureFrame) {
            secondPictureRgb.assign(f.rgb, f.rgb + bytes);
        }
        width = f.width;
        height = f.height;
        frames.push_back(r);
    }
};

class PictureShowRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        machine_ = std::make_unique<pc::Machine>();
        recorder_ = std::make_unique<FrameRecorder>();
        pctest::Watch watch;
        watch.frame = [](const pc::Machine& m, const pc::Frame& f) { recorder_->record(m, f); };
        // A key pressed in the middle of the first hold.
        watch.frameStarting = [](pc::Machine& m, uint64_t number) {
            if (number == keyFrame) {
                m.pushKey(keyPressed);
            }
        };
        result_ = pctest::runWatched(*machine_, "picshow", &runPictureShow, watch).result;
    }
    static void TearDownTestSuite() {
        recorder_.reset();
        machine_.reset();
    }
    static const FrameRecord& frame(uint64_t n) { return recorder_->frames.at(n - 1); }

    static std::unique_ptr<pc::Machine> machine_;
    static std::unique_ptr<FrameRecorder> recorder_;
    static pc::ProgramResult result_;
};

std::unique_ptr<pc::Machine> PictureShowRun::machine_;
std::unique_ptr<FrameRecorder> PictureShowRun::recorder_;
pc::ProgramResult PictureShowRun::result_;

kit::Palette fadedIn(int k) {
    kit::Palette p{};
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = static_cast<uint8_t>(std::min<int>(k, PicturePalette[i]));
    }
    return p;
}

kit::Palette fadedDown(int k) {
    kit::Palette p{};
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = static_cast<uint8_t>(std::max<int>(63 - k, HandOverPalette[i]));
    }
    return p;
}

using pctest::widen;

// Every pixel of the frame shows the picture's colour through the palette,
// each picture pixel two dots wide.
void expectFrameShows(const std::vector<uint8_t>& rgb, int width,
                      const std::array<PlanarPicture, 2>& picture, const kit::Palette& palette) {
    ASSERT_EQ(width, 640);
    ASSERT_EQ(rgb.size(), 640u * 400u * 3u);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            const size_t colour = test::pixelOf(picture, x / 2, y);
            for (size_t c = 0; c < 3; ++c) {
                ASSERT_EQ(rgb[(static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3 + c],
                          widen(palette[colour * 3 + c]))
                    << "dot " << x << "," << y;
            }
        }
    }
}

TEST_F(PictureShowRun, LastsExactly1113Retraces) {
    EXPECT_EQ(result_.retraces, totalRetraces);
    EXPECT_EQ(result_.exitCode, 0);
    EXPECT_EQ(recorder_->frames.size(), totalRetraces);
}

TEST_F(PictureShowRun, ScreenIsBlackUntilTheFirstFadeUpload) {
    for (uint64_t n = 1; n <= 3; ++n) {
        EXPECT_TRUE(frame(n).black) << "frame " << n;
    }
    EXPECT_FALSE(frame(4).black);
}

TEST_F(PictureShowRun, FadeInRaisesEveryByteOneStepEveryThreeRetraces) {
    // Step k holds the smaller of k and the target byte.
    for (uint64_t n = 1; n <= 540; ++n) {
        const int k = std::min<int>(static_cast<int>((n - 1) / 3), 63);
        ASSERT_EQ(frame(n).dac, fadedIn(k)) << "frame " << n;
        ASSERT_EQ(frame(n).latchedStart, 0) << "frame " << n;
    }
    EXPECT_NE(frame(129).dac, PicturePalette);  // after 42 fade steps
    EXPECT_EQ(frame(130).dac, PicturePalette);  // after 43: complete
}

TEST_F(PictureShowRun, ThreeRetracesPassBetweenPageSwitchAndFirstFadeDownUpload) {
    const auto& frames = recorder_->frames;
    const auto switched = std::find_if(frames.begin(), frames.end(), [](const FrameRecord& r) {
        return r.startRegister == 32000;
    });
    ASSERT_NE(switched, frames.end());
    EXPECT_EQ(switched->retraces, 539u);
    const auto uploaded = std::find_if(
        switched, frames.end(), [](const FrameRecord& r) { return r.dac != PicturePalette; });
    ASSERT_NE(uploaded, frames.end());
    EXPECT_EQ(uploaded->retraces - switched->retraces, 3u);
    // Meanwhile the second picture already shows, in the fade-in's palette.
    for (uint64_t n = 541; n <= 542; ++n) {
        EXPECT_EQ(frame(n).latchedStart, 32000) << "frame " << n;
        EXPECT_EQ(frame(n).dac, PicturePalette) << "frame " << n;
    }
}

TEST_F(PictureShowRun, FadeDownLowersFromWhiteTowardHandOverPalette) {
    // Step k holds the larger of 63 - k and the target byte.
    for (uint64_t n = 543; n <= totalRetraces; ++n) {
        const int k = std::min<int>(static_cast<int>((n - 540) / 3), 63);
        ASSERT_EQ(frame(n).dac, fadedDown(k)) << "frame " << n;
        ASSERT_EQ(frame(n).latchedStart, 32000) << "frame " << n;
        // Entry 254's target is white: it never moves.
        for (size_t c = 0; c < 3; ++c) {
            ASSERT_EQ(frame(n).dac[254 * 3 + c], 63) << "frame " << n;
        }
    }
    EXPECT_EQ(frame(543).dac, fadedDown(1));  // the white start is never shown
    EXPECT_EQ(frame(729).dac, HandOverPalette);
}

TEST_F(PictureShowRun, FramesShowThePictures) {
    expectFrameShows(recorder_->firstPictureRgb, recorder_->width, FirstPicture, PicturePalette);
    expectFrameShows(recorder_->secondPictureRgb, recorder_->width, SecondPicture, HandOverPalette);
}

TEST_F(PictureShowRun, LeavesTheDisplayAsTheVectorPartExpectsIt) {
    const pc::Machine& m = *machine_;
    EXPECT_EQ(m.latchedStartAddress(), 32000);
    EXPECT_EQ(m.dac(), HandOverPalette);
    EXPECT_EQ(m.seqReg(vga::seqMapMask), 0x08);
    // The 320x400 layout: unchained, byte addressing, one scan line a row.
    EXPECT_EQ(m.seqReg(vga::seqMemoryMode) & (vga::memoryModeChain4 | vga::memoryModeSequential),
              vga::memoryModeSequential);
    EXPECT_EQ(m.gcReg(vga::gcGraphicsMode) & vga::graphicsModeOddEven, 0);
    EXPECT_EQ(m.gcReg(vga::gcMiscellaneous) & vga::miscChainOddEven, 0);
    EXPECT_EQ(m.crtcReg(vga::crtcUnderline) & vga::underlineDoubleword, 0);
    EXPECT_EQ(m.crtcReg(vga::crtcModeControl) & vga::modeControlByteMode, vga::modeControlByteMode);
    EXPECT_EQ(m.crtcReg(vga::crtcMaxScanLine) & vga::maxScanLineMask, 0);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 320; ++x) {
            const auto offset = static_cast<uint16_t>(y * 80 + x / 4);
            ASSERT_EQ(m.planeByte(x % 4, offset), test::pixelOf(FirstPicture, x, y))
                << x << "," << y;
            ASSERT_EQ(m.planeByte(x % 4, static_cast<uint16_t>(32000 + offset)),
                      test::pixelOf(SecondPicture, x, y))
                << x << "," << y;
        }
    }
}

TEST_F(PictureShowRun, KeyPressedDuringTheShowStaysInTheBuffer) {
    EXPECT_EQ(machine_->keysWaiting(), 1u);
    EXPECT_EQ(machine_->biosKeyWaiting(), keyPressed);
}

}  // namespace
}  // namespace picshow
