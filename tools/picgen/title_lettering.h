// Chrome lettering in the show's own stroke font: each glyph is a few
// polylines on a 5x7 grid, drawn as bevelled strokes with a dark outline and
// a soft glow, the way title logos of the time were airbrushed.
#pragma once

#include <string_view>

#include "canvas.h"

namespace picgen {

struct Lettering {
    std::string_view text;  // capitals, digits and blanks
    double centreX = 2.0;   // screen units
    double topY = 0.0;
    double unit = 0.05;    // one grid step of the font, screen units
    double stroke = 0.9;   // stroke width in grid steps
    double slant = 0.2;    // forward lean: grid steps per grid step of height
    bool bevelled = true;  // false: flat silver, for small lines
};

void drawLettering(Canvas& canvas, const Lettering& lettering);

}  // namespace picgen
