// The end scroller's timeline, phase by phase. runEndScroller (endscroll.h)
// makes the records and plays them; the phases take the records so that
// each can be run, and watched, on a prepared state.
#pragma once

#include "endscroll/records.h"
#include "platform/machine.h"

namespace endscroll {

// Mode 0Dh in black, the plane images, the background in both pages and the
// top halves in the assemble area; then the assemble area shown, one
// retrace, and scrollerPalette in the DAC.
void runSetUp(pc::Machine& m, EndScrollRecords& r);
// 100 frames of one retrace: the shown window moves up a row a frame while
// the bottom half's copy moves up two.
void runAssembleIn(pc::Machine& m, EndScrollRecords& r);
// One scroller frame's drawing into the draw page: the text into plane 2,
// its shadow into plane 3.
void drawScrollerFrame(pc::Machine& m, const EndScrollRecords& r);
void drawScrollerFrame(pc::Machine& m, const EndScrollRecords& r, const EndTextLines& text);
// scrollRow one row on; a full cell moves the window to the next line.
void advanceScroll(EndScrollRecords& r);
// 1728 frames of two retraces, until lineCount reaches 54.
void runScroller(pc::Machine& m, EndScrollRecords& r);
// 63 steps of two retraces down to black.
void runFade(pc::Machine& m, EndScrollRecords& r);
// All of the above, then DOS terminate with code 0.
[[noreturn]] void runEndScrollerShow(pc::Machine& m, EndScrollRecords& r);

}  // namespace endscroll
