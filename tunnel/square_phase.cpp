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

constexpr int16_t recedeStep = 31;
constexpr int16_t recedeUntil = 6450;
constexpr int16_t returnStep = 6;
constexpr int16_t returnUntil = 1500;
constexpr uint16_t countedFrames = 2;  // frames of states 2 and 3 each
constexpr int16_t lastRingDepth = 256;

SquareStep recede(TunnelRecords& r) {
    r.quad.quadHidden = 0;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance + recedeStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance >= recedeUntil) {
        r.squareState = 1;
    }
    return SquareStep::DrawTail;
}

SquareStep comeBack(TunnelRecords& r) {
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - returnStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance <= returnUntil) {
        r.squareState = 2;
        r.stateCounter = 0;
    }
    return SquareStep::DrawTail;
}

SquareStep finishTurn(TunnelRecords& r) {
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    r.stateCounter = static_cast<uint16_t>(r.stateCounter + 1);
    if (r.stateCounter == countedFrames) {
        r.squareState = 3;
        r.stateCounter = 0;
    }
    return SquareStep::DrawTail;
}

SquareStep hold(TunnelRecords& r) {
    r.stateCounter = static_cast<uint16_t>(r.stateCounter + 1);
    if (r.stateCounter == countedFrames) {
        r.squareState = 4;
        return SquareStep::StartTunnel;
    }
    return SquareStep::DrawTail;
}

SquareStep over(TunnelRecords&) {
    return SquareStep::StartTunnel;
}

using SquareStateHandler = SquareStep (*)(TunnelRecords&);
constexpr std::array<SquareStateHandler, 5> squareStateTable = {recede, comeBack, finishTurn, hold,
                                                                over};

}  // namespace

SquareStep runSquareState(TunnelRecords& r) {
    return squareStateTable[r.squareState](r);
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
        if (r.ringDepth >= lastRingDepth) {
            addTunnelRing(r);
        }
    }
}

}  // namespace tunnel
