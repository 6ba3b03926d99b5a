// The vector part from start to end, one scene after the other. Each scene
// lives in its own file; this one only says in which order they play.
#include "vectors/vectors.h"

#include <memory>

#include "vectors/assets/dot_cloud.h"
#include "vectors/closing_wipe.h"
#include "vectors/falling_blocks.h"
#include "vectors/first_phase.h"
#include "vectors/records.h"
#include "vectors/square_timeline.h"
#include "vectors/tile_scene.h"

namespace vectors {

void runVectorProgram(pc::Machine& m, VectorRecords& r) {
    // The picture show's palette dims on its picture; the unchained mode.
    runStartUp(m, r);
    // The quad, the rotozoomer in its frame, the spin back; its last states
    // set up the falling blocks' mode 0Dh screen.
    runFirstPhase(m, r);
    // The second phase, in mode 0Dh with 80-byte rows.
    runFallingBlocks(m, r);
    runTileScene(m, r.tiles, r.sceneFrame, r.sineTable);
    // The square slides in, the dot cloud comes and goes, the square leaves.
    runSquareScene(m, r, DotCloud);
    runClosingWipe(m);
    m.dosTerminate(0);
}

void runVectors(pc::Machine& m) {
    // The program's one allocation, before anything is shown: the data area
    // and the texture area stay where they are for the whole run.
    const auto records = std::make_unique<VectorRecords>();
    runVectorProgram(m, *records);
}

}  // namespace vectors
