// The hidden part from start to end: a wrong start code ends it before
// anything is shown; the right one runs the Mandelbrot until a key waits.
#include "mandel/mandel.h"

namespace mandel {

namespace {

// DOS gets 0: the part chooses no exit code and nothing reads it.
constexpr uint8_t exitCode = 0;

// No retrace wait, no second page: each frame overwrites the window in the
// shown screen and the next one starts at once. The key poll comes last, so
// a key waiting from the start still lets one whole frame be drawn; the key
// stays in the buffer.
void runFrameLoop(pc::Machine& m, MandelState& s) {
    do {
        drawMandelbrotWindow(m, s);
        bounceZoom(s);
    } while (!m.biosKeyWaiting().has_value());
}

}  // namespace

void runHiddenPart(pc::Machine& m, MandelRecords& r) {
    if (!startCodeGiven(m)) {
        m.dosTerminate(exitCode);
    }
    initChainedMode(m);
    copyBackdrop(m);
    runFrameLoop(m, r.mandelState);
    showClosingMessage(m);
    m.dosTerminate(exitCode);
}

void runMandel(pc::Machine& m) {
    MandelRecords records;
    runHiddenPart(m, records);
}

}  // namespace mandel
