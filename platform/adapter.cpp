/*
 * Routes each byte-wide port access to the register unit behind it. Writes and reads are decoded
 * separately because some ports differ by direction. Index ports select the register that a
 * following data access reaches, so the order of a program's accesses matters.
 */
#include "platform/adapter.h"

#include "platform/vga_address_map.h"

namespace pc {

void Adapter::out8(uint16_t port, uint8_t value) {
    // Counted before decoding, so even an index write or an unanswered port raises the count; that
    // costs at most a needless redraw.
    ++changes_;
    switch (port) {
        case vga::attributeIndexPort:
            // Index and data share this port, and the unit's flip-flop decides which one the byte
            // is.
            attr_.write(value);
            break;
        case vga::miscWritePort:
            misc_ = value;
            break;
        case vga::sequencerIndexPort:
            seq_.setIndex(value);
            break;
        case vga::sequencerDataPort:
            seq_.writeData(value);
            break;
        case vga::dacPelMaskPort:
            dac_.setPelMask(value);
            break;
        case vga::dacReadIndexPort:
            dac_.setReadIndex(value);
            break;
        case vga::dacWriteIndexPort:
            dac_.setWriteIndex(value);
            break;
        case vga::dacDataPort:
            dac_.writeData(value);
            break;
        case vga::graphicsIndexPort:
            gc_.setIndex(value);
            break;
        case vga::graphicsDataPort:
            gc_.writeData(value);
            break;
        case vga::crtcIndexPort:
            crtc_.setIndex(value);
            break;
        case vga::crtcDataPort:
            crtc_.writeData(value);
            break;
        default:
            break;  // nothing answers
    }
}

// Reads leave changes_ alone: a DAC data read moves the read position, which does not alter the
// picture.
uint8_t Adapter::in8(uint16_t port) {
    switch (port) {
        case vga::attributeIndexPort:
            return attr_.readIndex();
        case vga::attributeReadPort:
            return attr_.readData();
        case vga::sequencerIndexPort:
            return seq_.index();
        case vga::sequencerDataPort:
            return seq_.readData();
        case vga::dacPelMaskPort:
            return dac_.pelMask();
        case vga::dacReadIndexPort:
            // A read here returns the DAC's state, not the index last written to this port.
            return dac_.state();
        case vga::dacWriteIndexPort:
            return dac_.writeIndex();
        case vga::dacDataPort:
            return dac_.readData();
        case vga::miscReadPort:
            return misc_;
        case vga::graphicsIndexPort:
            return gc_.index();
        case vga::graphicsDataPort:
            return gc_.readData();
        case vga::crtcIndexPort:
            return crtc_.index();
        case vga::crtcDataPort:
            return crtc_.readData();
        default:
            return 0xFF;  // an open bus
    }
}

}  // namespace pc
