// Small helpers the kit's tests share: reading the unchained layout back from
// the planes, counting device accesses, and saving a frame to look at.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/costs.h"
#include "platform/machine.h"
#include "platform/vga_address_map.h"

namespace vga = pc::vga;

namespace kit_test {

// Every port and video-memory access costs the same and nothing else moves the
// clock while a routine only writes, so the clock counts the accesses. An
// index-and-value register write is two of them, the index and the value.
inline constexpr uint64_t indexedWrite = 2;

template <typename F>
uint64_t accessesDuring(pc::Machine& m, F&& routine) {
    const uint64_t before = m.dots();
    std::forward<F>(routine)();
    return (m.dots() - before) / pc::costs::deviceAccess;
}

// Pixel (x, y) of the unchained 320x200 layout at `page`.
inline uint8_t unchainedPixel(const pc::Machine& m, uint16_t page, int x, int y) {
    return m.planeByte(x % 4, static_cast<uint16_t>(page + 80 * y + x / 4));
}

// Writes one pixel of the unchained layout through a one-plane Map Mask.
inline void putUnchainedPixel(pc::Machine& m, uint16_t page, int x, int y, uint8_t colour) {
    m.out16(vga::sequencerIndexPort, static_cast<uint16_t>((1u << (x % 4)) << 8 | vga::seqMapMask));
    m.write8(static_cast<uint16_t>(page + 80 * y + x / 4), colour);
}

// The RGB a 6-bit DAC entry shows as, widened as the scan-out does.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline Rgb dacColour(const pc::Machine& m, int entry) {
    auto widen = [](uint8_t v) { return static_cast<uint8_t>(v << 2 | v >> 4); };
    const auto& dac = m.dac();
    const auto i = static_cast<size_t>(entry) * 3;
    return Rgb{widen(dac[i]), widen(dac[i + 1]), widen(dac[i + 2])};
}
inline Rgb framePixel(const pc::Frame& f, int x, int y) {
    const uint8_t* p =
        f.rgb +
        (static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) * 3;
    return Rgb{p[0], p[1], p[2]};
}

// Saves the frame as a binary PPM into $KIT_TEST_IMAGES, when that is set.
void saveFrameIfAsked(const pc::Frame& frame, const std::string& name);

}  // namespace kit_test
