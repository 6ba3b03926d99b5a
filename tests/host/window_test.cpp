// The window under a private Xvfb: it opens at a size fitting the desktop,
// shows the program's picture in 4:3 and closes by itself at the frame limit
// with exit code 0; a window lost to another client or with its display
// ends the run with one line and exit code 1.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "platform/host/image_file.h"
#include "test_programs.h"
#include "x11_grab.h"

namespace {

using namespace std::chrono_literals;

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The server process an X display's lock file names (it holds the PID as
// text); -1 while there is none.
pid_t lockOwner(const std::string& lockPath) {
    std::istringstream text(showtest::readFile(lockPath));
    long pid = -1;
    return text >> pid ? static_cast<pid_t>(pid) : -1;
}

// An Xvfb of this test's own on a free display number; killed (only it) at
// the end.
class PrivateXvfb {
  public:
    bool start(const std::string& logDir, const std::string& screen = "1024x768x24") {
        for (int n = 97; n < 160 && pid_ < 0; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (exists(socket) || exists("/tmp/.X" + std::to_string(n) + "-lock")) {
                continue;
            }
            std::string display = std::to_string(n);
            display.insert(0, 1, ':');  // not ":" + ...: GCC 12 warns wrongly (-Wrestrict)
            const pid_t pid = showtest::spawnChild(
                {"/usr/bin/Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                {}, logDir + "/xvfb.out", logDir + "/xvfb.err");
            // -noreset: the server would otherwise reset each time its last
            // client leaves (each look of ours), and a client connecting
            // during the reset can end up on a screen nobody else sees.
            // Tests run side by side: the display is ours only once its lock
            // file names our server (another may have taken the number).
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            bool ours = false;
            for (int i = 0; i < 200 && !ours; ++i) {
                if (waitpid(pid, nullptr, WNOHANG) == pid) {
                    break;  // lost a race for that number: try the next
                }
                ours = exists(socket) && lockOwner(lock) == pid;
                if (!ours) {
                    std::this_thread::sleep_for(50ms);
                }
            }
            if (ours && waitpid(pid, nullptr, WNOHANG) == 0) {
                pid_ = pid;
                display_ = display;
            } else {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
        return pid_ >= 0;
    }
    ~PrivateXvfb() { stop(); }
    void stop() {
        if (pid_ >= 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

size_t countLines(const std::string& file) {
    const std::string text = showtest::readFile(file);
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The test host on the Xvfb, as a child, its output in `dir`.
pid_t startHost(const PrivateXvfb& xvfb, const std::string& dir,
                const std::vector<std::string>& args) {
    std::vector<std::string> argv{TEST_HOST_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    // Under the sanitizers: the X, D-Bus and GL libraries that SDL loads
    // keep allocations to the end, which is theirs to answer for.
    return showtest::spawnChild(argv,
                                {{"DISPLAY", xvfb.display()},
                                 {"WAYLAND_DISPLAY", std::nullopt},
                                 {"ASAN_OPTIONS", "detect_leaks=0"}},
                                dir + "/out", dir + "/err");
}

bool waitForWindow(const PrivateXvfb& xvfb, const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (showtest::hasWindow(xvfb.display(), title)) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// How much of a picture of bars shows bar 1: an eighth of the 4:3 window.
double redShare(const showtest::Screenshot& shot) {
    const showtest::Rgb red = showtest::barColour(1);
    size_t redPixels = 0;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3) {
        redPixels += shot.rgb[i] == red.r && shot.rgb[i + 1] == red.g && shot.rgb[i + 2] == red.b;
    }
    return shot.rgb.empty() ? 0.0 : static_cast<double>(redPixels) / (shot.width * shot.height);
}

// The window's picture once it shows the bars, or its last one after 20 s.
// Until its first frame (slow under the sanitizers) the window is black,
// and the host is not yet watching its X connection.
showtest::Screenshot waitForBars(const PrivateXvfb& xvfb) {
    showtest::Screenshot shot;
    for (const auto deadline = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
        shot = showtest::grabWindow(xvfb.display(), "show");
        if (std::abs(redShare(shot) - 1.0 / 8) <= 0.01) {
            break;
        }
    }
    return shot;
}

TEST(Window, OpensShowsThePictureAndClosesAtTheFrameLimit) {
    if (!exists("/usr/bin/Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    struct Case {
        std::string screen;
        int width;  // the window's
        int height;
        std::string shot;
    };
    // 80 % of 1024x768 holds 640x480 once; of 2048x1536, twice.
    const Case cases[] = {{"1024x768x24", 640, 480, WINDOW_SHOT_PATH},
                          {"2048x1536x24", 1280, 960, WINDOW_LARGE_SHOT_PATH}};
    for (const Case& c : cases) {
        const std::string dir = showtest::makeTempDir();
        PrivateXvfb xvfb;
        ASSERT_TRUE(xvfb.start(dir, c.screen)) << showtest::readFile(dir + "/xvfb.err");

        const std::string trace = dir + "/trace";
        const uint64_t frames = 280;  // four seconds at 70 Hz
        const pid_t host = startHost(
            xvfb, dir, {"--trace", trace, "--max-frames", std::to_string(frames), "bars"});
        ASSERT_TRUE(waitForWindow(xvfb, "show"))
            << "no window appeared: " << showtest::readFile(dir + "/err");
        // bars draws before its first frame: the first picture has the bars.
        const showtest::Screenshot shot = waitForBars(xvfb);
        ASSERT_FALSE(shot.rgb.empty());
        pc::writePng(c.shot, {shot.width, shot.height, shot.rgb.data()});
        EXPECT_EQ(shot.width, c.width) << c.screen;
        EXPECT_EQ(shot.height, c.height) << c.screen;
        EXPECT_NEAR(redShare(shot), 1.0 / 8, 0.01) << "picture in " << c.shot;

        EXPECT_EQ(showtest::waitChild(host), 0) << showtest::readFile(dir + "/err");
        EXPECT_EQ(countLines(trace), frames + 1);  // and the end line of bars
        showtest::removeTree(dir);
    }
}

TEST(Window, LostFromOutsideEndsTheRunWithOneLineAndExitCode1) {
    if (!exists("/usr/bin/Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    enum class Harm { destroyWindow, killClient, endDisplay };
    struct Case {
        Harm harm;
        std::string says;
    };
    const Case cases[] = {
        {Harm::destroyWindow, "show: the window was destroyed from outside\n"},
        {Harm::killClient, "show: the connection to the X display was lost\n"},
        {Harm::endDisplay, "show: the connection to the X display was lost\n"},
    };
    for (const Case& c : cases) {
        const std::string dir = showtest::makeTempDir();
        PrivateXvfb xvfb;
        ASSERT_TRUE(xvfb.start(dir)) << showtest::readFile(dir + "/xvfb.err");
        const std::string trace = dir + "/trace";
        // Twenty seconds at most: the closing screen waits that long.
        const pid_t host = startHost(xvfb, dir, {"--trace", trace, "--max-frames", "1400", "bars"});
        ASSERT_TRUE(waitForWindow(xvfb, "show")) << showtest::readFile(dir + "/err");
        ASSERT_NEAR(redShare(waitForBars(xvfb)), 1.0 / 8, 0.01) << showtest::readFile(dir + "/err");
        switch (c.harm) {
            case Harm::destroyWindow:
                ASSERT_TRUE(showtest::destroyWindow(xvfb.display(), "show"));
                break;
            case Harm::killClient:
                ASSERT_TRUE(showtest::killClientOf(xvfb.display(), "show"));
                break;
            case Harm::endDisplay:
                xvfb.stop();
                break;
        }
        const auto harmed = std::chrono::steady_clock::now();
        EXPECT_EQ(showtest::waitChild(host), 1) << c.says;
        EXPECT_LT(std::chrono::steady_clock::now() - harmed, 10s) << c.says;
        EXPECT_EQ(showtest::readFile(dir + "/err"), c.says);
        const std::string lines = showtest::readFile(trace);
        ASSERT_FALSE(lines.empty()) << c.says;
        EXPECT_EQ(lines.back(), '\n') << "the trace ends on a whole line";
        EXPECT_LT(countLines(trace), 1400u) << c.says;
        showtest::removeTree(dir);
    }
}

// A window run ends by SIGINT, SIGTERM or SIGHUP as the other runs do (not as a
// closed window), with its trace written out to a whole line.
TEST(Window, StopSignalEndsTheRunByThatSignal) {
    if (!exists("/usr/bin/Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    const std::string dir = showtest::makeTempDir();
    PrivateXvfb xvfb;
    ASSERT_TRUE(xvfb.start(dir)) << showtest::readFile(dir + "/xvfb.err");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string trace = dir + "/trace";
        const pid_t host = showtest::spawnChild({TEST_HOST_PATH, "--trace", trace, "keywait"},
                                                {{"DISPLAY", xvfb.display()},
                                                 {"WAYLAND_DISPLAY", std::nullopt},
                                                 {"ASAN_OPTIONS", "detect_leaks=0"}},
                                                dir + "/out", dir + "/err");
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        bool opened = false;
        while (!opened && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
            opened = showtest::hasWindow(xvfb.display(), "show: keywait");
        }
        std::this_thread::sleep_for(200ms);
        kill(host, signal);
        const int status = showtest::waitChildStatus(host);
        ASSERT_TRUE(opened) << "no window appeared: " << showtest::readFile(dir + "/err");
        ASSERT_TRUE(WIFSIGNALED(status)) << status << " " << showtest::readFile(dir + "/err");
        EXPECT_EQ(WTERMSIG(status), signal);
        const std::string lines = showtest::readFile(trace);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), '\n');
        const size_t frames = countLines(trace);
        EXPECT_EQ(showtest::readFile(dir + "/err"),
                  "show: stopped by SIG" + std::string(sigabbrev_np(signal)) + " at frame " +
                      std::to_string(frames) + "\n");
    }
    showtest::removeTree(dir);
}

}  // namespace

namespace {

// A display that names no server (or a compositor that is not there) is no
// window: SDL's offscreen fall-back must not pass for one. The run says so
// and records to show.mp4 instead, as without any display; it ends.
TEST(Window, ADisplayWithoutAServerRecordsInstead) {
    if (access("/usr/bin/ffmpeg", X_OK) != 0) {
        GTEST_SKIP() << "ffmpeg is not installed";
    }
    // Above the numbers the private servers take; none may be there.
    std::string unused;
    for (int n = 200; n < 260 && unused.empty(); ++n) {
        if (!exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !exists("/tmp/.X" + std::to_string(n) + "-lock")) {
            unused = std::to_string(n);
            unused.insert(0, 1, ':');  // as above: GCC 12 warns wrongly of ":" + ...
        }
    }
    ASSERT_FALSE(unused.empty());
    const std::string dir = showtest::makeTempDir();
    const std::vector<showtest::EnvChanges> cases = {
        {{"DISPLAY", unused}, {"WAYLAND_DISPLAY", std::nullopt}},
        {{"DISPLAY", "garbage"}, {"WAYLAND_DISPLAY", std::nullopt}},
        {{"DISPLAY", std::nullopt},
         {"WAYLAND_DISPLAY", "show-test-no-compositor"},
         {"XDG_RUNTIME_DIR", dir}},
    };
    for (showtest::EnvChanges env : cases) {
        env["SDL_VIDEODRIVER"] = std::nullopt;
        env["ASAN_OPTIONS"] = "detect_leaks=0";  // SDL's D-Bus keeps memory to its exit
        const showtest::ChildResult r =
            showtest::runChild({"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", dir, TEST_HOST_PATH,
                                "--max-frames", "5", "bars"},
                               env);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("show: no usable video"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("; recording to show.mp4\n"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("show: recorded to 'show.mp4'\n"), std::string::npos) << r.err;
        EXPECT_TRUE(exists(dir + "/show.mp4")) << r.err;
        std::remove((dir + "/show.mp4").c_str());
    }
    showtest::removeTree(dir);
}

}  // namespace
