// The chained 320x200 screen with the part's palette and its backdrop.
#include <cstddef>
#include <cstdint>

#include "kit/display.h"
#include "kit/palette.h"
#include "mandel/assets/backdrop.h"
#include "mandel/mandel.h"
#include "mandel/mandel_palette.h"

namespace mandel {

namespace {

constexpr uint8_t chainedMode = 0x13;

}  // namespace

void initChainedMode(pc::Machine& m) {
    m.biosSetVideoMode(chainedMode);
    kit::uploadPalette(m, MandelPalette);
}

void copyBackdrop(pc::Machine& m) {
    // In mode 13h pixel (x, y) is byte 320y + x: the picture goes in as it is.
    for (size_t at = 0; at < Backdrop.size(); at += 4) {
        m.write32(static_cast<uint16_t>(at), kit::packFourBytes(&Backdrop[at]));
    }
}

}  // namespace mandel
