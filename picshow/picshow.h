// The picture show: the first picture fades in from black and is held, the
// second takes its place, fades down from white and is held; the program
// leaves that picture and HandOverPalette for the vector part.
#pragma once

#include "platform/machine.h"

namespace picshow {

// The program: start to DOS terminate, 1113 retraces.
void runPictureShow(pc::Machine& m);

// Mode 13h reworked into 320x400: four planes, two pages of 32000 bytes a
// plane, each row scanned once; video memory cleared, offset 0 shown.
void setUnchained400LineMode(pc::Machine& m);

// The four planar halves into video memory: the first picture to the page at
// 0, the second to the page at 32000. Leaves the Map Mask at 08h.
void uploadPictures(pc::Machine& m);

}  // namespace picshow
