// Fuzzes the asset converter's PNG input: any bytes are read, checked
// against the rules and arranged, or refused with an AssetError; nothing
// crashes, reads out of bounds or asks for absurd memory.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "asset_error.h"
#include "asset_rules.h"
#include "indexed_png.h"
#include "layouts.h"

namespace {

uint32_t readBig32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// A mutated chunk almost always fails its CRC, and libpng stops there. Mend
// the CRCs, so that the fuzzer reaches what lies behind them.
void mendChunkCrcs(std::vector<uint8_t>& png) {
    size_t at = 8;  // after the signature
    while (at + 12 <= png.size()) {
        const uint32_t length = readBig32(&png[at]);
        if (length > png.size() - at - 12) {
            return;
        }
        const uLong crc = crc32(0, &png[at + 4], static_cast<uInt>(length + 4));
        uint8_t* out = &png[at + 8 + length];
        out[0] = static_cast<uint8_t>(crc >> 24);
        out[1] = static_cast<uint8_t>(crc >> 16);
        out[2] = static_cast<uint8_t>(crc >> 8);
        out[3] = static_cast<uint8_t>(crc);
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    mendChunkCrcs(bytes);
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (file == nullptr) {
        return 0;
    }
    try {
        const assetconv::PngFile png = assetconv::readPng(file);
        assetconv::checkRules(png, {});
        for (const assetconv::Layout layout : {assetconv::Layout::Linear, assetconv::Layout::Planar,
                                               assetconv::Layout::PlanarHalves}) {
            try {
                (void)assetconv::arrangePixels(png.image, layout);
            } catch (const assetconv::AssetError&) {
            }
        }
        (void)assetconv::sixBitPalette(png.image, 256);
    } catch (const assetconv::AssetError&) {
    }
    std::fclose(file);
    return 0;
}
