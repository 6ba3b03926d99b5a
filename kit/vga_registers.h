// The index-then-value writes the kit and the programs make to the adapter.
// The port numbers, register indexes and bits are the platform's address map
// (pc::vga); they are reachable here as kit::vga names too.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "platform/vga_address_map.h"

namespace kit::vga {

using namespace pc::vga;

// One word write to an index/data pair: the index goes out first, the value
// to the data port right after it.
inline void writeIndexed(pc::Machine& m, uint16_t indexPort, uint8_t index, uint8_t value) {
    m.out16(indexPort, static_cast<uint16_t>(value << 8 | index));
}

// Selects a register of an index/data pair and reads it back.
inline uint8_t readIndexed(pc::Machine& m, uint16_t indexPort, uint8_t index) {
    m.out8(indexPort, index);
    return m.in8(dataPortOf(indexPort));
}

// Changes some bits of a register and keeps the others: read back, the
// `keep` bits kept, the `set` bits set, the value written to the data port.
inline void modifyIndexed(pc::Machine& m, uint16_t indexPort, uint8_t index, uint8_t keep,
                          uint8_t set) {
    const uint8_t value = readIndexed(m, indexPort, index);
    m.out8(dataPortOf(indexPort), static_cast<uint8_t>((value & keep) | set));
}

// Sequencer Map Mask: the planes that a CPU write reaches.
inline void setMapMask(pc::Machine& m, uint8_t planes) {
    writeIndexed(m, sequencerIndexPort, seqMapMask, planes);
}

// Graphics Controller Read Map Select: the plane that a CPU read returns.
inline void setReadMapSelect(pc::Machine& m, uint8_t plane) {
    writeIndexed(m, graphicsIndexPort, gcReadMapSelect, plane);
}

}  // namespace kit::vga
