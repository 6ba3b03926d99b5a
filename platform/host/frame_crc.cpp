/*
 * Forwards to libdeflate; a result can seed the next chunk.
 */
#include "platform/host/frame_crc.h"

#include <libdeflate.h>

namespace pc {

uint32_t crc32Zlib(uint32_t crc, const uint8_t* data, size_t size) {
    return libdeflate_crc32(crc, data, size);
}

}  // namespace pc
