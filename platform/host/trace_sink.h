// The frame trace: one line per finished frame, "FRAME PROGRAM CRC32", and a
// line "# end PROGRAM exit=CODE retraces=N" after each program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/host/frame_queue.h"
#include "platform/machine.h"
#include "platform/runner.h"

namespace pc {

// zlib's CRC-32 of the frame's RGB bytes.
uint32_t frameCrc(const Frame& frame);

class TraceSink : public FrameConsumer {
  public:
    // Opens (creates or truncates) the file; check ok() before use.
    explicit TraceSink(const std::string& path);
    ~TraceSink() override;
    TraceSink(const TraceSink&) = delete;
    TraceSink& operator=(const TraceSink&) = delete;

    bool ok() const { return file_ != nullptr; }
    // Why opening or writing failed, in the system's words ("" if it did not).
    std::string reason() const;
    // A frame that repeats the last one repeats its CRC, uncomputed.
    void frame(const QueuedFrame& frame) override;
    void programEnded(std::string_view name, const ProgramResult& result) override;
    // Flushes and closes; false when any write failed.
    bool close();

  private:
    void noteFailure();

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    int error_ = 0;  // errno of the first failure
    uint32_t lastCrc_ = 0;
    bool haveCrc_ = false;
};

}  // namespace pc
