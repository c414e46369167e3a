#!/usr/bin/env python3
"""Drops the unused entries of the 256-colour palettes in an 8-bit BMP or ICO file.

ImageMagick writes every palette with 256 entries, used or not; a DIB may say in
biClrUsed how many it holds, which every Windows release reads. The pixels are
renumbered so that the colours in use come first. Usage: trim_palette.py FILE...
"""
import struct
import sys


def rle8_indices(data):
    """The palette indices an RLE8 image uses, in the order the runs name them."""
    used, i = [], 0
    while i + 1 < len(data):
        count, value = data[i], data[i + 1]
        i += 2
        if count > 0:
            used.append(value)
        elif value == 2:
            i += 2
        elif value > 2:
            used.extend(data[i:i + value])
            i += value + (value & 1)
    return used


def rle8_renumber(data, mapping):
    out, i = bytearray(data), 0
    while i + 1 < len(out):
        count, value = out[i], out[i + 1]
        if count > 0:
            out[i + 1] = mapping[value]
            i += 2
        elif value == 2:
            i += 4
        elif value > 2:
            for k in range(value):
                out[i + 2 + k] = mapping[out[i + 2 + k]]
            i += 2 + value + (value & 1)
        else:
            i += 2
    return bytes(out)


def trim_dib(dib, pixels_of, renumber):
    """dib: a BITMAPINFOHEADER, its palette and the rest; returns the trimmed DIB."""
    header = bytearray(dib[:40])
    size, bits, colours_used = struct.unpack_from('<I', header, 0)[0], header[14], \
        struct.unpack_from('<I', header, 32)[0]
    if size != 40 or bits != 8:
        return dib
    colours = colours_used or 256
    palette = dib[40:40 + 4 * colours]
    rest = dib[40 + 4 * colours:]
    order = []
    for index in pixels_of(rest):
        if index not in order:
            order.append(index)
    if len(order) >= colours:
        return dib
    mapping = {old: new for new, old in enumerate(order)}
    new_palette = b''.join(palette[4 * old:4 * old + 4] for old in order)
    struct.pack_into('<II', header, 32, len(order), len(order))
    return bytes(header) + new_palette + renumber(rest, mapping)


def trim_bmp(data):
    width, height = struct.unpack_from('<ii', data, 18)
    compression, image_size = struct.unpack_from('<II', data, 30)
    if compression != 1:
        return data
    offset = struct.unpack_from('<I', data, 10)[0]
    dib = data[14:offset] + data[offset:offset + image_size]
    trimmed = trim_dib(dib, rle8_indices, rle8_renumber)
    colours = struct.unpack_from('<I', trimmed, 32)[0]
    new_offset = 14 + 40 + 4 * colours
    header = bytearray(data[:14])
    struct.pack_into('<I', header, 2, 14 + len(trimmed))
    struct.pack_into('<I', header, 10, new_offset)
    return bytes(header) + trimmed


def trim_ico(data):
    count = struct.unpack_from('<H', data, 4)[0]
    entries = [list(struct.unpack_from('<BBBBHHII', data, 6 + 16 * k)) for k in range(count)]
    images = []
    for entry in entries:
        dib = data[entry[7]:entry[7] + entry[6]]
        width, doubled_height = struct.unpack_from('<ii', dib, 4)
        height = doubled_height // 2
        stride = ((width * 8 + 31) // 32) * 4

        def pixels(rest, width=width, height=height, stride=stride):
            return [rest[y * stride + x] for y in range(height) for x in range(width)]

        def renumber(rest, mapping, width=width, height=height, stride=stride):
            out = bytearray(rest)
            for y in range(height):
                for x in range(width):
                    out[y * stride + x] = mapping[out[y * stride + x]]
            return bytes(out)

        images.append(trim_dib(dib, pixels, renumber))
    offset = 6 + 16 * count
    head = bytearray(data[:6])
    directory = b''
    for entry, image in zip(entries, images):
        entry[6], entry[7] = len(image), offset
        directory += struct.pack('<BBBBHHII', *entry)
        offset += len(image)
    return bytes(head) + directory + b''.join(images)


for path in sys.argv[1:]:
    with open(path, 'rb') as source:
        data = source.read()
    data = trim_ico(data) if path.lower().endswith('.ico') else trim_bmp(data)
    with open(path, 'wb') as target:
        target.write(data)
