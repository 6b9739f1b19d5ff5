#!/usr/bin/env python3
"""The pictures of the catnip ladder and of the achievements without a cat.

    python3 tools/art/progress_pictures.py [output directory]

Called by make_pictures.py too. Catnip rows: a catnip plant that grows from a seedling
(row 1) to a golden bush (row 7). Achievements 1 to 5: paw medals for tap counts, one star
more each time, from bronze to sapphire; achievement 46: the trophy of all trophies.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (Svg, OUT, CREAM, TEAL, WHITE, fmt, darker, lighter, circle_pts, arc_pts, catmull,
                    d_poly, star_pts, sparkle_d, clip, rotate)
from make_pictures import badge, catnip_leaf, trophy, star_glint, burst, write, GOLD, GOLD_LIGHT

LEAF = '#5DBB63'
LEAF_LIGHT = '#7CD46A'
VEIN = '#3E9E48'
POT = '#D9774A'
POT_RIM = '#E98D5C'
BLOSSOM = '#C9A6F2'


# ============================================================================ catnip rows

def pot(svg, cx, base, w, h, colour=POT, rim=POT_RIM):
    """A flowerpot standing on `base`, `w` wide at its rim."""
    top = base - h
    body = [(cx - w * 0.42, top + h * 0.2), (cx + w * 0.42, top + h * 0.2), (cx + w * 0.32, base), (cx - w * 0.32, base)]
    svg.ellipse(cx, base + 2, w * 0.42, 5, OUT, opacity=0.2)
    svg.poly(body, colour, OUT, 3.5)
    svg.rect(cx - w / 2, top, w, h * 0.26, 5, rim, OUT, 3.5)
    svg.rect(cx - w * 0.4, top + 3, w * 0.3, 4, 2, WHITE, opacity=0.45)
    return top


def stem(svg, cx, bottom, top, bend=0.0):
    d = f'M{fmt(cx)} {fmt(bottom)}Q{fmt(cx + bend)} {fmt((bottom + top) / 2)} {fmt(cx)} {fmt(top)}'
    svg.path(d, None, OUT, 7)
    svg.path(d, None, VEIN, 3)


def blossom(svg, cx, cy, s):
    for k in range(5):
        a = math.radians(k * 72 - 90)
        svg.circle(cx + 5 * s * math.cos(a), cy + 5 * s * math.sin(a), 4.2 * s, BLOSSOM, OUT, 2)
    svg.circle(cx, cy, 3 * s, GOLD_LIGHT, OUT, 1.8)


# Row by row: leaf pairs up the stem, a leaf on top, blossoms, a glow and sparkles.
CATNIP_ROWS = {
    1: dict(pairs=0, top=0.55, blossoms=0, gold=False),
    2: dict(pairs=1, top=0.6, blossoms=0, gold=False),
    3: dict(pairs=1, top=0.8, blossoms=0, gold=False),
    4: dict(pairs=2, top=0.8, blossoms=0, gold=False),
    5: dict(pairs=2, top=0.85, blossoms=2, gold=False),
    6: dict(pairs=3, top=0.85, blossoms=3, gold=False),
    7: dict(pairs=3, top=0.9, blossoms=3, gold=True),
}


def catnip_row(k):
    look = CATNIP_ROWS[k]
    svg = Svg(120, 120)
    if look['gold']:
        glow = svg.rad(60, 58, 60, [(0, '#FFE27A', 0.9), (0.7, '#FFE27A', 0.45), (1, '#FFE27A', 0.0)])
        svg.circle(60, 58, 60, glow)
    badge(svg, 60, 60, 54)
    cx = 60
    if k == 1:
        # a seedling in a mound of soil
        svg.ellipse(cx, 92, 34, 12, '#A8734A', OUT, 3.5)
        svg.ellipse(cx - 8, 88, 10, 3, WHITE, opacity=0.25)
        stem(svg, cx, 90, 66, 2)
        catnip_leaf(svg, cx - 13, 64, 0.42, -55, 2.8, LEAF_LIGHT)
        catnip_leaf(svg, cx + 13, 64, 0.42, 55, 2.8, LEAF_LIGHT)
        star_glint(svg, 88, 34, 6, GOLD_LIGHT, 2)
        return svg
    base = 98
    rim_top = pot(svg, cx, base, 44, 27, GOLD if look['gold'] else POT, GOLD_LIGHT if look['gold'] else POT_RIM)
    pairs = look['pairs']
    height = 22 + 8 * pairs
    top = rim_top - height
    stem(svg, cx, rim_top + 2, top + 6, 3)
    for j in range(pairs):
        y = rim_top - 7 - j * (height - 14) / max(pairs, 1)
        s = 0.44 - 0.04 * j
        catnip_leaf(svg, cx - 13, y - 2, s, -58, 2.6, LEAF_LIGHT if j % 2 else LEAF)
        catnip_leaf(svg, cx + 13, y - 2, s, 58, 2.6, LEAF_LIGHT if j % 2 else LEAF)
    catnip_leaf(svg, cx, top + 6, look['top'] * 0.55, 0, 3, LEAF)
    spots = [(cx - 22, top + 12), (cx + 22, top + 16), (cx - 20, top + 30)]
    for (x, y) in spots[:look['blossoms']]:
        blossom(svg, x, y, 0.85)
    if look['gold']:
        for (x, y, r) in ((24, 34, 7), (96, 30, 8), (98, 84, 6)):
            star_glint(svg, x, y, r, GOLD_LIGHT, 2)
    elif k >= 3:
        star_glint(svg, 90, 32, 5 + k * 0.4, WHITE, 2)
    return svg


# ============================================================================ achievements

# Medal colours of the tap achievements: rim, face top, face bottom.
MEDALS = {
    1: ('#C98A3E', '#F6D2A8', '#D89A5E'),   # bronze
    2: ('#9AA7B4', '#F2F5F8', '#BCC7D2'),   # silver
    3: ('#E0A21E', '#FFF1A6', '#F2B523'),   # gold
    4: ('#E0607A', '#FFE0E6', '#FF9FB0'),   # rose
    5: ('#3A86C8', '#DDF1FF', '#7FC8F8'),   # sapphire
}


def paw_print(svg, cx, cy, s, colour, sw=3):
    pad = catmull([(cx, cy - 2 * s), (cx + 14 * s, cy + 6 * s), (cx + 16 * s, cy + 18 * s), (cx + 8 * s, cy + 24 * s),
                   (cx, cy + 21 * s), (cx - 8 * s, cy + 24 * s), (cx - 16 * s, cy + 18 * s), (cx - 14 * s, cy + 6 * s)],
                  True, 8)
    svg.poly(pad, colour, OUT, sw)
    for (dx, dy, rot) in ((-19, -5, -20), (-8, -17, -8), (8, -17, 8), (19, -5, 20)):
        svg.ellipse(cx + dx * s, cy + dy * s, 6.2 * s, 8 * s, colour, OUT, sw, rot=rot)
    svg.ellipse(cx - 5 * s, cy + 8 * s, 5 * s, 3 * s, WHITE, opacity=0.5, rot=-25)


def tap_medal(k):
    rim, face_top, face_bottom = MEDALS[k]
    svg = Svg(160, 160)
    cx, cy, R = 80, 80, 72
    # ribbon tails behind the medal
    for side in (-1, 1):
        tail = [(cx + side * 18, cy + 30), (cx + side * 44, cy + 30), (cx + side * 52, cy + 78), (cx + side * 38, cy + 70),
                (cx + side * 28, cy + 80)]
        svg.poly(tail, TEAL if side < 0 else '#F28C28', OUT, 3.5)
    svg.circle(cx, cy + 3, R - 8, OUT, opacity=0.2)
    face = svg.lin(0, cy - R, 0, cy + R, [(0, face_top), (1, face_bottom)])
    svg.circle(cx, cy, R - 8, face, OUT, 5)
    svg.circle(cx, cy, R - 16, None, rim, 4, opacity=0.85)
    svg.path(d_poly(arc_pts(cx, cy, R - 22, R - 22, 200, 280, 16), False), None, WHITE, 5, opacity=0.5)
    paw_print(svg, cx, cy - 4, 1.25, lighter(rim, 0.15), 3.5)
    # one star for every step of the five
    spread = 22
    for j in range(k):
        x = cx + (j - (k - 1) / 2) * spread
        y = cy + 44 - 6 * math.cos((j - (k - 1) / 2) * 0.5)
        svg.poly(star_pts(x, y, 10, 4.6), GOLD_LIGHT, OUT, 2.6)
    star_glint(svg, 128, 30, 8, WHITE if k != 3 else GOLD_LIGHT, 2.2)
    return svg


def all_achievements_row():
    svg = Svg(160, 160)
    cx, cy = 80, 80
    burst(svg, cx, cy, 70, '#FFF6D0', '#FFC24A', 18)
    svg.circle(cx, cy, 70, None, OUT, 5)
    trophy(svg, cx, cy + 2, 1.55, 4)
    # a tiny crown over the cup
    crown = [(cx - 18, cy - 44), (cx - 18, cy - 62), (cx - 8, cy - 52), (cx, cy - 66), (cx + 8, cy - 52),
             (cx + 18, cy - 62), (cx + 18, cy - 44)]
    svg.poly(crown, GOLD_LIGHT, OUT, 3.2)
    for (x, y, c) in ((cx - 18, cy - 63, '#E4503E'), (cx, cy - 67, TEAL), (cx + 18, cy - 63, '#FF8FA3')):
        svg.circle(x, y, 3.6, c, OUT, 2)
    for (x, y, r) in ((30, 40, 9), (132, 46, 8), (36, 122, 6), (126, 118, 7)):
        svg.path(sparkle_d(x, y, r, 0.18), WHITE, OUT, 2.2)
    return svg


def progress_pictures(outdir):
    for k in range(1, 8):
        write(outdir, f'catnip_{k}.svg', catnip_row(k))
    for k in range(1, 6):
        write(outdir, f'achievement_taps_{k}.svg', tap_medal(k))
    write(outdir, 'achievement_all.svg', all_achievements_row())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'content', 'pictures')
    os.makedirs(outdir, exist_ok=True)
    progress_pictures(outdir)


if __name__ == '__main__':
    main()
