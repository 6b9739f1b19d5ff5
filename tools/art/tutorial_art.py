"""Pictures of the first-run tutorial, the present and the rating prompt.

Called from make_pictures.py. The two guides are cats of the same parts as the roster,
sitting and waving; the illustrations show the game's own pieces (the big cat, a shop card, the catnip
ladder, a trophy, the bonus panel's rewards, the cat asleep while the player is away) in the
same outline and palette, one for each step that speaks of them.
"""
import math

from svgkit import (Svg, OUT, CREAM, ORANGE, PEACH, TEAL, WHITE, fmt, tr, darker, lighter,
                    ellipse_pts, circle_pts, rrect_pts, catmull, round_poly, arc_pts, clip, star_pts,
                    heart_pts, tube, d_poly, numeral)
import catparts
from catparts import Cat, draw_front, draw_portrait, draw_head, ROSTER, MASCOT

GOLD = '#F2B523'
GOLD_LIGHT = '#FFE27A'

# The two guides: Mia, a cream-and-ginger cat with a pink bow, and Otto, a blue-grey cat with
# round glasses and a red scarf.
MIA = Cat(0, 'mia', fur='#FFF4E4', shade='#EBD9C2', belly='#FFFFFF', muzzle=None, pattern='calico',
          pat='#F29A38', pat2='#F7B566', eye='#5DBB4A', ear_cols=('#F29A38', '#FFF4E4'), acc=['bow'],
          theme='#FFE0EC', tail_tip='#F29A38', ear_in='#FFC2CF')
OTTO = Cat(0, 'otto', fur='#9FB0C6', shade='#8496AE', pat='#6E819C', belly='#EAF0F7', pattern='tabby',
           eye='#F4B433', acc=['glasses', 'scarf'], theme='#DCE7F5', tail_rings='#6E819C')


def star_glint(svg, x, y, r, colour=GOLD_LIGHT, sw=2.5):
    from svgkit import sparkle_d
    svg.path(sparkle_d(x, y, r, 0.18), colour, OUT, sw)


def waving_paw(svg, c, side, sw=5.0):
    """A front leg raised beside the head, paw open, toe beans showing."""
    sx = 200 + side * 66
    pts = [(sx, 262), (200 + side * 112, 214), (200 + side * 140, 148)]
    tube(svg, catmull(pts, False, 8), 34, c.legs, sw)
    px, py = 200 + side * 142, 132
    svg.ellipse(px, py, 30, 27, c.legs, OUT, sw, rot=side * 18)
    svg.ellipse(px, py + 6, 12, 9, '#FFB1A8')
    for (dx, dy) in ((-16, -12), (-5, -20), (7, -20), (17, -11)):
        svg.circle(px + dx, py + dy, 5, '#FFB1A8')
    for a in (-30, 0, 30):
        r = math.radians(a - 90 + side * 18)
        svg.path(f'M{fmt(px + 36 * math.cos(r))} {fmt(py + 36 * math.sin(r))}'
                 f'L{fmt(px + 46 * math.cos(r))} {fmt(py + 46 * math.sin(r))}', None, OUT, 3.5, opacity=0.7)


def guide(c, side):
    svg = Svg(400, 400)
    glow = svg.rad(200, 230, 200, [(0, WHITE, 0.75), (0.7, c.theme, 0.45), (1, c.theme, 0.0)])
    svg.circle(200, 230, 200, glow)
    draw_front(svg, c, mouth='open')
    waving_paw(svg, c, side)
    star_glint(svg, 200 - side * 150, 90, 13, GOLD_LIGHT, 3)
    star_glint(svg, 200 - side * 172, 190, 8, WHITE, 2.5)
    return svg


def bubble(tail_side):
    """A speech bubble with its tail at the bottom, towards the guide below it."""
    W, H = 660, 300
    svg = Svg(W, H)
    tx = 130 if tail_side < 0 else W - 130
    body = rrect_pts(8, 8, W - 16, H - 58, 44, 8)
    tail = [(tx - 40, H - 60), (tx + 40, H - 60), (tx + tail_side * 30, H - 4)]
    svg.poly(rrect_pts(8, 14, W - 16, H - 58, 44, 8), OUT, opacity=0.18)
    svg.poly(round_poly(tail, [3, 3, 6], 4), WHITE, OUT, 5)
    svg.poly(body, svg.lin(0, 8, 0, H - 50, [(0, WHITE), (1, '#FFF6E6')]), OUT, 5)
    # the tail's join is painted over so the outline runs round both as one shape
    svg.poly(round_poly([(tx - 35, H - 66), (tx + 35, H - 66), (tx + tail_side * 27, H - 12)], [2, 2, 5], 4), '#FFF6E6')
    svg.path(d_poly(arc_pts(52, 52, 30, 30, 190, 260, 10), False), None, PEACH, 6, opacity=0.7)
    return svg


def big_button_small(svg, cx, cy, r):
    rim = svg.lin(0, cy - r, 0, cy + r, [(0, '#FFB25A'), (1, '#E67A1C')])
    svg.circle(cx, cy + 5, r, OUT, opacity=0.18)
    svg.circle(cx, cy, r, rim, OUT, 5)
    inner = svg.rad(cx, cy - r * 0.2, r, [(0, '#FFF8EA'), (0.7, '#FFE4BC'), (1, '#FFD29A')])
    svg.circle(cx, cy, r * 0.88, inner, OUT, 4)
    ring = circle_pts(cx, cy, r * 0.88, 96)
    body = clip(ellipse_pts(cx, cy + r * 0.95, r * 0.6, r * 0.52, 72), ring)
    svg.poly(body, MASCOT.fur)
    svg.poly(clip(clip(ellipse_pts(cx, cy + r, r * 0.34, r * 0.36, 48), ring), body), MASCOT.belly)
    svg.poly(body, None, OUT, 4)
    with svg.group(tr(cx, cy - 4, r / 160.0)):
        draw_head(svg, MASCOT, 5.0 / (r / 160.0), mouth='open')


def pointer_paw(svg, x, y, s=1.0, sw=4.0):
    """A paw pressing down from the lower right, the tap."""
    tube(svg, [(x + 56 * s, y + 76 * s), (x + 32 * s, y + 42 * s), (x + 10 * s, y + 14 * s)], 38 * s, '#FFD9B0', sw)
    svg.ellipse(x, y, 30 * s, 26 * s, '#FFD9B0', OUT, sw, rot=-35)
    svg.ellipse(x - 2 * s, y + 2 * s, 11 * s, 9 * s, '#FF9FB0')
    for (dx, dy) in ((-20, -8), (-12, -20), (2, -24)):
        svg.circle(x + dx * s, y + dy * s, 5 * s, '#FF9FB0')


def coin(svg, cx, cy, r, sw=3.5):
    g = svg.lin(0, cy - r, 0, cy + r, [(0, '#FFE98A'), (1, '#F2A81E')])
    svg.circle(cx, cy + r * 0.06, r, '#C9800F', OUT, sw)
    svg.circle(cx, cy - r * 0.04, r, g, OUT, sw)
    svg.circle(cx, cy - r * 0.04, r * 0.72, None, '#E39A1E', sw * 0.8)
    paw = '#D98A12'
    svg.ellipse(cx, cy + r * 0.14, r * 0.28, r * 0.23, paw)
    for (dx, dy) in ((-0.31, -0.12), (-0.11, -0.31), (0.11, -0.31), (0.31, -0.12)):
        svg.circle(cx + dx * r, cy + dy * r, r * 0.11, paw)


def card_frame(svg, W, H, top='#FFFBF2', bottom='#FFE4BC'):
    svg.rect(10, 16, W - 20, H - 24, 34, OUT, opacity=0.16)
    svg.rect(10, 10, W - 20, H - 24, 34, svg.lin(0, 10, 0, H, [(0, top), (1, bottom)]), OUT, 5)
    svg.rect(26, 26, W - 52, H - 56, 24, None, '#F7C58C', 3, dash=(14, 10), opacity=0.8)


def tut_tap():
    W, H = 560, 420
    svg = Svg(W, H)
    card_frame(svg, W, H)
    big_button_small(svg, 250, 212, 150)
    pointer_paw(svg, 384, 300, 1.0)
    # taps bursting out as little coins
    for (x, y, r) in ((92, 104, 24), (430, 92, 28), (470, 200, 18), (72, 250, 16)):
        coin(svg, x, y, r)
    for a in (190, 225, 260):
        rad = math.radians(a)
        svg.path(f'M{fmt(384 + 44 * math.cos(rad))} {fmt(300 + 44 * math.sin(rad))}'
                 f'L{fmt(384 + 62 * math.cos(rad))} {fmt(300 + 62 * math.sin(rad))}', None, ORANGE, 6)
    star_glint(svg, 120, 330, 12)
    star_glint(svg, 460, 320, 10, WHITE)
    return svg


def tile(svg, x, y, s, fill_top, fill_bottom, edge=OUT):
    svg.rect(x, y + 3 * s, 100 * s, 100 * s, 24 * s, OUT, opacity=0.2)
    svg.rect(x, y, 100 * s, 100 * s, 24 * s, svg.lin(0, y, 0, y + 100 * s, [(0, fill_top), (1, fill_bottom)]), edge, 4)


def tut_shop():
    """A cat's shop card: portrait, level going up, the four upgrades and the buy button."""
    W, H = 560, 420
    svg = Svg(W, H)
    card_frame(svg, W, H)
    with svg.group(tr(40, 40, 1.2)):
        draw_portrait(svg, ROSTER[0])
    with svg.group(tr(270, 40)):
        # level bar climbing
        svg.rect(0, 10, 240, 46, 23, WHITE, OUT, 4)
        svg.rect(6, 16, 150, 34, 17, svg.lin(0, 0, 150, 0, [(0, '#4CC7BB'), (1, TEAL)]))
        svg.path('M196 46L214 24L232 46', None, OUT, 16)
        svg.path('M196 46L214 24L232 46', None, '#5DBB63', 9)
        for k in range(3):
            coin(svg, 30 + k * 52, 100, 20)
        svg.path('M180 100L226 100', None, OUT, 14)
        svg.path('M180 100L226 100', None, ORANGE, 7)
        svg.path('M212 86L230 100L212 114', None, OUT, 14)
        svg.path('M212 86L230 100L212 114', None, ORANGE, 7)
        svg.rect(10, 140, 220, 58, 29, svg.lin(0, 140, 0, 198, [(0, '#FFAA4D'), (1, ORANGE)]), OUT, 4)
        coin(svg, 44, 169, 18)
        svg.rect(76, 160, 130, 18, 9, WHITE, opacity=0.85)
    labels = ('x2', 'x10', 'x10', None)
    for k in range(4):
        x = 52 + k * 122
        tile(svg, x, 268, 0.92, '#FFFBF2', '#FFD29A')
        if labels[k]:
            w = 48 if labels[k] == 'x10' else 40
            svg.rect(x + 46 - w / 2, 300, w, 26, 13, TEAL, OUT, 3)
            numeral(svg, labels[k], x + 46, 313, 14, 3.4, WHITE, 2.2)
        else:
            svg.rect(x + 22, 290, 48, 46, 6, '#E39A4F', OUT, 3)
            svg.rect(x + 30, 297, 32, 32, 3, '#A8DDF0', OUT, 2.5)
            star_glint(svg, x + 46, 313, 9, GOLD_LIGHT, 2)
    star_glint(svg, 500, 250, 12)
    return svg


def leaf(svg, cx, cy, s, rot=0, colour='#5DBB63', vein='#3E9E48', sw=3.5):
    from make_pictures import catnip_leaf
    catnip_leaf(svg, cx, cy, s, rot, sw, colour, vein)


def padlock(svg, cx, cy, s, sw=3.5):
    svg.path(f'M{fmt(cx - 12 * s)} {fmt(cy - 4 * s)}L{fmt(cx - 12 * s)} {fmt(cy - 14 * s)}'
             f'A{fmt(12 * s)} {fmt(12 * s)} 0 0 1 {fmt(cx + 12 * s)} {fmt(cy - 14 * s)}L{fmt(cx + 12 * s)} {fmt(cy - 4 * s)}',
             None, OUT, 7 * s + 2 * sw)
    svg.path(f'M{fmt(cx - 12 * s)} {fmt(cy - 4 * s)}L{fmt(cx - 12 * s)} {fmt(cy - 14 * s)}'
             f'A{fmt(12 * s)} {fmt(12 * s)} 0 0 1 {fmt(cx + 12 * s)} {fmt(cy - 14 * s)}L{fmt(cx + 12 * s)} {fmt(cy - 4 * s)}',
             None, '#CFC4B8', 7 * s)
    svg.rect(cx - 20 * s, cy - 6 * s, 40 * s, 30 * s, 8 * s, svg.lin(0, cy - 6 * s, 0, cy + 24 * s, [(0, '#FFE27A'), (1, GOLD)]), OUT, sw)
    svg.circle(cx, cy + 5 * s, 5 * s, OUT)


def tut_catnip():
    """The catnip ladder: a bought row, the row being unlocked by taps, a locked row."""
    W, H = 560, 420
    svg = Svg(W, H)
    card_frame(svg, W, H, '#F4FFF0', '#D5F2C8')
    rows = (('bought', 58), ('next', 168), ('locked', 278))
    for state, y in rows:
        fill = {'bought': ('#E8FFF6', '#BDEFE8'), 'next': ('#FFFBF2', '#FFE4BC'), 'locked': ('#EEE8E2', '#D6CCC2')}[state]
        svg.rect(52, y + 4, 456, 92, 26, OUT, opacity=0.16)
        svg.rect(52, y, 456, 92, 26, svg.lin(0, y, 0, y + 92, [(0, fill[0]), (1, fill[1])]), OUT, 4)
        colour = '#5DBB63' if state != 'locked' else '#B7C2B0'
        leaf(svg, 110, y + 44, 1.05, -16, colour)
        leaf(svg, 140, y + 52, 0.7, 28, lighter(colour, 0.25))
        if state == 'bought':
            svg.circle(462, y + 46, 24, '#3CC46A', OUT, 3.5)
            svg.path(f'M{fmt(451)} {fmt(y + 46)}L{fmt(459)} {fmt(y + 55)}L{fmt(474)} {fmt(y + 38)}', None, WHITE, 7)
            svg.rect(192, y + 30, 210, 16, 8, TEAL, opacity=0.8)
            svg.rect(192, y + 56, 150, 12, 6, TEAL, opacity=0.45)
        elif state == 'next':
            svg.rect(192, y + 28, 230, 26, 13, WHITE, OUT, 3)
            svg.rect(196, y + 32, 150, 18, 9, svg.lin(196, 0, 346, 0, [(0, '#7CD46A'), (1, '#3E9E48')]))
            pointer_paw(svg, 452, y + 52, 0.62, 3)
            svg.rect(192, y + 62, 120, 12, 6, ORANGE, opacity=0.55)
        else:
            padlock(svg, 460, y + 44, 0.95)
            svg.rect(192, y + 34, 200, 14, 7, '#B4A798', opacity=0.7)
            svg.rect(192, y + 58, 130, 12, 6, '#B4A798', opacity=0.5)
    star_glint(svg, 510, 40, 12)
    star_glint(svg, 40, 390, 9, WHITE)
    return svg


def trophy(svg, cx, cy, s, sw=3.5):
    gold = svg.lin(0, cy - 30 * s, 0, cy + 30 * s, [(0, '#FFE58A'), (1, '#F2A81E')])
    for side in (-1, 1):
        d = (f'M{fmt(cx + side * 20 * s)} {fmt(cy - 22 * s)}C{fmt(cx + side * 40 * s)} {fmt(cy - 24 * s)} '
             f'{fmt(cx + side * 38 * s)} {fmt(cy + 2 * s)} {fmt(cx + side * 14 * s)} {fmt(cy + 6 * s)}')
        svg.path(d, None, OUT, 9 * s)
        svg.path(d, None, '#F7C23E', 4 * s)
    cup = [(cx - 26 * s, cy - 30 * s), (cx + 26 * s, cy - 30 * s), (cx + 22 * s, cy), (cx + 8 * s, cy + 12 * s),
           (cx - 8 * s, cy + 12 * s), (cx - 22 * s, cy)]
    svg.poly(catmull(cup, True, 6), gold, OUT, sw)
    svg.rect(cx - 6 * s, cy + 10 * s, 12 * s, 12 * s, 0, '#F2A81E', OUT, sw)
    svg.rect(cx - 20 * s, cy + 20 * s, 40 * s, 12 * s, 4 * s, '#C98A3E', OUT, sw)
    svg.poly(star_pts(cx, cy - 12 * s, 10 * s, 4.5 * s), WHITE, None, opacity=0.9)


def gift(svg, cx, cy, s, box='#F28C28', ribbon=TEAL, sw=3.5, lid_up=0.0):
    lid_h = 14 * s
    svg.rect(cx - 30 * s, cy - 8 * s, 60 * s, 42 * s, 6 * s, box, OUT, sw)
    svg.rect(cx - 7 * s, cy - 8 * s, 14 * s, 42 * s, 0, ribbon, OUT, sw * 0.8)
    ly = cy - 8 * s - lid_h - lid_up * s
    svg.rect(cx - 34 * s, ly, 68 * s, lid_h + 2 * s, 5 * s, lighter(box, 0.15), OUT, sw)
    svg.rect(cx - 7 * s, ly, 14 * s, lid_h + 2 * s, 0, ribbon, OUT, sw * 0.8)
    for side in (-1, 1):
        loop = round_poly([(cx, ly), (cx + side * 26 * s, ly - 18 * s), (cx + side * 20 * s, ly + 2 * s)], [3, 10 * s, 4], 6)
        svg.poly(loop, ribbon, OUT, sw * 0.9)
    svg.circle(cx, ly, 6 * s, darker(ribbon, 0.1), OUT, sw * 0.8)
    svg.rect(cx - 24 * s, cy - 2 * s, 8 * s, 4 * s, 2 * s, WHITE, opacity=0.5)


def tut_trophies():
    """A trophy being claimed: the cup in a glow, the big cat's paw stronger beside it."""
    W, H = 560, 420
    svg = Svg(W, H)
    card_frame(svg, W, H)
    g = svg.rad(200, 200, 170, [(0, '#FFF1C9'), (1, '#FFF1C9', 0.0)])
    svg.circle(200, 200, 170, g)
    trophy(svg, 200, 200, 3.8, 5)
    for (x, y, r) in ((86, 92, 15), (320, 86, 12), (96, 318, 10), (318, 300, 9)):
        star_glint(svg, x, y, r)
    # every claimed trophy makes each tap pay more: a paw with coins flying out of it
    pointer_paw(svg, 430, 250, 1.1)
    for (x, y, r) in ((408, 120, 22), (476, 150, 17), (452, 92, 14)):
        coin(svg, x, y, r)
    for a in (220, 255, 290):
        rad = math.radians(a)
        svg.path(f'M{fmt(430 + 48 * math.cos(rad))} {fmt(250 + 48 * math.sin(rad))}'
                 f'L{fmt(430 + 68 * math.cos(rad))} {fmt(250 + 68 * math.sin(rad))}', None, ORANGE, 6)
    return svg


def tut_bonus():
    """The bonus panel: doubled income, a bag of coins, and the present every three minutes."""
    W, H = 560, 420
    svg = Svg(W, H)
    card_frame(svg, W, H)
    # x2 income: a coin stack with a doubling badge
    g = svg.rad(140, 210, 120, [(0, '#FFF1C9'), (1, '#FFF1C9', 0.0)])
    svg.circle(140, 210, 120, g)
    for k in range(4):
        coin(svg, 140, 262 - k * 26, 34)
    svg.rect(96, 92, 92, 52, 26, ORANGE, OUT, 4)
    numeral(svg, 'x2', 142, 118, 24, 6, WHITE, 3)
    # the bag of Purrflux
    bag = catmull([(290, 170), (318, 178), (342, 214), (340, 250), (314, 266), (266, 266), (240, 250), (238, 214),
                   (262, 178)], True, 8)
    svg.poly(bag, svg.lin(0, 170, 0, 266, [(0, '#F4CF8E'), (1, '#D99A52')]), OUT, 5)
    svg.path('M262 184Q290 196 318 184', None, TEAL, 9)
    for (x, y, r) in ((276, 154, 15), (304, 150, 16)):
        coin(svg, x, y, r, 3)
    paw = '#C4803E'
    svg.ellipse(290, 232, 13, 10, paw)
    for (dx, dy) in ((-14, -5), (-5, -14), (5, -14), (14, -5)):
        svg.circle(290 + dx, 232 + dy, 4.5, paw)
    # the present
    gift(svg, 440, 238, 1.9, sw=5)
    for (x, y, r) in ((400, 110, 12), (486, 122, 10), (250, 326, 9), (470, 330, 11)):
        star_glint(svg, x, y, r)
    return svg


def tut_away():
    """Away from the game: the cat asleep under the moon, a clock that stops at two hours."""
    W, H = 560, 420
    svg = Svg(W, H)
    card_frame(svg, W, H, top='#EDEBFA', bottom='#C9C4EE')
    # the night window
    svg.rect(52, 52, 300, 200, 30, svg.rad(200, 140, 170, [(0, '#6C67B0'), (1, '#3D3A6B')]), OUT, 5)
    for (x, y, r) in ((96, 96, 5), (150, 74, 3.5), (300, 170, 4), (112, 200, 3)):
        svg.poly(star_pts(x, y, r * 2, r), '#FFF3B0')
    svg.circle(276, 110, 34, '#FFF1B8', OUT, 4)
    svg.circle(294, 98, 30, '#5A5598')
    # the clock, its hands at two
    svg.circle(440, 150, 78, '#FFFBF2', OUT, 6)
    svg.circle(440, 150, 66, None, '#F7C58C', 4)
    for k in range(12):
        a = math.radians(k * 30 - 90)
        svg.path(f'M{fmt(440 + 56 * math.cos(a))} {fmt(150 + 56 * math.sin(a))}'
                 f'L{fmt(440 + 64 * math.cos(a))} {fmt(150 + 64 * math.sin(a))}', None, OUT, 4)
    svg.path(d_poly(arc_pts(440, 150, 46, 46, -90, -30, 16), False), None, TEAL, 12, opacity=0.8)
    a = math.radians(2 * 30 - 90)
    svg.path(f'M440 150L{fmt(440 + 34 * math.cos(a))} {fmt(150 + 34 * math.sin(a))}', None, OUT, 8)
    svg.path('M440 150L440 102', None, OUT, 6)
    svg.circle(440, 150, 7, ORANGE, OUT, 3)
    numeral(svg, '2', 440, 194, 22, 5, ORANGE, 3)
    # the sleeper on its cushion, and what it earned
    cushion = catmull([(120, 352), (250, 326), (380, 352), (386, 384), (250, 398), (114, 384)], True, 8)
    svg.poly(cushion, '#E4503E', OUT, 5)
    from rewards_art import sleeping_cat, zzz
    sleeping_cat(svg, 248, 316, 0.9)
    zzz(svg, 330, 250, 1.0, WHITE)
    for (x, y, r) in ((120, 320, 18), (96, 346, 16), (418, 330, 18), (446, 352, 15)):
        coin(svg, x, y, r, 3)
    return svg


def present_icon():
    svg = Svg(160, 160)
    glow = svg.rad(80, 84, 80, [(0, '#FFF6C8', 0.95), (0.7, '#FFE27A', 0.5), (1, '#FFE27A', 0.0)])
    svg.circle(80, 84, 80, glow)
    svg.ellipse(80, 140, 44, 8, OUT, opacity=0.16)
    gift(svg, 80, 94, 1.55, '#F28C28', TEAL, 4)
    star_glint(svg, 26, 40, 10)
    star_glint(svg, 138, 56, 8, WHITE)
    star_glint(svg, 132, 128, 7)
    return svg


def present_picture():
    """The open present in the window: coins bursting from the box."""
    svg = Svg(300, 260)
    g = svg.rad(150, 130, 130, [(0, '#FFF8EA'), (0.7, '#FFE6B0'), (1, '#FFE6B0', 0.0)])
    svg.circle(150, 130, 130, g)
    for i in range(12):
        a0 = math.radians(i * 30 - 7)
        a1 = math.radians(i * 30 + 7)
        ray = [(150, 120), (150 + 140 * math.cos(a0), 120 + 140 * math.sin(a0)), (150 + 140 * math.cos(a1), 120 + 140 * math.sin(a1))]
        svg.poly(clip(ray, circle_pts(150, 130, 124, 96)), WHITE, opacity=0.3)
    for (x, y, r) in ((110, 70, 22), (160, 46, 26), (204, 80, 20), (132, 104, 17), (186, 110, 15)):
        coin(svg, x, y, r)
    gift(svg, 150, 176, 2.1, sw=4.5, lid_up=0)
    for (x, y, r) in ((44, 60, 12), (262, 52, 10), (252, 200, 11), (42, 196, 8)):
        star_glint(svg, x, y, r)
    return svg


def rate_picture():
    """Five stars over a happy cat face: the rating prompt."""
    svg = Svg(300, 260)
    g = svg.rad(150, 150, 130, [(0, '#FFF1F4'), (0.7, '#FFE0EC'), (1, '#FFE0EC', 0.0)])
    svg.circle(150, 150, 130, g)
    with svg.group(tr(150, 172, 0.62)):
        draw_head(svg, MIA, 5.0 / 0.62, mouth='open')
    for k in range(5):
        a = math.radians(200 + k * 35)
        x, y = 150 + 118 * math.cos(a), 150 + 100 * math.sin(a)
        svg.poly(round_poly(star_pts(x, y, 24, 11), 3, 3), svg.lin(0, y - 24, 0, y + 24, [(0, '#FFE58A'), (1, GOLD)]), OUT, 4)
    svg.poly(heart_pts(238, 212, 22), '#FF7FAE', OUT, 4)
    star_glint(svg, 56, 214, 10, WHITE)
    return svg


def write_all(write, outdir):
    write(outdir, 'tutorial_guide_1.svg', guide(MIA, -1))
    write(outdir, 'tutorial_guide_2.svg', guide(OTTO, 1))
    write(outdir, 'tutorial_bubble_left.svg', bubble(-1))
    write(outdir, 'tutorial_bubble_right.svg', bubble(1))
    write(outdir, 'tutorial_tap.svg', tut_tap())
    write(outdir, 'tutorial_shop.svg', tut_shop())
    write(outdir, 'tutorial_catnip.svg', tut_catnip())
    write(outdir, 'tutorial_trophies.svg', tut_trophies())
    write(outdir, 'tutorial_bonus.svg', tut_bonus())
    write(outdir, 'tutorial_away.svg', tut_away())
    write(outdir, 'present_icon.svg', present_icon())
    write(outdir, 'present_window.svg', present_picture())
    write(outdir, 'rate_window.svg', rate_picture())
