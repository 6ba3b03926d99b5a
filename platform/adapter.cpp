#include "platform/adapter.h"

namespace pc {

void Adapter::out8(uint16_t port, uint8_t value) {
    ++changes_;
    switch (port) {
        case 0x3C0:
            attr_.write(value);
            break;
        case 0x3C2:
            misc_ = value;
            break;
        case 0x3C4:
            seq_.setIndex(value);
            break;
        case 0x3C5:
            seq_.writeData(value);
            break;
        case 0x3C6:
            dac_.setPelMask(value);
            break;
        case 0x3C7:
            dac_.setReadIndex(value);
            break;
        case 0x3C8:
            dac_.setWriteIndex(value);
            break;
        case 0x3C9:
            dac_.writeData(value);
            break;
        case 0x3CE:
            gc_.setIndex(value);
            break;
        case 0x3CF:
            gc_.writeData(value);
            break;
        case 0x3D4:
            crtc_.setIndex(value);
            break;
        case 0x3D5:
            crtc_.writeData(value);
            break;
        default:
            break;  // nothing answers
    }
}

uint8_t Adapter::in8(uint16_t port) {
    switch (port) {
        case 0x3C0:
            return attr_.readIndex();
        case 0x3C1:
            return attr_.readData();
        case 0x3C4:
            return seq_.index();
        case 0x3C5:
            return seq_.readData();
        case 0x3C6:
            return dac_.pelMask();
        case 0x3C7:
            return dac_.state();
        case 0x3C8:
            return dac_.writeIndex();
        case 0x3C9:
            return dac_.readData();
        case 0x3CC:
            return misc_;
        case 0x3CE:
            return gc_.index();
        case 0x3CF:
            return gc_.readData();
        case 0x3D4:
            return crtc_.index();
        case 0x3D5:
            return crtc_.readData();
        default:
            return 0xFF;  // an open bus
    }
}

}  // namespace pc
