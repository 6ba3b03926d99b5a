#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "tunnel/records.h"
#include "tunnel/tunnel_flow.h"

namespace tunnel {
namespace {

struct Snapshot {
    SquareStep step;
    uint16_t state;
    int16_t distance;
    bool anglesAtZero;
};

Snapshot runFrame(TunnelRecords& r) {
    const SquareStep step = runSquareState(r);
    const kit::MotionRecord& mo = r.quad.quadMotion;
    return {step, r.squareState, r.quad.quadDistance,
            mo.angleA == 0 && mo.angleB == 0 && mo.angleC == 0};
}

// The state each frame leaves behind, and the distance it leaves.
uint16_t stateAfter(int frame) {
    if (frame < 194)
        return 0;
    if (frame < 1022)
        return 1;
    if (frame < 1024)
        return 2;
    if (frame < 1026)
        return 3;
    return 4;
}
int distanceAfter(int frame) {
    if (frame <= 194)
        return 450 + 31 * frame;
    if (frame <= 1022)
        return 6464 - 6 * (frame - 194);
    return 1496;
}

TEST(SquareStates, TimelineOfTheFiveStates) {
    auto r = std::make_unique<TunnelRecords>();
    ASSERT_EQ(r->quad.quadHidden, 1);
    for (int frame = 1; frame <= 1026; ++frame) {
        SCOPED_TRACE(frame);
        const Snapshot s = runFrame(*r);
        EXPECT_EQ(r->quad.quadHidden, 0);  // cleared before the first tail runs
        EXPECT_EQ(s.step, frame < 1026 ? SquareStep::DrawTail : SquareStep::StartTunnel);
        EXPECT_EQ(s.state, stateAfter(frame));
        EXPECT_EQ(s.distance, distanceAfter(frame));
        // Angle C steps by 1, so the angles meet 0 only after 1024 builds.
        EXPECT_EQ(s.anglesAtZero, frame >= 1024);
    }
    EXPECT_EQ(distanceAfter(194), 6464);
    EXPECT_EQ(distanceAfter(1022), 1496);
}

}  // namespace
}  // namespace tunnel
