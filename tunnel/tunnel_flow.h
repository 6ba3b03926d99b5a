// The tunnel program's timeline, phase by phase. runTunnel (tunnel.h) makes
// the records and plays them; the phases take the records so that each can
// be run on a prepared state.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "tunnel/records.h"

namespace tunnel {

// What the square-phase loop does after a state handler.
enum class SquareStep {
    DrawTail,     // draw the square and add a ring
    StartTunnel,  // the square phase is over: draw nothing, go on at once
};

// Runs the handler that the state table holds for squareState: 0 recede,
// 1 return, 2 last rotation steps, 3 hold, 4 over.
SquareStep runSquareState(TunnelRecords& r);

// Tables and texture before the mode set, then mode and palette.
void runStartUp(pc::Machine& m, TunnelRecords& r);
// From the first square frame until state 3 hands over (1026 frames).
void runSquarePhase(pc::Machine& m, TunnelRecords& r);
// A tunnel frame's palette work, after the flip and before the render, for
// the current tunnelFrame: the fade-in, then the fade-out, of entries 1 to
// 126, each uploading the whole palette.
void fadeTunnelPalette(pc::Machine& m, TunnelRecords& r);
// fillTunnelHoles, then the 473 tunnel frames.
void runTunnelPhase(pc::Machine& m, TunnelRecords& r);
// Fade to white, then to a flat grey of 1 (64 frames); no page flip.
void runEnding(pc::Machine& m, const TunnelRecords& r);
// All of the above, then DOS terminate with code 0.
[[noreturn]] void runTunnelShow(pc::Machine& m, TunnelRecords& r);

}  // namespace tunnel
