// The first picture: chrome and glazed spheres over a checkerboard at dusk,
// ray-traced with soft shadows and reflections.
#pragma once

#include "canvas.h"

namespace picgen {

Canvas renderSphereScene();

}  // namespace picgen
