// Keeps shown frames on the display's wall-clock rhythm (70.086 Hz) by
// sleeping until each frame's time; never spins.
#pragma once

#include <chrono>
#include <cstdint>

namespace pc {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    // 359200 dots of 25.175 MHz per frame, in nanoseconds as a ratio.
    static constexpr std::chrono::duration<int64_t, std::ratio<359200, 25175000>> period{1};

    // Sleeps until frame `number` is due. When the host has fallen more than
    // a few frames behind (a stalled window, a slow machine), the rhythm
    // starts again from now instead of rushing to catch up.
    void waitFor(uint64_t number);

  private:
    bool started_ = false;
    Clock::time_point base_{};
    uint64_t baseFrame_ = 0;
};

}  // namespace pc
