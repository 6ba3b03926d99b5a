// The adapter's ports and register indexes the kit programs, and the
// index-then-value writes it makes to them.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace kit::vga {

inline constexpr uint16_t sequencerIndex = 0x3C4;
inline constexpr uint16_t crtcIndex = 0x3D4;
inline constexpr uint16_t crtcData = 0x3D5;
inline constexpr uint16_t dacWriteIndex = 0x3C8;
inline constexpr uint16_t dacData = 0x3C9;
inline constexpr uint16_t inputStatus1 = 0x3DA;

inline constexpr uint8_t inputStatusRetrace = 0x08;  // bit 3: vertical retrace

inline constexpr uint8_t seqReset = 0x00;
inline constexpr uint8_t seqMapMask = 0x02;
inline constexpr uint8_t seqMemoryMode = 0x04;

inline constexpr uint8_t crtcStartHigh = 0x0C;
inline constexpr uint8_t crtcStartLow = 0x0D;
inline constexpr uint8_t crtcVerticalRetraceEnd = 0x11;
inline constexpr uint8_t crtcOffset = 0x13;
inline constexpr uint8_t crtcUnderline = 0x14;
inline constexpr uint8_t crtcModeControl = 0x17;

// One word write to an index/data pair: the index goes out first, the value
// to the data port right after it.
inline void writeIndexed(pc::Machine& m, uint16_t indexPort, uint8_t index, uint8_t value) {
    m.out16(indexPort, static_cast<uint16_t>(value << 8 | index));
}

inline void setMapMask(pc::Machine& m, uint8_t planes) {
    writeIndexed(m, sequencerIndex, seqMapMask, planes);
}

}  // namespace kit::vga
