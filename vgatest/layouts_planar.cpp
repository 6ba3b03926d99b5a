// Mode 0Dh, with the BIOS's 40-byte rows and with 80-byte rows.
#include <cstdint>
#include <string>

#include "platform/vga_address_map.h"
#include "vgatest/canvas.h"
#include "vgatest/layouts.h"
#include "vgatest/vga_io.h"

namespace vga = pc::vga;

namespace vgatest {

namespace {

// Eight pixels a byte, bit 7 leftmost; plane p holds colour bit p.
void uploadPlanar(pc::Machine& m, const Canvas& c) {
    const int rowBytes = c.width / 8;
    for (int plane = 0; plane < 4; ++plane) {
        setMapMask(m, static_cast<uint8_t>(1 << plane));
        for (int y = 0; y < c.height; ++y) {
            for (int b = 0; b < rowBytes; ++b) {
                uint8_t bits = 0;
                for (int i = 0; i < 8; ++i) {
                    bits = static_cast<uint8_t>(bits << 1 | ((c.at(8 * b + i, y) >> plane) & 1));
                }
                m.write8(static_cast<uint16_t>(rowBytes * y + b), bits);
            }
        }
    }
}

// Sixteen bars of the 16 colours under a white grid of 20-pixel squares.
Canvas colourBars() {
    Canvas c(320, 200);
    for (int i = 0; i < 16; ++i) {
        c.fillRect(i * 20, 0, 20, 200, static_cast<uint8_t>(i));
    }
    for (int x = 0; x < 320; x += 20) {
        c.fillRect(x, 0, 1, 200, 15);
    }
    for (int y = 0; y < 200; y += 20) {
        c.fillRect(0, y, 320, 1, 15);
    }
    c.frameRect(0, 0, 320, 200, 15);
    c.fillRect(60, 80, 200, 40, 0);
    c.drawText("MODE 0DH", 128, 84, 1, 15);
    c.drawText("40-BYTE ROWS", 112, 100, 1, 14);
    return c;
}

// 640-pixel rows: a blue and yellow checkerboard in the 320 that show, and
// red in the hidden right half, which must never appear.
Canvas wideRows() {
    Canvas c(640, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            c.set(x, y, ((x / 16 + y / 16) & 1) != 0 ? 14 : 1);
        }
    }
    c.fillRect(320, 0, 320, 200, 4);
    c.drawText("HIDDEN", 440, 92, 2, 15);
    c.frameRect(0, 0, 320, 200, 15);
    c.fillRect(60, 80, 200, 40, 0);
    c.drawText("MODE 0DH", 128, 84, 1, 15);
    c.drawText("80-BYTE ROWS", 112, 100, 1, 10);
    return c;
}

}  // namespace

void showPlanar40(pc::Machine& m) {
    m.biosSetVideoMode(0x0D);
    uploadPlanar(m, colourBars());
    waitFrames(m, framesPerLayout);
}

void showPlanar80(pc::Machine& m) {
    m.biosSetVideoMode(0x0D);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcOffset, 0x28);
    uploadPlanar(m, wideRows());
    waitFrames(m, framesPerLayout);
}

}  // namespace vgatest
