// Recording through ffmpeg: the file holds every frame at the display's rate
// and shape, and an encoder that fails is a failed run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "test_programs.h"

namespace {

using showtest::ChildResult;
using showtest::runChild;

class Recording : public testing::Test {
  protected:
    void SetUp() override { dir_ = showtest::makeTempDir(); }
    void TearDown() override { showtest::removeTree(dir_); }
    std::string dir_;
};

std::map<std::string, std::string> probeVideo(const std::string& file) {
    const ChildResult r = runChild({"/usr/bin/ffprobe", "-v", "error", "-select_streams", "v:0",
                                    "-count_frames", "-show_entries",
                                    "stream=width,height,display_aspect_ratio,r_frame_rate,"
                                    "avg_frame_rate,nb_read_frames",
                                    "-of", "default=noprint_wrappers=1", file});
    std::map<std::string, std::string> fields;
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) {
            fields[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return fields;
}

double rate(const std::string& fraction) {
    const size_t slash = fraction.find('/');
    return std::stod(fraction.substr(0, slash)) / std::stod(fraction.substr(slash + 1));
}

TEST_F(Recording, HoldsEveryFrameAtSeventyHertzInFourByThree) {
    if (access("/usr/bin/ffprobe", X_OK) != 0) {
        GTEST_SKIP() << "ffprobe is not installed";
    }
    // The text program's 720-dot frames are resampled to the first frame's size.
    const std::string file = dir_ + "/out.mp4";
    const ChildResult r = runChild({TEST_HOST_PATH, "--record", file, "--sequence", "bars,text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto v = probeVideo(file);
    EXPECT_EQ(v.at("nb_read_frames"),
              std::to_string(showtest::barsRetraces + showtest::textRetraces + 140));
    EXPECT_EQ(v.at("width"), "640");
    EXPECT_EQ(v.at("height"), "400");
    EXPECT_EQ(v.at("display_aspect_ratio"), "4:3");
    EXPECT_NEAR(rate(v.at("avg_frame_rate")), 25175000.0 / 359200.0, 0.001);
}

// The frame times of the video stream, in its timebase's ticks, and that
// timebase in seconds.
struct FrameTimes {
    std::vector<int64_t> ticks;
    double tick = 0;
};

FrameTimes probeFrameTimes(const std::string& file) {
    const ChildResult r = runChild({"/usr/bin/ffprobe", "-v", "error", "-select_streams", "v:0",
                                    "-show_entries", "stream=time_base:frame=best_effort_timestamp",
                                    "-of", "default=noprint_wrappers=1", file});
    FrameTimes times;
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("time_base=", 0) == 0) {
            times.tick = rate(line.substr(10));
        } else if (line.rfind("best_effort_timestamp=", 0) == 0) {
            // A frame without a time ("N/A") is one a player cannot place.
            const std::string value = line.substr(22);
            times.ticks.push_back(value == "N/A" ? INT64_MIN : std::stoll(value));
        }
    }
    std::sort(times.ticks.begin(), times.ticks.end());
    return times;
}

// Every accepted container holds each frame at the display's exact rate, at
// even intervals (no two further apart than a thousandth of a frame, which a
// 90 kHz clock meets and a 1 ms one does not), in a 4:3 picture.
TEST_F(Recording, EveryAcceptedContainerKeepsTheRateAndTheShape) {
    if (access("/usr/bin/ffprobe", X_OK) != 0) {
        GTEST_SKIP() << "ffprobe is not installed";
    }
    constexpr double frameSeconds = 359200.0 / 25175000.0;
    for (const char* ext : {"mp4", "mov", "m4v", "avi", "nut", "ts"}) {
        const std::string file = dir_ + "/out." + ext;
        const ChildResult r =
            runChild({TEST_HOST_PATH, "--record", file, "--max-frames", "40", "bars"});
        ASSERT_EQ(r.exitCode, 0) << ext << ": " << r.err;
        auto v = probeVideo(file);
        EXPECT_EQ(v["nb_read_frames"], "40") << ext;
        EXPECT_EQ(v["r_frame_rate"], "125875/1796") << ext;
        EXPECT_EQ(v["display_aspect_ratio"], "4:3") << ext;
        const FrameTimes times = probeFrameTimes(file);
        ASSERT_EQ(times.ticks.size(), 40u) << ext;
        ASSERT_GT(times.tick, 0) << ext;
        ASSERT_NE(times.ticks.front(), INT64_MIN) << ext << ": a frame without a time";
        int64_t shortest = INT64_MAX;
        int64_t longest = 0;
        for (size_t i = 1; i < times.ticks.size(); ++i) {
            shortest = std::min(shortest, times.ticks[i] - times.ticks[i - 1]);
            longest = std::max(longest, times.ticks[i] - times.ticks[i - 1]);
        }
        EXPECT_LE(static_cast<double>(longest - shortest) * times.tick, frameSeconds / 1000)
            << ext << ": " << shortest << " to " << longest << " ticks";
        const double span = static_cast<double>(times.ticks.back() - times.ticks.front());
        EXPECT_NEAR(span * times.tick / 39, frameSeconds, times.tick) << ext;
    }
}

// A full disk: ffmpeg's failed writes end the run as a failure, in one line.
TEST_F(Recording, ToAFullDiskFailsTheRun) {
    for (const char* name : {"/out.ts", "/out.mp4"}) {
        const std::string file = dir_ + name;
        ASSERT_EQ(symlink("/dev/full", file.c_str()), 0);
        const ChildResult r = runChild({TEST_HOST_PATH, "--record", file, "bars"});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err.rfind("show: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("'" + file + "' is incomplete\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// Ended by a signal, the recording is still finished, and the run says so:
// every frame of the trace is in the file, and the run ends by the signal.
TEST_F(Recording, StoppedBySignalKeepsAFinishedFile) {
    if (access("/usr/bin/ffprobe", X_OK) != 0) {
        GTEST_SKIP() << "ffprobe is not installed";
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string file = dir_ + "/out.mp4";
        const std::string trace = dir_ + "/t";
        std::filesystem::remove(trace);
        const pid_t pid = showtest::spawnChild({TEST_HOST_PATH, "--record", file, "--trace", trace,
                                                "--max-frames", "100000", "keywait"},
                                               {}, "", dir_ + "/err");
        while (showtest::readFile(trace).size() < 4000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, signal);
        const int status = showtest::waitChildStatus(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        const std::string lines = showtest::readFile(trace);
        ASSERT_EQ(lines.back(), '\n');
        const auto frames = static_cast<size_t>(std::count(lines.begin(), lines.end(), '\n'));
        EXPECT_EQ(probeVideo(file)["nb_read_frames"], std::to_string(frames)) << signal;
        EXPECT_EQ(showtest::readFile(dir_ + "/err"),
                  "show: stopped by SIG" + std::string(sigabbrev_np(signal)) + " at frame " +
                      std::to_string(frames) + "\nshow: recorded to '" + file + "'\n");
    }
}

void writeScript(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
}

struct BadEncoder {
    const char* name;
    const char* script;  // what the fake ffmpeg does with the frames
    const char* says;    // in the run's one line
};

void PrintTo(const BadEncoder& e, std::ostream* os) {
    *os << e.script;
}

class FailingEncoder : public Recording, public testing::WithParamInterface<BadEncoder> {};

TEST_P(FailingEncoder, FailsTheRun) {
    writeScript(dir_ + "/ffmpeg", GetParam().script);
    const ChildResult r = runChild({TEST_HOST_PATH, "--record", dir_ + "/out.mp4", "bars"},
                                   {{"PATH", dir_ + ":/usr/bin:/bin"}});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("recorded to"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// The fake encoders make their file (the last argument, after "file:")
// before they fail, except the one that never does.
#define MAKES_FILE "eval out=\\${$#}; echo x >\"${out#file:}\"; "

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingEncoder,
    testing::Values(
        BadEncoder{"DiesMidRun", MAKES_FILE "head -c 2000000 >/dev/null; exit 1", "incomplete"},
        BadEncoder{"FailsAtTheEnd", MAKES_FILE "cat >/dev/null; exit 3", "incomplete"},
        BadEncoder{"KilledMidRun", MAKES_FILE "head -c 100000 >/dev/null; kill -9 $$",
                   "incomplete"},
        BadEncoder{"NeverMakesTheFile", "cat >/dev/null; exit 1", "/out.mp4' was not made"}),
    [](const testing::TestParamInfo<BadEncoder>& p) { return p.param.name; });

}  // namespace
