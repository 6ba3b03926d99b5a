/*
 * Packs one-byte pixels into one-bit planes through a test per plane; the build functions must run
 * before their planes are copied or drawn from.
 */
#include "endscroll/plane_image.h"

#include "endscroll/assets.h"

namespace endscroll {

bool backgroundPlane0Bit(uint8_t pixel) {
    return (pixel & 0x01) == 0;
}
bool backgroundPlane1Bit(uint8_t pixel) {
    return (pixel & 0x02) == 0;
}
bool fontInkBit(uint8_t pixel) {
    return pixel != 0;
}

// The picture must hold at least 8 * 8000 = 64000 pixels.
void convertToPlaneImage(const kit::LinearPicture& picture, PixelTest test, PlaneImage& image) {
    for (size_t i = 0; i < image.size(); ++i) {
        uint8_t byte = 0;
        for (size_t b = 0; b < 8; ++b) {
            // Eight shifts carry the first pixel to bit 7: results 1,0,0,0,0,0,0,1 give 81h.
            byte = static_cast<uint8_t>(byte << 1 | (test(picture[8 * i + b]) ? 1 : 0));
        }
        image[i] = byte;
    }
}

// Pixel 0 sets both planes, colour 3; pixel 1 sets plane 1 alone, colour 2.
void buildBackgroundPlanes(EndScrollRecords& r) {
    convertToPlaneImage(BackgroundPicture, &backgroundPlane0Bit, r.backgroundPlane0);
    convertToPlaneImage(BackgroundPicture, &backgroundPlane1Bit, r.backgroundPlane1);
}

void buildFontPlane(EndScrollRecords& r) {
    convertToPlaneImage(FontPicture, &fontInkBit, r.fontPlane);
}

}  // namespace endscroll
