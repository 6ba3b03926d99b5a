/*
 * Holds the colour table behind separate read and write positions, each stepping through red,
 * green and blue and then on to the next entry.
 */
#include "platform/dac.h"

namespace pc {

void Dac::setReadIndex(uint8_t value) {
    readIndex_ = value;
    readStep_ = 0;
    readMode_ = true;
}

void Dac::setWriteIndex(uint8_t value) {
    writeIndex_ = value;
    // Drops an unfinished triplet, so its entry keeps the old colour.
    writeStep_ = 0;
    readMode_ = false;
}

void Dac::writeData(uint8_t value) {
    pending_[writeStep_] = value & vga::dacValueBits;
    if (++writeStep_ < 3) {
        return;
    }
    // The triplet goes in as a whole once blue is written.
    setEntry(writeIndex_, pending_[0], pending_[1], pending_[2]);
    writeStep_ = 0;
    // Wraps from 255 to 0, so 768 bytes written from index 0 end at index 0.
    writeIndex_ = static_cast<uint8_t>(writeIndex_ + 1);
}

uint8_t Dac::readData() {
    const uint8_t value = entries_[readIndex_ * 3u + readStep_];
    if (++readStep_ == 3) {
        readStep_ = 0;
        readIndex_ = static_cast<uint8_t>(readIndex_ + 1);
    }
    return value;
}

void Dac::setEntry(uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    entries_[index * 3u] = r & vga::dacValueBits;
    entries_[index * 3u + 1] = g & vga::dacValueBits;
    entries_[index * 3u + 2] = b & vga::dacValueBits;
    ++version_;
}

}  // namespace pc
