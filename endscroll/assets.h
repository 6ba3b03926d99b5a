// The program's built-in assets, made into data at build time from the
// files in endscroll/assets.
#pragma once

#include "endscroll/assets/background_picture.h"  // BackgroundPicture: 0 figure, 1 field
#include "endscroll/assets/end_text.h"            // EndText: 67 lines of 19 characters
#include "endscroll/assets/font_picture.h"        // FontPicture: 16x32 cells, 0 paper
