#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "tests/support/probe.h"
#include "tunnel/records.h"
#include "tunnel/tunnel_flow.h"

namespace vga = pc::vga;

namespace tunnel {
namespace {

// Runs the ending on a fresh Machine whose DAC holds a value no step sends,
// and keeps the DAC of each frame by the number of retraces begun: the
// upload after retrace n is in the DAC when frame n + 1 is finished.
TEST(TunnelEnding, WhiteThenFlatGreyDownToOne) {
    pc::Machine m;
    auto r = std::make_unique<TunnelRecords>();
    // A stored palette as the tunnel phase leaves it, plus a 63 and a 0.
    for (int e = 111; e <= 126; ++e) {
        for (int c = 0; c < 3; ++c) {
            r->tunnelPalette[static_cast<size_t>(e * 3 + c)] = static_cast<uint8_t>(e - 110);
        }
    }
    const kit::Palette stored = r->tunnelPalette;

    std::map<uint64_t, std::array<uint8_t, 768>> dacAfterStep;
    pc::ProbeSink probe([&](const pc::Machine& machine, const pc::Frame&) {
        dacAfterStep[machine.retracesBegun()] = machine.dac();
    });
    m.setSink(&probe);
    m.out8(vga::dacWriteIndexPort, 0);
    for (int i = 0; i < 768; ++i) {
        m.out8(vga::dacDataPort, 17);
    }
    const uint64_t before = m.retracesBegun();
    runEnding(m, *r);
    EXPECT_EQ(m.retracesBegun() - before, 64u);
    m.idleFrames(1);
    m.setSink(nullptr);

    EXPECT_EQ(r->tunnelPalette, stored);  // the stored palette is never changed
    for (int step = 1; step <= 64; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(dacAfterStep.count(before + static_cast<uint64_t>(step)), 1u);
        const auto& dac = dacAfterStep[before + static_cast<uint64_t>(step)];
        for (size_t i = 0; i < 768; ++i) {
            const int want =
                step <= 32 ? std::min(63, stored[i] + 2 * (step - 1)) : 63 - 2 * (step - 33);
            ASSERT_EQ(dac[i], want) << "byte " << i;
        }
    }
    // The first step sends the stored palette as it is, the last leaves grey 1.
    EXPECT_EQ(dacAfterStep[before + 1], stored);
    std::array<uint8_t, 768> ones{};
    ones.fill(1);
    EXPECT_EQ(dacAfterStep[before + 64], ones);
    EXPECT_EQ(m.dac(), ones);
}

}  // namespace
}  // namespace tunnel
