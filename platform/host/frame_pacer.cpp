/*
 * Works out each due time from a base frame, not from the previous sleep, so oversleeping does not
 * add up.
 */
#include "platform/host/frame_pacer.h"

#include <thread>

namespace pc {

void FramePacer::waitFor(uint64_t number) {
    const Clock::time_point now = Clock::now();
    if (!started_ || number < baseFrame_) {
        started_ = true;
        base_ = now;
        baseFrame_ = number;
        return;
    }
    const auto due = base_ + std::chrono::duration_cast<Clock::duration>(
                                 period * static_cast<int64_t>(number - baseFrame_));
    // Four periods are about 57 ms; with a smaller lag the sleep below returns at once.
    if (now > due + 4 * period) {
        base_ = now;
        baseFrame_ = number;
        return;
    }
    std::this_thread::sleep_until(due);
}

}  // namespace pc
