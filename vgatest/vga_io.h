// Register access and retrace pacing, written as a DOS program does it.
// Kept apart from the kit on purpose: the adapter's test program checks the
// platform without leaning on the code that the show's programs share.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace vgatest {

void writeIndexed(pc::Machine& m, uint16_t port, uint8_t index, uint8_t value);
uint8_t readIndexed(pc::Machine& m, uint16_t port, uint8_t index);
void setMapMask(pc::Machine& m, uint8_t planes);
// CRTC start address, low byte then high byte.
void setStartAddress(pc::Machine& m, uint16_t offset);
// Loads `count` DAC entries from `first` on, three 6-bit bytes each.
void uploadDac(pc::Machine& m, uint8_t first, const uint8_t* rgb, int count);
// Returns as the next vertical retrace begins (3DAh bit 3 rising).
void waitRetrace(pc::Machine& m);
void waitFrames(pc::Machine& m, int frames);

}  // namespace vgatest
