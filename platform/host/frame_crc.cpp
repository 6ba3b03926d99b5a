#include "platform/host/frame_crc.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace pc {
namespace {

#if defined(__x86_64__)

// Carry-less multiplication folds 64 bytes at a time into four 128-bit lanes,
// then reduces them to 32 bits (Barrett). The constants are powers of x
// modulo the bit-reflected CRC-32 polynomial: x^(512+-32/64) for the 4-lane
// fold, x^(128+-32/64) for the 1-lane fold, and the reduction's P' and mu.
constexpr long long kK1 = 0x154442bd4;
constexpr long long kK2 = 0x1c6e41596;
constexpr long long kK3 = 0x1751997d0;
constexpr long long kK4 = 0x0ccaa009e;
constexpr long long kK5 = 0x163cd6124;
constexpr long long kPoly = 0x1db710641;
constexpr long long kMu = 0x1f7011641;

__attribute__((target("pclmul,sse4.1"))) __m128i fold(__m128i lane, __m128i k, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(lane, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__m128i load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Four lanes of one stream: 64 bytes folded in per step.
struct Lanes {
    __m128i x0, x1, x2, x3;
};

__attribute__((target("pclmul,sse4.1"))) Lanes start(uint32_t state, const uint8_t* p) {
    return {_mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(state))), load(p + 16),
            load(p + 32), load(p + 48)};
}

__attribute__((target("pclmul,sse4.1"))) void step(Lanes& l, const uint8_t* p) {
    const __m128i k12 = _mm_set_epi64x(kK2, kK1);
    l.x0 = fold(l.x0, k12, load(p));
    l.x1 = fold(l.x1, k12, load(p + 16));
    l.x2 = fold(l.x2, k12, load(p + 32));
    l.x3 = fold(l.x3, k12, load(p + 48));
}

// Folds the lanes into one, takes the remaining 16-byte blocks (size is a
// multiple of 16) and reduces to the 32-bit register.
__attribute__((target("pclmul,sse4.1"))) uint32_t finish(const Lanes& l, const uint8_t* p,
                                                         size_t size) {
    const __m128i k34 = _mm_set_epi64x(kK4, kK3);
    __m128i x0 = fold(l.x0, k34, l.x1);
    x0 = fold(x0, k34, l.x2);
    x0 = fold(x0, k34, l.x3);
    for (; size >= 16; size -= 16, p += 16) {
        x0 = fold(x0, k34, load(p));
    }
    // 128 -> 64 bits (appending 32 zero bits), then 64 -> 32 by Barrett.
    const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);
    x0 = _mm_xor_si128(_mm_clmulepi64_si128(k34, x0, 0x01), _mm_srli_si128(x0, 8));
    const __m128i k5 = _mm_set_epi64x(0, kK5);
    x0 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x0, mask32), k5, 0x00),
                       _mm_srli_si128(x0, 4));
    const __m128i pmu = _mm_set_epi64x(kMu, kPoly);
    __m128i t = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x0, mask32), pmu, 0x10), mask32);
    t = _mm_clmulepi64_si128(t, pmu, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x0, t), 1));
}

// zlib's CRC of `size` bytes (>= 128, a multiple of 64) continuing from
// `crc`. The two halves run as independent streams, interleaved, so that
// eight multiplications are in flight; zlib joins the two results.
__attribute__((target("pclmul,sse4.1"))) uint32_t foldBlocks(uint32_t crc, const uint8_t* p,
                                                             size_t size) {
    const size_t half = size / 128 * 64;
    const uint8_t* q = p + half;
    const size_t rest = size - half;  // >= half, by at most 64
    Lanes a = start(~crc, p);
    Lanes b = start(0xFFFFFFFFu, q);
    for (size_t done = 64; done < half; done += 64) {
        step(a, p + done);
        step(b, q + done);
    }
    const uint32_t crcA = ~finish(a, p + half, 0);
    const uint32_t crcB = ~finish(b, q + half, rest - half);
    return static_cast<uint32_t>(crc32_combine(crcA, crcB, static_cast<z_off_t>(rest)));
}

bool hasClmul() {
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

#endif

}  // namespace

uint32_t crc32Zlib(uint32_t crc, const uint8_t* data, size_t size) {
#if defined(__x86_64__)
    if (size >= 128 && hasClmul()) {
        const size_t bulk = size & ~static_cast<size_t>(63);
        crc = foldBlocks(crc, data, bulk);
        data += bulk;
        size -= bulk;
    }
#endif
    return static_cast<uint32_t>(crc32_z(crc, data, size));
}

}  // namespace pc
