#!/usr/bin/env python3
"""Draws the list's drag pointer and writes it as a Windows icon (.ico).

The picture is a list row with arrows above and below it: the row moves up or
down. Black shapes with a white rim, so it shows on light and dark lists. One
32x32 image, 32 bits with alpha plus the 1-bit mask that older readers use.

Usage: python3 tools/make-drag-icon.py [output]   (default programfolder/drag.ico)
"""

import struct
import sys

SIZE = 32
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (96, 96, 96, 255)
CLEAR = (0, 0, 0, 0)

ROW_LEFT, ROW_RIGHT, ROW_TOP, ROW_BOTTOM = 6, 25, 12, 19


def in_row(x, y):
    return ROW_LEFT <= x <= ROW_RIGHT and ROW_TOP <= y <= ROW_BOTTOM


def in_arrows(x, y):
    centre = 15.5
    offset = abs(x - centre)
    if 5 <= y <= 26 and offset <= 1:
        return True  # the shaft through the row
    if 2 <= y <= 9 and offset <= (y - 2) * 0.75 + 0.5:
        return True  # head pointing up
    if 22 <= y <= 29 and offset <= (29 - y) * 0.75 + 0.5:
        return True  # head pointing down
    return False


def shape(x, y):
    return in_row(x, y) or in_arrows(x, y)


def colour(x, y):
    if in_row(x, y):
        if x in (ROW_LEFT, ROW_RIGHT) or y in (ROW_TOP, ROW_BOTTOM):
            return BLACK
        if y in (15, 16) and 9 <= x <= 20:
            return GREY  # a line of text in the row
        return WHITE
    if in_arrows(x, y):
        return BLACK
    near = any(shape(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return WHITE if near else CLEAR


def icon_bytes():
    pixels = [[colour(x, y) for x in range(SIZE)] for y in range(SIZE)]
    colour_rows = b""
    mask_rows = b""
    for y in reversed(range(SIZE)):  # bitmaps are stored bottom row first
        row = pixels[y]
        colour_rows += b"".join(struct.pack("<4B", b, g, r, a) for (r, g, b, a) in row)
        bits = 0
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (SIZE - 1 - x)
        mask_rows += struct.pack(">I", bits)  # 32 pixels: one 4-byte row, no padding
    image_size = len(colour_rows) + len(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, image_size, 0, 0, 0, 0)
    image = header + colour_rows + mask_rows
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "programfolder/drag.ico"
    with open(output, "wb") as file:
        file.write(icon_bytes())


if __name__ == "__main__":
    main()
