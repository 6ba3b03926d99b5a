// The scan-out: turns each displayed scan line into RGB, from the registers,
// the planes and the DAC as they are when the clock passes the line's end.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/adapter.h"
#include "platform/frame.h"

namespace pc {

class ScanOut {
  public:
    ScanOut();

    // Line 0 is about to begin: the row counter restarts at the start
    // address the display latched at the last retrace.
    void beginFrame(uint16_t startAddress, uint64_t frameNumber);
    // Draws scan line `line` (0-399) and moves the row counters on.
    void scanLine(const Adapter& adapter, int line);

    int width() const { return width_; }
    // The picture of the frame drawn last; it stays as it is while the next
    // framePictures - 1 frames are drawn (into the other pictures).
    const uint8_t* rgb() const { return pictures_[latest_].data(); }
    // Whether any line of the frame begun last differs from the frame
    // before; if none does, the picture is byte for byte the previous one.
    bool redrawn() const { return redrawn_; }

  private:
    void refreshDacTable(const Dac& dac);
    void drawLine(const Adapter& adapter, int cursorCell, uint8_t* out);
    int draw256(const Adapter& adapter, uint8_t* out) const;
    int drawPlanar(const Adapter& adapter, uint8_t* out) const;
    int drawText(const Adapter& adapter, int cursorCell, uint8_t* out) const;
    int textCells(const Adapter& adapter) const;
    int cursorCell(const Adapter& adapter) const;
    void buildAttributeTable(const Adapter& adapter);
    void advanceRow(const CrtController& crtc);
    bool blinkHidden() const;
    bool cursorBlinkOn() const;

    // The pictures, used in turn, each with a few bytes of slack for 8-byte
    // pixel stores; `latest_` is the one drawn last, `previous_` the one
    // before it.
    std::array<std::vector<uint8_t>, framePictures> pictures_;
    size_t latest_ = 0;
    size_t previous_ = framePictures - 1;
    bool pictureChosen_ = false;  // the frame begun last has its picture
    int width_ = 640;
    uint64_t frameNumber_ = 0;
    bool redrawn_ = true;

    // Row counters: the character clock count where the current row
    // starts, the scan line within the row, and the double-scan half.
    uint16_t rowStart_ = 0;
    uint8_t rowScan_ = 0;
    bool secondHalf_ = false;

    // DAC index -> widened RGB, stored twice (r g b r g b) so a 2-dot pixel
    // is one 8-byte copy; rebuilt only when the DAC changed.
    std::array<std::array<uint8_t, 8>, 256> dacRgb_{};
    uint64_t dacVersion_ = ~uint64_t{0};
    // 4-bit colour -> RGB through the attribute controller, PEL mask and DAC.
    std::array<std::array<uint8_t, 8>, 16> attrRgb_{};

    // The last drawn line: a graphics line of the same row with nothing
    // changed since is drawn the same, so it is copied instead.
    bool lastValid_ = false;
    bool lastGraphics_ = false;
    uint16_t lastRowStart_ = 0;
    uint64_t lastChanges_ = 0;
    int lastLine_ = -1;

    // What each line of each picture was drawn from. With nothing changed
    // on the adapter since, the same row counters, the same blink phase and
    // the cursor on the same cell or on none, the line already holds what it
    // would show and is left alone, or is copied from the previous picture
    // when that one holds it.
    struct LineKey {
        uint64_t changes = ~uint64_t{0};
        uint16_t rowStart = 0;
        uint8_t rowScan = 0;
        bool blinkHidden = false;
        int cursorCell = -1;
        int width = 0;
        bool operator==(const LineKey&) const = default;
    };
    std::array<std::vector<LineKey>, framePictures> drawnFrom_;
};

}  // namespace pc
