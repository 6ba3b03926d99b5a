// The hand-over from the picture show: its palette dimmed on its own picture,
// then the switch to the unchained 320x200 layout.
#include "kit/display.h"
#include "kit/palette.h"
#include "vectors/first_phase.h"

namespace vectors {

namespace {

constexpr int dimSteps = 40;
constexpr int retracesPerDimStep = 2;

}  // namespace

void runStartUp(pc::Machine& m, VectorRecords& r) {
    // The mode and video memory are the last program's: its picture dims.
    for (int step = 0; step < dimSteps; ++step) {
        kit::fadePaletteStep(r.handOverPalette.data(), r.handOverPalette.size(),
                             kit::FadeDirection::Down, nullptr);
        for (int i = 0; i < retracesPerDimStep; ++i) {
            kit::waitVerticalRetrace(m);
        }
        kit::uploadPalette(m, r.handOverPalette);
    }
    // Bytes above 40 are not black yet; the mode switch blanks the screen.
    kit::setUnchainedMode(m);
    kit::waitVerticalRetrace(m);
    kit::uploadPalette(m, r.firstPhasePalette);
    kit::waitVerticalRetrace(m);
}

}  // namespace vectors
