/*
 * Compares frame numbers with the scripted ones: matches push the key as a frame starts, and the
 * limit ends the run by exception when a frame is delivered.
 */
#include "platform/host/run_control_sink.h"

#include <utility>

namespace pc {

RunControlSink::RunControlSink(std::vector<uint64_t> keyFrames, std::optional<uint64_t> maxFrames)
    : keyFrames_(std::move(keyFrames)), maxFrames_(maxFrames) {}

void RunControlSink::frameStarting(Machine& machine, uint64_t number) {
    for (uint64_t keyFrame : keyFrames_) {
        if (keyFrame == number) {
            machine.pushKey(scriptedKey);
        }
    }
}

void RunControlSink::frame(const Machine& machine, const Frame& frame) {
    (void)machine;
    // With a limit of 5, frame 5 throws.
    if (maxFrames_ && frame.number >= *maxFrames_) {
        throw StopRun{0, {}};
    }
}

}  // namespace pc
