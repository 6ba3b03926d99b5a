// One routine per display layout; each sets the layout up, draws its test
// picture and keeps it on the screen for about two seconds.
#pragma once

#include "platform/machine.h"

namespace vgatest {

inline constexpr int framesPerLayout = 140;  // two seconds at 70 Hz

void showChained(pc::Machine& m);
void showUnchained(pc::Machine& m);
void showLines400(pc::Machine& m);
void showPlanar40(pc::Machine& m);
void showPlanar80(pc::Machine& m);
void showText(pc::Machine& m);

}  // namespace vgatest
