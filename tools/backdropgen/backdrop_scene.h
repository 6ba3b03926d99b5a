// The hidden part's backdrop: the show's name, a striped sun, stars, and a
// plain ground round the lower-left corner where the Mandelbrot window goes,
// so that the window's outermost colour (the ground's own) melts into it.
#pragma once

#include "picture.h"

namespace backdropgen {

// Where the part draws its window: columns 5 to 84, rows 144 to 193.
inline constexpr int windowLeft = 5;
inline constexpr int windowRight = 84;
inline constexpr int windowTop = 144;
inline constexpr int windowBottom = 193;

Picture drawBackdrop();

}  // namespace backdropgen
