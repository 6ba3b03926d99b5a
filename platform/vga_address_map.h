// The VGA's address map: its I/O ports, the indexes of the registers behind
// each index/data pair, and the named bits that programs and the adapter
// agree on. This is the one place these numbers are written; the adapter's
// decoder, the BIOS, the kit, the programs and the tests all use these names.
#pragma once

#include <cstdint>

namespace pc::vga {

// ---- I/O ports (colour addressing: the CRTC and Input Status 1 at 3Dxh)
inline constexpr uint16_t attributeIndexPort = 0x3C0;  // index and data, through one flip-flop
inline constexpr uint16_t attributeReadPort = 0x3C1;   // the register at the index
inline constexpr uint16_t miscWritePort = 0x3C2;       // Miscellaneous Output, write
inline constexpr uint16_t sequencerIndexPort = 0x3C4;
inline constexpr uint16_t sequencerDataPort = 0x3C5;
inline constexpr uint16_t dacPelMaskPort = 0x3C6;
inline constexpr uint16_t dacReadIndexPort = 0x3C7;  // read: the DAC state
inline constexpr uint16_t dacWriteIndexPort = 0x3C8;
inline constexpr uint16_t dacDataPort = 0x3C9;
inline constexpr uint16_t miscReadPort = 0x3CC;  // Miscellaneous Output, read back
inline constexpr uint16_t graphicsIndexPort = 0x3CE;
inline constexpr uint16_t graphicsDataPort = 0x3CF;
inline constexpr uint16_t crtcIndexPort = 0x3D4;
inline constexpr uint16_t crtcDataPort = 0x3D5;
inline constexpr uint16_t inputStatus1Port = 0x3DA;  // a read also resets the attribute flip-flop

// The data port of an index/data pair is the next port up.
constexpr uint16_t dataPortOf(uint16_t indexPort) {
    return static_cast<uint16_t>(indexPort + 1);
}

// ---- Input Status 1
inline constexpr uint8_t statusDisplayDisabled = 0x01;  // bit 0: outside the shown area
inline constexpr uint8_t statusVerticalRetrace = 0x08;  // bit 3: in vertical retrace

// ---- Sequencer registers
inline constexpr uint8_t seqReset = 0x00;
inline constexpr uint8_t seqClockingMode = 0x01;
inline constexpr uint8_t seqMapMask = 0x02;
inline constexpr uint8_t seqCharacterMapSelect = 0x03;
inline constexpr uint8_t seqMemoryMode = 0x04;
inline constexpr uint8_t seqIndexBits = 0x07;  // the index register's bits

inline constexpr uint8_t resetSynchronous = 0x01;   // bit 0 clear: synchronous reset
inline constexpr uint8_t resetAsynchronous = 0x02;  // bit 1 clear: asynchronous reset
inline constexpr uint8_t clockingEightDot = 0x01;
inline constexpr uint8_t clockingHalfDotClock = 0x08;
inline constexpr uint8_t clockingScreenOff = 0x20;
inline constexpr uint8_t mapMaskAllPlanes = 0x0F;      // one bit per plane
inline constexpr uint8_t charMapAHigh = 0x20;          // font A select bit 2
inline constexpr uint8_t charMapALow = 0x0C;           // font A select bits 1-0
inline constexpr uint8_t charMapBHigh = 0x10;          // font B select bit 2
inline constexpr uint8_t charMapBLow = 0x03;           // font B select bits 1-0
inline constexpr uint8_t memoryModeExtended = 0x02;    // more than 64 KiB
inline constexpr uint8_t memoryModeSequential = 0x04;  // odd/even writes off
inline constexpr uint8_t memoryModeChain4 = 0x08;

// ---- Graphics Controller registers
inline constexpr uint8_t gcSetReset = 0x00;
inline constexpr uint8_t gcEnableSetReset = 0x01;
inline constexpr uint8_t gcColourCompare = 0x02;
inline constexpr uint8_t gcDataRotate = 0x03;
inline constexpr uint8_t gcReadMapSelect = 0x04;
inline constexpr uint8_t gcGraphicsMode = 0x05;
inline constexpr uint8_t gcMiscellaneous = 0x06;
inline constexpr uint8_t gcColourDontCare = 0x07;
inline constexpr uint8_t gcBitMask = 0x08;
inline constexpr uint8_t gcIndexBits = 0x0F;  // the index register's bits

inline constexpr uint8_t readMapSelectPlane = 0x03;  // the plane a read returns
inline constexpr uint8_t graphicsModeOddEven = 0x10;
inline constexpr uint8_t graphicsModeShift256 = 0x40;
inline constexpr uint8_t miscGraphics = 0x01;
inline constexpr uint8_t miscChainOddEven = 0x02;
inline constexpr uint8_t miscMemoryMapMask = 0x0C;
inline constexpr uint8_t memoryMapB0000 = 0x08;  // memory map 2; map 3 (B8000h) is 0Ch

// ---- CRT Controller registers
inline constexpr uint8_t crtcHorizontalTotal = 0x00;
inline constexpr uint8_t crtcHorizontalDisplayEnd = 0x01;
inline constexpr uint8_t crtcHorizontalBlankStart = 0x02;
inline constexpr uint8_t crtcHorizontalBlankEnd = 0x03;
inline constexpr uint8_t crtcHorizontalRetraceStart = 0x04;
inline constexpr uint8_t crtcHorizontalRetraceEnd = 0x05;
inline constexpr uint8_t crtcVerticalTotal = 0x06;
inline constexpr uint8_t crtcOverflow = 0x07;
inline constexpr uint8_t crtcPresetRowScan = 0x08;
inline constexpr uint8_t crtcMaxScanLine = 0x09;
inline constexpr uint8_t crtcCursorStart = 0x0A;
inline constexpr uint8_t crtcCursorEnd = 0x0B;
inline constexpr uint8_t crtcStartHigh = 0x0C;
inline constexpr uint8_t crtcStartLow = 0x0D;
inline constexpr uint8_t crtcCursorLocationHigh = 0x0E;
inline constexpr uint8_t crtcCursorLocationLow = 0x0F;
inline constexpr uint8_t crtcVerticalRetraceStart = 0x10;
inline constexpr uint8_t crtcVerticalRetraceEnd = 0x11;
inline constexpr uint8_t crtcVerticalDisplayEnd = 0x12;
inline constexpr uint8_t crtcOffset = 0x13;
inline constexpr uint8_t crtcUnderline = 0x14;
inline constexpr uint8_t crtcVerticalBlankStart = 0x15;
inline constexpr uint8_t crtcVerticalBlankEnd = 0x16;
inline constexpr uint8_t crtcModeControl = 0x17;
inline constexpr uint8_t crtcLineCompare = 0x18;
inline constexpr uint8_t crtcIndexBits = 0x1F;  // the index register's bits

inline constexpr uint8_t overflowLineCompare8 = 0x10;  // CR07 bit 4: line compare bit 8
inline constexpr uint8_t maxScanLineMask = 0x1F;       // scan lines per row, minus 1
inline constexpr uint8_t maxScanLineDouble = 0x80;     // every line scanned twice
inline constexpr uint8_t cursorLineMask = 0x1F;        // cursor start / end line
inline constexpr uint8_t cursorDisable = 0x20;         // cursor start bit 5
inline constexpr uint8_t retraceEndProtect = 0x80;     // CR00-CR07 write protect
inline constexpr uint8_t underlineDoubleword = 0x40;
inline constexpr uint8_t modeControlWrapMa15 = 0x20;
inline constexpr uint8_t modeControlByteMode = 0x40;

// ---- Attribute Controller registers (0-15 are the palette)
inline constexpr uint8_t attrPaletteCount = 0x10;
inline constexpr uint8_t attrModeControl = 0x10;
inline constexpr uint8_t attrOverscan = 0x11;
inline constexpr uint8_t attrColourPlaneEnable = 0x12;
inline constexpr uint8_t attrHorizontalPanning = 0x13;
inline constexpr uint8_t attrColourSelect = 0x14;

inline constexpr uint8_t attrIndexBits = 0x3F;      // the index byte's bits
inline constexpr uint8_t attrRegisterBits = 0x1F;   // index bits 4-0: the register
inline constexpr uint8_t attrPaletteSource = 0x20;  // index bit 5: the screen sees the palette
inline constexpr uint8_t attrModeGraphics = 0x01;
inline constexpr uint8_t attrModeLineGraphics = 0x04;
inline constexpr uint8_t attrModeBlink = 0x08;
inline constexpr uint8_t attrModeEightBit = 0x40;
inline constexpr uint8_t attrModeBits54Select = 0x80;
inline constexpr uint8_t colourPlaneEnableBits = 0x0F;  // one bit per colour plane
inline constexpr uint8_t colourSelectBits76 = 0x0C;     // AR14 bits 3-2: DAC index bits 7-6
inline constexpr uint8_t colourSelectBits54 = 0x03;     // AR14 bits 1-0: DAC index bits 5-4
inline constexpr uint8_t paletteEntryBits = 0x3F;       // AR00-AR0F are 6 bits wide

// ---- Text cells: the character in plane 0, its attribute byte in plane 1
inline constexpr uint8_t textForegroundBits = 0x0F;   // attribute bits 3-0: foreground colour
inline constexpr uint8_t textFontSelect = 0x08;       // attribute bit 3: font A (1) or B (0)
inline constexpr uint8_t textBlinkBit = 0x80;         // attribute bit 7 with AR10 blink on
inline constexpr uint8_t textBlinkBackground = 0x07;  // the background left with blink on

// ---- DAC
inline constexpr uint8_t dacValueBits = 0x3F;     // red, green and blue are 6 bits each
inline constexpr uint8_t dacStateReading = 0x03;  // 3C7h read after a read index write

// ---- Memory
inline constexpr uint32_t planeSize = 0x10000;  // each of the four planes, 64 KiB
inline constexpr uint16_t windowSegment = 0xA000;

}  // namespace pc::vga
