// The platform's own test program: shows each display layout the show uses
// for two seconds, so a person can check the emulated VGA by eye. It uses
// nothing but the Machine's ports, memory and BIOS/DOS services.
#pragma once

#include "platform/machine.h"

namespace vgatest {

// Command tail: empty for every layout in turn, or one layout's name
// (chained, unchained, lines400, planar40, planar80, text). Any other word
// prints the layouts' names and ends with exit code 1.
void runVgaTest(pc::Machine& machine);

}  // namespace vgatest
