"""The pictures of the bonus shop, the reward windows and the stand-in video.

Called by make_pictures.py; drawn with the same kit, palette and outline as the rest.
"""
import math

from svgkit import (Svg, OUT, ORANGE, TEAL, WHITE, fmt, tr, mix, circle_pts, catmull, round_poly, arc_pts, clip,
                    d_poly, sparkle_d, star_pts, heart_pts, numeral)
from catparts import MASCOT, draw_head

GOLD = '#F2B523'
GOLD_LIGHT = '#FFE27A'
NIGHT = '#3D3A6B'


def glint(svg, x, y, r, colour=GOLD_LIGHT, sw=2.5):
    svg.path(sparkle_d(x, y, r, 0.18), colour, OUT, sw)


def badge(svg, cx, cy, r, top='#FFFBF2', bottom='#FFE1B5', ring='#F7C58C'):
    svg.circle(cx, cy + 4, r, OUT, opacity=0.2)
    g = svg.lin(0, cy - r, 0, cy + r, [(0, top), (1, bottom)])
    svg.circle(cx, cy, r, g, OUT, 5)
    svg.circle(cx, cy, r - 8, None, ring, 3, opacity=0.8)


def pill_label(svg, text, cx, cy, h=46, colour=ORANGE):
    w = h * (2.1 if len(text) > 2 else 1.75)
    svg.rect(cx - w / 2, cy - h / 2, w, h, h / 2, colour, OUT, 5)
    svg.rect(cx - w / 2 + 8, cy - h / 2 + 6, w - 16, h * 0.2, h * 0.1, WHITE, opacity=0.35)
    numeral(svg, text, cx, cy + 1, h * 0.55, h * 0.14, WHITE, 3.5)


def coin(svg, cx, cy, r, sw=3.5):
    g = svg.lin(0, cy - r, 0, cy + r, [(0, '#FFE98A'), (1, '#F2A81E')])
    svg.circle(cx, cy + r * 0.08, r, '#C9800F', OUT, sw)
    svg.circle(cx, cy - r * 0.04, r * 0.96, g, OUT, sw)
    svg.circle(cx, cy - r * 0.04, r * 0.7, None, '#E39A1E', sw * 0.8)
    paw = '#D98A12'
    s = r / 32.0
    svg.ellipse(cx, cy + 5 * s, 8.5 * s, 7 * s, paw)
    for (dx, dy) in ((-9.5, -3.5), (-3.5, -9.5), (3.5, -9.5), (9.5, -3.5)):
        svg.circle(cx + dx * s, cy + dy * s, 3.4 * s, paw)
    svg.path(d_poly(arc_pts(cx, cy, r * 0.78, r * 0.78, 200, 255, 10), False), None, WHITE, sw * 0.8, opacity=0.7)


# ============================================================================ the two offers

def boost():
    """Feline grace: a blissful cat under a golden halo, with wings of light and 'x2'."""
    svg = Svg(220, 220)
    badge(svg, 110, 112, 100, '#FFF8E6', '#FFD98F', '#F7C58C')
    # rays behind the head
    ring = circle_pts(110, 112, 92, 96)
    for i in range(14):
        a0 = math.radians(i * 360 / 14 - 6)
        a1 = math.radians(i * 360 / 14 + 6)
        ray = [(110, 112), (110 + 120 * math.cos(a0), 112 + 120 * math.sin(a0)), (110 + 120 * math.cos(a1), 112 + 120 * math.sin(a1))]
        svg.poly(clip(ray, ring), WHITE, opacity=0.35)
    # little wings
    for side in (-1, 1):
        wing = [(110 + side * 40, 130), (110 + side * 92, 96), (110 + side * 100, 118), (110 + side * 86, 136),
                (110 + side * 92, 150), (110 + side * 70, 160), (110 + side * 46, 152)]
        svg.poly(catmull(wing, True, 6), WHITE, OUT, 4)
        for k in range(2):
            y = 124 + k * 16
            svg.path(f'M{fmt(110 + side * 52)} {fmt(y + 14)}Q{fmt(110 + side * 72)} {fmt(y + 4)} {fmt(110 + side * 86)} {fmt(y + 8)}',
                     None, '#E9D8C0', 3)
    # halo
    svg.ellipse(110, 40, 46, 13, None, OUT, 12)
    svg.ellipse(110, 40, 46, 13, None, GOLD, 7)
    svg.ellipse(110, 38, 40, 9, None, GOLD_LIGHT, 2.5, opacity=0.9)
    with svg.group(tr(110, 124, 0.52)):
        draw_head(svg, MASCOT, 5.0 / 0.52, eyes='happy')
    pill_label(svg, 'x2', 164, 178, 48)
    glint(svg, 36, 54, 11)
    glint(svg, 190, 70, 8, WHITE, 2)
    return svg


def pot():
    """The pot: a plump sack of Purrflux coins tied with a teal ribbon."""
    svg = Svg(220, 220)
    badge(svg, 110, 112, 100)
    svg.ellipse(110, 186, 72, 12, OUT, opacity=0.16)
    sack = [(110, 86), (146, 96), (176, 136), (174, 174), (140, 192), (80, 192), (46, 174), (44, 136), (74, 96)]
    body = catmull(sack, True, 8)
    g = svg.lin(0, 86, 0, 192, [(0, '#F4CF8E'), (1, '#D99A52')])
    svg.poly(body, g, OUT, 5)
    # the gathered cloth below the tie, and a stitched hem
    for x0, x1 in ((96, 84), (110, 110), (124, 136)):
        svg.path(f'M{fmt(x0)} 104Q{fmt((x0 + x1) / 2)} 122 {fmt(x1)} 138', None, '#C98442', 3, opacity=0.7)
    svg.path('M56 176Q110 196 164 176', None, '#B8783C', 3, dash=(8, 7))
    # neck and the coins peeking out
    for (x, y, r) in ((92, 62, 16), (124, 58, 17), (108, 48, 15)):
        coin(svg, x, y, r, 3)
    neck = catmull([(74, 80), (92, 70), (110, 76), (128, 70), (146, 80), (134, 98), (110, 92), (86, 98)], True, 6)
    svg.poly(neck, '#F0C47E', OUT, 4.5)
    svg.path('M80 92Q110 104 140 92', None, TEAL, 9)
    svg.path('M80 92Q110 104 140 92', None, OUT, 2, opacity=0.4)
    for side in (-1, 1):
        loop = round_poly([(110, 98), (110 + side * 26, 86), (110 + side * 24, 110)], [3, 8, 4], 6)
        svg.poly(loop, TEAL, OUT, 3.5)
    svg.circle(110, 98, 6, '#1F968C', OUT, 3.5)
    # a paw print on the sack
    paw = '#C4803E'
    svg.ellipse(110, 156, 15, 12, paw)
    for (dx, dy) in ((-17, -6), (-6, -17), (6, -17), (17, -6)):
        svg.circle(110 + dx, 156 + dy, 5.5, paw)
    svg.path('M58 126Q56 150 66 170', None, WHITE, 5, opacity=0.3)
    # loose coins
    coin(svg, 172, 174, 17)
    coin(svg, 44, 176, 13)
    glint(svg, 176, 52, 10)
    glint(svg, 40, 70, 8, WHITE, 2)
    return svg


def video_icon():
    """A small play button for the captions that offer a video."""
    svg = Svg(64, 64)
    svg.circle(32, 34, 28, OUT, opacity=0.2)
    g = svg.lin(0, 4, 0, 60, [(0, '#FFFFFF'), (1, '#E8FFF9')])
    svg.circle(32, 32, 27, g, OUT, 4)
    svg.poly(round_poly([(25, 19), (47, 32), (25, 45)], [3, 3, 3], 5), TEAL, OUT, 3.5)
    return svg


def hourglass():
    """The busy caption's sign: a small hourglass of golden sand."""
    svg = Svg(64, 64)
    svg.rect(14, 6, 36, 8, 4, '#C98A3E', OUT, 3)
    svg.rect(14, 50, 36, 8, 4, '#C98A3E', OUT, 3)
    glass = [(18, 14), (46, 14), (46, 18), (35, 31), (35, 33), (46, 46), (46, 50), (18, 50), (18, 46), (29, 33), (29, 31),
             (18, 18)]
    svg.poly(glass, '#E8FBFF', OUT, 3)
    svg.poly([(23, 20), (41, 20), (32, 30)], GOLD)
    svg.poly([(32, 38), (42, 47), (22, 47)], GOLD)
    svg.path('M32 30L32 40', None, GOLD, 2)
    svg.path('M22 17L24 21', None, WHITE, 2, opacity=0.8)
    return svg


# ============================================================================ statistics

def upgrades_icon():
    """The upgrades statistic: an arrow climbing out of a badge."""
    svg = Svg(110, 110)
    badge(svg, 55, 55, 50)
    arrow = [(55, 20), (82, 50), (66, 50), (66, 84), (44, 84), (44, 50), (28, 50)]
    g = svg.lin(0, 20, 0, 84, [(0, '#7CD46A'), (1, '#3E9E48')])
    svg.poly(round_poly(arrow, [4, 4, 2, 4, 4, 2, 4], 4), g, OUT, 4)
    svg.path('M50 30L38 44', None, WHITE, 4, opacity=0.6)
    glint(svg, 86, 28, 7, GOLD_LIGHT, 2)
    return svg


# ============================================================================ windows

def sleeping_cat(svg, cx, cy, s, c=MASCOT, sw=5.0):
    """A cat curled up asleep, seen from the front: the round body, tail and a closed-eyed head."""
    body = catmull([(cx - 96 * s, cy + 40 * s), (cx - 70 * s, cy - 20 * s), (cx, cy - 34 * s), (cx + 78 * s, cy - 18 * s),
                    (cx + 104 * s, cy + 40 * s), (cx, cy + 62 * s)], True, 8)
    svg.poly(body, c.fur, OUT, sw)
    svg.path(f'M{fmt(cx + 96 * s)} {fmt(cy + 44 * s)}Q{fmt(cx + 40 * s)} {fmt(cy + 78 * s)} {fmt(cx - 40 * s)} {fmt(cy + 56 * s)}',
             None, OUT, 26 * s + 2 * sw)
    svg.path(f'M{fmt(cx + 96 * s)} {fmt(cy + 44 * s)}Q{fmt(cx + 40 * s)} {fmt(cy + 78 * s)} {fmt(cx - 40 * s)} {fmt(cy + 56 * s)}',
             None, c.pat, 26 * s)
    for k in range(3):
        x = cx + (10 + k * 26) * s
        svg.path(f'M{fmt(x)} {fmt(cy - 26 * s)}Q{fmt(x + 8 * s)} {fmt(cy - 6 * s)} {fmt(x + 2 * s)} {fmt(cy + 10 * s)}',
                 None, c.pat, 9 * s)
    with svg.group(tr(cx - 40 * s, cy - 6 * s, 0.5 * s, rot=-8)):
        draw_head(svg, c, sw / (0.5 * s), eyes='closed')


def zzz(svg, x, y, s, colour=WHITE):
    for k, (dx, dy, size) in enumerate(((0, 0, 1.0), (22, -24, 0.8), (40, -44, 0.62))):
        h = 20 * s * size
        x0, y0 = x + dx * s, y + dy * s
        d = f'M{fmt(x0)} {fmt(y0)}L{fmt(x0 + h)} {fmt(y0)}L{fmt(x0)} {fmt(y0 + h)}L{fmt(x0 + h)} {fmt(y0 + h)}'
        svg.path(d, None, OUT, 9 * s * size)
        svg.path(d, None, colour, 4.5 * s * size)


def offline():
    """Welcome back: the cat asleep on its cushion under the moon, coins piled beside it."""
    svg = Svg(340, 280)
    sky = svg.rad(170, 130, 170, [(0, '#6C67B0'), (1, NIGHT)])
    svg.rect(6, 6, 328, 268, 40, sky, OUT, 5)
    for (x, y, r) in ((48, 52, 5), (96, 30, 3.5), (292, 94, 4), (250, 40, 3), (40, 128, 3), (304, 160, 3)):
        svg.poly(star_pts(x, y, r * 2, r), '#FFF3B0')
    # the moon
    svg.circle(258, 74, 34, '#FFF1B8', OUT, 4)
    svg.circle(276, 62, 30, mix('#6C67B0', NIGHT, 0.3))
    zzz(svg, 206, 104, 1.0)
    # cushion
    cushion = catmull([(40, 222), (170, 196), (300, 222), (306, 254), (170, 268), (34, 254)], True, 8)
    svg.poly(cushion, '#E4503E', OUT, 5)
    svg.path('M56 236Q170 214 284 236', None, '#F07A6A', 4)
    for x in (40, 300):
        svg.circle(x, 240, 9, GOLD, OUT, 3)
    sleeping_cat(svg, 168, 184, 0.9)
    # the earnings
    for (x, y, r) in ((60, 196, 17), (84, 204, 16), (70, 180, 15), (286, 200, 16)):
        coin(svg, x, y, r, 3)
    return svg


def ad_not_ready():
    """No video yet: an old television with its cat dozing inside."""
    svg = Svg(300, 260)
    svg.ellipse(150, 236, 110, 14, OUT, opacity=0.14)
    # antennae
    for side in (-1, 1):
        svg.line(150, 58, 150 + side * 60, 10, OUT, 8)
        svg.line(150, 58, 150 + side * 60, 10, '#B8C4D0', 4)
        svg.circle(150 + side * 60, 10, 7, '#FF8FA3', OUT, 3.5)
    # cabinet
    g = svg.lin(0, 56, 0, 232, [(0, '#E9B274'), (1, '#C98442')])
    svg.rect(34, 56, 232, 168, 30, g, OUT, 5)
    for x in (70, 230):
        svg.rect(x - 12, 222, 24, 14, 5, '#A8682E', OUT, 4)
    # screen, with the cat asleep on it
    screen = svg.rad(130, 130, 120, [(0, '#FFF6E6'), (1, '#D9CFC4')])
    svg.rect(52, 74, 164, 132, 22, screen, OUT, 4.5)
    with svg.group(tr(134, 152, 0.42)):
        draw_head(svg, MASCOT, 4.5 / 0.42, eyes='closed')
    zzz(svg, 160, 96, 0.7, '#8C6A4F')
    # knobs
    for y in (100, 146):
        svg.circle(242, y, 11, '#F7D9A8', OUT, 3.5)
        svg.line(242, y - 7, 242, y, OUT, 3)
    svg.rect(232, 172, 20, 22, 4, '#8C5A2E', OUT, 3)
    svg.path('M60 90Q64 80 76 78', None, WHITE, 5, opacity=0.6)
    return svg


def ad_video():
    """The stand-in's video: a little show of the mascot chasing a ball of yarn on a stage."""
    svg = Svg(600, 340)
    sky = svg.lin(0, 0, 0, 340, [(0, '#8FD8F5'), (1, '#D9F3FF')])
    svg.rect(0, 0, 600, 340, 0, sky)
    # sun and clouds
    svg.circle(500, 70, 42, '#FFE27A', OUT, 4)
    for (x, y, s) in ((110, 70, 1.0), (330, 50, 0.8)):
        puffs = ((0, 0, 26), (28, -12, 30), (58, 0, 24))
        # outlines first, then the fills over them, so the puffs merge into one cloud
        for (dx, dy, r) in puffs:
            svg.circle(x + dx * s, y + dy * s, r * s + 3.5, OUT)
        svg.rect(x - 10 * s - 3.5, y - 4 * s, 80 * s + 7, 28 * s + 3.5, 12 * s, OUT)
        for (dx, dy, r) in puffs:
            svg.circle(x + dx * s, y + dy * s, r * s, WHITE)
        svg.rect(x - 10 * s, y - 4 * s, 80 * s, 28 * s, 12 * s, WHITE)
    # meadow
    hill = catmull([(-20, 250), (150, 222), (320, 240), (480, 216), (640, 236), (640, 360), (-20, 360)], True, 8)
    svg.poly(hill, '#8FD46A', OUT, 5)
    svg.path('M-10 290Q300 262 620 294', None, '#6CBF50', 6, opacity=0.7)
    for (x, y) in ((70, 262), (214, 250), (420, 252), (540, 262)):
        svg.poly(heart_pts(x, y, 9), '#FF8FA3', OUT, 2.5)
    # the ball of yarn, rolling away
    svg.circle(430, 236, 40, '#FF8FA3', OUT, 5)
    for k in range(4):
        a = k * 40 - 40
        svg.path(d_poly(arc_pts(430, 236, 34 - k * 3, 18 + k * 4, a, a + 170, 14), False), None, '#E0607A', 3.5)
    svg.path('M392 250Q360 280 330 268Q300 256 280 282', None, '#E0607A', 4)
    # the mascot in mid-pounce
    with svg.group(tr(238, 196, 0.72, rot=-8)):
        draw_head(svg, MASCOT, 5.0 / 0.72, eyes='happy', mouth='open')
    for side, x in ((-1, 196), (1, 282)):
        svg.ellipse(x, 266, 24, 17, MASCOT.fur, OUT, 4.5)
        svg.ellipse(x, 270, 14, 9, MASCOT.belly)
    glint(svg, 560, 150, 12)
    glint(svg, 40, 160, 9, WHITE, 2)
    return svg


def currency_burst():
    """The currency-gain effect: a handful of coins thrown up with a sparkle."""
    svg = Svg(240, 160)
    for (x, y, r) in ((60, 104, 26), (120, 72, 32), (182, 100, 26), (92, 130, 20), (152, 132, 20)):
        coin(svg, x, y, r, 3.5)
    glint(svg, 30, 50, 12)
    glint(svg, 208, 42, 10)
    glint(svg, 120, 22, 9, WHITE, 2)
    return svg


def pictures():
    """Every picture of this module: file name -> Svg."""
    return {
        'boost.svg': boost(),
        'pot.svg': pot(),
        'video_icon.svg': video_icon(),
        'hourglass.svg': hourglass(),
        'upgrades_icon.svg': upgrades_icon(),
        'offline.svg': offline(),
        'ad_not_ready.svg': ad_not_ready(),
        'ad_video.svg': ad_video(),
        'currency_burst.svg': currency_burst(),
    }
