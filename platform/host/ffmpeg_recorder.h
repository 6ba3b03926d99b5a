// The recorder: raw RGB frames piped into an ffmpeg child process, which
// encodes them at the display's 70.086 Hz with a 4:3 picture.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/frame_queue.h"
#include "platform/machine.h"

namespace pc {

// 25175000 / 359200: dots per second over dots per frame, exactly.
inline constexpr const char* frameRate = "25175000/359200";

// The encoder's command line for frames of width x height into `path`
// (container chosen by ffmpeg from the extension).
std::vector<std::string> recorderArguments(const std::string& path, int width, int height);

class FfmpegRecorder : public FrameConsumer {
  public:
    // Nothing starts until the first frame, whose size fixes the stream's.
    explicit FfmpegRecorder(std::string path, std::string program = "ffmpeg");
    ~FfmpegRecorder() override;
    FfmpegRecorder(const FfmpegRecorder&) = delete;
    FfmpegRecorder& operator=(const FfmpegRecorder&) = delete;

    // Frames of another size are resampled to the first frame's. Throws
    // StopRun (exit 1) when the encoder cannot be started or has gone away;
    // SIGPIPE must be ignored so that the latter shows as a failed write.
    void frame(const QueuedFrame& queued) override;

    // Ends the stream and waits for the encoder. Returns a one-line error
    // (with the last thing the encoder said) unless the encoder exited with 0
    // or a failure was already thrown.
    std::string finish();
    // After finish(): the encoder took every frame and made the file.
    bool complete() const { return complete_; }

  private:
    void start(int width, int height);
    bool writeAll(const uint8_t* data, size_t bytes);
    static const char* errorDirectory();
    // The last line the encoder wrote to its standard error, or "".
    std::string lastErrorLine() const;
    void closeErrors();
    // "'PATH' is incomplete", or "'PATH' was not made" when there is no file.
    std::string whatBecame() const;

    std::string path_;
    std::string program_;
    pid_t child_ = -1;
    int pipe_ = -1;
    int errors_ = -1;  // the encoder's standard error, an unlinked file
    int width_ = 0;
    int height_ = 0;
    bool reported_ = false;
    bool complete_ = false;
    std::vector<uint8_t> scaled_;
};

}  // namespace pc
