// The 320x400 layout, made from mode 13h by changing single register bits.
#include "kit/display.h"
#include "kit/vga_registers.h"
#include "picshow/picshow.h"

namespace picshow {

namespace {

constexpr uint16_t graphicsIndex = 0x3CE;
constexpr uint8_t gcGraphicsMode = 0x05;
constexpr uint8_t gcMiscellaneous = 0x06;
constexpr uint8_t crtcMaximumScanLine = 0x09;

// Index to the index port, read the data port, write the changed value back:
// the register's other bits stay as the BIOS left them.
void readModifyWrite(pc::Machine& m, uint16_t indexPort, uint8_t index, uint8_t keep, uint8_t set) {
    const auto dataPort = static_cast<uint16_t>(indexPort + 1);
    m.out8(indexPort, index);
    const uint8_t value = m.in8(dataPort);
    m.out8(dataPort, static_cast<uint8_t>((value & keep) | set));
}

}  // namespace

void setUnchained400LineMode(pc::Machine& m) {
    namespace vga = kit::vga;
    m.biosSetVideoMode(0x13);
    // Chain-4 off, odd/even off: every plane is addressed linearly.
    readModifyWrite(m, vga::sequencerIndex, vga::seqMemoryMode, 0xF7, 0x04);
    readModifyWrite(m, graphicsIndex, gcGraphicsMode, 0xEF, 0x00);         // host odd/even off
    readModifyWrite(m, graphicsIndex, gcMiscellaneous, 0xFD, 0x00);        // chain odd/even off
    readModifyWrite(m, vga::crtcIndex, vga::crtcUnderline, 0xBF, 0x00);    // no doublewords
    readModifyWrite(m, vga::crtcIndex, vga::crtcModeControl, 0xFF, 0x40);  // byte addressing
    vga::setMapMask(m, 0x0F);
    kit::clearVideoMemory(m, kit::ClearSize::Bytes65535);
    // One scan line a row instead of two: 400 rows fill the screen. The
    // Offset the BIOS set already gives 80-byte rows with byte addressing.
    readModifyWrite(m, vga::crtcIndex, crtcMaximumScanLine, 0xE0, 0x00);
    kit::setStartAddress(m, 0);
}

}  // namespace picshow
