// Copying the pictures into video memory, one plane at a time.
#include "kit/display.h"
#include "kit/vga_registers.h"
#include "picshow/picshow.h"
#include "picshow/pictures.h"

namespace picshow {

void uploadPictures(pc::Machine& m) {
    // 32-bit stores: 64000 of them keep the copy well inside the first frame.
    for (size_t half = 0; half < pictureHalves.size(); ++half) {
        const PlanarPicture& picture = *pictureHalves[half];
        const size_t base = half * planeBlockBytes;
        for (size_t plane = 0; plane < 4; ++plane) {
            kit::vga::setMapMask(m, static_cast<uint8_t>(1u << plane));
            const uint8_t* block = picture.data() + plane * planeBlockBytes;
            for (size_t i = 0; i < planeBlockBytes; i += 4) {
                m.write32(static_cast<uint16_t>(base + i), kit::packFourBytes(block + i));
            }
        }
    }
}

}  // namespace picshow
