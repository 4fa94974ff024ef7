#!/usr/bin/env python3
"""Reads a PNG with the standard library alone (zlib and struct) and prints
its size, then the RGBA of each pixel asked for: png_pixels.py FILE [X,Y]...
or, for "digest", a SHA-256 of all its pixels, whatever their compression,
or, for "rows", each row as the hex of its RGBA bytes.
Knows 8-bit RGB and RGBA, non-interlaced: what cairo and rsvg-convert write."""
import hashlib
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
        if zlib.crc32(kind + body) != crc:
            sys.exit("bad CRC in " + kind.decode())
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit("unsupported PNG form")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def main():
    width, height, channels, rows = read_png(sys.argv[1])
    print(width, height)
    if sys.argv[2:] == ["digest"]:
        print(hashlib.sha256(b"".join(bytes(r) for r in rows)).hexdigest())
        return
    if sys.argv[2:] == ["rows"]:
        for line in rows:
            if channels == 3:
                line = b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, len(line), 3))
            print(bytes(line).hex())
        return
    for place in sys.argv[2:]:
        x, y = (int(v) for v in place.split(","))
        px = rows[y][x * channels:(x + 1) * channels]
        rgba = list(px) + ([255] if channels == 3 else [])
        print("#%02x%02x%02x %d" % (rgba[0], rgba[1], rgba[2], rgba[3]))


main()
