// Start-up and the background's assemble-in.
#include "endscroll/background.h"
#include "endscroll/end_scroller_flow.h"
#include "endscroll/plane_image.h"
#include "kit/display.h"
#include "kit/palette.h"

namespace endscroll {

void runSetUp(pc::Machine& m, EndScrollRecords& r) {
    // Everything mode 0Dh shows is black until the last step, so none of
    // the work below can be seen, though offset 0 is shown meanwhile.
    kit::initPlanarMode(m, r.blackPalette24, kit::ClearSize::WholeWindow);
    buildBackgroundPlanes(r);
    r.pages.drawOffset = pageA;
    copyBackgroundToPage(m, r);
    r.pages.drawOffset = pageB;
    copyBackgroundToPage(m, r);
    buildFontPlane(r);
    r.pages.drawOffset = assembleArea;
    copyTopHalves(m, r);
    // The display moves to the assemble area, still all 0, before the
    // colours arrive: the screen stays black.
    kit::setStartAddress(m, assembleShown);
    kit::waitVerticalRetrace(m);
    kit::uploadPalette(m, r.scrollerPalette);
}

void runAssembleIn(pc::Machine& m, EndScrollRecords& r) {
    // Frame k shows from 52000 - 40k: k rows of the top halves above it, and
    // the bottom half's copy at 60000 - 80k lands on screen row 200 - k.
    for (int k = 0; k < assembleFrames; ++k) {
        kit::setStartAddress(m, static_cast<uint16_t>(assembleShown - rowBytes * k));
        kit::waitVerticalRetrace(m);
        copyBottomHalves(m, r);
        r.bottomHalfOffset = static_cast<uint16_t>(r.bottomHalfOffset - 2 * rowBytes);
    }
}

}  // namespace endscroll
