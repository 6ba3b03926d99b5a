#!/usr/bin/env python3
"""Writes the small PNG seeds of png_input_fuzz (run from this folder)."""
import struct
import zlib


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, depth, colour, rows, palette=None, interlace=0):
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace))
    if palette is not None:
        out += chunk(b"PLTE", bytes(palette))
    out += chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + r for r in rows)))
    return out + chunk(b"IEND", b"")


# 6-bit values widened as v << 2 | v >> 4: what the rules accept.
palette = [0, 0, 0, 252, 0, 0, 0, 252, 0, 0, 0, 252]
seeds = {
    "indexed_4x2.png": png(4, 2, 8, 3, [bytes([0, 1, 2, 3]), bytes([3, 2, 1, 0])], palette),
    "indexed_8x4_interlaced.png": png(8, 4, 8, 3, [bytes([i % 4] * 8) for i in range(4)],
                                      palette, interlace=1),
    "indexed_past_palette.png": png(2, 2, 8, 3, [bytes([0, 9]), bytes([1, 2])], palette),
    "indexed_4bit.png": png(4, 1, 4, 3, [bytes([0x01, 0x23])], palette),
    "rgb_1x1.png": png(1, 1, 8, 2, [bytes([10, 20, 30])]),
}
for name, data in seeds.items():
    with open("seeds/png_input/" + name, "wb") as f:
        f.write(data)
