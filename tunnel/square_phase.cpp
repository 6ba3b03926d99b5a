// The square phase: a state table moves the kit's quad (recede, return,
// settle face-on), the kit draws it, and one tunnel ring is added a frame.
#include <array>

#include "kit/display.h"
#include "kit/quad.h"
#include "kit/rotation.h"
#include "tunnel/tunnel_flow.h"
#include "tunnel/tunnel_table.h"

namespace tunnel {

namespace {

constexpr int16_t kRecedeStep = 31;
constexpr int16_t kRecedeUntil = 6450;
constexpr int16_t kReturnStep = 6;
constexpr int16_t kReturnUntil = 1500;
constexpr uint16_t kCountedFrames = 2;  // frames of states 2 and 3 each
constexpr int16_t kLastRingDepth = 256;

SquareStep recede(TunnelRecords& r) {
    r.quad.quadHidden = 0;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance + kRecedeStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance >= kRecedeUntil) {
        r.squareState = 1;
    }
    return SquareStep::DrawTail;
}

SquareStep comeBack(TunnelRecords& r) {
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - kReturnStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance <= kReturnUntil) {
        r.squareState = 2;
        r.stateCounter = 0;
    }
    return SquareStep::DrawTail;
}

SquareStep finishTurn(TunnelRecords& r) {
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    r.stateCounter = static_cast<uint16_t>(r.stateCounter + 1);
    if (r.stateCounter == kCountedFrames) {
        r.squareState = 3;
        r.stateCounter = 0;
    }
    return SquareStep::DrawTail;
}

SquareStep hold(TunnelRecords& r) {
    r.stateCounter = static_cast<uint16_t>(r.stateCounter + 1);
    if (r.stateCounter == kCountedFrames) {
        r.squareState = 4;
        return SquareStep::StartTunnel;
    }
    return SquareStep::DrawTail;
}

SquareStep over(TunnelRecords&) {
    return SquareStep::StartTunnel;
}

using SquareStateHandler = SquareStep (*)(TunnelRecords&);
constexpr std::array<SquareStateHandler, 5> kSquareStateTable = {recede, comeBack, finishTurn, hold,
                                                                 over};

}  // namespace

SquareStep runSquareState(TunnelRecords& r) {
    return kSquareStateTable[r.squareState](r);
}

void runSquarePhase(pc::Machine& m, TunnelRecords& r) {
    for (;;) {
        kit::flipPages(m, r.quad.pages, kit::kitPageA, kit::kitPageB, kit::kitPageSlotB);
        kit::waitVerticalRetrace(m);
        if (runSquareState(r) == SquareStep::StartTunnel) {
            return;
        }
        kit::renderQuadFrame(m, r.quad);
        // The table grows unseen, one ring a frame, until the rings would
        // come nearer than the focal length.
        if (r.ringDepth >= kLastRingDepth) {
            addTunnelRing(r);
        }
    }
}

}  // namespace tunnel
