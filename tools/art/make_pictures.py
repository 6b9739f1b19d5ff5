#!/usr/bin/env python3
"""Generates every picture of Purrflux as SVG files in content/pictures/.

    python3 tools/art/make_pictures.py [output directory]

Standard library only. The cats are composed from the parts in catparts.py; the other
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
import scenes
import rewards_art
import tutorial_art
from catparts import (ROSTER, MASCOT, draw_front, draw_walk, draw_portrait, draw_head, draw_silhouette,
                      silhouette_shapes, head_pts, ear_shapes, HEAD_RY, GROUND, SILHOUETTE_CAT)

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

# The backdrop is three pictures, so it fits every screen shape: the room (720x1280, its
# wall opaque but for the window panes), the sky seen through the panes (scrolled sideways
# by the game) and the wallpaper that carries the wall on above the room on tall screens.
# All three tile sideways: the half windows on the room's edges meet when it repeats.
ROOM_W, ROOM_H, FLOOR = 720, 1280, 960
PANE_TOP, PANE_H, PANE_HALF = 360, 330, 110
WALL_TOP = '#FFE7C2'
STRIPE = '#FFF4E0'
PAW = '#F4BE84'


def rrect_d(x, y, w, h, r):
    return d_poly(rrect_pts(x, y, w, h, r), True)


def panes():
    """The window panes of the room, clipped to it: (x0, y0, x1, y1)."""
    out = []
    for cx in (0, ROOM_W):
        x0, x1 = max(0, cx - PANE_HALF), min(ROOM_W, cx + PANE_HALF)
        out.append((x0, PANE_TOP, x1, PANE_TOP + PANE_H))
    return out


def wall_pattern(svg, height, skip=()):
    """Stripes every 80 px and rows of paw dots every 72 px, left out where `skip` holes are."""
    for i in range(9):
        x0, x1 = i * 80 + 20, i * 80 + 60
        cuts = sorted((y0, y1) for (px0, y0, px1, y1) in skip if px0 < x1 and x0 < px1)
        y = 0
        for (c0, c1) in cuts:
            if c0 > y:
                svg.rect(x0, y, 40, c0 - y, 0, STRIPE, opacity=0.45)
            y = max(y, c1)
        if y < height:
            svg.rect(x0, y, 40, height - y, 0, STRIPE, opacity=0.45)
    rows = (height - 60) // 72 + 1
    for row in range(rows):
        y = 60 + row * 72
        for i in range(9):
            x = i * 80 + (40 if row % 2 else 0)
            for xx in ((x, x + ROOM_W) if x == 0 else (x,)):
                if any(px0 - 14 < xx < px1 + 14 and y0 - 14 < y < y1 + 14 for (px0, y0, px1, y1) in skip):
                    continue
                paw_print(svg, xx, y, 7, PAW, 0.45)


def backdrop_room():
    W, H = ROOM_W, ROOM_H
    svg = Svg(W, H)
    holes = panes()
    # the wall, with the panes left open for the sky behind
    wall = svg.lin(0, 0, 0, FLOOR, [(0, WALL_TOP), (0.55, '#FFE0B2'), (1, '#FFD39C')])
    d = f'M0 0H{W}V{FLOOR}H0Z' + ''.join(f'M{fmt(x0)} {fmt(y0)}H{fmt(x1)}V{fmt(y1)}H{fmt(x0)}Z' for (x0, y0, x1, y1) in holes)
    svg.path(d, wall, rule='evenodd')
    wall_pattern(svg, FLOOR, holes)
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
    # half windows centred on both edges (they meet when the room repeats)
    for wx in (0, W):
        window_frame(svg, wx, PANE_TOP, PANE_HALF, PANE_H)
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
    return svg


def backdrop_sky():
    """The sky behind the panes: as tall as a pane, tiling sideways (clouds wrap round)."""
    W, H = ROOM_W, PANE_H
    svg = Svg(W, H)
    sky = svg.lin(0, 0, 0, H, [(0, '#A8DDF0'), (0.7, '#D6F0F2'), (1, '#FFE8CC')])
    svg.rect(0, 0, W, H, 0, sky)
    # a far line of soft hills low in the panes
    hills = [(x, H - 58 - 16 * math.sin(x / W * 4 * math.pi) - 8 * math.sin(x / W * 10 * math.pi)) for x in range(0, W + 1, 12)]
    svg.poly(hills + [(W, H), (0, H)], '#CDEBC4', opacity=0.9)
    for (x, y, s) in ((60, 70, 1.0), (200, 150, 0.8), (330, 60, 0.9), (470, 210, 0.7), (560, 110, 1.1), (690, 190, 0.75)):
        for dx in (0, -W, W):
            if -80 < x + dx < W + 80:
                cloud(svg, x + dx, y, s)
    return svg


def backdrop_wallpaper():
    """The wall above the room on tall screens: a tile of 720x720 that meets the room's top."""
    svg = Svg(ROOM_W, 720)
    svg.rect(0, 0, ROOM_W, 720, 0, WALL_TOP)
    wall_pattern(svg, 720)
    return svg


def paw_print(svg, x, y, r, colour, opacity):
    svg.ellipse(x, y + r * 0.5, r, r * 0.8, colour, opacity=opacity)
    for (dx, dy) in ((-1.05, -0.6), (-0.38, -1.15), (0.38, -1.15), (1.05, -0.6)):
        svg.circle(x + dx * r, y + dy * r, r * 0.36, colour, opacity=opacity)


def window_frame(svg, cx, top, half, height):
    """A window frame round an open pane (the sky is a picture of its own behind the room)."""
    x0 = cx - half
    outer = rrect_d(x0 - 16, top - 16, 2 * half + 32, height + 32, 20)
    inner = f'M{fmt(x0)} {fmt(top)}H{fmt(cx + half)}V{fmt(top + height)}H{fmt(x0)}Z'
    svg.path(outer + inner, '#FFF1DC', rule='evenodd')
    svg.path(outer, None, OUT, 4)
    svg.rect(x0, top, 2 * half, height, 10, None, OUT, 3)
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


# ============================================================================ unknown and locked cats

def question():
    svg = Svg(400, 400)
    glow = svg.rad(200, 210, 190, [(0, '#FFF6E6', 0.9), (1, '#FFF6E6', 0.0)])
    svg.circle(200, 210, 190, glow)
    svg.circle(200, 206, 172, None, '#E8B98A', 4, dash=(14, 12))
    svg.ellipse(200, GROUND + 4, 150, 16, OUT, opacity=0.14)
    draw_silhouette(svg, '#C2A288', 5)
    # a soft sheen on the silhouette
    svg.path(d_poly(arc_pts(200, 158, 92, 72, 200, 250, 12), False), None, WHITE, 8, opacity=0.18)
    question_mark(svg, 200, 206, 150, 24, CREAM, 5)
    for (x, y, r) in ((70, 110, 12), (334, 92, 10), (350, 290, 8)):
        star_glint(svg, x, y, r, WHITE, 2.5)
    return svg


def padlock(svg, cx, cy, s, body='#F2B523', sw=3.5):
    svg.path(f'M{fmt(cx - 12 * s)} {fmt(cy - 4 * s)}L{fmt(cx - 12 * s)} {fmt(cy - 14 * s)}'
             f'A{fmt(12 * s)} {fmt(12 * s)} 0 0 1 {fmt(cx + 12 * s)} {fmt(cy - 14 * s)}L{fmt(cx + 12 * s)} {fmt(cy - 4 * s)}',
             None, OUT, 7 * s + 2 * sw)
    svg.path(f'M{fmt(cx - 12 * s)} {fmt(cy - 4 * s)}L{fmt(cx - 12 * s)} {fmt(cy - 14 * s)}'
             f'A{fmt(12 * s)} {fmt(12 * s)} 0 0 1 {fmt(cx + 12 * s)} {fmt(cy - 14 * s)}L{fmt(cx + 12 * s)} {fmt(cy - 4 * s)}',
             None, '#CFC4B8', 7 * s)
    g = svg.lin(0, cy - 6 * s, 0, cy + 22 * s, [(0, lighter(body, 0.3)), (1, body)])
    svg.rect(cx - 20 * s, cy - 6 * s, 40 * s, 30 * s, 8 * s, g, OUT, sw)
    svg.circle(cx, cy + 5 * s, 5 * s, OUT)
    svg.rect(cx - 2.2 * s, cy + 6 * s, 4.4 * s, 10 * s, 2 * s, OUT)
    svg.rect(cx - 15 * s, cy - 2 * s, 6 * s, 4 * s, 2 * s, WHITE, opacity=0.6)


def portrait_placeholder():
    svg = Svg(160, 160)
    cx, cy, R = 80, 80, 72
    bg = svg.rad(cx, cy - 20, R * 1.1, [(0, '#F6EFE6'), (1, '#E3D6C8')])
    svg.circle(cx, cy, R, bg)
    ring = circle_pts(cx, cy, R, 96)
    c = SILHOUETTE_CAT
    hs = 0.48
    hy = 88
    fill = '#BFAD9C'
    body = clip(ellipse_pts(cx, hy + 80, 60, 44, 60), ring)
    svg.poly(body, fill)
    with svg.group(tr(cx, hy, hs)):
        for side in (-1, 1):
            outer, inner, e = ear_shapes(c, side)
            svg.poly(outer, fill, '#A8927F', 6)
        svg.poly(head_pts(c), fill, '#A8927F', 6)
    padlock(svg, 80, 104, 1.15)
    svg.circle(cx, cy, R, None, OUT, 7.5)
    svg.circle(cx, cy, R - 1, None, '#C9B8A6', 3.7)
    return svg


# ============================================================================ bonus buttons

def fish(svg, cx, cy, s, sw=3.5, body='#5EC8F0', belly='#BFEFFF', stripe='#3AA6D8'):
    pts = catmull([(cx - 34 * s, cy), (cx - 16 * s, cy - 20 * s), (cx + 12 * s, cy - 18 * s), (cx + 28 * s, cy - 4 * s),
                   (cx + 28 * s, cy + 4 * s), (cx + 12 * s, cy + 18 * s), (cx - 16 * s, cy + 20 * s)], True, 8)
    tail = round_poly([(cx + 24 * s, cy), (cx + 46 * s, cy - 20 * s), (cx + 42 * s, cy), (cx + 46 * s, cy + 20 * s)], [3, 5 * s, 3, 5 * s], 5)
    svg.poly(tail, stripe, OUT, sw)
    svg.poly(pts, body, OUT, sw)
    svg.poly(clip(ellipse_pts(cx - 4 * s, cy + 14 * s, 30 * s, 12 * s, 40), pts), belly)
    for k in range(3):
        x = cx - 2 * s + k * 9 * s
        svg.path(f'M{fmt(x)} {fmt(cy - 14 * s + k * 2 * s)}Q{fmt(x + 5 * s)} {fmt(cy)} {fmt(x)} {fmt(cy + 12 * s - k * 2 * s)}',
                 None, stripe, 2.6 * s)
    svg.path(f'M{fmt(cx - 8 * s)} {fmt(cy - 19 * s)}Q{fmt(cx + 2 * s)} {fmt(cy - 30 * s)} {fmt(cx + 14 * s)} {fmt(cy - 17 * s)}', stripe, OUT, sw * 0.8)
    svg.poly(pts, None, OUT, sw)
    svg.circle(cx - 20 * s, cy - 4 * s, 5 * s, WHITE, OUT, sw * 0.6)
    svg.circle(cx - 19 * s, cy - 4 * s, 2.6 * s, OUT)
    svg.path(f'M{fmt(cx - 30 * s)} {fmt(cy + 6 * s)}Q{fmt(cx - 26 * s)} {fmt(cy + 9 * s)} {fmt(cx - 22 * s)} {fmt(cy + 6 * s)}', None, OUT, 2 * s)


def yarn(svg, cx, cy, s, sw=3.5, colour='#FF8FA3', line='#E0607A'):
    svg.path(f'M{fmt(cx + 20 * s)} {fmt(cy + 22 * s)}C{fmt(cx + 40 * s)} {fmt(cy + 40 * s)} {fmt(cx + 46 * s)} {fmt(cy + 12 * s)} '
             f'{fmt(cx + 40 * s)} {fmt(cy + 34 * s)}', None, OUT, 3 * s + 2 * sw * 0.7)
    svg.path(f'M{fmt(cx + 20 * s)} {fmt(cy + 22 * s)}C{fmt(cx + 40 * s)} {fmt(cy + 40 * s)} {fmt(cx + 46 * s)} {fmt(cy + 12 * s)} '
             f'{fmt(cx + 40 * s)} {fmt(cy + 34 * s)}', None, colour, 3 * s)
    svg.circle(cx, cy, 30 * s, colour, OUT, sw)
    ring = circle_pts(cx, cy, 30 * s, 72)
    for (a, b, c2) in (((-26, -12), (0, -4), (24, -18)), ((-28, 4), (0, 12), (28, 2)), ((-20, 20), (0, 26), (18, 22))):
        pts = qbez((cx + a[0] * s, cy + a[1] * s), (cx + b[0] * s, cy + b[1] * s), (cx + c2[0] * s, cy + c2[1] * s), 10)
        svg.path(d_poly(pts, False), None, line, 2.8 * s)
    for (a, b, c2) in (((-10, -28), (-2, 0), (-14, 26)), ((8, -28), (16, 0), (6, 28))):
        pts = qbez((cx + a[0] * s, cy + a[1] * s), (cx + b[0] * s, cy + b[1] * s), (cx + c2[0] * s, cy + c2[1] * s), 10)
        svg.path(d_poly(pts, False), None, line, 2.8 * s)
    svg.circle(cx, cy, 30 * s, None, OUT, sw)
    svg.path(d_poly(arc_pts(cx, cy, 22 * s, 22 * s, 200, 250, 8), False), None, WHITE, 3 * s, opacity=0.6)


def crown(svg, cx, cy, s, sw=3.5):
    gold = svg.lin(0, cy - 26 * s, 0, cy + 22 * s, [(0, '#FFEB8F'), (1, '#F2A81E')])
    pts = [(cx - 34 * s, cy + 18 * s), (cx - 38 * s, cy - 18 * s), (cx - 18 * s, cy - 2 * s), (cx, cy - 28 * s),
           (cx + 18 * s, cy - 2 * s), (cx + 38 * s, cy - 18 * s), (cx + 34 * s, cy + 18 * s)]
    svg.poly(round_poly(pts, 4 * s, 4), gold, OUT, sw)
    svg.rect(cx - 36 * s, cy + 10 * s, 72 * s, 14 * s, 6 * s, '#F7C23E', OUT, sw)
    for (x, y, r, col) in ((-38, -20, 5, '#FF73C6'), (0, -30, 6, '#5EC8F0'), (38, -20, 5, '#FF73C6')):
        svg.circle(cx + x * s, cy + y * s, r * s, col, OUT, sw * 0.7)
    svg.circle(cx, cy + 4 * s, 6 * s, '#E4503E', OUT, sw * 0.7)
    for x in (-20, 20):
        svg.circle(cx + x * s, cy + 17 * s, 3.5 * s, '#5EC8F0', OUT, sw * 0.5)
    svg.path(f'M{fmt(cx - 28 * s)} {fmt(cy + 6 * s)}L{fmt(cx - 30 * s)} {fmt(cy - 8 * s)}', None, WHITE, 3 * s, opacity=0.7)


def framed_picture(svg, cx, cy, s, sw=3.5):
    svg.rect(cx - 34 * s, cy - 30 * s, 68 * s, 60 * s, 8 * s, '#E39A4F', OUT, sw)
    sky = svg.lin(0, cy - 22 * s, 0, cy + 22 * s, [(0, '#A8DDF0'), (1, '#FFE8CC')])
    svg.rect(cx - 25 * s, cy - 21 * s, 50 * s, 42 * s, 4 * s, sky, OUT, sw * 0.7)
    svg.path(f'M{fmt(cx - 25 * s)} {fmt(cy + 14 * s)}Q{fmt(cx - 6 * s)} {fmt(cy + 2 * s)} {fmt(cx + 25 * s)} {fmt(cy + 12 * s)}'
             f'L{fmt(cx + 25 * s)} {fmt(cy + 21 * s)}L{fmt(cx - 25 * s)} {fmt(cy + 21 * s)}Z', '#7CD46A')
    # a tiny cat head in the picture
    with svg.group(tr(cx + 2 * s, cy + 2 * s, 0.13 * s)):
        for side in (-1, 1):
            outer, inner, e = ear_shapes(MASCOT, side)
            svg.poly(outer, MASCOT.fur, OUT, 18)
        svg.poly(head_pts(MASCOT), MASCOT.fur, OUT, 18)
        for x in (-44, 44):
            svg.circle(x, 8, 16, OUT)
    svg.rect(cx - 25 * s, cy - 21 * s, 50 * s, 42 * s, 4 * s, None, OUT, sw * 0.7)
    svg.circle(cx, cy - 36 * s, 4 * s, GOLD, OUT, sw * 0.6)
    svg.path(f'M{fmt(cx - 20 * s)} {fmt(cy - 30 * s)}L{fmt(cx)} {fmt(cy - 36 * s)}L{fmt(cx + 20 * s)} {fmt(cy - 30 * s)}', None, OUT, 2.5 * s)


def check_badge(svg, cx, cy, r):
    svg.circle(cx, cy, r, '#3CC46A', OUT, 3.5)
    d = f'M{fmt(cx - r * 0.45)} {fmt(cy + r * 0.02)}L{fmt(cx - r * 0.1)} {fmt(cy + r * 0.38)}L{fmt(cx + r * 0.5)} {fmt(cy - r * 0.34)}'
    svg.path(d, None, WHITE, r * 0.32)


BONUS_ICONS = {1: ('x2', fish), 2: ('x10', yarn), 3: ('x10', crown), 4: (None, framed_picture)}


def bonus_button(k, state):
    svg = Svg(120, 120)
    label, icon = BONUS_ICONS[k]
    if state == 'buyable':
        glow = svg.rad(60, 60, 60, [(0, '#6FE3D8', 0.0), (0.75, '#6FE3D8', 0.55), (1, '#6FE3D8', 0.0)])
        svg.rect(0, 0, 120, 120, 30, glow)
        svg.rect(5, 5, 110, 110, 29, None, '#5ED8CC', 4, opacity=0.9)
        tile = svg.lin(0, 10, 0, 110, [(0, '#FFFBF2'), (1, '#FFD29A')])
        edge = OUT
    elif state == 'locked':
        tile = svg.lin(0, 10, 0, 110, [(0, '#E6E0DA'), (1, '#C4BAB0')])
        edge = '#7D6C5E'
    else:
        glow = svg.rad(60, 60, 60, [(0, '#FFE27A', 0.0), (0.75, '#FFE27A', 0.5), (1, '#FFE27A', 0.0)])
        svg.rect(0, 0, 120, 120, 30, glow)
        tile = svg.lin(0, 10, 0, 110, [(0, '#FFF1A6'), (0.5, '#FFD24A'), (1, '#F2A81E')])
        edge = OUT
    svg.rect(10, 13, 100, 100, 24, OUT, opacity=0.22)
    svg.rect(10, 10, 100, 100, 24, tile, edge, 4)
    svg.path(d_poly(arc_pts(34, 34, 16, 16, 190, 260, 8), False), None, WHITE, 4, opacity=0.55)
    flt = greyed if state == 'locked' else None
    iy = 52 if label else 58
    scale = 0.9 if label else 1.0
    if flt:
        with svg.tint(flt):
            icon(svg, 60, iy, scale)
    else:
        icon(svg, 60, iy, scale)
    if label:
        pill = {'buyable': ORANGE, 'locked': '#A99C90', 'bought': TEAL}[state]
        w = 48 if label == 'x10' else 40
        svg.rect(60 - w / 2, 80, w, 24, 12, pill, OUT, 3)
        numeral(svg, label, 60, 92, 13, 3.4, WHITE, 2.2)
    if state == 'locked':
        padlock(svg, 92, 30, 0.72, '#D9CDBE', 3)
    if state == 'bought':
        check_badge(svg, 94, 26, 15)
    if state == 'buyable':
        star_glint(svg, 100, 22, 8, GOLD_LIGHT, 2)
    return svg


# ============================================================================ bonus window pictures

def burst(svg, cx, cy, r, inner, outer, rays=16):
    g = svg.rad(cx, cy, r, [(0, inner), (1, outer)])
    svg.circle(cx, cy, r, g, OUT, 4)
    ring = circle_pts(cx, cy, r - 2, 96)
    for i in range(rays):
        a0 = math.radians(i * 360 / rays - 360 / rays / 4)
        a1 = math.radians(i * 360 / rays + 360 / rays / 4)
        ray = [(cx, cy), (cx + r * 1.2 * math.cos(a0), cy + r * 1.2 * math.sin(a0)), (cx + r * 1.2 * math.cos(a1), cy + r * 1.2 * math.sin(a1))]
        svg.poly(clip(ray, ring), WHITE, opacity=0.28)


def big_label(svg, label, cx, cy):
    w = 96 if label == 'x10' else 78
    svg.rect(cx - w / 2, cy - 24, w, 48, 24, ORANGE, OUT, 5)
    svg.rect(cx - w / 2 + 8, cy - 18, w - 16, 10, 5, WHITE, opacity=0.35)
    numeral(svg, label, cx, cy + 1, 26, 6.5, WHITE, 3.5)


def bonus_window(k):
    svg = Svg(300, 300)
    burst(svg, 150, 146, 132, '#FFF8EA', '#FFD29A')
    if k == 1:
        svg.ellipse(150, 196, 104, 26, WHITE, OUT, 4.5)
        svg.ellipse(150, 192, 86, 18, None, '#BFEFFF', 4)
        fish(svg, 146, 150, 2.3, 5)
        for (x, y) in ((98, 196), (196, 198)):
            pass
    elif k == 2:
        yarn(svg, 112, 164, 1.35, 4.5, '#7FC8F8', '#4FA3DA')
        yarn(svg, 176, 150, 1.9, 5)
        yarn(svg, 206, 204, 0.9, 4, '#FFD24A', '#E0A12A')
    else:
        cushion = catmull([(60, 200), (150, 176), (240, 200), (246, 230), (150, 246), (54, 230)], True, 8)
        svg.poly(cushion, '#E4503E', OUT, 5)
        svg.path('M72 214Q150 196 228 214', None, '#F07A6A', 4)
        for x in (62, 238):
            svg.circle(x, 218, 8, GOLD, OUT, 3)
        crown(svg, 150, 154, 2.3, 5)
    big_label(svg, BONUS_ICONS[k][0], 226, 250)
    for (x, y, r) in ((46, 64, 14), (254, 56, 11), (36, 200, 9)):
        star_glint(svg, x, y, r, GOLD_LIGHT, 3)
    return svg


def secret_question():
    svg = Svg(300, 300)
    burst(svg, 150, 150, 136, '#F3E8FF', '#D9C2FF')
    gold = svg.lin(0, 40, 0, 262, [(0, '#FFE58A'), (1, '#E39A1E')])
    svg.rect(58, 46, 184, 212, 20, gold, OUT, 5)
    svg.rect(74, 62, 152, 180, 10, '#5A3A6E', OUT, 4)
    # draped cloth
    cloth = [(66, 56), (234, 56), (236, 120), (226, 200), (238, 250), (196, 244), (150, 252), (104, 244), (62, 250), (74, 200), (64, 120)]
    cl = svg.lin(60, 0, 240, 0, [(0, '#8C5AC8'), (0.5, '#B07CE8'), (1, '#8C5AC8')])
    svg.poly(catmull(cloth, True, 8), cl, OUT, 5)
    for (x0, x1) in ((104, 100), (150, 150), (196, 200)):
        svg.path(f'M{fmt(x0)} 64Q{fmt(x0 + 10)} 150 {fmt(x1)} 240', None, '#7446AE', 4, opacity=0.8)
    question_mark(svg, 150, 148, 120, 20, '#FFE27A', 5)
    # bow on top
    for side in (-1, 1):
        svg.poly(round_poly([(150, 52), (150 + side * 34, 34), (150 + side * 30, 66)], [4, 8, 6], 6), TEAL, OUT, 4)
    svg.circle(150, 52, 10, '#1F968C', OUT, 4)
    for (x, y, r) in ((40, 60, 13), (262, 74, 10), (252, 236, 12), (44, 226, 8)):
        star_glint(svg, x, y, r, GOLD_LIGHT, 3)
    return svg


# ============================================================================ small icons

def arrow_down():
    svg = Svg(80, 60)
    d = 'M14 14L40 42L66 14'
    svg.path('M14 18L40 46L66 18', None, OUT, 26, opacity=0.2)
    svg.path(d, None, OUT, 24)
    svg.path(d, None, ORANGE, 15)
    svg.path('M18 12L38 33', None, '#FFC98B', 5, opacity=0.9)
    return svg


def coin(size=64):
    svg = Svg(size, size)
    s = size / 64.0
    c = 32 * s
    g = svg.lin(0, 4 * s, 0, 60 * s, [(0, '#FFE98A'), (1, '#F2A81E')])
    svg.circle(c, c + 1.5 * s, 29 * s, '#C9800F', OUT, 3.5 * s)
    svg.circle(c, c - 1 * s, 28 * s, g, OUT, 3.5 * s)
    svg.circle(c, c - 1 * s, 21 * s, None, '#E39A1E', 3 * s)
    paw = '#D98A12'
    svg.ellipse(c, c + 5 * s, 8.5 * s, 7 * s, paw)
    for (dx, dy) in ((-9.5, -3.5), (-3.5, -9.5), (3.5, -9.5), (9.5, -3.5)):
        svg.circle(c + dx * s, c + dy * s, 3.4 * s, paw)
    svg.path(d_poly(arc_pts(c, c - 1 * s, 23 * s, 23 * s, 200, 255, 10), False), None, WHITE, 3 * s, opacity=0.7)
    return svg


def close_button():
    svg = Svg(72, 72)
    round_button(svg, 36, 35, 31, '#FF7A6E', '#D8453F')
    stroke_x = 'M25 24L47 46M47 24L25 46'
    svg.path(stroke_x, None, OUT, 14)
    svg.path(stroke_x, None, WHITE, 7.5)
    return svg


def paw():
    svg = Svg(64, 64)
    col = '#FF9FB0'
    svg.path(d_poly(catmull([(32, 30), (46, 38), (48, 50), (40, 56), (32, 53), (24, 56), (16, 50), (18, 38)], True, 8)),
             col, OUT, 3.5)
    for (x, y, rx, ry, rot) in ((13, 27, 6.5, 8, -20), (24, 15, 6.5, 8.5, -8), (40, 15, 6.5, 8.5, 8), (51, 27, 6.5, 8, 20)):
        svg.ellipse(x, y, rx, ry, col, OUT, 3.5, rot=rot)
    svg.ellipse(27, 40, 6, 3.5, WHITE, opacity=0.6, rot=-25)
    for (x, y) in ((22, 12), (38, 12)):
        svg.circle(x, y, 2, WHITE, opacity=0.7)
    return svg


def language_button():
    """A globe on the round button: the language switch beside the music note."""
    svg = Svg(96, 96)
    round_button(svg, 48, 47, 42, '#FFB25A', '#E67A1C')
    cx, cy, r = 48, 47, 25
    svg.circle(cx, cy, r + 1.5, OUT)
    svg.circle(cx, cy, r - 1.5, '#5EC8F0')
    # meridians and parallels in white over the sea
    svg.ellipse(cx, cy, 10, r - 2, None, WHITE, 3.2)
    svg.line(cx, cy - r + 2, cx, cy + r - 2, WHITE, 3.2)
    svg.line(cx - r + 2, cy, cx + r - 2, cy, WHITE, 3.2)
    for dy in (-12, 12):
        half = math.sqrt(max(0.0, (r - 2) ** 2 - dy * dy))
        svg.line(cx - half, cy + dy, cx + half, cy + dy, WHITE, 2.6)
    svg.circle(cx, cy, r - 1.5, None, OUT, 3.5)
    return svg


def settings_button():
    """A gear on the round button: the settings, beside the language switch."""
    svg = Svg(96, 96)
    round_button(svg, 48, 47, 42, '#FFB25A', '#E67A1C')
    cx, cy = 48, 47
    r_out, r_in = 30, 22
    pts = []
    for k in range(8):
        a = k * 45
        for r, da in ((r_in, -15), (r_out, -9), (r_out, 9), (r_in, 15)):
            t = math.radians(a + da)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    svg.poly(round_poly(pts, 2.5, 3), WHITE, OUT, 3.5)
    svg.circle(cx, cy, 10, TEAL, OUT, 3.5)
    svg.path(d_poly(arc_pts(cx, cy, 16, 16, 200, 280, 10), False), None, '#FFE4BC', 3, opacity=0.9)
    return svg


def app_icon():
    """The game's icon on the desktop and on its reminders: the mascot on an orange tile."""
    svg = Svg(256, 256)
    svg.rect(10, 14, 236, 236, 56, OUT, opacity=0.22)
    tile = svg.lin(0, 8, 0, 244, [(0, '#FFB25A'), (1, '#E67A1C')])
    svg.rect(10, 8, 236, 236, 56, tile, OUT, 6)
    cushion = svg.rad(128, 110, 110, [(0, '#FFF8EA'), (0.7, '#FFE4BC'), (1, '#FFD29A')])
    svg.circle(128, 128, 96, cushion, OUT, 5)
    with svg.group(tr(128, 146, 0.62)):
        draw_head(svg, MASCOT, 4.2 / 0.62)
    return svg


def ui_pictures(outdir):
    write(outdir, 'question.svg', question())
    write(outdir, 'portrait_placeholder.svg', portrait_placeholder())
    for k in range(1, 5):
        for state in ('buyable', 'locked', 'bought'):
            write(outdir, f'bonus_{k}_{state}.svg', bonus_button(k, state))
    for k in range(1, 4):
        write(outdir, f'bonus_window_{k}.svg', bonus_window(k))
    write(outdir, 'secret_question.svg', secret_question())
    write(outdir, 'arrow_down.svg', arrow_down())
    write(outdir, 'coin.svg', coin())
    write(outdir, 'close.svg', close_button())
    write(outdir, 'paw.svg', paw())
    write(outdir, 'language.svg', language_button())
    write(outdir, 'settings.svg', settings_button())
    write(outdir, 'purrflux_icon.svg', app_icon())


# ============================================================================ writing

def write(outdir, name, svg):
    svg.save(os.path.join(outdir, name))


def first_batch(outdir):
    write(outdir, 'big_cat.svg', big_cat())
    write(outdir, 'backdrop_room.svg', backdrop_room())
    write(outdir, 'backdrop_sky.svg', backdrop_sky())
    write(outdir, 'backdrop_wallpaper.svg', backdrop_wallpaper())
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


def scene_pictures(outdir):
    for c in ROSTER:
        write(outdir, f'cat_{c.nn}_secret.svg', scenes.secret(c))
    write(outdir, 'all_achievements.svg', scenes.all_achievements())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'content', 'pictures')
    os.makedirs(outdir, exist_ok=True)
    first_batch(outdir)
    cat_views(outdir)
    ui_pictures(outdir)
    scene_pictures(outdir)
    import progress_pictures  # the catnip ladder and the achievements; it uses the helpers above
    progress_pictures.progress_pictures(outdir)
    for name, svg in rewards_art.pictures().items():
        write(outdir, name, svg)
    tutorial_art.write_all(write, outdir)


if __name__ == '__main__':
    main()
