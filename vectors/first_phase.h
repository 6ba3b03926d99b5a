// The vector part's start-up and first phase: the hand-over dimming, the
// unchained mode, and a page-flipped frame loop run by a table of twelve
// state handlers (states 0 to 10, and the common tail as entry 11).
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// The states' numbers, in the order they run.
enum FirstPhaseState : uint16_t {
    stateRecede = 0,
    stateWiden = 1,
    stateApproach = 2,
    stateHoldA = 3,
    stateHoldB = 4,
    stateFadeIn = 5,
    stateRotozoom = 6,
    stateFadeOut = 7,
    stateSpinBack = 8,
    stateBlocksSetUp = 9,
    stateSecondPhase = 10,
    stateTail = 11,
};

// HandOverPalette dimmed 40 steps of 2 retraces, then the unchained mode and
// FirstPhasePalette between two retraces: 82 retraces.
void runStartUp(pc::Machine& m, VectorRecords& r);
// The handler that FirstPhaseStateTable holds for firstPhaseState, then the
// tail; false after state 10, which hands over to the second phase instead.
bool runFirstPhaseFrame(pc::Machine& m, VectorRecords& r);
// Frames until state 10 has handed over, the falling blocks set up.
void runFirstPhase(pc::Machine& m, VectorRecords& r);

}  // namespace vectors
