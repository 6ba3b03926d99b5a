// The text scroller, the fade to black and the exit.
#include "endscroll/assets.h"
#include "endscroll/end_scroller_flow.h"
#include "endscroll/endscroll.h"
#include "endscroll/text_window.h"
#include "kit/display.h"
#include "kit/palette.h"
#include "kit/vga_registers.h"

namespace endscroll {

namespace {

constexpr int retracesPerFrame = 2;

void waitFrame(pc::Machine& m) {
    for (int i = 0; i < retracesPerFrame; ++i) {
        kit::waitVerticalRetrace(m);
    }
}

}  // namespace

void drawScrollerFrame(pc::Machine& m, const EndScrollRecords& r) {
    drawScrollerFrame(m, r, EndText);
}

void drawScrollerFrame(pc::Machine& m, const EndScrollRecords& r, const EndTextLines& text) {
    kit::vga::setMapMask(m, textPlaneMask);
    drawTextWindow(m, r, textDisplacement, text);
    kit::vga::setMapMask(m, shadowPlaneMask);
    drawTextWindow(m, r, shadowDisplacement, text);
    // The shadow's top rows, which the window leaves alone while scrollRow
    // is 0 to 4, from the line above it: the shadow the screen should show.
    drawShadowAboveWindow(m, r, text);
}

void advanceScroll(EndScrollRecords& r) {
    r.scrollRow = static_cast<uint16_t>(r.scrollRow + 1);
    if (r.scrollRow == cellRows) {
        r.scrollRow = 0;
        r.textOffset = static_cast<uint16_t>(r.textOffset + textColumns);
        r.lineCount = static_cast<uint16_t>(r.lineCount + 1);
    }
}

void runScroller(pc::Machine& m, EndScrollRecords& r) {
    // The page drawn last is shown before the waits; the other is drawn
    // after them, so a page is never shown half drawn.
    do {
        kit::flipPages(m, r.pages, pageA, pageB);
        waitFrame(m);
        drawScrollerFrame(m, r);
        advanceScroll(r);
    } while (r.lineCount != lastLineCount);
}

void runFade(pc::Machine& m, EndScrollRecords& r) {
    for (int step = 0; step < fadeSteps; ++step) {
        kit::fadePaletteStep(r.scrollerPalette.data(), r.scrollerPalette.size(),
                             kit::FadeDirection::Down, nullptr);
        waitFrame(m);
        kit::uploadPalette(m, r.scrollerPalette);
    }
}

void runEndScrollerShow(pc::Machine& m, EndScrollRecords& r) {
    runSetUp(m, r);
    runAssembleIn(m, r);
    runScroller(m, r);
    runFade(m, r);
    // Mode 0Dh, the pages and the black DAC are left as they are.
    m.dosTerminate(0);
}

void runEndScroller(pc::Machine& m) {
    EndScrollRecords records;
    runEndScrollerShow(m, records);
}

}  // namespace endscroll
