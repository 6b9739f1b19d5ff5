"""The secret illustrations (600x800, framed) and the all-achievements picture."""
import math
import random

from svgkit import (Svg, OUT, CREAM, ORANGE, PEACH, TEAL, BLUSH, WHITE, fmt, tr, mix, darker, lighter,
                    ellipse_pts, circle_pts, rect_pts, rrect_pts, bez, qbez, catmull, round_poly, arc_pts,
                    taper, clip, mirror, move, rotate, star_pts, sparkle_d, heart_pts, tube, d_poly)
from catparts import ROSTER, RAINBOW, draw_front, GROUND, head_pts, ear_shapes, MASCOT

W, H = 600, 800
X0, Y0, X1, Y1 = 36, 36, 564, 764          # the picture area inside the frame
AREA = rect_pts(X0 - 8, Y0 - 8, X1 - X0 + 16, Y1 - Y0 + 16)
GOLD = '#F2B523'
GOLD_LIGHT = '#FFE27A'


def inside(pts):
    return clip(pts, AREA)


def sky(svg, top, bottom, y0=Y0 - 8, y1=Y1 + 8):
    svg.rect(X0 - 8, y0, X1 - X0 + 16, y1 - y0, 0, svg.lin(0, y0, 0, y1, [(0, top), (1, bottom)]))


def ground(svg, y, top, bottom, wave=0.0, seed=0):
    pts = [(X0 - 8, y)]
    for i in range(13):
        x = X0 - 8 + i * (X1 - X0 + 16) / 12
        pts.append((x, y + wave * math.sin(i * 1.3 + seed)))
    pts += [(X1 + 8, Y1 + 8), (X0 - 8, Y1 + 8)]
    svg.poly(catmull(pts[1:-2], False, 6) + pts[-2:], svg.lin(0, y, 0, Y1, [(0, top), (1, bottom)]), OUT, 4)


def hill(svg, cx, cy, rx, ry, fill, sw=4):
    pts = inside(ellipse_pts(cx, cy, rx, ry, 80))
    svg.poly(pts, fill, OUT, sw)


def stars(svg, rng, n, y_max, colours=(WHITE, GOLD_LIGHT), big=0.15):
    for _ in range(n):
        x = rng.uniform(X0 + 10, X1 - 10)
        y = rng.uniform(Y0 + 10, y_max)
        col = rng.choice(colours)
        if rng.random() < big:
            svg.path(sparkle_d(x, y, rng.uniform(6, 11), 0.18), col)
        else:
            svg.circle(x, y, rng.uniform(1.2, 2.8), col, opacity=rng.uniform(0.6, 1.0))


def place_cat(svg, c, cx, ground_y, s, **kw):
    kw.setdefault('with_aura', False)
    with svg.group(f'translate({fmt(cx - 200 * s)} {fmt(ground_y - GROUND * s)}) scale({s:.4f})'):
        draw_front(svg, c, sw=kw.pop('px', 5.5) / s, **kw)


def zzz(svg, x, y, s):
    d = f'M{fmt(x)} {fmt(y)}L{fmt(x + 20 * s)} {fmt(y)}L{fmt(x)} {fmt(y + 20 * s)}L{fmt(x + 20 * s)} {fmt(y + 20 * s)}'
    svg.path(d, None, OUT, 7 * s + 6, join='round')
    svg.path(d, None, WHITE, 7 * s)


def heart(svg, x, y, s, colour='#FF7FAE', sw=3.5):
    svg.poly(heart_pts(x, y, s), colour, OUT, sw)
    svg.circle(x - s * 0.4, y - s * 0.35, s * 0.18, WHITE, opacity=0.7)


def leaf(svg, x, y, s, rot, colour):
    pts = [(0, -1.0), (0.35, -0.5), (0.75, -0.55), (0.55, -0.1), (0.9, 0.2), (0.4, 0.3), (0.1, 0.9), (0, 0.35),
           (-0.1, 0.9), (-0.4, 0.3), (-0.9, 0.2), (-0.55, -0.1), (-0.75, -0.55), (-0.35, -0.5)]
    pts = [(x + px * s, y + py * s) for px, py in pts]
    pts = rotate(round_poly(pts, s * 0.08, 3), rot, x, y)
    svg.poly(pts, colour, OUT, 3)
    vein = rotate([(x, y + s * 0.7), (x, y - s * 0.6)], rot, x, y)
    svg.path(d_poly(vein, False), None, darker(colour, 0.25), 2.2)


def cloud(svg, x, y, s, colour=WHITE, opacity=0.95, outline=True):
    blobs = ((-34, 8, 20), (-12, -6, 26), (16, -10, 22), (36, 6, 18), (0, 10, 24))
    if outline:
        for (dx, dy, r) in blobs:
            svg.circle(x + dx * s, y + dy * s, r * s + 3.5, OUT, opacity=opacity)
    for (dx, dy, r) in blobs:
        svg.circle(x + dx * s, y + dy * s, r * s, colour, opacity=1.0 if outline else opacity)


def frame(svg, grand):
    outer = rrect_pts(2, 2, W - 4, H - 4, 30, 8)
    inner = rrect_pts(X0, Y0, X1 - X0, Y1 - Y0, 10, 5)
    if grand:
        g = svg.lin(0, 0, W, H, [(0, '#FFF0A8'), (0.35, '#F7C23E'), (0.7, '#FFE58A'), (1, '#D98A12')])
    else:
        g = svg.lin(0, 0, W, H, [(0, '#F2B06A'), (0.5, '#D98C4E'), (1, '#B8703A')])
    svg.path(d_poly(outer) + d_poly(inner[::-1]), g, OUT, 5, rule='evenodd')
    svg.rect(14, 14, W - 28, H - 28, 22, None, WHITE, 3, opacity=0.35)
    svg.rect(X0 - 6, Y0 - 6, X1 - X0 + 12, Y1 - Y0 + 12, 14, None, darker('#B8703A' if not grand else '#D98A12', 0.1), 3, opacity=0.7)
    svg.rect(X0, Y0, X1 - X0, Y1 - Y0, 10, None, OUT, 4)
    for (x, y) in ((19, 19), (W - 19, 19), (19, H - 19), (W - 19, H - 19)):
        if grand:
            svg.path(sparkle_d(x, y, 12, 0.2), WHITE, OUT, 2.5)
        else:
            svg.circle(x, y, 7, '#FFE2BC', OUT, 2.5)
    # little plaque with a paw print
    pg = svg.lin(0, H - 40, 0, H - 8, [(0, '#FFF1C2'), (1, '#F2B523')])
    svg.rect(W / 2 - 44, H - 46, 88, 36, 12, pg, OUT, 4)
    px, py = W / 2, H - 27
    svg.ellipse(px, py + 3, 7, 5.5, '#C98A3E')
    for (dx, dy) in ((-8, -3), (-3, -8), (3, -8), (8, -3)):
        svg.circle(px + dx, py + dy, 2.8, '#C98A3E')


# ============================================================================ the sixteen scenes

def scene_biscuit(svg, c, rng):
    sky(svg, '#FFEBCB', '#FFD7A2')
    for i in range(8):
        svg.rect(X0 + 10 + i * 70, Y0, 34, 600, 0, '#FFF4E0', opacity=0.5)
    # window
    svg.rect(70, 80, 220, 250, 16, '#FFF1DC', OUT, 4)
    svg.rect(86, 96, 188, 218, 8, svg.lin(0, 96, 0, 314, [(0, '#A8DDF0'), (1, '#FFF0C8')]), OUT, 3)
    svg.circle(230, 150, 30, '#FFE27A', OUT, 3)
    cloud(svg, 140, 200, 0.8)
    svg.rect(176, 96, 8, 218, 0, '#FFF1DC', OUT, 3)
    svg.rect(86, 200, 188, 8, 0, '#FFF1DC', OUT, 3)
    svg.rect(56, 328, 248, 20, 8, '#FFE2BC', OUT, 4)
    ground(svg, 600, '#E8A868', '#C9834A')
    for r in range(4):
        y = 630 + r * 38
        svg.line(X0, y, X1, y, '#B8733E', 2.5, opacity=0.5)
    # sunbeam
    beam = inside([(90, 320), (280, 320), (570, 770), (240, 770)])
    svg.poly(beam, svg.lin(0, 320, 0, 770, [(0, '#FFF6B8', 0.65), (1, '#FFF6B8', 0.25)]))
    svg.ellipse(340, 700, 200, 46, '#F28C28', OUT, 4)
    svg.ellipse(340, 692, 178, 32, '#F7A54F')
    for x in (150, 530):
        svg.circle(x, 712, 9, '#FFE27A', OUT, 3)
    place_cat(svg, c, 340, 696, 1.02, eyes='closed', shadow=False)
    zzz(svg, 440, 250, 1.0)
    zzz(svg, 480, 190, 1.3)
    zzz(svg, 512, 116, 1.6)
    for _ in range(14):
        x, y = rng.uniform(150, 500), rng.uniform(360, 740)
        if (y - 320) * 0.6 + 90 < x:
            svg.circle(x, y, rng.uniform(2, 4), WHITE, opacity=0.8)


def scene_mochi(svg, c, rng):
    sky(svg, '#FFE9EF', '#FFD3DF')
    for i in range(6):
        for j in range(8):
            svg.circle(X0 + 40 + i * 96 + (48 if j % 2 else 0), Y0 + 40 + j * 80, 6, WHITE, opacity=0.6)
    ground(svg, 620, '#F5CBA0', '#E5AE7C')
    for (x, y, s) in ((110, 150, 22), (480, 120, 28), (520, 300, 18), (90, 330, 16)):
        heart(svg, x, y, s)
    # back of the box
    svg.poly([(150, 470), (450, 470), (500, 430), (200, 430)], '#B97F45', OUT, 4)
    place_cat(svg, c, 300, 600, 1.0, mouth='open', shadow=False)
    # box front and flaps
    box = svg.lin(0, 470, 0, 740, [(0, '#E2AA6C'), (1, '#C98A4E')])
    svg.poly([(120, 470), (480, 470), (470, 740), (130, 740)], box, OUT, 5)
    svg.poly([(480, 470), (530, 430), (522, 690), (470, 740)], '#C0844A', OUT, 5)
    svg.poly(round_poly([(120, 470), (60, 410), (80, 396), (170, 470)], 6, 4), '#E8B47A', OUT, 4)
    svg.poly(round_poly([(480, 470), (560, 420), (570, 440), (500, 480)], 6, 4), '#D69A5C', OUT, 4)
    svg.rect(270, 470, 60, 60, 0, '#F2D2A8', OUT, 3, opacity=0.9)
    # paw stamp
    px, py = 300, 640
    svg.ellipse(px, py + 10, 26, 20, '#A8692F', opacity=0.55)
    for (dx, dy) in ((-30, -12), (-11, -30), (11, -30), (30, -12)):
        svg.circle(px + dx, py + dy, 10, '#A8692F', opacity=0.55)
    svg.ellipse(300, 762, 250, 12, OUT, opacity=0.12)


def scene_pepper(svg, c, rng):
    sky(svg, '#DDF3F0', '#BFE5E1')
    for i in range(7):
        for j in range(9):
            svg.circle(X0 + 30 + i * 80 + (40 if j % 2 else 0), Y0 + 30 + j * 70, 9, WHITE, opacity=0.55)
    ground(svg, 600, '#F4C894', '#DDA66E')
    svg.ellipse(300, 690, 240, 60, '#FFF1DC', OUT, 4)
    svg.ellipse(300, 690, 210, 46, None, '#F7C58C', 4, dash=(12, 10))
    # strands
    svg.path('M450 650C380 760 200 760 150 690C110 640 60 700 70 760', None, OUT, 9)
    svg.path('M450 650C380 760 200 760 150 690C110 640 60 700 70 760', None, '#FF8FA3', 4.5)
    svg.path('M520 600C500 560 440 590 400 560', None, OUT, 8)
    svg.path('M520 600C500 560 440 590 400 560', None, '#7FC8F8', 4)
    place_cat(svg, c, 270, 680, 1.0, eyes='happy', mouth='open', shadow=False)
    yarn_ball(svg, 520, 590, 28, '#7FC8F8', '#4FA3DA')
    yarn_ball(svg, 460, 640, 62, '#FF8FA3', '#E0607A')
    yarn_ball(svg, 120, 700, 38, '#FFD24A', '#E0A12A')
    
    for (x, y, s) in ((500, 130, 12), (90, 170, 10), (520, 420, 9)):
        svg.path(sparkle_d(x, y, s, 0.2), GOLD_LIGHT, OUT, 2.5)


def yarn_ball(svg, x, y, r, colour, line):
    svg.circle(x, y + r * 0.9, r * 1.05, OUT, opacity=0.0)
    svg.circle(x, y, r, colour, OUT, 4.5)
    ring = circle_pts(x, y, r - 2, 72)
    for k in range(5):
        a = -60 + k * 28
        pts = arc_pts(x + r * 0.9 * math.cos(math.radians(a + 180)), y + r * 0.9 * math.sin(math.radians(a + 180)),
                      r * 1.2, r * 1.2, a - 40, a + 40, 12)
        pts = [p for p in pts if math.hypot(p[0] - x, p[1] - y) < r - 3]
        if len(pts) > 1:
            svg.path(d_poly(pts, False), None, line, max(2.5, r * 0.07))
    for k in range(3):
        pts = arc_pts(x, y + r * 1.4, r * (1.2 + k * 0.25), r * (1.2 + k * 0.25), 240, 300, 12)
        pts = [p for p in pts if math.hypot(p[0] - x, p[1] - y) < r - 3]
        if len(pts) > 1:
            svg.path(d_poly(pts, False), None, line, max(2.5, r * 0.07))
    svg.circle(x, y, r, None, OUT, 4.5)
    svg.path(d_poly(arc_pts(x, y, r * 0.72, r * 0.72, 200, 250, 8), False), None, WHITE, max(3, r * 0.1), opacity=0.6)


def scene_noodle(svg, c, rng):
    sky(svg, '#EAF7F5', '#D3EEEA')
    for i in range(10):
        x = X0 + i * 60
        svg.line(x, Y0, x, 560, '#BFE3DE', 3)
    for j in range(10):
        y = Y0 + j * 60
        svg.line(X0, y, X1, y, '#BFE3DE', 3)
    svg.rect(X0 - 8, 560, X1 - X0 + 16, 220, 0, '#F2B06A', OUT, 4)
    svg.rect(X0 - 8, 560, X1 - X0 + 16, 18, 0, '#F7C58C', OUT, 3)
    # steam
    for (x, dx) in ((170, 0), (430, 10), (300, -6)):
        svg.path(f'M{x} 240C{x - 30} 200 {x + 30} 170 {x} 120C{x - 24} 90 {x + 10} 70 {x + dx} 50', None, WHITE, 10, opacity=0.7)
    # broth inside the bowl (behind the cat)
    svg.ellipse(300, 500, 230, 50, '#F7C36A', OUT, 4)
    for k in range(6):
        x = 110 + k * 72
        svg.path(f'M{x} 500Q{x + 18} 480 {x + 36} 500T{x + 72} 500', None, '#FFE9A8', 6)
    place_cat(svg, c, 300, 648, 0.98, mouth='open', shadow=False)
    # bowl front
    bowl = [(64, 500)] + arc_pts(300, 500, 236, 250, 180, 0, 40)[::-1]
    bowl = [(64, 500)] + [(300 + 236 * math.cos(math.radians(a)), 500 + 230 * math.sin(math.radians(a))) for a in range(0, 181, 5)][::-1] + [(536, 500)]
    bowl = [(x, min(y, 740)) for x, y in bowl]
    g = svg.lin(0, 500, 0, 740, [(0, '#FFFFFF'), (1, '#E8EEF2')])
    svg.poly(bowl, g, OUT, 5)
    band = inside(taper([(300 + 226 * math.cos(math.radians(a)), 500 + 150 * math.sin(math.radians(a))) for a in range(8, 173, 4)], 22, 22))
    svg.poly(clip(band, bowl), '#E4503E')
    for a in range(20, 170, 22):
        x = 300 + 226 * math.cos(math.radians(a))
        y = 500 + 150 * math.sin(math.radians(a))
        svg.circle(x, y, 5, WHITE)
    svg.ellipse(300, 500, 236, 14, None, OUT, 5)
    # fishcake and chopsticks
    svg.circle(470, 486, 30, WHITE, OUT, 4)
    svg.path(d_poly([(470 + (18 - t * 1.6) * math.cos(t), 486 + (18 - t * 1.6) * math.sin(t)) for t in [i * 0.3 for i in range(36)]], False),
             None, '#FF7FAE', 4)
    for dx in (0, 26):
        svg.path(f'M{400 + dx} 520L{540 + dx} 150', None, OUT, 16)
        svg.path(f'M{400 + dx} 520L{540 + dx} 150', None, '#E39A4F', 9)


def scene_ginger(svg, c, rng):
    sky(svg, '#FFE7B8', '#FFC98B')
    svg.circle(440, 180, 70, '#FFF1C2', opacity=0.8)
    hill(svg, 130, 640, 260, 170, '#F2B06A')
    hill(svg, 480, 660, 260, 150, '#E89A50')
    # tree
    svg.poly(round_poly([(100, 620), (130, 320), (160, 320), (190, 620)], 10, 4), '#A8692F', OUT, 4)
    for (x, y, r, col) in ((70, 250, 70, '#E8692C'), (170, 200, 80, '#F28C28'), (230, 300, 60, '#E8692C'),
                           (110, 340, 60, '#F7A54F'), (60, 360, 44, '#F28C28')):
        svg.circle(x, y, r + 4, OUT)
    for (x, y, r, col) in ((70, 250, 70, '#E8692C'), (170, 200, 80, '#F28C28'), (230, 300, 60, '#E8692C'),
                           (110, 340, 60, '#F7A54F'), (60, 360, 44, '#F28C28')):
        svg.circle(x, y, r, col)
    ground(svg, 610, '#D99A4E', '#C27C3C', 6)
    place_cat(svg, c, 340, 690, 1.0, mouth='open', shadow=False)
    colours = ('#E8692C', '#F28C28', '#F7C23E', '#D9442E', '#B4421A')
    for _ in range(34):
        x = rng.uniform(60, 540)
        y = rng.uniform(680, 760)
        leaf(svg, x, y, rng.uniform(16, 24), rng.uniform(0, 360), rng.choice(colours))
    for (x, y) in ((420, 120), (510, 300), (300, 90), (230, 460), (520, 480), (90, 480)):
        leaf(svg, x, y, rng.uniform(14, 20), rng.uniform(0, 360), rng.choice(colours))


def pumpkin(svg, x, y, r, face=True):
    svg.poly(round_poly([(x - 4, y - r * 0.9), (x + 6, y - r * 0.9), (x + 10, y - r * 1.25), (x - 2, y - r * 1.2)], 3, 3), '#6B8E3A', OUT, 3)
    for dx in (-0.45, 0.45):
        svg.ellipse(x + dx * r, y, r * 0.62, r * 0.85, '#F7931E', OUT, 4)
    svg.ellipse(x, y, r * 0.6, r * 0.9, '#FFA53A', OUT, 4)
    if face:
        glow = '#FFE27A'
        for s in (-1, 1):
            svg.poly([(x + s * r * 0.42, y - r * 0.3), (x + s * r * 0.18, y - r * 0.05), (x + s * r * 0.6, y - r * 0.05)], glow, OUT, 2.5)
        svg.path(f'M{fmt(x - r * 0.45)} {fmt(y + r * 0.2)}Q{fmt(x)} {fmt(y + r * 0.65)} {fmt(x + r * 0.45)} {fmt(y + r * 0.2)}Z', glow, OUT, 2.5)


def scene_pumpkin(svg, c, rng):
    sky(svg, '#2E2A5A', '#7A5A9A')
    stars(svg, rng, 40, 420)
    svg.circle(450, 160, 80, svg.rad(450, 160, 80, [(0, '#FFF6D8', 0.6), (1, '#FFF6D8', 0.0)]))
    svg.circle(450, 160, 54, '#FFF1C2', OUT, 4)
    for (dx, dy, r) in ((-16, -10, 9), (14, 14, 7), (18, -18, 5)):
        svg.circle(450 + dx, 160 + dy, r, '#F2DFA8')
    hill(svg, 120, 620, 280, 150, '#4A3A6E')
    hill(svg, 480, 640, 260, 140, '#3E3260')
    ground(svg, 620, '#5A7A3A', '#3E5A2A', 5)
    for (x, y) in ((80, 640), (520, 650)):
        svg.path(f'M{x} {y}C{x + 40} {y - 30} {x + 80} {y + 30} {x + 120} {y}', None, '#3E9E48', 5)
    place_cat(svg, c, 300, 690, 1.0, eyes='happy', mouth='open', shadow=False)
    pumpkin(svg, 110, 690, 58)
    pumpkin(svg, 490, 700, 50)
    pumpkin(svg, 210, 740, 30, False)
    pumpkin(svg, 400, 748, 26, False)
    for _ in range(10):
        x, y = rng.uniform(60, 540), rng.uniform(300, 600)
        svg.circle(x, y, 12, svg.rad(x, y, 12, [(0, '#FFF27A', 0.9), (1, '#FFF27A', 0.0)]))
        svg.circle(x, y, 2.5, '#FFFBD0')


def scene_misty(svg, c, rng):
    sky(svg, '#E6EAF2', '#D3DAE6')
    svg.rect(80, 70, 440, 470, 18, '#FFF6E6', OUT, 5)
    svg.rect(100, 90, 400, 430, 8, svg.lin(0, 90, 0, 520, [(0, '#7F98BA'), (1, '#C2D0E2')]), OUT, 3)
    cloud(svg, 190, 160, 1.1, '#AFC0D8', 1.0, False)
    cloud(svg, 400, 200, 1.3, '#A3B6D0', 1.0, False)
    for _ in range(40):
        x, y = rng.uniform(110, 490), rng.uniform(100, 500)
        svg.line(x, y, x - 6, y + 18, '#E8F0FA', 2.5, opacity=0.8)
    for _ in range(10):
        x, y = rng.uniform(120, 480), rng.uniform(120, 500)
        svg.ellipse(x, y, 5, 7, '#DDE8F6', '#9AB0CC', 1.5, opacity=0.9)
    svg.rect(296, 90, 8, 430, 0, '#FFF6E6', OUT, 3)
    svg.rect(100, 300, 400, 8, 0, '#FFF6E6', OUT, 3)
    # curtains
    for (x, side) in ((80, 1), (520, -1)):
        pts = catmull([(x - side * 30, 50), (x + side * 60, 50), (x + side * 40, 260), (x + side * 70, 560), (x - side * 30, 580)], True, 8)
        svg.poly(inside(pts), '#C9B8E8', OUT, 4)
        svg.path(f'M{x + side * 20} 60Q{x + side * 10} 300 {x + side * 30} 560', None, '#A898D0', 3)
    svg.rect(X0 - 8, 540, X1 - X0 + 16, 240, 0, '#F2D6B0', OUT, 4)
    svg.rect(X0 - 8, 540, X1 - X0 + 16, 22, 0, '#FFF1DC', OUT, 4)
    svg.ellipse(280, 686, 210, 48, '#7FA8E0', OUT, 4)
    svg.ellipse(280, 676, 190, 34, '#9CBDEB')
    place_cat(svg, c, 280, 684, 0.96, eyes='happy', shadow=False)
    # cocoa
    svg.rect(444, 580, 70, 80, 14, '#F28C28', OUT, 4)
    svg.path('M514 600C540 600 540 640 514 640', None, OUT, 11)
    svg.path('M514 600C540 600 540 640 514 640', None, '#F28C28', 5)
    svg.ellipse(479, 584, 30, 9, '#8A5A3A', OUT, 3)
    heart(svg, 479, 622, 12, '#FFF6E6', 2.5)
    for dx in (-10, 12):
        svg.path(f'M{479 + dx} 566C{469 + dx} 546 {489 + dx} 536 {479 + dx} 516', None, WHITE, 5, opacity=0.8)


def scene_tofu(svg, c, rng):
    sky(svg, '#FFE8F0', '#FFD6E4')
    for i in range(8):
        svg.rect(X0 + 12 + i * 68, Y0, 30, 560, 0, WHITE, opacity=0.4)
    for k in range(2):
        x0 = X0 + k * 264
        pts = qbez((x0, 90), (x0 + 132, 150), (x0 + 264, 90), 20)
        svg.path(d_poly(pts, False), None, OUT, 3)
        for j in range(5):
            p0, p1 = pts[j * 4], pts[j * 4 + 3]
            mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + 36)
            svg.poly([p0, p1, mid], ('#FF7FAE', '#FFF6E6', '#2BB3A8', '#FFD24A', '#FF9FB0')[j], OUT, 2.5)
    for (x, y, s) in ((90, 230, 16), (510, 250, 20), (470, 380, 12)):
        heart(svg, x, y, s)
    place_cat(svg, c, 300, 664, 1.0, mouth='open', shadow=False)
    svg.rect(X0 - 8, 700, X1 - X0 + 16, 80, 0, '#E39A4F', OUT, 4)
    # table with a scalloped cloth
    cloth = [(X0 - 8, 580), (X1 + 8, 580), (X1 + 8, 700)]
    for i in range(12, -1, -1):
        cx = X0 - 8 + i * 45 + 22
        cloth += arc_pts(cx, 700, 22.5, 20, 0, 180, 8)
    cloth.append((X0 - 8, 700))
    svg.poly(inside(cloth), '#FFFFFF', OUT, 4)
    for i in range(13):
        svg.circle(X0 - 8 + i * 45 + 22, 706, 5, '#FFC2D6')
    svg.rect(X0 - 8, 580, X1 - X0 + 16, 20, 0, '#FFC2D6', OUT, 3)
    # cake
    svg.ellipse(150, 600, 86, 16, '#E8EEF2', OUT, 4)
    svg.rect(90, 516, 120, 80, 14, '#FFF1DC', OUT, 4)
    svg.rect(90, 546, 120, 14, 0, '#FF9FB0', OUT, 3)
    svg.path('M90 530Q110 546 130 530Q150 546 170 530Q190 546 210 530L210 522Q150 508 90 522Z', WHITE, OUT, 3)
    svg.circle(150, 506, 14, '#E4503E', OUT, 3)
    svg.path('M150 494Q156 484 164 486', None, '#3E9E48', 3)
    # teacup
    svg.ellipse(450, 604, 60, 12, '#E8EEF2', OUT, 4)
    svg.path('M408 540L492 540Q490 600 450 600Q410 600 408 540Z', '#FF9FB0', OUT, 4)
    svg.path('M492 552C520 552 520 584 488 584', None, OUT, 10)
    svg.path('M492 552C520 552 520 584 488 584', None, '#FF9FB0', 5)
    svg.ellipse(450, 540, 42, 8, '#C98A3E', OUT, 3)
    heart(svg, 450, 568, 10, WHITE, 2)


def scene_clover(svg, c, rng):
    sky(svg, '#9ED8F5', '#E4F6FF')
    for i, col in enumerate(('#FF8A8A', '#FFB86A', '#FFE27A', '#8ED98F', '#7FC8F8', '#B89AF0')):
        r = 250 - i * 16
        svg.path(d_poly(inside(arc_pts(300, 560, r, r, 180, 360, 40)), False), None, col, 17, opacity=0.85)
    cloud(svg, 110, 520, 1.2)
    cloud(svg, 500, 530, 1.1)
    cloud(svg, 420, 140, 0.8)
    hill(svg, 120, 650, 280, 130, '#8ED98F')
    hill(svg, 500, 660, 260, 120, '#7CCB7E')
    ground(svg, 640, '#6CC04A', '#4E9A3C', 5)
    place_cat(svg, c, 300, 700, 1.0, eyes='happy', mouth='open', shadow=False)
    for _ in range(16):
        x, y = rng.uniform(60, 540), rng.uniform(690, 760)
        if 170 < x < 430 and y < 720:
            continue
        svg.path(f'M{fmt(x)} {fmt(y + 30)}L{fmt(x)} {fmt(y)}', None, '#3E9E48', 4)
        col = rng.choice(('#FFFFFF', '#FFC2D6'))
        for k in range(8):
            a = math.radians(k * 45)
            svg.circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 6, col, OUT, 2)
        svg.circle(x, y, 7, col)
    for (x, y) in ((90, 620), (520, 610), (470, 740), (130, 748)):
        with svg.group(tr(x, y, 0.9)):
            for k in range(4):
                svg.poly(rotate(heart_pts(0, -13, 15, 30), k * 90), '#5DBB63', OUT, 2.5)
    for (x, y, col) in ((120, 300, '#FFB86A'), (470, 380, '#B89AF0')):
        for s in (-1, 1):
            svg.ellipse(x + s * 12, y - 6, 13, 17, col, OUT, 3, rot=s * 25)
            svg.ellipse(x + s * 10, y + 12, 9, 11, lighter(col, 0.3), OUT, 3, rot=-s * 20)
        svg.ellipse(x, y + 2, 3.5, 14, OUT)


def scene_marble(svg, c, rng):
    sky(svg, '#EFE4D4', '#E2D2BC')
    colours = ('#E4503E', '#2BB3A8', '#F28C28', '#7FC8F8', '#FFD24A', '#B89AF0', '#5DBB63', '#FF9FB0')
    for shelf_y in (250, 470):
        svg.rect(X0 - 8, shelf_y, X1 - X0 + 16, 18, 0, '#C98A4E', OUT, 4)
        x = X0 + 6
        while x < X1 - 30:
            w = rng.uniform(24, 40)
            h = rng.uniform(110, 160)
            tilt = rng.random() < 0.1
            col = rng.choice(colours)
            if tilt:
                pts = rotate(rect_pts(x, shelf_y - h, w, h), 10, x + w, shelf_y)
                svg.poly(pts, col, OUT, 3.5)
                x += w + 14
                continue
            svg.rect(x, shelf_y - h, w, h, 4, col, OUT, 3.5)
            svg.rect(x + 5, shelf_y - h + 16, w - 10, 6, 2, WHITE, opacity=0.6)
            svg.rect(x + 5, shelf_y - 30, w - 10, 6, 2, WHITE, opacity=0.6)
            x += w + 2
    ground(svg, 600, '#D9A066', '#B8733E')
    # lamp
    svg.rect(86, 420, 10, 240, 4, '#8A5A3A', OUT, 3)
    svg.ellipse(91, 662, 40, 10, '#8A5A3A', OUT, 3)
    svg.circle(91, 440, 130, svg.rad(91, 440, 130, [(0, '#FFF3B0', 0.55), (1, '#FFF3B0', 0.0)]))
    svg.poly(round_poly([(50, 440), (132, 440), (112, 380), (70, 380)], 6, 4), '#5DBB63', OUT, 4)
    # books to sit on
    for (y, w, col) in ((700, 300, '#2BB3A8'), (660, 270, '#E4503E'), (622, 240, '#FFD24A')):
        svg.rect(300 - w / 2, y - 36, w, 38, 8, col, OUT, 4)
        svg.rect(300 - w / 2 + 10, y - 26, w - 30, 18, 4, '#FFF6E6', opacity=0.8)
    place_cat(svg, c, 300, 590, 0.92, shadow=False)
    # open book
    svg.path('M410 720Q450 700 490 716L490 760Q450 744 410 762Z', WHITE, OUT, 4)
    svg.path('M490 716Q530 700 570 720L570 762Q530 744 490 760Z', WHITE, OUT, 4)
    for k in range(3):
        svg.line(420, 724 + k * 10, 480, 722 + k * 10, '#C9B8A6', 2.5)


def pine(svg, x, y, s):
    svg.rect(x - 8 * s, y - 10 * s, 16 * s, 30 * s, 3, '#8A5A3A', OUT, 3)
    for k in range(3):
        top = y - (60 + k * 42) * s
        w = (70 - k * 16) * s
        pts = round_poly([(x - w, top + 60 * s), (x, top), (x + w, top + 60 * s)], 6 * s, 4)
        svg.poly(pts, '#3E8E5C', OUT, 3.5)
        svg.poly(round_poly([(x - w * 0.5, top + 28 * s), (x, top + 2 * s), (x + w * 0.5, top + 28 * s)], 4 * s, 4), WHITE)


def scene_saffron(svg, c, rng):
    sky(svg, '#3E5A9A', '#A8C0EC')
    stars(svg, rng, 24, 300)
    hill(svg, 140, 600, 300, 140, '#DCE6F6')
    hill(svg, 470, 620, 260, 130, '#CAD8F0')
    # cabin far away
    svg.rect(420, 470, 70, 50, 4, '#C98A4E', OUT, 3)
    svg.poly([(410, 474), (455, 438), (500, 474)], '#E4503E', OUT, 3)
    svg.rect(444, 486, 20, 20, 3, '#FFE27A', OUT, 2.5)
    pine(svg, 100, 600, 1.3)
    pine(svg, 520, 610, 1.0)
    ground(svg, 630, '#FFFFFF', '#DCE6F6', 6)
    # snowman
    svg.circle(120, 700, 44, WHITE, OUT, 4)
    svg.circle(120, 634, 32, WHITE, OUT, 4)
    for dx in (-10, 10):
        svg.circle(120 + dx, 628, 4, OUT)
    svg.poly([(120, 636), (146, 642), (120, 644)], ORANGE, OUT, 2)
    svg.rect(92, 654, 56, 12, 6, '#2BB3A8', OUT, 3)
    place_cat(svg, c, 340, 700, 1.0, mouth='open', shadow=False)
    for _ in range(44):
        x, y = rng.uniform(50, 550), rng.uniform(50, 760)
        r = rng.uniform(3, 7)
        if r > 6:
            svg.path(sparkle_d(x, y, r + 4, 0.25), WHITE, opacity=0.95)
        else:
            svg.circle(x, y, r, WHITE, opacity=0.9)


def scene_shadow(svg, c, rng):
    sky(svg, '#1C1838', '#4E3C80')
    stars(svg, rng, 60, 500)
    svg.circle(300, 300, 230, svg.rad(300, 300, 230, [(0, '#FFF3C8', 0.5), (1, '#FFF3C8', 0.0)]))
    svg.circle(300, 300, 160, '#FFF1C2', OUT, 4)
    for (dx, dy, r) in ((-60, -40, 22), (50, 50, 16), (70, -60, 12), (-30, 80, 10)):
        svg.circle(300 + dx, 300 + dy, r, '#F2E0A8')
    # city
    x = X0 - 8
    while x < X1:
        w = rng.uniform(50, 90)
        h = rng.uniform(80, 200)
        svg.rect(x, 640 - h, w, h + 40, 0, '#2C2450', OUT, 3)
        for wy in range(int(640 - h + 16), 620, 28):
            for wx in range(int(x + 10), int(x + w - 14), 22):
                if rng.random() < 0.4:
                    svg.rect(wx, wy, 10, 12, 2, '#FFD96A', opacity=0.9)
        x += w + 4
    # roof
    roof = inside([(X0 - 8, 640), (X1 + 8, 620), (X1 + 8, Y1 + 8), (X0 - 8, Y1 + 8)])
    svg.poly(roof, '#7A3A4A', OUT, 4)
    for k in range(4):
        y = 660 + k * 30
        pts = []
        for i in range(14):
            pts += arc_pts(X0 - 8 + i * 40 + 20, y - i * 0.8, 20, 12, 180, 0, 6)
        svg.path(d_poly(inside(pts) or pts, False), None, '#5A2A3A', 3)
    svg.rect(460, 520, 60, 120, 4, '#8A4A5A', OUT, 4)
    svg.rect(450, 510, 80, 20, 4, '#9A5A6A', OUT, 4)
    place_cat(svg, c, 290, 690, 1.02, shadow=False, with_aura=True)


def scene_pixel(svg, c, rng):
    sky(svg, '#1A1440', '#46207A')
    stars(svg, rng, 30, 300, ('#7CF9FF', '#FF7AE0', WHITE))
    sun = svg.lin(0, 300, 0, 480, [(0, '#FFE27A'), (1, '#FF4FB0')])
    svg.path(d_poly(arc_pts(300, 480, 160, 160, 180, 360, 40)), sun)
    for k in range(5):
        y = 400 + k * 16
        svg.rect(130, y, 340, 5 + k, 0, '#46207A')
    # skyline
    x = X0 - 8
    while x < X1:
        w = rng.uniform(40, 80)
        h = rng.uniform(60, 170)
        if x + w > 170 and x < 430:
            h *= 0.35
        svg.rect(x, 480 - h, w, h, 0, '#241A50', '#7CF9FF', 2)
        for wy in range(int(480 - h + 12), 470, 20):
            for wx in range(int(x + 8), int(x + w - 10), 16):
                if rng.random() < 0.35:
                    svg.rect(wx, wy, 8, 8, 0, rng.choice(('#7CF9FF', '#FF7AE0')), opacity=0.9)
        x += w + 6
    svg.rect(X0 - 8, 480, X1 - X0 + 16, 300, 0, svg.lin(0, 480, 0, 780, [(0, '#2A1456'), (1, '#12082E')]))
    for k in range(-8, 9):
        svg.line(300 + k * 16, 480, 300 + k * 120, 780, '#FF4FD8', 3, opacity=0.8)
    y = 484
    step = 8
    while y < 780:
        svg.line(X0 - 8, y, X1 + 8, y, '#7CF9FF', 3, opacity=0.7)
        step *= 1.35
        y += step
    svg.line(X0 - 8, 480, X1 + 8, 480, '#7CF9FF', 4)
    place_cat(svg, c, 300, 700, 1.0, shadow=False, with_aura=True)
    for (x, y, col) in ((90, 160, '#FF7AE0'), (500, 130, '#7CF9FF'), (520, 560, '#FF7AE0'), (80, 600, '#7CF9FF')):
        pixel_heart(svg, x, y, 7, col)


def pixel_heart(svg, x, y, p, col):
    rows = ['.XX.XX.', 'XXXXXXX', 'XXXXXXX', '.XXXXX.', '..XXX..', '...X...']
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == 'X':
                svg.rect(x + (i - 3.5) * p, y + (j - 3) * p, p, p, 0, col)


def planet(svg, x, y, r, col, ring=None):
    if ring:
        back = taper(arc_pts(x, y, r * 1.8, r * 0.45, 180, 360, 30), 7, 7)
        svg.poly(rotate(back, -18, x, y), ring, OUT, 3)
    svg.circle(x, y, r, col, OUT, 4)
    svg.path(d_poly(clip(ellipse_pts(x - r * 0.2, y + r * 0.25, r * 0.9, r * 0.22, 40, rot=-18), circle_pts(x, y, r - 2))), darker(col, 0.12))
    svg.path(d_poly(arc_pts(x, y, r * 0.7, r * 0.7, 200, 250, 8), False), None, WHITE, 4, opacity=0.55)
    if ring:
        front = taper(arc_pts(x, y, r * 1.8, r * 0.45, 0, 180, 30), 7, 7)
        svg.poly(rotate(front, -18, x, y), ring, OUT, 3)


def scene_comet(svg, c, rng):
    sky(svg, '#0E1030', '#2A2460')
    stars(svg, rng, 80, 620)
    trail = taper(bez((560, 60), (470, 120), (400, 150), (300, 170), 20), 4, 46)
    svg.poly(inside(trail), svg.lin(560, 60, 300, 170, [(0, '#FFE27A', 0.0), (1, '#FFE27A', 0.9)]))
    svg.circle(300, 170, 22, '#FFF6C8', OUT, 3.5)
    planet(svg, 130, 180, 54, '#F28C28', '#FFD24A')
    planet(svg, 480, 330, 30, '#7FC8F8')
    # the moon surface
    moon = inside(ellipse_pts(300, 1080, 520, 460, 120))
    svg.poly(moon, svg.lin(0, 620, 0, 780, [(0, '#D6D0EE'), (1, '#A8A0CC')]), OUT, 4)
    for (x, y, rx, ry) in ((120, 690, 40, 12), (480, 700, 50, 14), (300, 750, 36, 10), (200, 740, 20, 6)):
        svg.ellipse(x, y, rx, ry, '#B8B0DA', OUT, 3)
        svg.ellipse(x, y + 2, rx * 0.7, ry * 0.5, '#A098C8')
    # flag with a paw
    svg.rect(464, 480, 8, 210, 3, '#CFD8E2', OUT, 3)
    svg.poly([(472, 486), (540, 500), (472, 536)], TEAL, OUT, 3.5)
    svg.circle(492, 511, 6, WHITE)
    place_cat(svg, c, 280, 700, 1.0, shadow=False, with_aura=False)


def scene_nebula(svg, c, rng):
    sky(svg, '#140C30', '#2E1A5A')
    for (x, y, r, col, a) in ((150, 200, 240, '#FF73C6', 0.45), (460, 280, 260, '#7F6BFF', 0.5), (300, 520, 300, '#4FA3FF', 0.35),
                              (120, 560, 180, '#C77DFF', 0.4), (480, 620, 200, '#FF9AE0', 0.3)):
        svg.circle(x, y, r, svg.rad(x, y, r, [(0, col, a), (1, col, 0.0)]))
    stars(svg, rng, 90, 760, (WHITE, '#FFE6FA', GOLD_LIGHT), 0.2)
    planet(svg, 470, 150, 36, '#FF9AE0', '#C9B8FF')
    planet(svg, 100, 420, 22, '#7FD8FF')
    # crescent moon seat
    cres = arc_pts(300, 520, 250, 230, 20, 160, 40) + arc_pts(300, 470, 230, 230, 160, 20, 40)
    cres = inside(cres)
    svg.poly(cres, svg.lin(0, 600, 0, 750, [(0, '#FFF1A6'), (1, '#F2B523')]), OUT, 5)
    place_cat(svg, c, 300, 694, 0.98, shadow=False, with_aura=True)


def scene_aurora(svg, c, rng):
    sky(svg, '#0C2238', '#2A4A74')
    stars(svg, rng, 50, 460)
    for (y0, amp, cols, a) in ((170, 40, ('#5CFFB8', '#4FE0FF'), 0.5), (260, 50, ('#FF9AE0', '#9A6BFF'), 0.45), (330, 30, ('#7CFFCB', '#C9B8FF'), 0.35)):
        line = [(x, y0 + amp * math.sin(x / 70.0 + y0)) for x in range(20, 590, 10)]
        band = inside(taper(line, 40, 90, w_mid=130))
        svg.poly(band, svg.lin(0, y0 - 80, 0, y0 + 80, [(0, cols[0], 0.0), (0.5, cols[0], a), (1, cols[1], 0.0)]))
    for (x, h, w) in ((120, 260, 170), (300, 220, 150), (470, 280, 180)):
        pts = round_poly([(x - w, 620), (x, 620 - h), (x + w, 620)], 10, 4)
        svg.poly(inside(pts), '#5A6E9A', OUT, 4)
        cap = round_poly([(x - w * 0.35, 620 - h * 0.65), (x, 620 - h), (x + w * 0.35, 620 - h * 0.65), (x + w * 0.1, 620 - h * 0.58),
                          (x, 620 - h * 0.66), (x - w * 0.12, 620 - h * 0.58)], 4, 3)
        svg.poly(cap, WHITE, OUT, 3)
    ground(svg, 620, '#EAF2FF', '#C9D8F0', 6)
    place_cat(svg, c, 300, 700, 1.0, shadow=False, with_aura=True)
    for (x, y, s, col) in ((90, 720, 1.0, '#7FD8FF'), (520, 730, 0.8, '#FF9AE0'), (140, 760, 0.6, '#C9B8FF'), (480, 770, 0.7, '#7FD8FF')):
        crystal(svg, x, y, s, col)


def crystal(svg, x, y, s, col):
    for (dx, h, w, rot) in ((0, 90, 22, 0), (-26, 60, 16, -20), (24, 66, 16, 18)):
        pts = [(x + dx - w * s, y), (x + dx - w * s, y - h * s * 0.7), (x + dx, y - h * s), (x + dx + w * s, y - h * s * 0.7), (x + dx + w * s, y)]
        pts = rotate(pts, rot, x + dx, y)
        svg.poly(pts, col, OUT, 3.5)
        svg.path(d_poly(rotate([(x + dx, y - h * s), (x + dx, y)], rot, x + dx, y), False), None, WHITE, 2.5, opacity=0.6)


SCENES = {
    'biscuit': scene_biscuit, 'mochi': scene_mochi, 'pepper': scene_pepper, 'noodle': scene_noodle,
    'ginger': scene_ginger, 'pumpkin': scene_pumpkin, 'misty': scene_misty, 'tofu': scene_tofu,
    'clover': scene_clover, 'marble': scene_marble, 'saffron': scene_saffron, 'shadow': scene_shadow,
    'pixel': scene_pixel, 'comet': scene_comet, 'nebula': scene_nebula, 'aurora': scene_aurora,
}


def secret(c):
    svg = Svg(W, H)
    rng = random.Random(1000 + c.num)
    SCENES[c.name](svg, c, rng)
    frame(svg, c.num >= 11)
    return svg


# ============================================================================ all achievements

def all_achievements():
    svg = Svg(W, H)
    rng = random.Random(46)
    sky(svg, '#FFF1D6', '#FFD29A')
    svg.circle(300, 190, 300, svg.rad(300, 190, 300, [(0, '#FFFFFF', 0.8), (1, '#FFFFFF', 0.0)]))
    for i in range(18):
        a0 = math.radians(i * 20 - 5)
        a1 = math.radians(i * 20 + 5)
        ray = inside([(300, 190), (300 + 700 * math.cos(a0), 190 + 700 * math.sin(a0)), (300 + 700 * math.cos(a1), 190 + 700 * math.sin(a1))])
        svg.poly(ray, WHITE, opacity=0.3)
    # bunting
    for k in range(2):
        x0 = X0 + k * 264
        pts = qbez((x0, 64), (x0 + 132, 120), (x0 + 264, 64), 20)
        svg.path(d_poly(pts, False), None, OUT, 3)
        for j in range(5):
            p0, p1 = pts[j * 4], pts[j * 4 + 3]
            mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + 34)
            svg.poly([p0, p1, mid], ('#E4503E', '#FFD24A', '#2BB3A8', '#FF9FB0', '#7FC8F8')[(j + k) % 5], OUT, 2.5)
    # balloons
    for (x, y, col) in ((84, 210, '#E4503E'), (120, 170, '#2BB3A8'), (516, 200, '#FFD24A'), (480, 160, '#B89AF0')):
        svg.path(f'M{x} {y + 40}Q{x - 10} {y + 90} {x + 6} {y + 140}', None, OUT, 2.5)
        svg.ellipse(x, y, 30, 38, col, OUT, 4)
        svg.ellipse(x - 10, y - 14, 7, 11, WHITE, opacity=0.5, rot=20)
        svg.poly([(x - 6, y + 42), (x + 6, y + 42), (x, y + 34)], col, OUT, 2.5)
    # trophy
    gold = svg.lin(0, 110, 0, 260, [(0, '#FFF1A6'), (1, '#F2A81E')])
    for side in (-1, 1):
        d = f'M{300 + side * 44} 130C{300 + side * 96} 126 {300 + side * 92} 196 {300 + side * 30} 204'
        svg.path(d, None, OUT, 20)
        svg.path(d, None, '#F7C23E', 10)
    cup = catmull([(240, 116), (360, 116), (352, 190), (320, 222), (280, 222), (248, 190)], True, 8)
    svg.poly(cup, gold, OUT, 5)
    svg.rect(286, 220, 28, 26, 0, '#F2A81E', OUT, 5)
    svg.rect(250, 244, 100, 26, 8, '#C98A3E', OUT, 5)
    svg.poly(star_pts(300, 160, 26, 11), WHITE, OUT, 3)
    svg.path('M258 130L262 180', None, WHITE, 6, opacity=0.6)
    for (x, y, r) in ((200, 110, 14), (404, 96, 12), (230, 250, 9), (380, 260, 10)):
        svg.path(sparkle_d(x, y, r, 0.18), GOLD_LIGHT, OUT, 2.5)
    colours = ('#E4503E', '#FFD24A', '#2BB3A8', '#FF9FB0', '#7FC8F8', '#B89AF0', '#5DBB63')
    for _ in range(60):
        x, y = rng.uniform(X0 + 6, X1 - 6), rng.uniform(Y0 + 6, 330)
        col = rng.choice(colours)
        if rng.random() < 0.5:
            pts = rotate(rect_pts(x - 5, y - 3, 10, 6), rng.uniform(0, 180), x, y)
            svg.poly(pts, col)
        else:
            svg.circle(x, y, rng.uniform(2.5, 4.5), col)
    # steps and the sixteen cats, grand cats at the back
    rows = [(396, ROSTER[12:16], '#FFE2BC'), (506, ROSTER[8:12], '#FFD29A'), (616, ROSTER[4:8], '#FFC07A'), (726, ROSTER[0:4], '#FFB062')]
    s = 0.3
    for (gy, cats, col) in rows:
        svg.rect(X0 - 8, gy - 10, X1 - X0 + 16, 48, 10, col, OUT, 4)
        svg.rect(X0 - 8, gy - 10, X1 - X0 + 16, 8, 4, WHITE, opacity=0.35)
    for r, (gy, cats, col) in enumerate(rows):
        for i, c in enumerate(cats):
            cx = 102 + i * 132 + (14 if r % 2 else -14)
            place_cat(svg, c, cx, gy + 6, s, eyes='happy', mouth='open', shadow=True, px=3.0)
    frame(svg, True)
    return svg
