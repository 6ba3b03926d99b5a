// The four 64 KiB planes and the CPU's window onto them at segment A000h.
//
// The planes share one 16-bit offset, so each offset holds 32 bits: plane p
// is byte p of the word (bits 8p to 8p+7). The scan-out fetches all four
// planes of an offset with one load.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics_controller.h"
#include "platform/sequencer.h"
#include "platform/vga_address_map.h"

namespace pc {

class VideoMemory {
  public:
    VideoMemory() : words_(vga::planeSize, 0) {}

    uint8_t plane(int p, uint16_t offset) const {
        return static_cast<uint8_t>(words_[offset] >> (8 * (p & 3)));
    }
    void setPlane(int p, uint16_t offset, uint8_t value) {
        const uint32_t shift = 8u * static_cast<uint32_t>(p & 3);
        words_[offset] = (words_[offset] & ~(0xFFu << shift)) | (uint32_t{value} << shift);
    }
    uint32_t word(uint16_t offset) const { return words_[offset]; }
    const uint32_t* words() const { return words_.data(); }

    // A CPU byte store at window offset `a`, decoded as the Sequencer and
    // Graphics Controller say: chain-4 (plane a & 3 at offset a & FFFCh, the
    // fully compatible VGA form), odd/even (A0 picks planes 0/2 or 1/3) or
    // planar (every plane in the Map Mask). Outside the window: nothing.
    void cpuWrite(const Sequencer& seq, const GraphicsController& gc, uint16_t a, uint8_t value) {
        if (!gc.mapsSegmentA000()) {
            return;
        }
        const uint8_t mapMask = seq.mapMask();
        if (seq.chain4()) {
            storeMasked(static_cast<uint16_t>(a & 0xFFFC),
                        static_cast<uint8_t>(mapMask & (1u << (a & 3))), value);
        } else if (seq.oddEvenWrites()) {
            const uint8_t pair = (a & 1) != 0 ? 0x0A : 0x05;
            storeMasked(oddEvenOffset(gc, a), static_cast<uint8_t>(mapMask & pair), value);
        } else {
            storeMasked(a, mapMask, value);
        }
    }
    // A CPU byte load; FFh where the window reaches no memory.
    uint8_t cpuRead(const Sequencer& seq, const GraphicsController& gc, uint16_t a) const {
        if (!gc.mapsSegmentA000()) {
            return 0xFF;
        }
        if (seq.chain4()) {
            return plane(a & 3, static_cast<uint16_t>(a & 0xFFFC));
        }
        if (gc.oddEvenReads()) {
            return plane((gc.readMapSelect() & 2) | (a & 1), oddEvenOffset(gc, a));
        }
        return plane(gc.readMapSelect(), a);
    }

  private:
    // GR06 bit 1: A0 gives way to a higher address bit, which is 0 throughout
    // segment A000h.
    static uint16_t oddEvenOffset(const GraphicsController& gc, uint16_t a) {
        return gc.chainOddEven() ? static_cast<uint16_t>(a & 0xFFFE) : a;
    }
    void storeMasked(uint16_t offset, uint8_t planes, uint8_t value) {
        const uint32_t mask = byteMask[planes & vga::mapMaskAllPlanes];
        words_[offset] = (words_[offset] & ~mask) | ((value * 0x01010101u) & mask);
    }
    // Plane bit set -> byte lane of the 32-bit word.
    static constexpr std::array<uint32_t, 16> byteMask = [] {
        std::array<uint32_t, 16> m{};
        for (uint32_t i = 0; i < 16; ++i) {
            for (uint32_t p = 0; p < 4; ++p) {
                if ((i >> p) & 1u) {
                    m[i] |= 0xFFu << (8 * p);
                }
            }
        }
        return m;
    }();

    std::vector<uint32_t> words_;
};

}  // namespace pc
