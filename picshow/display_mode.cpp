// The 320x400 layout, made from mode 13h by changing single register bits.
#include "kit/display.h"
#include "kit/vga_registers.h"
#include "picshow/picshow.h"

namespace picshow {

void setUnchained400LineMode(pc::Machine& m) {
    namespace vga = kit::vga;
    m.biosSetVideoMode(0x13);
    // Each change keeps the register's other bits as the BIOS left them.
    // Chain-4 off, odd/even off: every plane is addressed linearly.
    vga::modifyIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode, 0xF7, 0x04);
    vga::modifyIndexed(m, vga::graphicsIndexPort, vga::gcGraphicsMode, 0xEF,
                       0x00);  // host odd/even off
    vga::modifyIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous, 0xFD,
                       0x00);  // chain odd/even off
    vga::modifyIndexed(m, vga::crtcIndexPort, vga::crtcUnderline, 0xBF, 0x00);    // no doublewords
    vga::modifyIndexed(m, vga::crtcIndexPort, vga::crtcModeControl, 0xFF, 0x40);  // byte addressing
    vga::setMapMask(m, 0x0F);
    kit::clearVideoMemory(m, kit::ClearSize::Bytes65535);
    // One scan line a row instead of two: 400 rows fill the screen. The
    // Offset the BIOS set already gives 80-byte rows with byte addressing.
    vga::modifyIndexed(m, vga::crtcIndexPort, vga::crtcMaxScanLine, 0xE0, 0x00);
    kit::setStartAddress(m, 0);
}

}  // namespace picshow
