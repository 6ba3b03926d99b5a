// Turning the built-in pictures, one byte a pixel, into one-bit PlaneImages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "endscroll/records.h"
#include "kit/types.h"

namespace endscroll {

// A pixel test: true where the image bit is 1.
using PixelTest = bool (*)(uint8_t pixel);

// The three conversions' tests. The background's planes carry the inverse
// of the pixel's bits 0 and 1, so a pixel of value v shows colour
// 3 - (v mod 4); any font pixel that is not 0 is ink.
bool backgroundPlane0Bit(uint8_t pixel);
bool backgroundPlane1Bit(uint8_t pixel);
bool fontInkBit(uint8_t pixel);

// Byte i of the image holds pixels 8i to 8i + 7 of the picture, the first
// in bit 7.
void convertToPlaneImage(const kit::LinearPicture& picture, PixelTest test, PlaneImage& image);

void buildBackgroundPlanes(EndScrollRecords& r);
void buildFontPlane(EndScrollRecords& r);

}  // namespace endscroll
