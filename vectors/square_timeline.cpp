// The square scene's timeline. The square frames are paced by the retrace;
// the dot cloud's passes are not, and pay their time through the clock.
#include "vectors/square_timeline.h"

#include "kit/display.h"
#include "kit/palette.h"
#include "kit/quad.h"
#include "vectors/dot_cloud.h"
#include "vectors/sliding_square.h"

namespace vectors {

namespace {

inline constexpr int16_t cloudStep = 100;
inline constexpr int16_t cloudNearest = 6000;
inline constexpr int16_t recedeStep = 250;
inline constexpr int16_t slideStep = 2;
inline constexpr int16_t rightmostOffset = 320;
inline constexpr uint8_t brightest = 55;
// Red, green and blue of DAC entries 21 and 22: a dot over the square.
inline constexpr size_t litFirst = 21 * 3;
inline constexpr size_t litBytes = 6;

void shiftLitEntries(SquareScene& square, int delta) {
    for (size_t i = litFirst; i < litFirst + litBytes; ++i) {
        square.squareScenePalette[i] = static_cast<uint8_t>(square.squareScenePalette[i] + delta);
    }
}

void flipSquarePages(pc::Machine& m, SquareScene& square) {
    kit::flipPages(m, square.squarePages, kit::kitPageA, kit::kitPageB, kit::kitPageSlotB);
}

void cloudPass(pc::Machine& m, VectorRecords& r, const std::array<kit::Vertex, dotCount>& cloud) {
    kit::buildRotationMatrix(r.dots.dotCloudMotion, r.sineTable);
    drawDotCloud(m, r.dots, cloud);
}

}  // namespace

void setUpSquareScene(pc::Machine& m, SquareScene& square) {
    kit::waitVerticalRetrace(m);
    kit::uploadPalette(m, square.squareScenePalette);
}

void slideSquareIn(pc::Machine& m, SquareScene& square, const kit::SineTable& sines) {
    for (;;) {
        flipSquarePages(m, square);
        kit::waitVerticalRetrace(m);
        drawSquareFrame(m, square, sines);
        square.squareOffset = static_cast<int16_t>(square.squareOffset - slideStep);
        if (square.squareOffset <= 0) {
            // Offset 0 is stored but never drawn; the square rests upright.
            square.squareOffset = 0;
            square.squareMotion.stepB = 0;
            return;
        }
    }
}

void approachDotCloud(pc::Machine& m, VectorRecords& r,
                      const std::array<kit::Vertex, dotCount>& cloud) {
    SquareScene& square = r.square;
    for (;;) {
        r.dots.dotDistance = static_cast<int16_t>(r.dots.dotDistance - cloudStep);
        if (r.dots.dotDistance <= cloudNearest) {
            r.dots.dotDistance = cloudNearest;
        }
        // The blue byte of entry 21 says whether the brightening is done.
        if (square.squareScenePalette[litFirst + 2] != brightest) {
            shiftLitEntries(square, +1);
            kit::uploadPalette(m, square.squareScenePalette);
        }
        cloudPass(m, r, cloud);
        square.squareCounter = static_cast<uint16_t>(square.squareCounter + 1u);
        if (square.squareCounter == approachPasses) {
            square.squareCounter = 0;
            return;
        }
        // Asked and never read: a waiting key stays in the buffer.
        static_cast<void>(m.biosKeyWaiting());
    }
}

void recedeDotCloud(pc::Machine& m, VectorRecords& r,
                    const std::array<kit::Vertex, dotCount>& cloud) {
    SquareScene& square = r.square;
    while (square.squareCounter != recedePasses) {
        kit::uploadPalette(m, square.squareScenePalette);
        r.dots.dotDistance = static_cast<int16_t>(r.dots.dotDistance + recedeStep);
        cloudPass(m, r, cloud);
        shiftLitEntries(square, -1);
        square.squareCounter = static_cast<uint16_t>(square.squareCounter + 1u);
    }
}

void removeDots(pc::Machine& m, SquareScene& square) {
    // The Map Mask is still 08h from the last pass: plane 3 alone is cleared.
    kit::clearVideoMemory(m, kit::ClearSize::Bytes65535);
    square.squareCounter = 0;
}

void slideSquareOut(pc::Machine& m, SquareScene& square, const kit::SineTable& sines) {
    while (square.squareCounter != slideOutFrames) {
        flipSquarePages(m, square);
        kit::waitVerticalRetrace(m);
        square.squareMotion.stepB = 3;
        if (square.squareOffset <= rightmostOffset) {
            square.squareOffset = static_cast<int16_t>(square.squareOffset + slideStep);
        }
        drawSquareFrame(m, square, sines);
        square.squareCounter = static_cast<uint16_t>(square.squareCounter + 1u);
    }
}

void runSquareScene(pc::Machine& m, VectorRecords& r,
                    const std::array<kit::Vertex, dotCount>& cloud) {
    setUpSquareScene(m, r.square);
    slideSquareIn(m, r.square, r.sineTable);
    // Freeze: page A holds the resting square and stays on screen.
    kit::setStartAddress(m, kit::kitPageA);
    approachDotCloud(m, r, cloud);
    recedeDotCloud(m, r, cloud);
    removeDots(m, r.square);
    slideSquareOut(m, r.square, r.sineTable);
}

}  // namespace vectors
