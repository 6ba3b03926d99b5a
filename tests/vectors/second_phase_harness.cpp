#include "tests/vectors/second_phase_harness.h"

#include <memory>

#include "vectors/assets/dot_cloud.h"
#include "vectors/closing_wipe.h"
#include "vectors/falling_blocks.h"
#include "vectors/records.h"
#include "vectors/square_timeline.h"
#include "vectors/tile_scene.h"

namespace vectors_test {

void runSecondPhaseHarness(pc::Machine& m) {
    const auto records = std::make_unique<vectors::VectorRecords>();
    vectors::VectorRecords& r = *records;
    // The program's own set-up (first phase states 9 and 10), then its
    // scenes in the order runVectorProgram plays them.
    vectors::setUpFallingBlocks(m, r);
    vectors::initFallingBlocks(r);
    r.sceneFrame = 0;
    vectors::runFallingBlocks(m, r);
    vectors::runTileScene(m, r.tiles, r.sceneFrame, r.sineTable);
    vectors::runSquareScene(m, r, vectors::DotCloud);
    vectors::runClosingWipe(m);
    m.dosTerminate(0);
}

}  // namespace vectors_test
