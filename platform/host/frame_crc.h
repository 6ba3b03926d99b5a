// CRC-32 as zlib computes it (crc32(), reflected polynomial EDB88320h), fast
// enough for every frame of a traced run: a 640x400 frame is 768000 bytes,
// and tracing must not slow the emulation down much. libdeflate's
// carry-less-multiply code does it at memory speed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pc {

// Same result as zlib's crc32(crc, data, size).
uint32_t crc32Zlib(uint32_t crc, const uint8_t* data, size_t size);

}  // namespace pc
