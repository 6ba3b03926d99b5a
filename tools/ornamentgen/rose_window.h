// The end scroller's background ornament: a round rose window of rings,
// beads and twelve leaves, as a test of whether a point is on the figure.
#pragma once

namespace ornamentgen {

// Screen units with the origin in the middle of the screen, y down, one unit
// the height of a pixel: on a 4:3 screen a 320x200 pixel is 5/6 of a unit
// wide, so the window comes out round on the screen.
bool onRoseWindow(double x, double y);

// The figure's outer radius in those units.
inline constexpr double roseRadius = 91.0;

}  // namespace ornamentgen
