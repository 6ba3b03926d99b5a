// How a VGA turns memory into a picture, as modelled here.
//
// The CRT Controller keeps a character clock count. At line 0 of a frame it
// starts at the start address latched at the last vertical retrace (CR0C/0D);
// each character clock of a line fetches the four plane bytes at the memory
// address the count gives (byte mode: the count; word mode, CR17 bit 6 = 0:
// count << 1 with MA13 or MA15 in bit 0; doubleword mode, CR14 bit 6: count
// << 2 with bits 15-14 in bits 1-0), and counts on. CR01 says how many
// character clocks a line shows. A row of characters lasts CR09 bits 4-0 + 1
// scan lines (each doubled when CR09 bit 7 is set); then the row start moves
// on by 2 x CR13 counts.
//
// The fetched 32 bits become dots in one of three ways:
// - 8-bit colour (AR10 bit 6): four pixels a character clock, plane 0
//   leftmost (GR05 bit 6 hands out whole plane bytes), each pixel two dots
//   wide, the byte ANDed with the PEL mask indexing the DAC directly;
// - 16-colour planar (AR10 bit 0 set, bit 6 clear): eight pixels a
//   character clock, bit 7 leftmost, plane n giving colour bit n, through the
//   AR12 mask, the AR00-0F palette, AR10 bit 7/AR14, the PEL mask and the DAC;
// - text (AR10 bit 0 clear): plane 0 is the character, plane 1 the
//   attribute, plane 2 the font (32 bytes a character), cells 9 dots wide
//   (8 when SR01 bit 0 is set), colours through the same attribute path.
//   The cell whose count is the cursor location (CR0E/0F) shows the cursor
//   on its scan lines CR0A to CR0B (bits 4-0; none when the start is past
//   the end, or CR0A bit 5 is set): the whole cell in its foreground colour.
// SR01 bit 3 halves the dot clock: every dot is shown twice (mode 0Dh).
//
// Nothing here knows a mode number: a program that reprograms registers gets
// what a VGA would show. Two shortcuts keep it cheap without changing a dot:
// a line whose inputs (adapter state, row counters, blink phases) are the
// same as when it was last drawn is left as it is, and a graphics line that
// repeats the previous row with nothing changed in between is copied, which
// halves the work of the double-scanned 200-line modes.
#include "platform/scan_out.h"

#include <algorithm>
#include <cstring>

#include "platform/display_timing.h"
#include "platform/vga_address_map.h"

namespace pc {

namespace {

using Addressing = CrtController::Addressing;
using Rgb8 = std::array<uint8_t, 8>;

constexpr size_t rowBytes = timing::maxFrameWidth * 3;
constexpr size_t slack = 16;

// 6-bit DAC value to 8 bits: 0 -> 0, 63 -> 255, within 1 of rounding.
constexpr uint8_t widen(uint8_t v) {
    return static_cast<uint8_t>(v << 2 | v >> 4);
}

// Byte b -> eight nibbles, nibble k holding bit 7 - k of b (k = 0 leftmost).
constexpr std::array<uint32_t, 256> spreadBits = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t b = 0; b < 256; ++b) {
        for (uint32_t k = 0; k < 8; ++k) {
            t[b] |= ((b >> (7 - k)) & 1u) << (4 * k);
        }
    }
    return t;
}();

// The four planes of a fetch as eight 4-bit planar colours, leftmost in
// the low nibble.
inline uint32_t planarColours(uint32_t w) {
    return spreadBits[w & 0xFF] | spreadBits[(w >> 8) & 0xFF] << 1 |
           spreadBits[(w >> 16) & 0xFF] << 2 | spreadBits[w >> 24] << 3;
}

// Plane offsets of the eight font maps that SR03 can select.
constexpr std::array<uint16_t, 8> fontMapOffset = {0x0000, 0x4000, 0x8000, 0xC000,
                                                   0x2000, 0x6000, 0xA000, 0xE000};

// The pixel stores below write a little past the pixel they draw (8 bytes
// for a 2-dot pixel of 6, 4 for a dot of 3); what follows is drawn next, and
// the line's end is saved and put back around the drawing.

// Writes `dots` copies of one RGB colour.
inline uint8_t* putDots(uint8_t* out, const Rgb8& rgb, int dots) {
    for (int i = 0; i < dots; ++i) {
        std::memcpy(out, rgb.data(), 4);
        out += 3;
    }
    return out;
}

// Two dots of one colour (the table holds r g b r g b).
inline uint8_t* putPair(uint8_t* out, const Rgb8& rgb) {
    std::memcpy(out, rgb.data(), 8);
    return out + 6;
}

// Eight dots of a glyph row, two at a time: each pair is one of four 6-byte
// patterns (both background, background then foreground, ...) cut from the
// two colours' doubled table entries.
inline uint8_t* putGlyphRow(uint8_t* out, uint32_t glyph, const Rgb8& fg, const Rgb8& bg) {
    static constexpr Rgb8 leftHalf = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0};
    uint64_t f = 0;
    uint64_t b = 0;
    uint64_t left = 0;
    std::memcpy(&f, fg.data(), 8);
    std::memcpy(&b, bg.data(), 8);
    std::memcpy(&left, leftHalf.data(), 8);
    const std::array<uint64_t, 4> pairs = {b, (b & left) | (f & ~left), (f & left) | (b & ~left),
                                           f};
    for (int shift = 6; shift >= 0; shift -= 2) {
        std::memcpy(out, &pairs[(glyph >> shift) & 3], 8);
        out += 6;
    }
    return out;
}

// Calls f with the CRTC's addressing as a compile-time constant, so the
// per-character loops carry no mode tests.
template <typename F>
int withAddressing(const CrtController& crtc, F&& f) {
    switch (crtc.addressing()) {
        case Addressing::Doubleword:
            return f(std::integral_constant<Addressing, Addressing::Doubleword>{});
        case Addressing::WordMa15:
            return f(std::integral_constant<Addressing, Addressing::WordMa15>{});
        case Addressing::WordMa13:
            return f(std::integral_constant<Addressing, Addressing::WordMa13>{});
        case Addressing::Byte:
            break;
    }
    return f(std::integral_constant<Addressing, Addressing::Byte>{});
}

}  // namespace

ScanOut::ScanOut() {
    for (size_t i = 0; i < framePictures; ++i) {
        pictures_[i].assign(rowBytes * timing::frameHeight + slack, 0);
        drawnFrom_[i].resize(timing::frameHeight);
    }
}

void ScanOut::beginFrame(uint16_t startAddress, uint64_t frameNumber) {
    frameNumber_ = frameNumber;
    rowStart_ = startAddress;
    rowScan_ = 0;
    secondHalf_ = false;
    lastValid_ = false;
    redrawn_ = false;
    pictureChosen_ = false;
}

void ScanOut::scanLine(const Adapter& adapter, int line) {
    if (line == 0) {
        // Text mode's 28 MHz 9-dot clock gives 720 dots in the same line time.
        const bool nineDot =
            !adapter.attribute().graphics() && !adapter.sequencer().eightDotClock();
        width_ = nineDot ? 720 : 640;
    }
    if (!pictureChosen_) {
        // The oldest picture; the sink has had the frames it held.
        previous_ = latest_;
        latest_ = (latest_ + 1) % framePictures;
        pictureChosen_ = true;
    }
    const size_t stride = static_cast<size_t>(width_) * 3;
    const size_t at = stride * static_cast<size_t>(line);
    uint8_t* out = pictures_[latest_].data() + at;
    const bool graphics = adapter.attribute().graphics();
    const int cursor = graphics ? -1 : cursorCell(adapter);
    const LineKey key{adapter.changes(), rowStart_, rowScan_, blinkHidden(), cursor, width_};
    auto& drawn = drawnFrom_[latest_][static_cast<size_t>(line)];
    const LineKey& before = drawnFrom_[previous_][static_cast<size_t>(line)];
    if (drawn == key) {
        // Already what it would show.
    } else if (before == key) {
        std::memcpy(out, pictures_[previous_].data() + at, stride);
    } else if (lastValid_ && graphics && lastGraphics_ && lastRowStart_ == rowStart_ &&
               lastChanges_ == adapter.changes() && lastLine_ == line - 1) {
        std::memcpy(out, out - stride, stride);
    } else {
        Rgb8 next{};
        std::memcpy(next.data(), out + stride, next.size());
        drawLine(adapter, cursor, out);
        std::memcpy(out + stride, next.data(), next.size());
    }
    redrawn_ = redrawn_ || before != key;
    drawn = key;
    lastValid_ = true;
    lastGraphics_ = graphics;
    lastRowStart_ = rowStart_;
    lastChanges_ = adapter.changes();
    lastLine_ = line;
    advanceRow(adapter.crtc());
}

bool ScanOut::blinkHidden() const {
    // Blinking characters show for 16 frames and hide for 16 (vsync / 32).
    return ((frameNumber_ - 1) / 16) % 2 == 1;
}

bool ScanOut::cursorBlinkOn() const {
    // The cursor shows for 8 frames and hides for 8 (vsync / 16), from the
    // same count as the characters: it is on whenever they are shown, and
    // toggles once more in between.
    return ((frameNumber_ - 1) / 8) % 2 == 0;
}

int ScanOut::textCells(const Adapter& adapter) const {
    const int cellDots = adapter.sequencer().eightDotClock() ? 8 : 9;
    const int dotWidth = adapter.sequencer().halfDotClock() ? 2 : 1;
    return std::min(adapter.crtc().displayedChars(), width_ / (cellDots * dotWidth));
}

int ScanOut::cursorCell(const Adapter& adapter) const {
    const auto& crtc = adapter.crtc();
    if (crtc.cursorDisabled() || !cursorBlinkOn() || rowScan_ < crtc.cursorStartLine() ||
        rowScan_ > crtc.cursorEndLine()) {
        return -1;
    }
    // The count runs on from the row start (and wraps at 16 bits, as the
    // CRTC's address counter does).
    const auto cell = static_cast<uint16_t>(crtc.cursorLocation() - rowStart_);
    return cell < textCells(adapter) ? cell : -1;
}

void ScanOut::advanceRow(const CrtController& crtc) {
    if (crtc.doubleScan() && !secondHalf_) {
        secondHalf_ = true;
        return;
    }
    secondHalf_ = false;
    if (rowScan_ >= crtc.maxScanLine()) {
        rowScan_ = 0;
        rowStart_ = static_cast<uint16_t>(rowStart_ + crtc.rowCounts());
    } else {
        ++rowScan_;
    }
}

void ScanOut::refreshDacTable(const Dac& dac) {
    if (dac.version() == dacVersion_) {
        return;
    }
    dacVersion_ = dac.version();
    const auto& e = dac.entries();
    for (size_t i = 0; i < 256; ++i) {
        auto& t = dacRgb_[i];
        t[0] = t[3] = widen(e[i * 3]);
        t[1] = t[4] = widen(e[i * 3 + 1]);
        t[2] = t[5] = widen(e[i * 3 + 2]);
        t[6] = t[7] = 0;
    }
}

void ScanOut::buildAttributeTable(const Adapter& adapter) {
    const uint8_t pel = adapter.dac().pelMask();
    for (uint8_t c = 0; c < 16; ++c) {
        attrRgb_[c] = dacRgb_[adapter.attribute().dacIndex(c) & pel];
    }
}

void ScanOut::drawLine(const Adapter& adapter, int cursorCell, uint8_t* out) {
    refreshDacTable(adapter.dac());
    const auto& attr = adapter.attribute();
    int dots = 0;
    if (adapter.sequencer().screenOff()) {
        dots = 0;  // blanked: all black
    } else if (!attr.paletteEnabled()) {
        // The palette belongs to the CPU: the whole line is overscan colour.
        putDots(out, dacRgb_[attr.overscan() & adapter.dac().pelMask()], width_);
        dots = width_;
    } else if (!attr.graphics()) {
        buildAttributeTable(adapter);
        dots = drawText(adapter, cursorCell, out);
    } else if (attr.eightBitColour()) {
        dots = draw256(adapter, out);
    } else {
        buildAttributeTable(adapter);
        dots = drawPlanar(adapter, out);
    }
    std::fill(out + static_cast<size_t>(dots) * 3, out + static_cast<size_t>(width_) * 3,
              uint8_t{0});
}

int ScanOut::draw256(const Adapter& adapter, uint8_t* out) const {
    const auto& crtc = adapter.crtc();
    const uint32_t* words = adapter.memory().words();
    const uint32_t pel4 = adapter.dac().pelMask() * 0x01010101u;
    const bool wholeBytes = adapter.graphics().shift256();
    const int pixelDots = adapter.sequencer().halfDotClock() ? 4 : 2;
    const int chars = std::min(crtc.displayedChars(), width_ / (4 * pixelDots));
    const uint16_t rowStart = rowStart_;
    const Rgb8* lutBase = dacRgb_.data();
    return withAddressing(crtc, [=](auto a) {
        // Locals only from here: the byte stores cannot alias them, so
        // nothing is reloaded per pixel.
        constexpr Addressing A = decltype(a)::value;
        const Rgb8* const lut = lutBase;
        const uint32_t* const mem = words;
        const uint32_t mask = pel4;
        const bool bytes = wholeBytes;
        const int dots = pixelDots;
        const int n = chars;
        uint16_t count = rowStart;
        uint8_t* p = out;
        for (int c = 0; c < n; ++c, count = static_cast<uint16_t>(count + 1)) {
            const uint32_t w = mem[CrtController::memoryAddress<A>(count)];
            uint32_t px = w & mask;  // four pixels, plane 0 in the low byte
            if (!bytes) {
                // Without the 256-colour shift the serialiser sends planar
                // nibbles, and each pair of them makes one pixel.
                const uint32_t bits = planarColours(w);
                px = 0;
                for (uint32_t i = 0; i < 4; ++i) {
                    const uint32_t pair =
                        ((bits >> (8 * i)) & 0x0F) << 4 | ((bits >> (8 * i + 4)) & 0x0F);
                    px |= pair << (8 * i);
                }
                px &= mask;
            }
            if (dots == 2) {
                p = putPair(p, lut[px & 0xFF]);
                p = putPair(p, lut[(px >> 8) & 0xFF]);
                p = putPair(p, lut[(px >> 16) & 0xFF]);
                p = putPair(p, lut[px >> 24]);
            } else {
                for (uint32_t i = 0; i < 4; ++i) {
                    p = putDots(p, lut[(px >> (8 * i)) & 0xFF], dots);
                }
            }
        }
        return n * 4 * dots;
    });
}

int ScanOut::drawPlanar(const Adapter& adapter, uint8_t* out) const {
    const auto& crtc = adapter.crtc();
    const uint32_t* words = adapter.memory().words();
    const bool nibbles = adapter.graphics().shift256();
    const int pixelDots = adapter.sequencer().halfDotClock() ? 2 : 1;
    const int chars = std::min(crtc.displayedChars(), width_ / (8 * pixelDots));
    const uint16_t rowStart = rowStart_;
    const Rgb8* lutBase = attrRgb_.data();
    return withAddressing(crtc, [=](auto a) {
        constexpr Addressing A = decltype(a)::value;
        const Rgb8* const lut = lutBase;
        const uint32_t* const mem = words;
        const bool byNibble = nibbles;
        const int dots = pixelDots;
        const int n = chars;
        uint16_t count = rowStart;
        uint8_t* p = out;
        for (int c = 0; c < n; ++c, count = static_cast<uint16_t>(count + 1)) {
            const uint32_t w = mem[CrtController::memoryAddress<A>(count)];
            uint32_t colours = 0;
            if (byNibble) {
                // 256-colour shift without 8-bit colour: the plane bytes go
                // out a nibble at a time, high nibble first.
                for (uint32_t i = 0; i < 4; ++i) {
                    const uint32_t b = (w >> (8 * i)) & 0xFF;
                    colours |= (b >> 4) << (8 * i) | (b & 0x0F) << (8 * i + 4);
                }
            } else {
                colours = planarColours(w);
            }
            if (dots == 2) {
                for (int i = 0; i < 8; ++i, colours >>= 4) {
                    p = putPair(p, lut[colours & 0x0F]);
                }
            } else {
                for (int i = 0; i < 8; ++i, colours >>= 4) {
                    p = putDots(p, lut[colours & 0x0F], 1);
                }
            }
        }
        return n * 8 * dots;
    });
}

int ScanOut::drawText(const Adapter& adapter, int cursorCell, uint8_t* out) const {
    const auto& crtc = adapter.crtc();
    const auto& seq = adapter.sequencer();
    const auto& attr = adapter.attribute();
    const uint32_t* words = adapter.memory().words();
    const int cellDots = seq.eightDotClock() ? 8 : 9;
    const int dotWidth = seq.halfDotClock() ? 2 : 1;
    const int cells = textCells(adapter);
    const bool hidden = attr.blink() && blinkHidden();
    const bool blink = attr.blink();
    const bool lineGraphics = attr.lineGraphics();
    const uint16_t fontA = static_cast<uint16_t>(fontMapOffset[seq.charMapA()] + rowScan_);
    const uint16_t fontB = static_cast<uint16_t>(fontMapOffset[seq.charMapB()] + rowScan_);
    const uint16_t rowStart = rowStart_;
    const Rgb8* lutBase = attrRgb_.data();
    return withAddressing(crtc, [=](auto a) {
        constexpr Addressing A = decltype(a)::value;
        const Rgb8* const lut = lutBase;
        const uint32_t* const mem = words;
        const int n = cells;
        const int cell = cellDots;
        const int dw = dotWidth;
        const bool blinking = blink;
        const bool hide = hidden;
        const bool repeatC0 = lineGraphics;
        const uint16_t mapA = fontA;
        const uint16_t mapB = fontB;
        const int cursorAt = cursorCell;
        uint16_t count = rowStart;
        uint8_t* p = out;
        for (int c = 0; c < n; ++c, count = static_cast<uint16_t>(count + 1)) {
            const uint32_t w = mem[CrtController::memoryAddress<A>(count)];
            const uint32_t ch = w & 0xFF;
            const uint32_t at = (w >> 8) & 0xFF;
            const uint16_t font = (at & vga::textFontSelect) != 0 ? mapA : mapB;
            uint32_t glyph = (mem[static_cast<uint16_t>(font + ch * 32)] >> 16) & 0xFF;
            uint32_t fg = at & vga::textForegroundBits;
            uint32_t bg = at >> 4;
            const bool cursor = c == cursorAt;
            if (blinking) {
                bg &= vga::textBlinkBackground;
                if ((at & vga::textBlinkBit) != 0 && hide && !cursor) {
                    fg = bg;
                }
            }
            if (cursor) {
                glyph = 0xFF;
            }
            const Rgb8& fgRgb = lut[fg];
            const Rgb8& bgRgb = lut[bg];
            if (dw == 1) {
                p = putGlyphRow(p, glyph, fgRgb, bgRgb);
            } else {
                for (int d = 7; d >= 0; --d) {
                    p = putDots(p, ((glyph >> d) & 1) != 0 ? fgRgb : bgRgb, dw);
                }
            }
            if (cell == 9) {
                const bool repeat =
                    cursor || (repeatC0 && ch >= 0xC0 && ch <= 0xDF && (glyph & 1) != 0);
                p = putDots(p, repeat ? fgRgb : bgRgb, dw);
            }
        }
        return n * cell * dw;
    });
}

}  // namespace pc
