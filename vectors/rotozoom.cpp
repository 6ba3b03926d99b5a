// The rotozoomer. All the multiplying happens once a frame; each pixel costs
// two additions, two shifts, a texel read and a byte write.
#include "vectors/rotozoom.h"

#include "kit/rotation.h"
#include "kit/vga_registers.h"

namespace vectors {

namespace {

constexpr int32_t scaleTop = 1000;
constexpr int32_t scaleBottom = 5;
// From the window's first byte to the screen centre: 23 byte steps (the
// step before the first read included) across and 80 rows down.
constexpr int32_t bytesToCentre = 23;
constexpr int32_t rowsToCentre = 80;

// Bits 18 to 25 of a coordinate: the texel, wrapping every 256.
constexpr size_t texelIndex(int32_t coordinate) {
    return static_cast<size_t>((coordinate >> 18) & 0xFF);
}

void advanceScale(RotozoomState& s) {
    s.scale += s.scaleStep;
    // The bounce: down once past the top, turned round once below the bottom.
    if (s.scale > scaleTop) {
        s.scaleStep = -2;
    }
    if (s.scale < scaleBottom) {
        s.scaleStep = -s.scaleStep;
    }
}

}  // namespace

void advanceRotozoomAngles(VectorRecords& r) {
    RotozoomState& s = r.rotozoom;
    const auto& sine = r.sineTable.entry;
    s.angleP = kit::stepAngle(s.angleP, s.angleStepP);
    s.sinP = sine[s.angleP];
    s.cosP = sine[s.angleP + 256u];
    s.angleQ = kit::stepAngle(s.angleQ, s.angleStepQ);
    s.sinQ = sine[s.angleQ];
    s.cosQ = sine[s.angleQ + 256u];
}

void setupRotozoomPlane(VectorRecords& r, int plane) {
    RotozoomState& s = r.rotozoom;
    const int32_t pixelStepU = s.scale * s.cosP;
    const int32_t pixelStepV = s.scale * s.sinP;
    if (plane == 0) {
        s.byteStepU = 4 * pixelStepU;
        s.byteStepV = 4 * pixelStepV;
        s.lineStepU = s.scale * s.cosQ;
        s.lineStepV = s.scale * s.sinQ;
    }
    s.lineStartU = rotozoomCentre - bytesToCentre * s.byteStepU - rowsToCentre * s.lineStepU +
                   plane * pixelStepU;
    s.lineStartV = rotozoomCentre - bytesToCentre * s.byteStepV - rowsToCentre * s.lineStepV +
                   plane * pixelStepV;
}

void drawRotozoomPlane(pc::Machine& m, VectorRecords& r) {
    RotozoomState& s = r.rotozoom;
    const TextureStore& texture = r.rotozoomTexture;
    uint16_t rowAddress = static_cast<uint16_t>(r.quad.pages.drawOffset + rotozoomFirstByte);
    for (int j = 0; j < rotozoomRows; ++j) {
        int32_t u = s.lineStartU;
        int32_t v = s.lineStartV;
        for (int k = 0; k < rotozoomRowBytes; ++k) {
            u += s.byteStepU;
            v += s.byteStepV;
            const uint8_t texel = texture[texelIndex(v) * textureRowBytes + texelIndex(u)];
            m.write8(static_cast<uint16_t>(rowAddress + k), texel);
        }
        rowAddress = static_cast<uint16_t>(rowAddress + 80);
        s.lineStartU += s.lineStepU;
        s.lineStartV += s.lineStepV;
    }
}

void drawRotozoomFrame(pc::Machine& m, VectorRecords& r) {
    advanceScale(r.rotozoom);
    advanceRotozoomAngles(r);
    for (int plane = 0; plane < 4; ++plane) {
        kit::vga::setMapMask(m, static_cast<uint8_t>(1u << plane));
        setupRotozoomPlane(r, plane);
        drawRotozoomPlane(m, r);
    }
}

}  // namespace vectors
