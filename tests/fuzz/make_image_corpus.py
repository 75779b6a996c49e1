#!/usr/bin/env python3
"""Writes the image reader's seed corpus, corpus/image/: small PNGs of every colour type and
bit depth, an interlaced one, and broken ones (cut short, zero bytes, a header that lies, a
chunk missing, another format's header). Every file is made here from nothing; beside them
the corpus keeps two of the game's own pictures, a sprite and a test atlas.

    python3 tests/fuzz/make_image_corpus.py
"""

import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent / "corpus" / "image"
SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Samples a pixel of each colour type holds.
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
# The Adam7 passes: first column, first row, column step, row step.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
         (0, 1, 1, 2)]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def sample(x, y, c, depth):
    return (x * 7 + y * 13 + c * 29) % (1 << depth)


def pack_row(values, depth):
    if depth == 16:
        return b"".join(struct.pack(">H", v) for v in values)
    if depth == 8:
        return bytes(values)
    bits = "".join(format(v, f"0{depth}b") for v in values)
    bits += "0" * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


def scanlines(xs, ys, colour, depth):
    raw = b""
    for y in ys:
        values = [sample(x, y, c, depth) for x in xs for c in range(CHANNELS[colour])]
        # Each row starts with its filter type: 0, none (the fuzzer tries the others).
        raw += b"\0" + pack_row(values, depth)
    return raw


def png(width, height, colour, depth, interlace=False, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 1 if interlace else 0)
    if interlace:
        raw = b""
        for x0, y0, dx, dy in ADAM7:
            xs, ys = range(x0, width, dx), range(y0, height, dy)
            if len(xs) and len(ys):
                raw += scanlines(xs, ys, colour, depth)
    else:
        raw = scanlines(range(width), range(height), colour, depth)
    palette = b""
    if colour == 3:
        palette = chunk(b"PLTE", bytes((i * 37) % 256 for i in range(3 * (1 << depth))))
        palette += chunk(b"tRNS", bytes([0, 128]))
    return (SIGNATURE + chunk(b"IHDR", header) + palette + extra +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    seeds = {}
    for colour, depths in {0: (1, 2, 4, 8, 16), 2: (8, 16), 3: (1, 2, 4, 8), 4: (8, 16),
                           6: (8, 16)}.items():
        for depth in depths:
            seeds[f"colour{colour}_depth{depth}.png"] = png(5, 3, colour, depth)
    seeds["interlaced_rgba.png"] = png(9, 9, 6, 8, interlace=True)
    seeds["gamma_chunk.png"] = png(4, 4, 2, 8, extra=chunk(b"gAMA", struct.pack(">I", 45455)))
    good = png(16, 8, 6, 8)
    seeds["cut_in_idat.png"] = good[:len(good) - 20]
    seeds["cut_in_ihdr.png"] = good[:20]
    seeds["signature_only.png"] = SIGNATURE
    seeds["zero_bytes.png"] = b""
    seeds["bad_crc.png"] = good[:29] + b"\0\0\0\0" + good[33:]
    seeds["huge_declared.png"] = SIGNATURE + chunk(
        b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)) + good[33:]
    seeds["zero_width.png"] = SIGNATURE + chunk(
        b"IHDR", struct.pack(">IIBBBBB", 0, 8, 8, 6, 0, 0, 0)) + good[33:]
    seeds["taller_than_its_data.png"] = SIGNATURE + chunk(
        b"IHDR", struct.pack(">IIBBBBB", 16, 64, 8, 6, 0, 0, 0)) + good[33:]
    seeds["no_idat.png"] = good[:33] + chunk(b"IEND", b"")
    seeds["palette_without_plte.png"] = SIGNATURE + chunk(
        b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 3, 0, 0, 0)) + good[33:]
    seeds["gif_header.png"] = b"GIF89a\x04\x00\x04\x00\x80\x00\x00" + b"\0" * 16
    seeds["bitmap_header.png"] = b"BM" + struct.pack("<IHHI", 70, 0, 0, 54) + b"\0" * 60
    seeds["jpeg_header.png"] = b"\xff\xd8\xff\xe0\x00\x10JFIF\x00" + b"\0" * 16
    for name, data in seeds.items():
        (OUT / name).write_bytes(data)
    print(f"wrote {len(seeds)} seeds to {OUT}")


if __name__ == "__main__":
    main()
