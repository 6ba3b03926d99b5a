// A frame marked as the same as the last must be so byte for byte: the host
// reuses the last frame's CRC for it without looking. And a frame's picture
// must stay as it is while the next frames are drawn: the host reads it on
// another thread meanwhile.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/runner.h"
#include "tests/support/frame_capture.h"
#include "tests/support/probe.h"
#include "vgatest/vgatest.h"

namespace {

struct Tally {
    int repeated = 0;
    int drawn = 0;
    std::vector<uint64_t> wrong;        // frames marked repeated that are not
    std::vector<uint64_t> overwritten;  // frames whose picture changed too soon
};

// Checks every frame the sink sees against the one before it.
class RepeatChecker {
  public:
    pc::ProbeSink sink{[this](const pc::Machine&, const pc::Frame& f) { check(f); }};
    Tally tally;

  private:
    void check(const pc::Frame& f) {
        const size_t bytes = static_cast<size_t>(f.width) * f.height * 3;
        if (f.sameAsLast) {
            ++tally.repeated;
            if (last_.size() != bytes || std::memcmp(last_.data(), f.rgb, bytes) != 0) {
                tally.wrong.push_back(f.number);
            }
        } else {
            ++tally.drawn;
        }
        last_.assign(f.rgb, f.rgb + bytes);
        // The frames before this one, framePictures - 1 of them, are intact.
        for (const Kept& k : kept_) {
            if (std::memcmp(k.rgb, k.copy.data(), k.copy.size()) != 0) {
                tally.overwritten.push_back(k.number);
            }
        }
        if (kept_.size() == pc::framePictures - 1) {
            kept_.pop_front();
        }
        kept_.push_back({f.number, f.rgb, last_});
    }
    struct Kept {
        uint64_t number;
        const uint8_t* rgb;
        std::vector<uint8_t> copy;
    };
    std::vector<uint8_t> last_;
    std::deque<Kept> kept_;
};

class RepeatedFrames : public testing::TestWithParam<std::string> {};

TEST_P(RepeatedFrames, AreExactlyTheLastFrame) {
    pc::Machine m;
    RepeatChecker checker;
    m.setSink(&checker.sink);
    testing::internal::CaptureStdout();
    const pc::ProgramResult r = pc::runProgram(m, "vgatest", &vgatest::runVgaTest, {GetParam()});
    testing::internal::GetCapturedStdout();
    m.idleFrames(40);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(checker.tally.wrong.empty()) << "first wrong: frame " << checker.tally.wrong[0];
    EXPECT_TRUE(checker.tally.overwritten.empty())
        << "first overwritten: frame " << checker.tally.overwritten[0];
    // Each layout holds still for a while and changes at least once.
    EXPECT_GT(checker.tally.repeated, 0);
    EXPECT_GT(checker.tally.drawn, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, RepeatedFrames,
                         testing::Values("chained", "unchained", "lines400", "planar40", "planar80",
                                         "text"));

TEST(RepeatedFrame, AnyChangeOnTheAdapterEndsTheRepeat) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    std::vector<bool> marks;
    pc::ProbeSink sink(
        [&](const pc::Machine&, const pc::Frame& f) { marks.push_back(f.sameAsLast); });
    m.setSink(&sink);
    m.idleFrames(4);   // the frame under way when the sink came is not drawn
    m.write8(100, 7);  // one pixel
    m.idleFrames(2);
    m.setSink(nullptr);
    m.idleFrames(2);
    m.setSink(&sink);  // a new sink has nothing to compare with
    m.idleFrames(2);
    EXPECT_EQ(marks, (std::vector<bool>{false, true, true, false, true, false, true}));
}

}  // namespace
