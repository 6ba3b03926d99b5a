// The tile scene: six tiles on the faces of an invisible turning cube circle
// the wobbling disc over the two background bands, sliding in and out.
#pragma once

#include <cstdint>

#include "kit/rotation.h"
#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

inline constexpr uint16_t tileSceneFrames = 735;

// The whole scene: set-up and 735 frames, counted in `sceneFrame`.
void runTileScene(pc::Machine& m, TileScene& scene, uint16_t& sceneFrame,
                  const kit::SineTable& sines);

// Its steps, on the scene's records and its draw page.
void setUpTileScene(pc::Machine& m, TileScene& scene);
void refreshTileBackground(pc::Machine& m, const TileScene& scene);
void rotateTileCorners(TileScene& scene);
void projectTiles(TileScene& scene);
void markNearTiles(TileScene& scene);
void drawTiles(pc::Machine& m, TileScene& scene);
// The offsets and the wobble after a frame.
void stepTileTimeline(TileScene& scene);

// The entry of a page's six in the per-page tables, for tile t.
inline size_t tileEntry(uint16_t pageSlot, size_t t) {
    return pageSlot / 2u + t;
}

}  // namespace vectors
