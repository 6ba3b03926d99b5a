#include "platform/host/ffmpeg_recorder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/host/frame_scaler.h"
#include "platform/host/host_options.h"
#include "platform/host/recording_formats.h"
#include "platform/host/stop_signals.h"

extern char** environ;

namespace pc {

std::vector<std::string> recorderArguments(const std::string& path, int width, int height) {
    // -xerror: a write that fails (a full disk) ends ffmpeg with an error
    // instead of a "finished" file that lacks frames or its index.
    std::vector<std::string> args = {
        "-hide_banner", "-loglevel",   "error",
        "-xerror",      "-nostdin",    "-y",
        "-f",           "rawvideo",    "-pixel_format",
        "rgb24",        "-video_size", std::to_string(width) + "x" + std::to_string(height),
        "-framerate",   frameRate,     "-i",
        "pipe:0",       "-vf",         "setdar=4/3"};
    // H.264 keeps the exact rate in every accepted container (a container's
    // default, MPEG-2 or MPEG-4 part 2, rounds it), in the 4:2:0 colour that
    // players expect.
    args.insert(args.end(), {"-c:v", "libx264", "-pix_fmt", "yuv420p"});
    if (storesFramesInDisplayOrder(fileExtension(path))) {
        args.insert(args.end(), {"-bf", "0"});
    }
    // "file:" keeps ffmpeg from reading a user's name as an option or a URL.
    args.push_back("file:" + path);
    return args;
}

FfmpegRecorder::FfmpegRecorder(std::string path, std::string program)
    : path_(std::move(path)), program_(std::move(program)) {}

FfmpegRecorder::~FfmpegRecorder() {
    finish();
}

void FfmpegRecorder::start(int width, int height) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw StopRun{1, "cannot make a pipe to the encoder"};
    }
    // A bigger pipe means fewer wake-ups per frame; refusal is harmless.
    (void)fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);

    std::vector<std::string> args = recorderArguments(path_, width, height);
    args.insert(args.begin(), program_);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    // ffmpeg's complaints go to a file that is already unlinked, so that
    // the host can report the last of them in its own one line.
    errors_ = open(errorDirectory(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (errors_ < 0) {
        // A file system without O_TMPFILE: make one and unlink it at once.
        std::string name = std::string(errorDirectory()) + "/show-ffmpeg-XXXXXX";
        errors_ = mkostemp(name.data(), O_CLOEXEC);
        if (errors_ >= 0) {
            unlink(name.c_str());
        }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    if (errors_ >= 0) {
        posix_spawn_file_actions_adddup2(&actions, errors_, 2);
    }
    // The host ignores SIGPIPE; the encoder gets the default back. Its own
    // process group keeps a Ctrl+C or a hang-up at the terminal from reaching
    // it: the host ends the stream itself, so that the file is finished
    // properly.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    for (const int signal : stopSignals) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, program_.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        closeErrors();
        reported_ = true;
        throw StopRun{1, "cannot start " + program_ + " to record '" + path_ + "'"};
    }
    child_ = pid;
    pipe_ = fds[1];
    width_ = width;
    height_ = height;
}

bool FfmpegRecorder::writeAll(const uint8_t* data, size_t bytes) {
    while (bytes > 0) {
        const ssize_t n = write(pipe_, data, bytes);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        bytes -= static_cast<size_t>(n);
    }
    return true;
}

void FfmpegRecorder::frame(const QueuedFrame& queued) {
    const Frame& frame = queued.frame;
    if (reported_) {
        return;
    }
    if (child_ < 0) {
        start(frame.width, frame.height);
    }
    const uint8_t* rgb = frame.rgb;
    if (frame.width != width_ || frame.height != height_) {
        scaleNearest(frame.rgb, frame.width, frame.height, scaled_, width_, height_);
        rgb = scaled_.data();
    }
    const size_t bytes = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3;
    if (!writeAll(rgb, bytes)) {
        // Reap it for its reason; the message is thrown, not returned.
        const std::string why = finish();
        reported_ = true;
        throw StopRun{
            1, why.empty() ? "the encoder stopped during the recording; " + whatBecame() : why};
    }
}

std::string FfmpegRecorder::finish() {
    if (pipe_ >= 0) {
        close(pipe_);
        pipe_ = -1;
    }
    if (child_ < 0) {
        // Stopped before its first frame, or it never started (said then).
        return reported_ ? std::string() : "no frame reached " + program_ + "; " + whatBecame();
    }
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
    const std::string said = lastErrorLine();
    closeErrors();
    if (reported_) {
        return {};
    }
    reported_ = true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        complete_ = true;
        return {};
    }
    std::string how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                        : "signal " + std::to_string(WTERMSIG(status));
    if (!said.empty()) {
        how += ": " + said;
    }
    return program_ + " failed (" + how + "); " + whatBecame();
}

std::string FfmpegRecorder::whatBecame() const {
    struct stat info {};
    return "'" + path_ + (stat(path_.c_str(), &info) == 0 ? "' is incomplete" : "' was not made");
}

const char* FfmpegRecorder::errorDirectory() {
    const char* dir = std::getenv("TMPDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

std::string FfmpegRecorder::lastErrorLine() const {
    if (errors_ < 0) {
        return {};
    }
    // The last 4 KiB hold the last line; what ffmpeg said before matters less.
    const off_t size = lseek(errors_, 0, SEEK_END);
    const off_t from = size > 4096 ? size - 4096 : 0;
    std::string text(static_cast<size_t>(size - from), '\0');
    const ssize_t n = pread(errors_, text.data(), text.size(), from);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    // ffmpeg gives a reason as "what: why"; its last lines are sometimes
    // only a consequence ("Error initializing output stream 0:0 --").
    std::string last;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty() &&
            (last.find(": ") == std::string::npos || line.find(": ") != std::string::npos)) {
            last = std::move(line);
        }
        start = end + 1;
    }
    return last;
}

void FfmpegRecorder::closeErrors() {
    if (errors_ >= 0) {
        close(errors_);
        errors_ = -1;
    }
}

}  // namespace pc
