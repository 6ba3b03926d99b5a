// The first phase: the quad recedes spinning, widens, comes back to frame the
// rotozoom window, holds while the rotozoomer fades in, runs and fades out,
// then spins back past the screen's edges before the falling blocks.
#include "vectors/first_phase.h"

#include <array>

#include "kit/display.h"
#include "kit/palette.h"
#include "kit/quad.h"
#include "kit/rotation.h"
#include "vectors/falling_blocks.h"
#include "vectors/rotozoom.h"

namespace vectors {

namespace {

constexpr int16_t recedeStep = 15;
constexpr int16_t recedeUntil = 4000;
constexpr int16_t approachStep = 12;
constexpr int16_t widenStep = 5;
constexpr int16_t widenUntil = 795;  // x of vertex 3
constexpr int16_t framePositionAt = 2250;
constexpr uint16_t fadeSteps = 64;
constexpr uint16_t rotozoomFrames = 865;
constexpr int16_t spinBackStep = 20;
constexpr int16_t spinBackAngleStep = -4;
constexpr int16_t spinBackUntil = 500;
// The rotozoomer's fades leave colours 0 to 3 (page, outline) alone.
constexpr size_t firstFadedByte = 4 * 3;
constexpr size_t fadedBytes = 768 - firstFadedByte;

void recede(pc::Machine&, VectorRecords& r) {
    r.quad.quadHidden = 0;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance + recedeStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance >= recedeUntil) {
        r.firstPhaseState = stateWiden;
    }
}

void widen(pc::Machine&, VectorRecords& r) {
    auto& v = r.quad.quadVertices;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - approachStep);
    for (size_t i : {size_t{0}, size_t{2}}) {
        v[i].x = static_cast<int16_t>(v[i].x - widenStep);
    }
    for (size_t i : {size_t{1}, size_t{3}}) {
        v[i].x = static_cast<int16_t>(v[i].x + widenStep);
    }
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (v[3].x == widenUntil) {
        r.firstPhaseState = stateApproach;
    }
}

void approach(pc::Machine&, VectorRecords& r) {
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - approachStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance <= framePositionAt) {
        r.firstPhaseState = stateHoldA;
    }
}

// The tail draws the settled rectangle once more, so both pages hold it.
void holdA(pc::Machine&, VectorRecords& r) {
    r.firstPhaseState = stateHoldB;
}
void holdB(pc::Machine&, VectorRecords& r) {
    r.firstPhaseState = stateFadeIn;
}

// Fade step and upload straight after the retrace, then the drawing.
void fadeIn(pc::Machine& m, VectorRecords& r) {
    r.quad.quadHidden = 1;
    kit::fadePaletteStep(r.firstPhasePalette.data() + firstFadedByte, fadedBytes,
                         kit::FadeDirection::Up, r.rotozoomPalette.data() + firstFadedByte);
    kit::uploadPalette(m, r.firstPhasePalette);
    drawRotozoomFrame(m, r);
    r.fadeCount = static_cast<uint16_t>(r.fadeCount + 1);
    if (r.fadeCount == fadeSteps) {
        r.firstPhaseState = stateRotozoom;
    }
}

void rotozoom(pc::Machine& m, VectorRecords& r) {
    drawRotozoomFrame(m, r);
    r.sceneFrame = static_cast<uint16_t>(r.sceneFrame + 1);
    if (r.sceneFrame == rotozoomFrames) {
        r.firstPhaseState = stateFadeOut;
    }
}

void fadeOut(pc::Machine& m, VectorRecords& r) {
    kit::fadePaletteStep(r.firstPhasePalette.data() + firstFadedByte, fadedBytes,
                         kit::FadeDirection::Down, nullptr);
    kit::uploadPalette(m, r.firstPhasePalette);
    drawRotozoomFrame(m, r);
    r.fadeCount = static_cast<uint16_t>(r.fadeCount - 1);
    if (r.fadeCount == 0) {
        r.firstPhaseState = stateSpinBack;
        r.sceneFrame = 0;
    }
}

void spinBack(pc::Machine&, VectorRecords& r) {
    r.quad.quadHidden = 0;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - spinBackStep);
    r.quad.quadMotion.stepB = spinBackAngleStep;
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance <= spinBackUntil) {
        // This frame draws nothing: the draw page keeps what it held.
        r.firstPhaseState = stateBlocksSetUp;
        r.quad.quadHidden = 1;
    }
}

void blocksSetUp(pc::Machine& m, VectorRecords& r) {
    setUpFallingBlocks(m, r);
    initFallingBlocks(r);
    r.firstPhaseState = stateSecondPhase;
}

// The falling blocks count their frames from here.
void handOver(pc::Machine&, VectorRecords& r) {
    r.sceneFrame = 0;
}

void tail(pc::Machine& m, VectorRecords& r) {
    kit::renderQuadFrame(m, r.quad);
}

using FirstPhaseHandler = void (*)(pc::Machine&, VectorRecords&);
constexpr std::array<FirstPhaseHandler, 12> FirstPhaseStateTable = {
    recede,   widen,   approach, holdA,       holdB,    fadeIn,
    rotozoom, fadeOut, spinBack, blocksSetUp, handOver, tail};

}  // namespace

bool runFirstPhaseFrame(pc::Machine& m, VectorRecords& r) {
    const uint16_t state = r.firstPhaseState;
    FirstPhaseStateTable[state](m, r);
    // The hand-over frame goes straight on to the falling blocks, no tail.
    if (state == stateSecondPhase) {
        return false;
    }
    FirstPhaseStateTable[stateTail](m, r);
    return true;
}

void runFirstPhase(pc::Machine& m, VectorRecords& r) {
    do {
        kit::flipPages(m, r.quad.pages, kit::kitPageA, kit::kitPageB, kit::kitPageSlotB);
        kit::waitVerticalRetrace(m);
    } while (runFirstPhaseFrame(m, r));
}

}  // namespace vectors
