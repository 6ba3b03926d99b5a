#include "vgatest/vga_io.h"

namespace vgatest {

void writeIndexed(pc::Machine& m, uint16_t port, uint8_t index, uint8_t value) {
    m.out8(port, index);
    m.out8(static_cast<uint16_t>(port + 1), value);
}

uint8_t readIndexed(pc::Machine& m, uint16_t port, uint8_t index) {
    m.out8(port, index);
    return m.in8(static_cast<uint16_t>(port + 1));
}

void setMapMask(pc::Machine& m, uint8_t planes) {
    writeIndexed(m, 0x3C4, 0x02, planes);
}

void setStartAddress(pc::Machine& m, uint16_t offset) {
    writeIndexed(m, 0x3D4, 0x0D, static_cast<uint8_t>(offset & 0xFF));
    writeIndexed(m, 0x3D4, 0x0C, static_cast<uint8_t>(offset >> 8));
}

void uploadDac(pc::Machine& m, uint8_t first, const uint8_t* rgb, int count) {
    m.out8(0x3C8, first);
    for (int i = 0; i < count * 3; ++i) {
        m.out8(0x3C9, rgb[i]);
    }
}

void waitRetrace(pc::Machine& m) {
    while ((m.in8(0x3DA) & 0x08) != 0) {
    }
    while ((m.in8(0x3DA) & 0x08) == 0) {
    }
}

void waitFrames(pc::Machine& m, int frames) {
    for (int i = 0; i < frames; ++i) {
        waitRetrace(m);
    }
}

}  // namespace vgatest
