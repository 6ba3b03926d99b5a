// Start-up, the tunnel phase with its fades, and the white-then-black ending.
#include "tunnel/tunnel_flow.h"

#include <memory>

#include "kit/display.h"
#include "kit/palette.h"
#include "tunnel/smoke_texture.h"
#include "tunnel/tunnel.h"
#include "tunnel/tunnel_render.h"
#include "tunnel/tunnel_table.h"

namespace tunnel {

namespace {

constexpr int textureRows = 256;
constexpr int rowsPerTunnelFrame = 4;
constexpr uint16_t tunnelFrames = 473;
constexpr uint16_t lastFadeInFrame = 64;
constexpr uint16_t firstFadeOutFrame = 420;
constexpr uint16_t fadeOffsetStep = 6;    // two entries further each frame
constexpr uint16_t lastFadeOffset = 381;  // past it, the fade sends nothing
constexpr size_t lastFadedEntry = 126;
constexpr int endingFrames = 32;

// The rows are made in descending order, each for the row below the last.
void makeNextSmokeRow(TunnelRecords& r) {
    r.scrollV = static_cast<uint8_t>(r.scrollV - 1);
    makeSmokeRow(r, r.scrollV);
}

// Moves R, G and B of entries first to 126 by delta.
void stepEntries(kit::Palette& palette, size_t first, int delta) {
    for (size_t entry = first; entry <= lastFadedEntry; ++entry) {
        for (size_t channel = 0; channel < 3; ++channel) {
            uint8_t& value = palette[entry * 3 + channel];
            value = static_cast<uint8_t>(value + delta);
        }
    }
}

// One fade step at the given palette byte offset; nothing is sent once the
// offset has run past the faded range.
void fadeStep(pc::Machine& m, TunnelRecords& r, uint16_t& offset, int delta) {
    offset = static_cast<uint16_t>(offset + fadeOffsetStep);
    if (offset > lastFadeOffset) {
        return;
    }
    stepEntries(r.tunnelPalette, offset / 3u + 1u, delta);
    kit::uploadPalette(m, r.tunnelPalette);
}

}  // namespace

void runStartUp(pc::Machine& m, TunnelRecords& r) {
    buildCircleTable(r);
    for (int i = 0; i < textureRows; ++i) {
        makeNextSmokeRow(r);
    }
    buildShadeTable(r);
    kit::setUnchainedMode(m);
    kit::uploadPalette(m, r.tunnelPalette);
}

void fadeTunnelPalette(pc::Machine& m, TunnelRecords& r) {
    if (r.tunnelFrame <= lastFadeInFrame) {
        fadeStep(m, r, r.fadeInOffset, +1);
    }
    if (r.tunnelFrame >= firstFadeOutFrame) {
        fadeStep(m, r, r.fadeOutOffset, -1);
    }
}

void runTunnelPhase(pc::Machine& m, TunnelRecords& r) {
    fillTunnelHoles(r);
    do {
        kit::flipPages(m, r.tunnelPages, kit::kitPageA, kit::kitPageB);
        kit::waitVerticalRetrace(m);
        r.tunnelFrame = static_cast<uint16_t>(r.tunnelFrame + 1);
        fadeTunnelPalette(m, r);
        renderTunnel(m, r);
        r.scrollU = static_cast<uint8_t>(r.scrollU + 1);
        for (int i = 0; i < rowsPerTunnelFrame; ++i) {
            makeNextSmokeRow(r);
        }
    } while (r.tunnelFrame != tunnelFrames);
}

void runEnding(pc::Machine& m, const TunnelRecords& r) {
    // The page shown by the last tunnel flip stays; only the DAC changes.
    for (int i = 0; i < endingFrames; ++i) {
        kit::waitVerticalRetrace(m);
        kit::uploadPaletteRaised(m, r.tunnelPalette, static_cast<uint8_t>(2 * i));
    }
    for (int i = 0; i < endingFrames; ++i) {
        kit::waitVerticalRetrace(m);
        kit::uploadPaletteFlat(m, static_cast<uint8_t>(63 - 2 * i));
    }
}

void runTunnelShow(pc::Machine& m, TunnelRecords& r) {
    runStartUp(m, r);
    runSquarePhase(m, r);
    runTunnelPhase(m, r);
    runEnding(m, r);
    m.dosTerminate(0);
}

void runTunnel(pc::Machine& m) {
    // The program's one allocation, before anything is shown; the three
    // areas inside stay where they are for the whole run.
    const auto records = std::make_unique<TunnelRecords>();
    runTunnelShow(m, *records);
}

}  // namespace tunnel
