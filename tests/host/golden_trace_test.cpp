// The frames of the whole show, of each program and of each vgatest layout,
// pinned: their traces, kept as lists of CRCs (a run of frames with the same
// CRC on one line), must come out as they are in tests/host/golden/, and a
// snapshot must hold the picture its trace line names. Anything that changes
// a single pixel of a single frame shows here.
//
// After a change that is meant to change the pictures, write the lists anew
// with SHOW_WRITE_GOLDEN=1 and look at what changed before committing.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "png_reader.h"

namespace {

struct Case {
    std::string name;               // golden/NAME.txt
    std::vector<std::string> args;  // after --headless --trace FILE
    std::vector<uint64_t> snapshots;
};

std::vector<Case> cases() {
    std::vector<Case> all = {
        {"show", {}, {1, 1500, 2000, 4500, 8000, 10200}},
        {"tunnel", {"tunnel"}, {600}},
        {"picshow", {"picshow"}, {700}},
        {"vectors", {"vectors"}, {400, 3000}},
        {"endscroll", {"endscroll"}, {50, 2000}},
        {"mandel", {"--key", "300", "mandel", MANDEL_START_CODE}, {100, 310}},
    };
    for (const char* layout :
         {"chained", "unchained", "lines400", "planar40", "planar80", "text"}) {
        all.push_back({std::string("vgatest-") + layout, {"vgatest", layout}, {30}});
    }
    return all;
}

// "FRAME PROGRAM CRC" lines to "FIRST-LAST PROGRAM CRC" runs; other lines
// stay as they are.
std::string collapse(const std::string& trace, std::vector<std::string>* crcByFrame) {
    std::istringstream in(trace);
    std::ostringstream out;
    std::string line;
    std::string runKey;
    uint64_t first = 0;
    uint64_t last = 0;
    const auto flush = [&] {
        if (!runKey.empty()) {
            out << first << '-' << last << ' ' << runKey << '\n';
            runKey.clear();
        }
    };
    while (std::getline(in, line)) {
        if (line.rfind('#', 0) == 0) {
            flush();
            out << line << '\n';
            continue;
        }
        std::istringstream words(line);
        uint64_t frame = 0;
        std::string program;
        std::string crc;
        words >> frame >> program >> crc;
        crcByFrame->resize(frame + 1);
        (*crcByFrame)[frame] = crc;
        const std::string key = program + ' ' + crc;
        if (key != runKey || frame != last + 1) {
            flush();
            runKey = key;
            first = frame;
        }
        last = frame;
    }
    flush();
    return out.str();
}

class GoldenTrace : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override { dir_ = showtest::makeTempDir(); }
    void TearDown() override { showtest::removeTree(dir_); }
    std::string dir_;
};

TEST_P(GoldenTrace, FramesAreAsPinned) {
    const Case& c = GetParam();
    std::vector<std::string> argv = {SHOW_PATH, "--headless", "--trace", dir_ + "/trace"};
    for (uint64_t n : c.snapshots) {
        argv.push_back("--snapshot");
        argv.push_back(std::to_string(n) + ":" + dir_ + "/" + std::to_string(n) + ".ppm");
    }
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const showtest::ChildResult r = showtest::runChild(argv);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::vector<std::string> crcByFrame;
    const std::string runs = collapse(showtest::readFile(dir_ + "/trace"), &crcByFrame);
    const std::string golden = std::string(GOLDEN_DIR) + "/" + c.name + ".txt";
    if (std::getenv("SHOW_WRITE_GOLDEN") != nullptr) {
        std::ofstream(golden) << runs;
    }
    EXPECT_EQ(runs, showtest::readFile(golden)) << "frames differ from " << golden;

    for (uint64_t n : c.snapshots) {
        const showtest::Picture p = showtest::readPicture(dir_ + "/" + std::to_string(n) + ".ppm");
        ASSERT_FALSE(p.rgb.empty()) << "snapshot " << n;
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08lx",
                      crc32(0, p.rgb.data(), static_cast<uInt>(p.rgb.size())));
        ASSERT_LT(n, crcByFrame.size());
        EXPECT_EQ(crc, crcByFrame[n]) << "snapshot of frame " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenTrace, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& run) {
                             std::string name = run.param.name;
                             for (char& ch : name) {
                                 ch = ch == '-' ? '_' : ch;
                             }
                             return name;
                         });

}  // namespace
