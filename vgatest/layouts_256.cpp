// The three 256-colour layouts: chained 13h, unchained 320x200 with two
// pages, and the 320x400 layout made from 13h.
#include <array>
#include <string>

#include "platform/vga_address_map.h"
#include "vgatest/canvas.h"
#include "vgatest/layouts.h"
#include "vgatest/vga_io.h"

namespace vga = pc::vga;

namespace vgatest {

namespace {

// Unchained: pixel (x, y) in plane x & 3 at page + rowBytes y + x / 4.
void uploadUnchained(pc::Machine& m, const Canvas& c, uint16_t page) {
    const int rowBytes = c.width / 4;
    for (int plane = 0; plane < 4; ++plane) {
        setMapMask(m, static_cast<uint8_t>(1 << plane));
        for (int y = 0; y < c.height; ++y) {
            for (int b = 0; b < rowBytes; ++b) {
                m.write8(static_cast<uint16_t>(page + rowBytes * y + b), c.at(4 * b + plane, y));
            }
        }
    }
}

void clearAllPlanes(pc::Machine& m) {
    setMapMask(m, 0x0F);
    for (uint32_t offset = 0; offset < 0x10000; offset += 4) {
        m.write32(static_cast<uint16_t>(offset), 0);
    }
}

// The 256 colours as a 16 x 16 chart with a white frame.
Canvas paletteChart() {
    Canvas c(320, 200);
    c.frameRect(0, 0, 320, 200, 15);
    for (int i = 0; i < 256; ++i) {
        c.fillRect(32 + (i % 16) * 16, 8 + (i / 16) * 10, 16, 10, static_cast<uint8_t>(i));
    }
    c.frameRect(31, 7, 258, 162, 15);
    c.drawText("MODE 13H CHAINED", 96, 176, 1, 15);
    return c;
}

// A page: eight bars (vertical for page A, horizontal for page B) in the
// BIOS's bright hues, a big letter and a caption.
Canvas pageOf(char letter) {
    Canvas c(320, 200);
    constexpr std::array<uint8_t, 8> hues = {32, 35, 38, 41, 44, 47, 50, 53};
    for (int i = 0; i < 8; ++i) {
        if (letter == 'A') {
            c.fillRect(i * 40, 0, 40, 200, hues[static_cast<size_t>(i)]);
        } else {
            c.fillRect(0, i * 25, 320, 25, hues[static_cast<size_t>(i)]);
        }
    }
    c.fillRect(112, 52, 96, 96, 0);
    c.drawText(std::string(1, letter), 144, 68, 4, 15);
    c.drawText("UNCHAINED PAGE " + std::string(1, letter), 100, 180, 1, 15);
    c.frameRect(0, 0, 320, 200, 15);
    return c;
}

// 400 lines: four ramps of 64 colours down the left, single-line stripes
// (which merge into grey if rows were doubled) down the right.
Canvas lines400Page(int number) {
    Canvas c(320, 400);
    for (int y = 0; y < 400; ++y) {
        const auto step = static_cast<uint8_t>(y * 64 / 400);
        for (int band = 0; band < 4; ++band) {
            const int b = number == 1 ? band : 3 - band;
            c.fillRect(band * 40, y, 40, 1, static_cast<uint8_t>(b * 64 + step));
        }
        c.fillRect(160, y, 160, 1, (y & 1) == 0 ? 255 : 0);
    }
    // Text twice as tall, so that it keeps its shape in 400 lines.
    c.fillRect(176, 160, 128, 80, 0);
    c.drawText("320X400", 184, 168, 2, 255);
    c.drawText("PAGE " + std::to_string(number), 184, 200, 2, 255);
    c.frameRect(0, 0, 320, 400, 255);
    return c;
}

// Red, green, blue and grey ramps of 64 steps each.
std::array<uint8_t, 768> rampPalette() {
    std::array<uint8_t, 768> p{};
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>(i % 64);
        const int band = i / 64;
        const auto at = static_cast<size_t>(i) * 3;
        p[at] = band == 0 || band == 3 ? v : 0;
        p[at + 1] = band == 1 || band == 3 ? v : 0;
        p[at + 2] = band == 2 || band == 3 ? v : 0;
    }
    return p;
}

}  // namespace

void showChained(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    const Canvas c = paletteChart();
    for (int i = 0; i < 320 * 200; ++i) {
        m.write8(static_cast<uint16_t>(i), c.pixels[static_cast<size_t>(i)]);
    }
    waitFrames(m, framesPerLayout);
}

void showUnchained(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode, 0x06);  // chain-4 off, no odd/even
    writeIndexed(m, vga::sequencerIndexPort, vga::seqReset, 0x01);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqReset, 0x03);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd,
                 readIndexed(m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd) & 0x7F);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcUnderline, 0x00);    // doubleword addressing off
    writeIndexed(m, vga::crtcIndexPort, vga::crtcModeControl, 0xE3);  // byte addressing
    writeIndexed(m, vga::crtcIndexPort, vga::crtcOffset, 0x28);       // 80-byte rows
    clearAllPlanes(m);
    uploadUnchained(m, pageOf('A'), 0x0000);
    uploadUnchained(m, pageOf('B'), 0x3E80);
    // Flip twice a second, as a double-buffered loop would.
    for (int flip = 0; flip < framesPerLayout / 35; ++flip) {
        setStartAddress(m, (flip & 1) == 0 ? 0x0000 : 0x3E80);
        waitFrames(m, 35);
    }
}

void showLines400(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode,
                 static_cast<uint8_t>(
                     (readIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode) & 0xF7) | 0x04));
    writeIndexed(m, vga::graphicsIndexPort, vga::gcGraphicsMode,
                 readIndexed(m, vga::graphicsIndexPort, vga::gcGraphicsMode) & 0xEF);
    writeIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous,
                 readIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous) & 0xFD);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcUnderline,
                 readIndexed(m, vga::crtcIndexPort, vga::crtcUnderline) & 0xBF);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcModeControl,
                 readIndexed(m, vga::crtcIndexPort, vga::crtcModeControl) | 0x40);
    clearAllPlanes(m);
    writeIndexed(
        m, vga::crtcIndexPort, vga::crtcMaxScanLine,
        readIndexed(m, vga::crtcIndexPort, vga::crtcMaxScanLine) & 0xE0);  // rows scanned once
    setStartAddress(m, 0);
    const auto palette = rampPalette();
    uploadDac(m, 0, palette.data(), 256);
    uploadUnchained(m, lines400Page(1), 0);
    uploadUnchained(m, lines400Page(2), 32000);
    waitFrames(m, framesPerLayout / 2);
    setStartAddress(m, 32000);
    waitFrames(m, framesPerLayout / 2);
}

}  // namespace vgatest
