// The BIOS keyboard buffer: a ring of 16 words (scan code << 8 | ASCII) with
// a head and a tail, so one slot always stays empty and 15 keys fit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pc {

class KeyboardBuffer {
  public:
    static constexpr size_t slots = 16;

    // False when the buffer is full: the BIOS beeps and drops the key.
    bool push(uint16_t key) {
        const size_t next = (tail_ + 1) % slots;
        if (next == head_) {
            return false;
        }
        ring_[tail_] = key;
        tail_ = next;
        return true;
    }
    // The oldest key, left where it is (INT 16h AH=01h).
    std::optional<uint16_t> peek() const {
        if (head_ == tail_) {
            return std::nullopt;
        }
        return ring_[head_];
    }
    size_t size() const { return (tail_ + slots - head_) % slots; }

  private:
    std::array<uint16_t, slots> ring_{};
    size_t head_ = 0;
    size_t tail_ = 0;
};

}  // namespace pc
