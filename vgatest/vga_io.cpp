/*
 * Programs VGA registers through index and data port pairs and paces drawing by polling the
 * retrace bit, keeping no state of its own.
 */
#include "vgatest/vga_io.h"

#include "platform/vga_address_map.h"

namespace vga = pc::vga;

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
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMapMask, planes);
}

void setStartAddress(pc::Machine& m, uint16_t offset) {
    writeIndexed(m, vga::crtcIndexPort, vga::crtcStartLow, static_cast<uint8_t>(offset & 0xFF));
    // An offset of 0x3E80 goes out as 0x80, then 0x3E.
    writeIndexed(m, vga::crtcIndexPort, vga::crtcStartHigh, static_cast<uint8_t>(offset >> 8));
}

void uploadDac(pc::Machine& m, uint8_t first, const uint8_t* rgb, int count) {
    m.out8(vga::dacWriteIndexPort, first);
    // The DAC moves to the next entry after every third byte, so the index is written only once.
    for (int i = 0; i < count * 3; ++i) {
        m.out8(vga::dacDataPort, rgb[i]);
    }
}

void waitRetrace(pc::Machine& m) {
    // Sits out a retrace already under way; otherwise back-to-back calls from waitFrames could
    // count one retrace several times.
    while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) != 0) {
    }
    while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) == 0) {
    }
}

void waitFrames(pc::Machine& m, int frames) {
    for (int i = 0; i < frames; ++i) {
        waitRetrace(m);
    }
}

}  // namespace vgatest
