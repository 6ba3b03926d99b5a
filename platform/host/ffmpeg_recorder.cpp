#include "platform/host/ffmpeg_recorder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/host/frame_scaler.h"
#include "platform/host/host_options.h"

extern char** environ;

namespace pc {

std::vector<std::string> recorderArguments(const std::string& path, int width, int height) {
    std::vector<std::string> args = {"-hide_banner",
                                     "-loglevel",
                                     "error",
                                     "-y",
                                     "-f",
                                     "rawvideo",
                                     "-pixel_format",
                                     "rgb24",
                                     "-video_size",
                                     std::to_string(width) + "x" + std::to_string(height),
                                     "-framerate",
                                     kFrameRate,
                                     "-i",
                                     "pipe:0",
                                     "-vf",
                                     "setdar=4/3"};
    // Players expect 4:2:0 in the common containers; others keep ffmpeg's choice.
    const std::string ext = fileExtension(path);
    if (ext == "mp4" || ext == "m4v" || ext == "mov" || ext == "mkv" || ext == "webm" ||
        ext == "avi") {
        args.insert(args.end(), {"-pix_fmt", "yuv420p"});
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

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    // The host ignores SIGPIPE; the encoder gets the default back.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, program_.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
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
        reported_ = true;
        throw StopRun{1, "the encoder stopped during the recording; '" + path_ + "' is incomplete"};
    }
}

std::string FfmpegRecorder::finish() {
    if (pipe_ >= 0) {
        close(pipe_);
        pipe_ = -1;
    }
    if (child_ < 0) {
        return {};
    }
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
    if (reported_) {
        return {};
    }
    reported_ = true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return {};
    }
    const std::string how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                              : "signal " + std::to_string(WTERMSIG(status));
    return program_ + " failed (" + how + "); '" + path_ + "' is incomplete";
}

}  // namespace pc
