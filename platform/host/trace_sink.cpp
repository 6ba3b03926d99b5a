/*
 * Writes the trace as text while frames arrive. Write errors do not stop the run: noteFailure
 * records them, and close() and reason() report them at the end.
 */
#include "platform/host/trace_sink.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "platform/host/frame_crc.h"

namespace pc {

uint32_t frameCrc(const Frame& frame) {
    const size_t bytes = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3;
    return crc32Zlib(0, frame.rgb, bytes);
}

// The "e" mode sets close-on-exec, so programs the host starts do not inherit the file.
TraceSink::TraceSink(const std::string& path) : file_(std::fopen(path.c_str(), "we")) {
    error_ = file_ == nullptr ? errno : 0;
}

std::string TraceSink::reason() const {
    return error_ != 0 ? std::strerror(error_) : "";
}

void TraceSink::noteFailure() {
    if (!failed_) {
        // EIO stands in when errno is 0, so reason() has words for every failure.
        error_ = errno != 0 ? errno : EIO;
    }
    failed_ = true;
}

TraceSink::~TraceSink() {
    close();
}

void TraceSink::frame(const QueuedFrame& queued) {
    const Frame& frame = queued.frame;
    // haveCrc_ makes the first frame compute its CRC even if it is marked as a repeat.
    if (!frame.sameAsLast || !haveCrc_) {
        lastCrc_ = frameCrc(frame);
        haveCrc_ = true;
    }
    if (std::fprintf(file_, "%" PRIu64 " %.*s %08" PRIx32 "\n", frame.number,
                     static_cast<int>(queued.program.size()), queued.program.data(),
                     lastCrc_) < 0) {
        noteFailure();
    }
}

void TraceSink::programEnded(std::string_view name, const ProgramResult& result) {
    if (std::fprintf(file_, "# end %.*s exit=%u retraces=%" PRIu64 "\n",
                     static_cast<int>(name.size()), name.data(),
                     static_cast<unsigned>(result.exitCode), result.retraces) < 0) {
        noteFailure();
    }
}

// May be called again, as the destructor does: a null file_ skips the closing and the verdict
// stays.
bool TraceSink::close() {
    if (file_ != nullptr) {
        errno = 0;
        if (std::fclose(file_) != 0) {
            noteFailure();
        }
        file_ = nullptr;
    }
    return !failed_;
}

}  // namespace pc
