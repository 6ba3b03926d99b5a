// The second picture: a moonlit lake below a starry sky with a band of
// nebula, mountains and pines, and the show's title in chrome lettering.
#pragma once

#include "canvas.h"

namespace picgen {

Canvas renderNightScene();

}  // namespace picgen
