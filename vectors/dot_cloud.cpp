// No page is cleared: the trail keeps, per dot, the byte and the AND mask
// that take its last pixel out again, so erasing costs one byte access.
#include "vectors/dot_cloud.h"

#include <cstdint>

#include "kit/display.h"
#include "kit/quad.h"
#include "kit/rotation.h"
#include "kit/vga_registers.h"

namespace vectors {

namespace {

// Nothing paces this loop, so each dot pays its work through
// Machine::chargeLoopIteration, at what a 486DX2-66 (2.63 CPU clocks a dot of
// the pixel clock) would spend; its device accesses are charged on top as
// usual. One dot: a 3x3 fixed-point rotation (nine 16-bit multiplies), the
// perspective divide (two 32-bit divides), the plot arithmetic and the wait
// on the ISA bus for its two read-modify-writes of video memory, some 470 CPU
// clocks. With the four accesses on top a pass of 2000 dots lasts about one
// frame, and the cloud's 1035 passes about 15 s.
inline constexpr uint64_t dotCloudDot = 178;

}  // namespace

void drawDotCloud(pc::Machine& m, DotCloudScene& scene,
                  const std::array<kit::Vertex, dotCount>& cloud) {
    kit::vga::setMapMask(m, 0x08);
    kit::vga::setReadMapSelect(m, 3);
    for (size_t i = 0; i < cloud.size(); ++i) {
        TrailEntry& trail = scene.dotTrail[i];
        kit::andByte(m, trail.offset, static_cast<uint8_t>(trail.eraseMask & 0xFF));

        const kit::Vertex p =
            kit::rotatePoint(scene.dotCloudMotion, cloud[i].x, cloud[i].y, cloud[i].z);
        const int32_t depth = int32_t{p.z} + kit::focalLength + scene.dotDistance;
        const int32_t xs = kit::projectAxis(p.x, depth, kit::screenCentreX);
        const int32_t ys = kit::projectAxis(p.y, depth, kit::screenCentreY);

        // Nothing is clipped: off-screen dots land in hidden memory.
        const auto offset = static_cast<uint16_t>(((xs >> 3) + 80 * ys) & 0xFFFF);
        const uint16_t mask = scene.dotMasks[static_cast<size_t>(xs & 7)];
        kit::orByte(m, offset, static_cast<uint8_t>(mask));
        trail = TrailEntry{offset, static_cast<uint16_t>(mask ^ 0xFFFFu)};
        m.chargeLoopIteration(dotCloudDot);
    }
}

}  // namespace vectors
