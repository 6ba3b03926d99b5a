#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "tunnel/records.h"
#include "tunnel/tunnel_flow.h"

namespace vga = pc::vga;

namespace tunnel {
namespace {

constexpr uint8_t poison = 33;  // DAC bytes that no upload of the tunnel leaves

void poisonDac(pc::Machine& m) {
    m.out8(vga::dacWriteIndexPort, 0);
    for (int i = 0; i < 768; ++i) {
        m.out8(vga::dacDataPort, poison);
    }
}

// The grey of entry e (1 to 126) after tunnel frame f.
int greyAfter(int e, int f) {
    const int g = (e - 1) / 2;
    if (f <= 63)
        return std::min(f, g);
    if (f < 420)
        return g;
    return std::max(0, g - (f - 419));
}

// Each frame starts from a poisoned DAC, so the DAC afterwards tells
// whether the frame sent a palette, and which one.
TEST(TunnelFades, EntriesAndUploadsFrameByFrame) {
    pc::Machine m;
    auto r = std::make_unique<TunnelRecords>();
    const kit::Palette atLoad = r->tunnelPalette;
    std::array<uint8_t, 768> poisoned{};
    poisoned.fill(poison);

    for (int f = 1; f <= 473; ++f) {
        SCOPED_TRACE(f);
        poisonDac(m);
        r->tunnelFrame = static_cast<uint16_t>(f);
        fadeTunnelPalette(m, *r);

        const bool sends = f <= 63 || f >= 420;
        if (sends) {
            ASSERT_EQ(m.dac(), r->tunnelPalette);
        } else {
            ASSERT_EQ(m.dac(), poisoned);
        }
        for (int e = 0; e < 256; ++e) {
            for (int c = 0; c < 3; ++c) {
                const size_t i = static_cast<size_t>(e * 3 + c);
                const int want = e >= 1 && e <= 126 ? greyAfter(e, f) : atLoad[i];
                ASSERT_EQ(r->tunnelPalette[i], want) << "entry " << e;
            }
        }
    }
    // The worked ends of the fade-in and the fade-out.
    EXPECT_EQ(greyAfter(126, 63), 62);
    EXPECT_EQ(greyAfter(1, 63), 0);
    EXPECT_EQ(greyAfter(2, 63), 0);
    EXPECT_EQ(greyAfter(126, 473), 8);
    EXPECT_EQ(greyAfter(110, 473), 0);
    EXPECT_EQ(greyAfter(111, 473), 1);
}

}  // namespace
}  // namespace tunnel
