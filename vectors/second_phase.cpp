// The second phase as one straight timeline: falling blocks, tile scene,
// square and dot cloud, closing wipe, DOS exit.
#include "vectors/second_phase.h"

#include "kit/display.h"
#include "vectors/after_falling_blocks.h"
#include "vectors/falling_blocks.h"

namespace vectors {

namespace {

inline constexpr uint16_t kBlockFrames = 100;
inline constexpr uint16_t kBlocksPageA = 4000;
inline constexpr uint16_t kBlocksPageB = 24000;

void runFallingBlockFrames(pc::Machine& m, VectorRecords& r) {
    while (r.sceneFrame != kBlockFrames) {
        // The page state goes on from the first phase; its slot is not used.
        kit::flipPages(m, r.quad.pages, kBlocksPageA, kBlocksPageB);
        kit::waitVerticalRetrace(m);
        clearBlockLayer(m, r);
        moveFallingBlocks(r);
        drawFallingBlocks(m, r);
        r.sceneFrame = static_cast<uint16_t>(r.sceneFrame + 1u);
    }
}

}  // namespace

void runSecondPhase(pc::Machine& m, VectorRecords& r) {
    runFallingBlockFrames(m, r);
    runAfterFallingBlocks(m, r);
}

}  // namespace vectors
