#!/usr/bin/env python3
"""Draws the program icon, a simple clock face, and writes velmora.ico (32x32 and 16x16, 16 colours).

Run from anywhere: python3 resources/make_icon.py
"""
import math
import os
import struct

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_BLUE, GREY, RED, YELLOW, WHITE = 0, 4, 8, 9, 11, 15
TRANSPARENT = None


def draw_clock(size):
    """Rows of palette indices (None where the desktop shows through), top row first."""
    centre = (size - 1) / 2.0
    radius = size / 2.0
    pixels = [[TRANSPARENT] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            distance = math.hypot(x - centre, y - centre)
            if distance <= radius - 0.5:
                pixels[y][x] = DARK_BLUE if distance > radius - 0.5 - max(1, size // 16) else WHITE

    def plot(x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < size and 0 <= y < size:
            pixels[y][x] = colour

    def line(angle_turns, start, end, colour, width=1):
        # Angles as on a clock: 0 points up, growing clockwise.
        angle = angle_turns * 2 * math.pi
        steps = size * 4
        for step in range(steps + 1):
            r = start + (end - start) * step / steps
            x = centre + r * math.sin(angle)
            y = centre - r * math.cos(angle)
            plot(x, y, colour)
            if width > 1:
                plot(x + 0.5, y, colour)
                plot(x, y + 0.5, colour)

    outer = radius - 0.5 - max(1, size // 16) - 0.5
    for hour in range(12):
        tick = 0.22 if hour % 3 == 0 else 0.12
        line(hour / 12.0, outer * (1 - tick), outer, BLACK if hour % 3 == 0 else GREY)
    line(10 / 12.0, 0, outer * 0.5, BLACK, width=2 if size >= 32 else 1)  # hour hand at ten
    line(2 / 12.0, 0, outer * 0.8, BLACK)  # minute hand at ten past
    line(7 / 12.0, 0, outer * 0.85, RED)  # second hand
    plot(centre, centre, YELLOW if size >= 32 else RED)
    return pixels


def icon_image(size):
    """One icon image: header, palette, 4-bit colour rows and the 1-bit mask, both bottom-up."""
    pixels = draw_clock(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    colour_rows = b""
    mask_rows = b""
    for row in reversed(pixels):
        packed = bytearray()
        for x in range(0, size, 2):
            high = row[x] if row[x] is not None else 0
            low = row[x + 1] if row[x + 1] is not None else 0
            packed.append(high << 4 | low)
        colour_rows += bytes(packed).ljust((len(packed) + 3) // 4 * 4, b"\0")
        bits = 0
        mask = bytearray()
        for x in range(size):
            bits = bits << 1 | (1 if row[x] is None else 0)
            if x % 8 == 7:
                mask.append(bits)
                bits = 0
        mask_rows += bytes(mask).ljust((len(mask) + 3) // 4 * 4, b"\0")
    return header + palette + colour_rows + mask_rows


def main():
    sizes = [32, 16]
    images = [icon_image(size) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "velmora.ico")
    with open(target, "wb") as icon:
        icon.write(directory + entries + b"".join(images))


if __name__ == "__main__":
    main()
