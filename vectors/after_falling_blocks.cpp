/*
 * Plays the last scenes back to back, the first two on the shared records.
 */
#include "vectors/after_falling_blocks.h"

#include "vectors/assets/dot_cloud.h"
#include "vectors/closing_wipe.h"
#include "vectors/square_timeline.h"
#include "vectors/tile_scene.h"

namespace vectors {

void runAfterFallingBlocks(pc::Machine& m, VectorRecords& r) {
    runTileScene(m, r.second.tiles, r.sceneFrame, r.second.sineTable);
    runSquareScene(m, r.second, DotCloud);
    runClosingWipe(m);
    // Must not return, since the header declares this function noreturn.
    m.dosTerminate(0);
}

}  // namespace vectors
