// The host command line end to end, through a launcher whose table holds the
// test programs: refusals write nothing, traces and snapshots are right.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_process.h"
#include "png_reader.h"
#include "test_programs.h"

namespace {

using showtest::ChildResult;
using showtest::EnvChanges;
using showtest::runChild;

class HostCli : public testing::Test {
  protected:
    void SetUp() override { dir_ = showtest::makeTempDir(); }
    void TearDown() override { showtest::removeTree(dir_); }

    ChildResult host(std::vector<std::string> args, const EnvChanges& env = {}) const {
        args.insert(args.begin(), TEST_HOST_PATH);
        return runChild(args, env);
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
};

// One parsed trace line.
struct TraceLine {
    bool end = false;
    uint64_t frame = 0;
    std::string program;  // the frame's program, or the ended one
    std::string rest;     // CRC, or "exit=... retraces=..."
};

std::vector<TraceLine> readTrace(const std::string& file) {
    std::istringstream in(showtest::readFile(file));
    std::vector<TraceLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        TraceLine t;
        std::istringstream words(line);
        if (line.rfind("# end ", 0) == 0) {
            t.end = true;
            t.program = line.substr(6, line.find(' ', 6) - 6);
            t.rest = line.substr(line.find(' ', 6) + 1);
        } else {
            words >> t.frame >> t.program >> t.rest;
        }
        lines.push_back(t);
    }
    return lines;
}

struct Refused {
    std::vector<std::string> args;  // "@" stands for the test's directory
    std::string message;
    EnvChanges env;
    // Made in the test's directory first: NAME -> TARGET a symbolic link,
    // NAME/ with no target a folder ("@" in a target as above).
    std::vector<std::pair<std::string, std::string>> made = {};
};

void PrintTo(const Refused& r, std::ostream* os) {
    for (const std::string& a : r.args) {
        *os << a << ' ';
    }
}

class HostCliRefuses : public HostCli, public testing::WithParamInterface<Refused> {};

// Every file, link and folder under `dir`, as paths from it, in order;
// links are not followed.
void collectEntries(const std::filesystem::path& dir, const std::string& prefix,
                    std::vector<std::string>& names) {
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = prefix + e.path().filename().string();
        names.push_back(name);
        if (!e.is_symlink() && e.is_directory()) {
            collectEntries(e.path(), name + "/", names);
        }
    }
}

std::vector<std::string> entriesUnder(const std::string& dir) {
    std::vector<std::string> names;
    collectEntries(dir, "", names);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(HostCliRefuses, WithOneLineAndExitTwoAndNoFile) {
    for (const auto& [name, target] : GetParam().made) {
        if (name.back() == '/') {
            ASSERT_TRUE(std::filesystem::create_directory(path(name)));
            continue;
        }
        std::string to = target;
        if (const size_t at = to.find('@'); at != std::string::npos) {
            to.replace(at, 1, dir_);
        }
        ASSERT_EQ(symlink(to.c_str(), path(name).c_str()), 0) << name;
    }
    const std::vector<std::string> before = entriesUnder(dir_);
    std::vector<std::string> args;
    for (std::string a : GetParam().args) {
        if (const size_t at = a.find('@'); at != std::string::npos) {
            a.replace(at, 1, dir_);
        }
        args.push_back(a);
    }
    const ChildResult r = host(args, GetParam().env);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("show: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(entriesUnder(dir_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostCliRefuses,
    testing::Values(
        Refused{{"--trace", "@/t", "--bogus"}, "unknown option '--bogus'", {}},
        Refused{{"--trace", "@/t", "--headless", "nosuch"}, "unknown program 'nosuch'", {}},
        Refused{{"--trace", "@/t", "--sequence", "bars,nosuch"}, "unknown program 'nosuch'", {}},
        Refused{{"--trace", "@/t", "--snapshot", "5@/a.png"}, "is not N:FILE", {}},
        Refused{{"--trace", "@/t", "--key", "0"}, "not a positive frame number", {}},
        Refused{{"--trace", "@/t", "--max-frames", "x"}, "not a positive frame number", {}},
        Refused{{"--trace", "@/t", "--headless", "--snapshot", "3:@/no/a.png"}, "no directory", {}},
        Refused{{"--headless", "--trace", "@"}, "is a directory", {}},
        Refused{{"--trace", "@/t", "--record", "@/x.mp4"},
                "ffmpeg is needed",
                {{"PATH", "/nonexistent"}}},
        // No display and no ffmpeg: the fall-back recording cannot be made.
        Refused{{"--trace", "@/t", "bars"},
                "ffmpeg is needed",
                {{"PATH", "/nonexistent"},
                 {"DISPLAY", std::nullopt},
                 {"WAYLAND_DISPLAY", std::nullopt}}},
        // A recording ffmpeg could not make: refused before anything runs.
        Refused{{"--trace", "@/t", "--record", "@/o.xyz", "bars"}, "video container", {}},
        Refused{{"--trace", "@/t", "--record", "@/o", "bars"}, "video container", {}},
        Refused{{"--trace", "@/t", "--record", "@/o.png", "bars"}, "video container", {}},
        // Containers that cannot keep 70.086 frames a second at even
        // intervals (1 ms timebases, Ogg's Theora).
        Refused{{"--trace", "@/t", "--record", "@/o.mkv", "bars"}, "video container", {}},
        Refused{{"--trace", "@/t", "--record", "@/o.webm", "bars"}, "video container", {}},
        Refused{{"--trace", "@/t", "--record", "@/o.flv", "bars"}, "video container", {}},
        Refused{{"--trace", "@/t", "--record", "@/o.ogv", "bars"}, "video container", {}},
        // Two outputs on one file.
        Refused{{"--record", "@/o.mp4", "--trace", "@/o.mp4"}, "both write", {}},
        Refused{{"--headless", "--trace", "@/a.ppm", "--snapshot", "5:@/a.ppm"}, "both write", {}},
        // ... behind symbolic links, whose targets need not exist yet.
        Refused{{"--record", "@/x.mp4", "--trace", "@/link.txt", "--max-frames", "50", "bars"},
                "both write",
                {},
                {{"link.txt", "x.mp4"}}},
        Refused{{"--headless", "--snapshot", "5:@/a.png", "--snapshot", "9:@/b.png", "bars"},
                "both write",
                {},
                {{"a.png", "t.png"}, {"b.png", "@/t.png"}}},
        Refused{{"--headless", "--trace", "@/sub/t.ppm", "--snapshot", "3:@/l.ppm", "bars"},
                "both write",
                {},
                {{"sub/", ""}, {"l.ppm", "sub/t.ppm"}}},
        // A relative target is from the link's folder; links lead to links.
        Refused{{"--headless", "--trace", "@/t.ppm", "--snapshot", "3:@/sub/l.ppm", "bars"},
                "both write",
                {},
                {{"sub/", ""}, {"sub/l.ppm", "../m.ppm"}, {"m.ppm", "sub/../t.ppm"}}},
        Refused{{"--headless", "--trace", "@/dir/t", "--snapshot", "3:@/sub/t.ppm", "bars"},
                "both write",
                {},
                {{"sub/", ""}, {"dir", "sub"}, {"sub/t", "t.ppm"}}},
        Refused{{"--headless", "--trace", "@/loop", "bars"},
                "Too many levels of symbolic links",
                {},
                {{"loop", "loop"}}},
        Refused{{"--headless", "--trace", "@/a", "bars"},
                "Too many levels of symbolic links",
                {},
                {{"a", "b"}, {"b", "a"}}},
        // Outputs whose file cannot be made, with the system's reason.
        Refused{{"--headless", "--trace", "/proc/t.txt", "bars"}, "No such file or directory", {}},
        Refused{{"--headless", "--snapshot", "5:/proc/a.png", "bars"}, "No such file", {}},
        Refused{{"--record", "/proc/a.mp4", "bars"}, "'/proc/a.mp4': No such file", {}},
        Refused{{"--headless", "--trace", "@/" + std::string(300, 'n'), "bars"},
                "File name too long",
                {}},
        Refused{
            {"--record", "@/" + std::string(260, 'n') + ".mp4", "bars"}, "File name too long", {}},
        // A program that ends only on a key, where none comes: it would run
        // until the disk is full.
        Refused{{"--headless", "--trace", "@/t", "keywait"}, "give --key N or --max-frames N", {}},
        Refused{{"--record", "@/o.mp4", "keywait"}, "keywait ends only on a key", {}},
        Refused{{"--headless", "--trace", "@/t", "--sequence", "bars,keywait,text"},
                "keywait ends only on a key",
                {}},
        Refused{{"--trace", "@/t", "keywait"},
                "keywait ends only on a key",
                {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}},
        Refused{{"--headless", "--trace", "@/t", "--snapshot", "5:@/s.png", "--snapshot",
                 "9:@/./s.png"},
                "both write",
                {}},
        // DOS holds 126 characters of command tail: " " and 126 more is one too many.
        Refused{{"--headless", "--trace", "@/t", "text", std::string(126, 'a')},
                "DOS holds at most 126",
                {}},
        Refused{{"--trace", "@/t", "text", std::string(60, 'a'), std::string(65, 'b')},
                "DOS holds at most 126",
                {}},
        // Words that would break the line or drive the terminal are shown escaped.
        Refused{{"--trace", "@/t", "--bogus\nshow: ok\x1b[2J"},
                "unknown option '--bogus\\nshow: ok\\e[2J'",
                {}},
        Refused{{"--trace", "@/t", "--headless", "no\rsuch\x9b"},
                "unknown program 'no\\rsuch\\x9b'",
                {}}));

TEST_F(HostCli, HelpPrintsUsage) {
    const ChildResult r = host({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: show"), std::string::npos);
    EXPECT_NE(r.out.find("--snapshot N:FILE"), std::string::npos);
}

TEST_F(HostCli, TraceHasEveryFrameAndTheEndLine) {
    const ChildResult r = host({"--headless", "--trace", path("t"), "bars"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<TraceLine> lines = readTrace(path("t"));
    // The program's frames, its end line, then two seconds of closing screen.
    const uint64_t own = showtest::barsRetraces;
    ASSERT_EQ(lines.size(), own + 1 + 140);
    for (uint64_t i = 0; i < lines.size(); ++i) {
        const TraceLine& t = lines[i];
        if (i == own) {
            EXPECT_TRUE(t.end);
            EXPECT_EQ(t.program, "bars");
            EXPECT_EQ(t.rest, "exit=3 retraces=30");
            continue;
        }
        ASSERT_FALSE(t.end) << i;
        EXPECT_EQ(t.frame, i < own ? i + 1 : i);
        EXPECT_EQ(t.program, i < own ? "bars" : "-");
        ASSERT_EQ(t.rest.size(), 8u);
        EXPECT_EQ(t.rest.find_first_not_of("0123456789abcdef"), std::string::npos) << t.rest;
    }
    // bars changes a colour every frame.
    EXPECT_NE(lines[10].rest, lines[11].rest);
}

TEST_F(HostCli, SnapshotsAreTheTracedFramesAtTheirSize) {
    const ChildResult r = host({"--headless", "--trace", path("t"), "--snapshot",
                                "10:" + path("a.ppm"), "--snapshot", "10:" + path("a.png"),
                                "--snapshot", "40:" + path("b.png"), "--sequence", "bars,text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const showtest::Picture ppm = showtest::readPicture(path("a.ppm"));
    const showtest::Picture png = showtest::readPicture(path("a.png"));
    ASSERT_EQ(ppm.width, 640);
    ASSERT_EQ(ppm.height, 400);
    EXPECT_EQ(png.rgb, ppm.rgb);
    // 320x200 pixels doubled both ways: bar i covers columns 80i to 80i + 79.
    for (int bar = 0; bar < 7; ++bar) {
        const showtest::Rgb want = showtest::barColour(bar);
        for (int x : {80 * bar, 80 * bar + 79}) {
            for (int y : {0, 399}) {
                const uint8_t* p = &ppm.rgb[static_cast<size_t>((y * 640 + x) * 3)];
                EXPECT_EQ(p[0], want.r) << bar << " " << x << " " << y;
                EXPECT_EQ(p[1], want.g);
                EXPECT_EQ(p[2], want.b);
            }
        }
    }
    const std::vector<TraceLine> lines = readTrace(path("t"));
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08lx",
                  crc32(0, ppm.rgb.data(), static_cast<uInt>(ppm.rgb.size())));
    EXPECT_EQ(lines.at(9).rest, crc);
    // Frame 40 belongs to the text program, in the 720-dot text mode.
    EXPECT_EQ(lines.at(40).program, "text");
    const showtest::Picture text = showtest::readPicture(path("b.png"));
    EXPECT_EQ(text.width, 720);
    EXPECT_EQ(text.height, 400);
}

TEST_F(HostCli, DefaultShowAndSequencePlayInOrderOnOneMachine) {
    // Returns the end lines; frames must count on from 1 across programs.
    const auto ends = [this](std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--trace", path("t")});
        const ChildResult r = host(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> ended;
        uint64_t frames = 0;
        for (const TraceLine& t : readTrace(path("t"))) {
            if (t.end) {
                ended.push_back(t.program + " " + t.rest);
            } else {
                EXPECT_EQ(t.frame, ++frames);
            }
        }
        EXPECT_EQ(frames, showtest::barsRetraces + showtest::textRetraces + 140);
        return ended;
    };
    EXPECT_EQ(ends({}),
              (std::vector<std::string>{"bars exit=3 retraces=30", "text exit=0 retraces=20"}));
    EXPECT_EQ(ends({"--sequence", "text,bars"}),
              (std::vector<std::string>{"text exit=0 retraces=20", "bars exit=3 retraces=30"}));
}

TEST_F(HostCli, MaxFramesStopsAfterThatFrame) {
    const ChildResult r = host({"--headless", "--trace", path("t"), "--max-frames", "12", "bars"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<TraceLine> lines = readTrace(path("t"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.back().frame, 12u);
    EXPECT_FALSE(lines.back().end);
}

TEST_F(HostCli, KeyArrivesAtItsFrame) {
    for (const char* frame : {"1", "37"}) {
        const ChildResult r = host({"--headless", "--trace", path("t"), "--key", frame, "keywait"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<TraceLine> lines = readTrace(path("t"));
        ASSERT_GT(lines.size(), static_cast<size_t>(std::stoi(frame)));
        const TraceLine& end = lines.at(static_cast<size_t>(std::stoi(frame)));
        EXPECT_TRUE(end.end);
        EXPECT_EQ(end.rest.substr(0, end.rest.find(' ')), std::string("exit=") + frame);
    }
}

TEST_F(HostCli, TheProgramsTextReachesStandardOutputAsUtf8) {
    const ChildResult r = host({"--headless", "text"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "text program \u2500\u2500\r\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(HostCli, ACommandTailOfExactly126CharactersRuns) {
    const ChildResult r = host(
        {"--headless", "--trace", path("t"), "--max-frames", "1", "text", std::string(125, 'a')});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(HostCli, UnreachedSnapshotFramesFailTheRunAndAreNamed) {
    const ChildResult r =
        host({"--headless", "--max-frames", "10", "--snapshot", "5:" + path("a.png"), "--snapshot",
              "30:" + path("c.png"), "--snapshot", "20:" + path("b.png"), "bars"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.err, "show: snapshot frames 20, 30 never reached; the run ended after frame 10\n");
    EXPECT_TRUE(std::filesystem::exists(path("a.png")));
    EXPECT_FALSE(std::filesystem::exists(path("b.png")));
}

// Text that cannot reach standard output fails the run (exit 1), one line.
TEST_F(HostCli, UnwritableStandardOutputFailsTheRun) {
    const struct {
        std::string shell;  // how standard output is set up for the host
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {">/dev/full", {"--headless", "text"}, "No space left on device"},
        {">/dev/full", {"--help"}, "No space left on device"},
        {">&-", {"--headless", "text"}, "it is closed"},
        {">&-", {"--help"}, "it is closed"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$@\" " + c.shell, "sh",
                                         TEST_HOST_PATH};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const ChildResult r = runChild(argv);
        EXPECT_EQ(r.exitCode, 1) << c.shell << " " << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find("show: cannot write the standard output: " + c.message),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    // A closed standard output does not become the next file opened.
    const ChildResult r = runChild({"/bin/sh", "-c", "exec \"$@\" >&-", "sh", TEST_HOST_PATH,
                                    "--headless", "--trace", path("t"), "text"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(showtest::readFile(path("t")).find("text program"), std::string::npos);
}

// A write that fails (here: past a 512-byte file size limit, as on a full disk)
// fails the run with the system's reason; a snapshot leaves no part of a
// picture behind.
TEST_F(HostCli, FailedWritesNameTheirReasonAndLeaveNoPartOfAPicture) {
    struct Case {
        std::string option;
        std::string file;
        std::string message;  // before the file's path
    };
    const std::vector<Case> cases = {
        {"--snapshot", "a.ppm", "cannot write '"},
        {"--snapshot", "a.png", "cannot write '"},
        {"--trace", "t", "cannot write the trace '"},
    };
    for (const Case& c : cases) {
        const std::string dir = showtest::makeTempDir();
        const std::string file = dir + "/" + c.file;
        std::vector<std::string> args = {
            "/bin/sh", "-c",           "trap '' XFSZ; ulimit -f 1; exec \"$@\"",
            "sh",      TEST_HOST_PATH, "--headless"};
        if (c.option == "--trace") {
            args.insert(args.end(), {"--trace", file, "bars"});
        } else {
            args.insert(args.end(), {"--snapshot", "5:" + file, "bars"});
        }
        const ChildResult r = runChild(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err, "show: " + c.message + file + "': File too large\n");
        if (c.option == "--snapshot") {
            EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.file;
        }
        showtest::removeTree(dir);
    }
}

// SIGINT, SIGTERM and SIGHUP end a run by that signal (the shell's 130, 143
// and 129), after the trace is written out to a whole line.
TEST_F(HostCli, StopSignalsEndTheRunByTheSignalWithAWholeTrace) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::filesystem::remove(path("t"));
        const pid_t pid = showtest::spawnChild({TEST_HOST_PATH, "--headless", "--trace", path("t"),
                                                "--max-frames", "1000000", "keywait"},
                                               {}, "", path("err"));
        // keywait runs until a key comes: wait until it is well under way.
        while (showtest::readFile(path("t")).size() < 100000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, signal);
        const int status = showtest::waitChildStatus(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        const std::string trace = showtest::readFile(path("t"));
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), '\n');
        const std::vector<TraceLine> lines = readTrace(path("t"));
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i].frame, i + 1);
            ASSERT_EQ(lines[i].rest.size(), 8u);
        }
        const std::string err = showtest::readFile(path("err"));
        EXPECT_EQ(err, "show: stopped by SIG" + std::string(sigabbrev_np(signal)) + " at frame " +
                           std::to_string(lines.size()) + "\n");
    }
}

TEST(ShowLauncher, KnowsOnlyBuiltProgramsAndHelps) {
    ChildResult r = runChild({SHOW_PATH, "--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: show"), std::string::npos);
    r = runChild({SHOW_PATH, "--headless", "no-such-program"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("unknown program 'no-such-program'"), std::string::npos) << r.err;
}

// The program table says which programs end only on a key: mandel, by its
// registration, in the launcher and in its own executable, with or without
// its start code, alone or in a sequence.
TEST(ShowLauncher, RefusesAProgramThatEndsOnlyOnAKeyWhereNoneComes) {
    const std::string dir = showtest::makeTempDir();
    const std::string trace = dir + "/t";
    const std::vector<std::vector<std::string>> cases = {
        {SHOW_PATH, "--headless", "--trace", trace, "mandel", "L"},
        {SHOW_PATH, "--headless", "--trace", trace, "mandel"},
        {SHOW_PATH, "--record", dir + "/m.mp4", "--sequence", "tunnel,mandel"},
        {MANDEL_PATH, "--headless", "--trace", trace, "L"},
    };
    for (const std::vector<std::string>& args : cases) {
        const ChildResult r = runChild(args);
        EXPECT_EQ(r.exitCode, 2) << args.back() << ": " << r.err;
        EXPECT_NE(r.err.find("mandel ends only on a key"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--key"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--max-frames"), std::string::npos) << r.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << args.back();
    }
    // The show's own programs end by themselves; a frame limit ends mandel.
    EXPECT_EQ(runChild({SHOW_PATH, "--headless", "--trace", trace, "--max-frames", "3", "tunnel"})
                  .exitCode,
              0);
    EXPECT_EQ(runChild({SHOW_PATH, "--headless", "--trace", trace, "--max-frames", "3", "mandel"})
                  .exitCode,
              0);
    showtest::removeTree(dir);
}

// vgatest knows its layouts: another word (in any other case too) prints
// their names through DOS and ends the program with exit code 1 at once.
TEST(ShowLauncher, VgaTestRefusesAnUnknownLayout) {
    const std::string dir = showtest::makeTempDir();
    const std::string trace = dir + "/t";
    for (const char* layout : {"chaned", "CHAINED"}) {
        const ChildResult r =
            runChild({SHOW_PATH, "--headless", "--trace", trace, "vgatest", layout});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "vgatest: unknown layout '" + std::string(layout) +
                             "'; layouts: chained unchained lines400 planar40 planar80 text\r\n");
        const std::string lines = showtest::readFile(trace);
        EXPECT_NE(lines.find("# end vgatest exit=1 retraces=0\n"), std::string::npos) << lines;
    }
    showtest::removeTree(dir);
}

}  // namespace
