#!/usr/bin/env python3
"""Generates every picture of Purrflux as SVG files in content/pictures/.

    python3 tools/art/make_pictures.py [output directory]

Standard library only. The cats are composed from the parts in catparts.py; the special
pictures (tap button, backdrop, icons, bonus buttons, secret scenes) are drawn here.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (Svg, OUT, CREAM, ORANGE, PEACH, TEAL, BLUSH, WHITE, fmt, tr, mix, darker, lighter,
                    greyed, ellipse_pts, circle_pts, rect_pts, rrect_pts, bez, qbez, catmull, round_poly,
                    arc_pts, taper, clip, mirror, move, rotate, star_pts, sparkle_d, heart_pts, tube, d_poly,
                    numeral, question_mark)
import catparts
from catparts import ROSTER, MASCOT, draw_front, draw_walk, draw_portrait, draw_head, HEAD_RY, GROUND

GOLD = '#F2B523'
GOLD_LIGHT = '#FFE27A'
GREEN = '#5DBB63'


def star_glint(svg, x, y, r, colour=GOLD_LIGHT, sw=2.5):
    svg.path(sparkle_d(x, y, r, 0.18), colour, OUT, sw)


# ============================================================================ tap button

def big_cat():
    svg = Svg(480, 480)
    c = MASCOT
    cx, cy = 240, 240
    glow = svg.rad(cx, cy, 240, [(0, '#FFF1C9', 0.0), (0.8, '#FFE2A8', 0.6), (1, '#FFE2A8', 0.0)])
    svg.circle(cx, cy, 240, glow)
    svg.circle(cx, cy + 8, 214, OUT, opacity=0.18)
    rim = svg.lin(0, 24, 0, 456, [(0, '#FFB25A'), (1, '#E67A1C')])
    svg.circle(cx, cy, 214, rim, OUT, 6)
    svg.circle(cx, cy, 202, None, CREAM, 3.5, dash=(11, 9), opacity=0.85)
    inner = svg.rad(cx, cy - 40, 210, [(0, '#FFF8EA'), (0.7, '#FFE4BC'), (1, '#FFD29A')])
    R = 188
    ring = circle_pts(cx, cy, R, 120)
    svg.circle(cx, cy, R, inner, OUT, 5)
    # soft rays inside the cushion
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        ray = [(cx, cy), (cx + 200 * math.cos(a0), cy + 200 * math.sin(a0)), (cx + 200 * math.cos(a1), cy + 200 * math.sin(a1))]
        svg.poly(clip(ray, ring), WHITE, opacity=0.22)
    # body, clipped to the cushion
    body = ellipse_pts(cx, cy + 205, 128, 112, 96, k=0.1)
    bp = clip(body, ring)
    svg.poly(bp, c.fur)
    belly = clip(clip(ellipse_pts(cx, cy + 220, 72, 80, 60), ring), body)
    svg.poly(belly, c.belly)
    for s in (-1, 1):
        for j in range(3):
            y = cy + 120 + j * 26
            st = catparts.stripe((cx + s * 150, y), (cx + s * 82, y + 10), 14, s * 3)
            pts = clip(clip(st, body), ring)
            if pts:
                svg.poly(pts, c.pat)
    svg.poly(bp, None, OUT, 5)
    # head
    with svg.group(tr(cx, cy - 6, 1.28)):
        draw_head(svg, c, 5.5 / 1.28, mouth='open')
    # paws over the rim
    for s in (-1, 1):
        px, py = cx + s * 70, cy + 196
        svg.ellipse(px, py, 40, 30, c.fur, OUT, 5)
        svg.ellipse(px, py + 4, 26, 18, c.belly)
        svg.path(f'M{fmt(px - 12)} {fmt(py + 8)}L{fmt(px - 12)} {fmt(py + 24)}M{fmt(px + 12)} {fmt(py + 8)}L{fmt(px + 12)} {fmt(py + 24)}',
                 None, OUT, 4)
    for (x, y, r) in ((64, 104, 18), (420, 96, 14), (430, 344, 11), (44, 330, 10)):
        star_glint(svg, x, y, r, WHITE if r < 12 else GOLD_LIGHT, 3)
    return svg


# ============================================================================ backdrop

def backdrop():
    W, H = 720, 1280
    svg = Svg(W, H)
    FLOOR = 960
    wall = svg.lin(0, 0, 0, FLOOR, [(0, '#FFE7C2'), (0.55, '#FFE0B2'), (1, '#FFD39C')])
    svg.rect(0, 0, W, FLOOR, 0, wall)
    # wallpaper: soft stripes and little paw dots, period 80 px (tiles across 720)
    for i in range(9):
        x = i * 80
        svg.rect(x + 20, 0, 40, FLOOR, 0, '#FFF4E0', opacity=0.45)
    for row in range(12):
        y = 60 + row * 72
        for i in range(9):
            x = i * 80 + (40 if row % 2 else 0)
            paw_print(svg, x, y, 7, '#F4BE84', 0.45)
            if x == 0:
                paw_print(svg, x + W, y, 7, '#F4BE84', 0.45)
    # calm top shade
    top = svg.lin(0, 0, 0, 220, [(0, '#FFD9A8', 0.55), (1, '#FFD9A8', 0.0)])
    svg.rect(0, 0, W, 220, 0, top)
    # bunting, period 240 px
    for k in range(3):
        x0 = k * 240
        pts = qbez((x0, 246), (x0 + 120, 290), (x0 + 240, 246), 24)
        svg.path(d_poly(pts, False), None, OUT, 3, opacity=0.55)
        colours = ('#2BB3A8', '#F28C28', '#FFE27A', '#FF9FB0')
        for j in range(4):
            t0, t1 = 0.1 + j * 0.21, 0.1 + j * 0.21 + 0.14
            p0 = pts[int(t0 * 24)]
            p1 = pts[int(t1 * 24)]
            mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + 36)
            svg.poly(round_poly([p0, p1, mid], [2, 2, 5], 4), colours[(j + k) % 4], OUT, 2.5, opacity=0.9)
    # half windows centred on both edges (they meet when the backdrop repeats)
    for wx in (0, W):
        half_window(svg, wx, 360, 110, 330)
    # curtain rods and tied-back curtains on the inner sides of the windows
    for wx in (0, W):
        svg.rect(wx - 160, 306, 320, 12, 6, '#C97B45', OUT, 3)
        for ex in (wx - 160, wx + 160):
            svg.circle(ex, 312, 10, '#F28C28', OUT, 3)
    for (x, side) in ((108, 1), (W - 108, -1)):
        curtain(svg, x, 340, side)
    # chair rail and wainscot
    svg.rect(0, 842, W, FLOOR - 842, 0, '#FFC68C')
    for i in range(6):
        x = i * 120 + 16
        svg.rect(x, 866, 88, 70, 10, None, '#E9A263', 3, opacity=0.8)
    svg.rect(0, 830, W, 18, 0, '#E39A4F', OUT, 3)
    svg.rect(0, 833, W, 5, 0, '#F6BC7E')
    # floor
    floor = svg.lin(0, FLOOR, 0, H, [(0, '#E3A064'), (1, '#C9834A')])
    svg.rect(0, FLOOR, W, H - FLOOR, 0, floor)
    for r in range(9):
        y = FLOOR + 14 + r * 36
        svg.line(0, y, W, y, '#B8733E', 2.5, opacity=0.55)
        off = (r * 150) % 240
        for k in range(4):
            x = (off + k * 240) % 720
            svg.line(x, y, x, y + 36, '#B8733E', 2.5, opacity=0.45)
    svg.rect(0, FLOOR - 14, W, 22, 0, '#B86E3A', OUT, 3)
    svg.rect(0, FLOOR - 11, W, 5, 0, '#D58A50')
    # rug in the middle of the floor
    svg.ellipse(360, 1064, 296, 66, '#2BB3A8', OUT, 4)
    svg.ellipse(360, 1064, 270, 52, None, CREAM, 4, dash=(14, 10))
    svg.ellipse(360, 1064, 226, 36, '#4CC7BB')
    # plant on the left, yarn basket on the right
    plant(svg, 60, FLOOR + 6)
    basket(svg, 660, FLOOR + 10)
    # a gentle glow behind the tap button
    glow = svg.rad(360, 600, 330, [(0, '#FFF6E6', 0.6), (1, '#FFF6E6', 0.0)])
    svg.circle(360, 600, 330, glow)
    return svg


def paw_print(svg, x, y, r, colour, opacity):
    svg.ellipse(x, y + r * 0.5, r, r * 0.8, colour, opacity=opacity)
    for (dx, dy) in ((-1.05, -0.6), (-0.38, -1.15), (0.38, -1.15), (1.05, -0.6)):
        svg.circle(x + dx * r, y + dy * r, r * 0.36, colour, opacity=opacity)


def half_window(svg, cx, top, half, height):
    x0, x1 = cx - half, cx + half
    svg.rect(x0 - 16, top - 16, 2 * half + 32, height + 32, 20, '#FFF1DC', OUT, 4)
    sky = svg.lin(0, top, 0, top + height, [(0, '#A8DDF0'), (0.7, '#D6F0F2'), (1, '#FFE8CC')])
    svg.rect(x0, top, 2 * half, height, 10, sky, OUT, 3)
    for (dx, dy, s) in ((-60, 70, 1.0), (40, 150, 0.8), (-20, 240, 0.7)):
        cloud(svg, cx + dx, top + dy, s)
    svg.rect(cx - 6, top, 12, height, 0, '#FFF1DC', OUT, 3)
    svg.rect(x0, top + height * 0.48 - 6, 2 * half, 12, 0, '#FFF1DC', OUT, 3)
    svg.rect(x0 - 28, top + height + 8, 2 * half + 56, 20, 8, '#FFE2BC', OUT, 4)


def cloud(svg, x, y, s):
    pts = []
    for (dx, dy, r) in ((-28, 6, 16), (-8, -6, 22), (18, -2, 18), (34, 8, 12)):
        pass
    svg.ellipse(x, y + 6 * s, 44 * s, 14 * s, WHITE, opacity=0.9)
    svg.circle(x - 14 * s, y, 16 * s, WHITE, opacity=0.9)
    svg.circle(x + 10 * s, y - 4 * s, 20 * s, WHITE, opacity=0.9)


def curtain(svg, x, top, side):
    """A tied-back curtain; side 1 hangs to the right of x, -1 to the left."""
    P = lambda dx, dy: (x + side * dx, top + dy)
    pts = [P(-30, -34), P(46, -34), P(44, 90), P(30, 190), P(52, 330), P(40, 356), P(14, 364), P(-14, 354), P(-4, 190),
           P(-30, 80)]
    pts = catmull(pts, True, 8)
    g = svg.lin(x - 30, 0, x + 46, 0, [(0, '#3CC3B7'), (1, '#239C92')]) if side > 0 else \
        svg.lin(x + 30, 0, x - 46, 0, [(0, '#3CC3B7'), (1, '#239C92')])
    svg.poly(pts, g, OUT, 4)
    for (a, b2, c2) in ((-14, 6, 4), (6, 14, 14), (26, 20, 28)):
        svg.path(f'M{fmt(x + side * a)} {fmt(top - 28)}Q{fmt(x + side * b2)} {fmt(top + 100)} {fmt(x + side * c2)} {fmt(top + 186)}',
                 None, '#1B857C', 3, opacity=0.7)
        svg.path(f'M{fmt(x + side * c2)} {fmt(top + 196)}Q{fmt(x + side * (c2 + 6))} {fmt(top + 280)} {fmt(x + side * (c2 + 14))} {fmt(top + 350)}',
                 None, '#1B857C', 3, opacity=0.7)
    svg.rect(x + side * 13 - 26, top + 180, 52, 18, 9, '#F28C28', OUT, 3.5)
    svg.circle(x + side * 13, top + 189, 7, '#FFC98B', OUT, 3)


def plant(svg, x, base):
    for (ang, ln) in ((-40, 120), (-15, 150), (12, 140), (38, 110), (-62, 86), (60, 90)):
        a = math.radians(ang - 90)
        tip = (x + ln * math.cos(a), base - 76 + ln * math.sin(a))
        mid = (x + ln * 0.5 * math.cos(a) - 10 * math.sin(a), base - 76 + ln * 0.5 * math.sin(a))
        leaf = taper(qbez((x, base - 70), mid, tip, 12), 4, 2, w_mid=30)
        svg.poly(leaf, '#5DBB63', OUT, 3)
        svg.path(d_poly(qbez((x, base - 70), mid, tip, 8), False), None, '#3E9E48', 2)
    pot = round_poly([(x - 44, base - 82), (x + 44, base - 82), (x + 32, base), (x - 32, base)], 8, 5)
    svg.poly(pot, '#F28C28', OUT, 4)
    svg.rect(x - 50, base - 92, 100, 20, 8, '#F7A54F', OUT, 4)
    paw_print(svg, x, base - 40, 9, '#FFF6E6', 0.8)


def basket(svg, x, base):
    svg.circle(x - 24, base - 76, 26, '#FF8FA3', OUT, 3.5)
    svg.path(f'M{fmt(x - 44)} {fmt(base - 86)}Q{fmt(x - 24)} {fmt(base - 70)} {fmt(x - 4)} {fmt(base - 88)}', None, '#E0607A', 3)
    svg.path(f'M{fmt(x - 40)} {fmt(base - 64)}Q{fmt(x - 26)} {fmt(base - 94)} {fmt(x - 10)} {fmt(base - 60)}', None, '#E0607A', 3)
    svg.circle(x + 20, base - 70, 22, '#7FC8F8', OUT, 3.5)
    svg.path(f'M{fmt(x + 4)} {fmt(base - 76)}Q{fmt(x + 22)} {fmt(base - 60)} {fmt(x + 38)} {fmt(base - 78)}', None, '#4FA3DA', 3)
    svg.path(f'M{fmt(x + 20)} {fmt(base - 48)}Q{fmt(x + 70)} {fmt(base - 30)} {fmt(x + 40)} {fmt(base - 4)}', None, '#4FA3DA', 3)
    bk = round_poly([(x - 62, base - 62), (x + 62, base - 62), (x + 50, base), (x - 50, base)], 10, 5)
    svg.poly(bk, '#E6A45E', OUT, 4)
    for k in range(5):
        xx = x - 44 + k * 22
        svg.line(xx, base - 58, xx + (k - 2) * 2, base - 4, '#C27C3C', 3)
    svg.rect(x - 66, base - 70, 132, 16, 8, '#F0B574', OUT, 4)


# ============================================================================ round buttons and icons

def round_button(svg, cx, cy, r, top, bottom, sw=4):
    svg.circle(cx, cy + 3, r, OUT, opacity=0.2)
    g = svg.lin(0, cy - r, 0, cy + r, [(0, top), (1, bottom)])
    svg.circle(cx, cy, r, g, OUT, sw)
    svg.path(d_poly(arc_pts(cx, cy, r - 7, r - 7, 200, 290, 16), False), None, WHITE, sw * 0.9, opacity=0.45)


def note_glyph(svg, cx, cy, s, fill=WHITE, sw=3.5):
    """Two beamed eighth notes."""
    heads = ((cx - 14 * s, cy + 14 * s), (cx + 12 * s, cy + 9 * s))
    stems = [(h[0] + 8 * s, h[1] - 2 * s, h[0] + 8 * s, h[1] - 34 * s) for h in heads]
    beam = [(stems[0][2] - 2 * s, stems[0][3] - 3 * s), (stems[1][2] + 2 * s, stems[1][3] - 4 * s),
            (stems[1][2] + 2 * s, stems[1][3] + 6 * s), (stems[0][2] - 2 * s, stems[0][3] + 7 * s)]
    for pass_ in (0, 1):
        col = OUT if pass_ == 0 else fill
        grow = sw if pass_ == 0 else 0
        for (x1, y1, x2, y2) in stems:
            svg.line(x1, y1, x2, y2, col, 5 * s + 2 * grow)
        svg.poly(beam, col, col if pass_ == 0 else None, 2 * grow)
        for (hx, hy) in heads:
            svg.ellipse(hx, hy, 10 * s + grow, 7.5 * s + grow, col, rot=-22)


def music(off):
    svg = Svg(96, 96)
    if off:
        round_button(svg, 48, 47, 42, '#C9B8A8', '#A08C7C')
    else:
        round_button(svg, 48, 47, 42, '#45D0C4', '#22998F')
    note_glyph(svg, 47, 47, 1.0)
    if off:
        svg.line(24, 72, 72, 22, OUT, 12)
        svg.line(24, 72, 72, 22, '#E4503E', 6)
    return svg


def badge(svg, cx, cy, r):
    svg.circle(cx, cy + 3, r, OUT, opacity=0.22)
    g = svg.lin(0, cy - r, 0, cy + r, [(0, '#FFFBF2'), (1, '#FFE1B5')])
    svg.circle(cx, cy, r, g, OUT, 4)
    svg.circle(cx, cy, r - 6, None, '#F7C58C', 2.5, opacity=0.8)


def menu_cats():
    svg = Svg(110, 110)
    badge(svg, 55, 55, 50)
    with svg.group(tr(55, 64, 0.34)):
        draw_head(svg, MASCOT, 4.2 / 0.34)
    return svg


def trophy(svg, cx, cy, s, sw=3.5):
    gold = svg.lin(0, cy - 30 * s, 0, cy + 30 * s, [(0, '#FFE58A'), (1, '#F2A81E')])
    for side in (-1, 1):
        svg.path(f'M{fmt(cx + side * 20 * s)} {fmt(cy - 22 * s)}C{fmt(cx + side * 40 * s)} {fmt(cy - 24 * s)} '
                 f'{fmt(cx + side * 38 * s)} {fmt(cy + 2 * s)} {fmt(cx + side * 14 * s)} {fmt(cy + 6 * s)}', None, OUT, 9 * s)
        svg.path(f'M{fmt(cx + side * 20 * s)} {fmt(cy - 22 * s)}C{fmt(cx + side * 40 * s)} {fmt(cy - 24 * s)} '
                 f'{fmt(cx + side * 38 * s)} {fmt(cy + 2 * s)} {fmt(cx + side * 14 * s)} {fmt(cy + 6 * s)}', None, '#F7C23E', 4 * s)
    cup = [(cx - 26 * s, cy - 30 * s), (cx + 26 * s, cy - 30 * s), (cx + 22 * s, cy), (cx + 8 * s, cy + 12 * s),
           (cx - 8 * s, cy + 12 * s), (cx - 22 * s, cy)]
    svg.poly(catmull(cup, True, 6), gold, OUT, sw)
    svg.rect(cx - 6 * s, cy + 10 * s, 12 * s, 12 * s, 0, '#F2A81E', OUT, sw)
    svg.rect(cx - 20 * s, cy + 20 * s, 40 * s, 12 * s, 4 * s, '#C98A3E', OUT, sw)
    svg.poly(star_pts(cx, cy - 12 * s, 10 * s, 4.5 * s), WHITE, None, opacity=0.9)
    svg.path(d_poly([(cx - 18 * s, cy - 24 * s), (cx - 16 * s, cy - 6 * s)], False), None, WHITE, 3 * s, opacity=0.6)


def menu_achievements():
    svg = Svg(110, 110)
    badge(svg, 55, 55, 50)
    trophy(svg, 55, 52, 1.15)
    star_glint(svg, 86, 30, 7, GOLD_LIGHT, 2)
    return svg


def catnip_leaf(svg, cx, cy, s, rot=0, sw=3.5, colour='#5DBB63', vein='#3E9E48'):
    """A heart-shaped, softly toothed catnip leaf pointing up."""
    pts = []
    n = 60
    for i in range(n):
        t = 2 * math.pi * i / n
        # leaf outline: wide base, pointed tip, little teeth
        r = 1.0 + 0.06 * math.cos(14 * t)
        x = 0.78 * math.sin(t) * r
        y = (-math.cos(t) * 1.05 - 0.25 * math.cos(2 * t) + 0.2) * r
        pts.append((x, y))
    pts = [(cx + x * 30 * s, cy + y * 30 * s) for x, y in pts]
    pts = rotate(pts, rot, cx, cy)
    svg.poly(pts, colour, OUT, sw)
    vein_pts = rotate([(cx, cy + 26 * s), (cx, cy - 26 * s)], rot, cx, cy)
    svg.path(d_poly(vein_pts, False), None, vein, 2.6 * s)
    for k in (-1, 1):
        for j in range(2):
            y0 = cy + (4 - j * 16) * s
            side = rotate([(cx, y0), (cx + k * 14 * s, y0 - 9 * s)], rot, cx, cy)
            svg.path(d_poly(side, False), None, vein, 2.2 * s)


def menu_catnip():
    svg = Svg(110, 110)
    badge(svg, 55, 55, 50)
    svg.path('M55 92Q54 74 56 60', None, OUT, 7)
    svg.path('M55 92Q54 74 56 60', None, '#3E9E48', 3)
    catnip_leaf(svg, 36, 62, 0.62, -42, 3, '#7CD46A')
    catnip_leaf(svg, 74, 62, 0.62, 42, 3, '#7CD46A')
    catnip_leaf(svg, 55, 40, 0.9, 0, 3.5)
    star_glint(svg, 84, 28, 6, WHITE, 2)
    return svg


def gift(svg, cx, cy, s, box='#F28C28', ribbon=TEAL, sw=3.5):
    lid_h = 14 * s
    svg.rect(cx - 30 * s, cy - 8 * s, 60 * s, 42 * s, 6 * s, box, OUT, sw)
    svg.rect(cx - 34 * s, cy - 8 * s - lid_h, 68 * s, lid_h + 2 * s, 5 * s, lighter(box, 0.15), OUT, sw)
    svg.rect(cx - 7 * s, cy - 8 * s - lid_h, 14 * s, 56 * s, 0, ribbon, OUT, sw * 0.8)
    for side in (-1, 1):
        loop = round_poly([(cx, cy - 22 * s), (cx + side * 26 * s, cy - 40 * s), (cx + side * 20 * s, cy - 20 * s)], [3, 10 * s, 4], 6)
        svg.poly(loop, ribbon, OUT, sw * 0.9)
    svg.circle(cx, cy - 22 * s, 6 * s, darker(ribbon, 0.1), OUT, sw * 0.8)
    svg.rect(cx - 24 * s, cy - 2 * s, 8 * s, 4 * s, 2 * s, WHITE, opacity=0.5)


def menu_bonus():
    svg = Svg(110, 110)
    badge(svg, 55, 55, 50)
    gift(svg, 55, 60, 1.0)
    star_glint(svg, 86, 30, 7, GOLD_LIGHT, 2)
    star_glint(svg, 24, 40, 5, WHITE, 2)
    return svg


# ============================================================================ writing

def write(outdir, name, svg):
    svg.save(os.path.join(outdir, name))


def first_batch(outdir):
    write(outdir, 'big_cat.svg', big_cat())
    write(outdir, 'backdrop.svg', backdrop())
    write(outdir, 'music_on.svg', music(False))
    write(outdir, 'music_off.svg', music(True))
    write(outdir, 'menu_cats.svg', menu_cats())
    write(outdir, 'menu_achievements.svg', menu_achievements())
    write(outdir, 'menu_catnip.svg', menu_catnip())
    write(outdir, 'menu_bonus.svg', menu_bonus())


def cat_views(outdir):
    for c in ROSTER:
        svg = Svg(400, 400)
        draw_front(svg, c)
        write(outdir, f'cat_{c.nn}_window.svg', svg)
        svg = Svg(160, 160)
        draw_portrait(svg, c)
        write(outdir, f'cat_{c.nn}_portrait.svg', svg)
        svg = Svg(220, 150)
        draw_walk(svg, c)
        write(outdir, f'cat_{c.nn}_walk.svg', svg)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'content', 'pictures')
    os.makedirs(outdir, exist_ok=True)
    first_batch(outdir)
    cat_views(outdir)


if __name__ == '__main__':
    main()
