// Stands in for the second phase until it is built: the falling blocks' 100
// frames, then the program ends.
#include "kit/display.h"
#include "vectors/falling_blocks.h"
#include "vectors/second_phase.h"

namespace vectors {

void runSecondPhase(pc::Machine& m, VectorRecords& r) {
    constexpr uint16_t kBlockFrames = 100;
    while (r.sceneFrame < kBlockFrames) {
        kit::flipPages(m, r.quad.pages, kBlockPageA, kBlockPageB);
        kit::waitVerticalRetrace(m);
        clearBlockLayer(m, r);
        moveFallingBlocks(r);
        drawFallingBlocks(m, r);
        r.sceneFrame = static_cast<uint16_t>(r.sceneFrame + 1);
    }
    m.dosTerminate(0);
}

}  // namespace vectors
