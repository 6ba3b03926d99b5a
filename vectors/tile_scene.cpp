// The tile scene. Near tiles set plane 3 and far tiles cut the background
// planes 0 and 1; the palette alone decides what each mix looks like, so the
// order in which the tiles are drawn does not matter.
#include "vectors/tile_scene.h"

#include "kit/display.h"
#include "kit/palette.h"
#include "kit/quad.h"
#include "kit/vga_registers.h"
#include "vectors/falling_blocks.h"
#include "vectors/plane_spans.h"
#include "vectors/wobbling_disc.h"

namespace vectors {

namespace {

inline constexpr int32_t bandRows = 100;
// Both marks are compared with `tileClock`, not with the scene's frame counter.
inline constexpr uint16_t stopSlideAt = 160;
inline constexpr uint16_t slideOutAt = 600;
// While the wobble stays within -14 to 14, the divisors 70 + w and 70 - w stay within 56 to 84 and
// cannot reach zero.
inline constexpr int16_t wobbleLimit = 14;
inline constexpr int32_t wobbleBase = 70;

// The two bands: plane 0 over rows 0 to 99, plane 1 over rows 100 to 199.
void drawBands(pc::Machine& m, uint16_t page) {
    // The mask is a bit for each plane, so 01h is plane 0 and 02h plane 1. Plane 1 is still
    // selected on return, and callers must set their own mask.
    kit::vga::setMapMask(m, 0x01);
    storeShownBytes(m, page, 0, bandRows, 0xFFFFFFFFu);
    kit::vga::setMapMask(m, 0x02);
    storeShownBytes(m, page, bandRows, 2 * bandRows, 0xFFFFFFFFu);
}

// Clears all four planes over the full 80-byte rows, then lays the bands. The later refresh does
// not clear planes 0 and 1, so their empty halves rely on this.
void prepareTilePage(pc::Machine& m, uint16_t page) {
    kit::vga::setMapMask(m, 0x0F);
    for (uint32_t i = 0; i < 16000; i += 4) {
        m.write32(static_cast<uint16_t>(page + i), 0);
    }
    drawBands(m, page);
}

// Division rounds toward zero, so points mirrored about the centre stay mirrored. The dividend
// needs 32 bits: 70 * 469 is already 32830.
int16_t truncatedQuotient(int32_t dividend, int32_t divisor) {
    return static_cast<int16_t>(dividend / divisor);
}

}  // namespace

void setUpTileScene(pc::Machine& m, TileScene& scene) {
    kit::uploadPalette(m, scene.tilePalette);
    // The falling blocks' second page stays on screen while page A is prepared.
    kit::setStartAddress(m, blockPageB);
    // The VGA takes up a new start address at the retrace, so this wait comes before page A is
    // touched. The same pair of steps below puts page A on screen before page B is prepared.
    kit::waitVerticalRetrace(m);
    prepareTilePage(m, kit::kitPageA);
    kit::setStartAddress(m, kit::kitPageA);
    kit::waitVerticalRetrace(m);
    prepareTilePage(m, kit::kitPageB);
}

void refreshTileBackground(pc::Machine& m, const TileScene& scene) {
    const uint16_t page = scene.tilePages.drawOffset;
    // 0Ch clears planes 2 and 3, last used for the disc and the near tiles. The bands are then
    // stored again in full, which closes the holes the far tiles cut.
    kit::vga::setMapMask(m, 0x0C);
    storeShownBytes(m, page, 0, 2 * bandRows, 0);
    drawBands(m, page);
}

void rotateTileCorners(TileScene& scene) {
    kit::rotateVertices(scene.tileCorners.data(), scene.tileCorners.size(), scene.tileMotion,
                        scene.rotatedTiles.data());
}

// Works in two passes on the draw page's entries: a projection with wobbled depth, then a stretch
// in place. Each call projects afresh from `rotatedTiles`, so the stretch does not build up from
// frame to frame.
void projectTiles(TileScene& scene) {
    const int32_t w = scene.wobble;
    const uint16_t slot = scene.tilePages.pageSlot;
    for (size_t t = 0; t < scene.tileFaces.size(); ++t) {
        for (size_t c = 0; c < 4; ++c) {
            const kit::Vertex& v = scene.rotatedTiles[scene.tileFaces[t].vertexIndex[c]];
            // Depth shrinks as w rises: z = 60 gives 4200 / 84 = 50 at w = 14, and 4200 / 56 = 75
            // at w = -14.
            const int32_t z = truncatedQuotient(wobbleBase * v.z, wobbleBase + w);
            const int32_t depth = z + kit::focalLength + scene.tileDistance;
            ProjectedTileCorner& corner = scene.projectedTiles[c];
            // Kept to 16 bits, as the corner tables hold them.
            corner.x[tileEntry(slot, t)] =
                static_cast<int16_t>(kit::projectAxis(v.x, depth, kit::screenCentreX));
            corner.y[tileEntry(slot, t)] =
                static_cast<int16_t>(kit::projectAxis(v.y, depth, kit::screenCentreY));
        }
    }
    // The wobble then stretches the picture: taller and narrower as w rises.
    for (ProjectedTileCorner& corner : scene.projectedTiles) {
        for (size_t t = 0; t < scene.tileFaces.size(); ++t) {
            int16_t& x = corner.x[tileEntry(slot, t)];
            int16_t& y = corner.y[tileEntry(slot, t)];
            // Scaled as a distance from the centre, so the centre stays put. At w = 14 a point 40
            // rows away moves to 2800 / 56 = 50, and one 60 columns away to 4200 / 84 = 50.
            y = static_cast<int16_t>(
                truncatedQuotient((y - kit::screenCentreY) * wobbleBase, wobbleBase - w) +
                kit::screenCentreY);
            x = static_cast<int16_t>(
                truncatedQuotient((x - kit::screenCentreX) * wobbleBase, wobbleBase + w) +
                kit::screenCentreX);
        }
    }
}

// The sign of the four depths' sum is that of their average, so no division is needed. A sum of
// exactly 0 counts as near. The wobble is left out, as its scaling keeps the sign of z.
void markNearTiles(TileScene& scene) {
    const uint16_t slot = scene.tilePages.pageSlot;
    for (size_t t = 0; t < scene.tileFaces.size(); ++t) {
        int32_t depthSum = 0;
        for (const uint16_t v : scene.tileFaces[t].vertexIndex) {
            depthSum += scene.rotatedTiles[v].z;
        }
        scene.nearFlags[tileEntry(slot, t)] = depthSum <= 0 ? 1 : 0;
    }
}

void drawTiles(pc::Machine& m, TileScene& scene) {
    const uint16_t slot = scene.tilePages.pageSlot;
    for (size_t t = 0; t < scene.tileFaces.size(); ++t) {
        const size_t e = tileEntry(slot, t);
        const auto& c = scene.projectedTiles;
        for (size_t k = 0; k < 4; ++k) {
            const size_t next = (k + 1) % 4;
            scanPlaneEdge(scene.tileSpans, scene.rowStep, c[k].x[e], c[k].y[e], c[next].x[e],
                          c[next].y[e]);
        }
        const std::array<int16_t, 4> cornerY{c[0].y[e], c[1].y[e], c[2].y[e], c[3].y[e]};
        const uint16_t page = scene.tilePages.drawOffset;
        if (scene.nearFlags[e] != 0) {
            // Read Map Select takes the plane's number, Map Mask its bit: 3 and 08h both mean
            // plane 3.
            kit::vga::setReadMapSelect(m, 3);
            kit::vga::setMapMask(m, 0x08);
            fillPlaneSpans(m, cornerY, scene.tileSpans, page, scene.sceneOffset);
        } else {
            kit::vga::setReadMapSelect(m, 0);
            kit::vga::setMapMask(m, 0x01);
            cutPlaneSpans(m, cornerY, scene.tileSpans, page, scene.sceneOffset);
        }
        // Each tile needs an empty table, and after the last tile the disc is built in this same
        // one.
        scene.tileSpans = kit::SpanTable{};
    }
}

void stepTileTimeline(TileScene& scene) {
    scene.tileClock = static_cast<uint16_t>(scene.tileClock + 1u);
    if (scene.tileClock == stopSlideAt) {
        scene.slideSpeed = 0;
    }
    if (scene.tileClock == slideOutAt) {
        scene.slideSpeed = 2;
    }
    scene.wobble = static_cast<int16_t>(scene.wobble + scene.wobbleStep);
    // The test is for equality, so the starting wobble and its step must land exactly on 14 and
    // -14; a step that jumped over the limit would not turn round.
    if (scene.wobble == wobbleLimit || scene.wobble == -wobbleLimit) {
        scene.wobbleStep = static_cast<int16_t>(-scene.wobbleStep);
    }
    // Added after the speed changes, so a new speed already counts in the step that sets it.
    scene.sceneOffset = static_cast<int16_t>(scene.sceneOffset + scene.slideSpeed);
}

void runTileScene(pc::Machine& m, TileScene& scene, uint16_t& sceneFrame,
                  const kit::SineTable& sines) {
    // Only this counter is reset; the clock, wobble, offset and speed go on from whatever the
    // record holds.
    sceneFrame = 0;
    setUpTileScene(m, scene);
    while (sceneFrame != tileSceneFrames) {
        // The flip comes first because the steps below take their page and table entries from
        // `tilePages`.
        kit::flipPages(m, scene.tilePages, kit::kitPageA, kit::kitPageB, tilePageSlotB);
        kit::waitVerticalRetrace(m);
        refreshTileBackground(m, scene);
        kit::buildRotationMatrix(scene.tileMotion, sines);
        rotateTileCorners(scene);
        projectTiles(scene);
        markNearTiles(scene);
        drawTiles(m, scene);
        drawWobblingDisc(m, scene);
        // Last in the frame, so that the tiles and the disc share one wobble and one offset.
        stepTileTimeline(scene);
        sceneFrame = static_cast<uint16_t>(sceneFrame + 1u);
    }
}

}  // namespace vectors
