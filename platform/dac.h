// The DAC (PEL mask 3C6h, read index 3C7h, write index 3C8h, data 3C9h):
// 256 colours of three 6-bit intensities.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga_address_map.h"

namespace pc {

class Dac {
  public:
    // 3C6h: ANDed with every pixel's index before the lookup.
    uint8_t pelMask() const { return pelMask_; }
    void setPelMask(uint8_t value) { pelMask_ = value; }

    // 3C7h write: entry to read from; 3C7h read: 3 after a read index
    // write, 0 after a write index write.
    void setReadIndex(uint8_t value);
    uint8_t state() const { return readMode_ ? vga::dacStateReading : 0x00; }
    // 3C8h write/read.
    void setWriteIndex(uint8_t value);
    uint8_t writeIndex() const { return writeIndex_; }
    // 3C9h write: red, green, blue, each masked to 6 bits; the entry changes
    // when blue arrives and the write index moves on (255 wraps to 0).
    void writeData(uint8_t value);
    // 3C9h read: red, green, blue of the read entry, then the next entry.
    uint8_t readData();

    const std::array<uint8_t, 768>& entries() const { return entries_; }
    void setEntry(uint8_t index, uint8_t r, uint8_t g, uint8_t b);
    // Counts every change of an entry, so the scan-out knows when its
    // DAC-to-RGB table is out of date.
    uint64_t version() const { return version_; }

  private:
    std::array<uint8_t, 768> entries_{};
    std::array<uint8_t, 3> pending_{};
    uint8_t pelMask_ = 0xFF;
    uint8_t writeIndex_ = 0;
    uint8_t writeStep_ = 0;  // 0 red, 1 green, 2 blue
    uint8_t readIndex_ = 0;
    uint8_t readStep_ = 0;
    bool readMode_ = false;
    uint64_t version_ = 0;
};

}  // namespace pc
