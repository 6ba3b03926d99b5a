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

constexpr int16_t kRecedeStep = 15;
constexpr int16_t kRecedeUntil = 4000;
constexpr int16_t kApproachStep = 12;
constexpr int16_t kWidenStep = 5;
constexpr int16_t kWidenUntil = 795;  // x of vertex 3
constexpr int16_t kFramePositionAt = 2250;
constexpr uint16_t kFadeSteps = 64;
constexpr uint16_t kRotozoomFrames = 865;
constexpr int16_t kSpinBackStep = 20;
constexpr int16_t kSpinBackAngleStep = -4;
constexpr int16_t kSpinBackUntil = 500;
// The rotozoomer's fades leave colours 0 to 3 (page, outline) alone.
constexpr size_t kFirstFadedByte = 4 * 3;
constexpr size_t kFadedBytes = 768 - kFirstFadedByte;

void recede(pc::Machine&, VectorRecords& r) {
    r.quad.quadHidden = 0;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance + kRecedeStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance >= kRecedeUntil) {
        r.firstPhaseState = kWiden;
    }
}

void widen(pc::Machine&, VectorRecords& r) {
    auto& v = r.quad.quadVertices;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - kApproachStep);
    for (size_t i : {size_t{0}, size_t{2}}) {
        v[i].x = static_cast<int16_t>(v[i].x - kWidenStep);
    }
    for (size_t i : {size_t{1}, size_t{3}}) {
        v[i].x = static_cast<int16_t>(v[i].x + kWidenStep);
    }
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (v[3].x == kWidenUntil) {
        r.firstPhaseState = kApproach;
    }
}

void approach(pc::Machine&, VectorRecords& r) {
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - kApproachStep);
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance <= kFramePositionAt) {
        r.firstPhaseState = kHoldA;
    }
}

// The tail draws the settled rectangle once more, so both pages hold it.
void holdA(pc::Machine&, VectorRecords& r) {
    r.firstPhaseState = kHoldB;
}
void holdB(pc::Machine&, VectorRecords& r) {
    r.firstPhaseState = kFadeIn;
}

// Fade step and upload straight after the retrace, then the drawing.
void fadeIn(pc::Machine& m, VectorRecords& r) {
    r.quad.quadHidden = 1;
    kit::fadePaletteStep(r.firstPhasePalette.data() + kFirstFadedByte, kFadedBytes,
                         kit::FadeDirection::Up, r.rotozoomPalette.data() + kFirstFadedByte);
    kit::uploadPalette(m, r.firstPhasePalette);
    drawRotozoomFrame(m, r);
    r.fadeCount = static_cast<uint16_t>(r.fadeCount + 1);
    if (r.fadeCount == kFadeSteps) {
        r.firstPhaseState = kRotozoom;
    }
}

void rotozoom(pc::Machine& m, VectorRecords& r) {
    drawRotozoomFrame(m, r);
    r.sceneFrame = static_cast<uint16_t>(r.sceneFrame + 1);
    if (r.sceneFrame == kRotozoomFrames) {
        r.firstPhaseState = kFadeOut;
    }
}

void fadeOut(pc::Machine& m, VectorRecords& r) {
    kit::fadePaletteStep(r.firstPhasePalette.data() + kFirstFadedByte, kFadedBytes,
                         kit::FadeDirection::Down, nullptr);
    kit::uploadPalette(m, r.firstPhasePalette);
    drawRotozoomFrame(m, r);
    r.fadeCount = static_cast<uint16_t>(r.fadeCount - 1);
    if (r.fadeCount == 0) {
        r.firstPhaseState = kSpinBack;
        r.sceneFrame = 0;
    }
}

void spinBack(pc::Machine&, VectorRecords& r) {
    r.quad.quadHidden = 0;
    r.quad.quadDistance = static_cast<int16_t>(r.quad.quadDistance - kSpinBackStep);
    r.quad.quadMotion.stepB = kSpinBackAngleStep;
    kit::buildRotationMatrix(r.quad.quadMotion, r.sineTable);
    if (r.quad.quadDistance <= kSpinBackUntil) {
        // This frame draws nothing: the draw page keeps what it held.
        r.firstPhaseState = kBlocksSetUp;
        r.quad.quadHidden = 1;
    }
}

void blocksSetUp(pc::Machine& m, VectorRecords& r) {
    setUpFallingBlocks(m, r);
    initFallingBlocks(r);
    r.firstPhaseState = kSecondPhase;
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
    if (state == kSecondPhase) {
        return false;
    }
    FirstPhaseStateTable[kTail](m, r);
    return true;
}

void runFirstPhase(pc::Machine& m, VectorRecords& r) {
    do {
        kit::flipPages(m, r.quad.pages, kit::kitPageA, kit::kitPageB, kit::kitPageSlotB);
        kit::waitVerticalRetrace(m);
    } while (runFirstPhaseFrame(m, r));
}

}  // namespace vectors
