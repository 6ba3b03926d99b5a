// The hidden part: started with its start code, it puts its backdrop on the
// chained 320x200 screen and draws a mirrored Mandelbrot window over it with
// a bouncing scale, as fast as the machine computes, until a key is waiting;
// then text mode and the closing message. Any other start ends it at once.
#pragma once

#include <cstdint>

#include "mandel/records.h"
#include "platform/machine.h"

namespace mandel {

// The program: a fresh set of records, then runHiddenPart.
void runMandel(pc::Machine& m);

// Start to DOS terminate: the start-code test, set-up, frame loop, ending.
void runHiddenPart(pc::Machine& m, MandelRecords& r);

// True when the second character of the command tail is the start code.
bool startCodeGiven(const pc::Machine& m);

// BIOS mode 13h and MandelPalette into the DAC.
void initChainedMode(pc::Machine& m);

// All 64000 bytes of Backdrop to the screen from pixel (0, 0) on.
void copyBackdrop(pc::Machine& m);

// The 2000 samples of one frame at the current zoomScale, each written to
// its pixel in the window's upper half and to the mirrored one below.
void drawMandelbrotWindow(pc::Machine& m, MandelState& s);

// Colour 1 to 40 of the sample (cReal, cImag) at zoomScale: the steps taken
// until z left the bound, 40 if it never did. Leaves z and its squares as
// the last step made them.
uint8_t countEscapeIterations(MandelState& s);

// After each frame: the next scale, turning at the ends of 116 to 261.
void bounceZoom(MandelState& s);

// Text mode 03h and ClosingMessage through DOS.
void showClosingMessage(pc::Machine& m);

}  // namespace mandel
