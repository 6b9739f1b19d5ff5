"""The sixteen cats of Purrflux, composed from parametrised parts.

Every cat is a Cat record (colours, pattern, ears, eyes, tail, body, accessories). The
drawing functions compose the same parts into the views the game needs: sitting front view
(400x400 design space), walking side view (220x150, facing left) and head portraits.
The head is drawn in its own local space (centre 0,0, about 224 x 180 units) and placed
with a transform, so every view shares one face.
"""
import math

from svgkit import (OUT, CREAM, ORANGE, TEAL, BLUSH, WHITE, fmt, tr, mix, darker, lighter,
                    ellipse_pts, circle_pts, rect_pts, rrect_pts, bez, catmull, round_poly,
                    arc_pts, taper, clip, mirror, move, rotate, star_pts, sparkle_d, heart_pts,
                    tube, d_poly)

DARK_EYE = '#2E1B10'
NOSE = '#F4798E'


class Cat:
    def __init__(self, num, name, **kw):
        self.num = num
        self.name = name
        self.fur = kw.get('fur', '#E0A060')
        self.shade = kw.get('shade', darker(self.fur, 0.18))
        self.belly = kw.get('belly', CREAM)
        self.muzzle = kw.get('muzzle', self.belly)
        self.pattern = kw.get('pattern', 'plain')
        self.pat = kw.get('pat', darker(self.fur, 0.3))
        self.pat2 = kw.get('pat2', None)
        self.ear = kw.get('ear', 'pointy')
        self.ear_in = kw.get('ear_in', '#FFB1A8')
        self.ear_cols = kw.get('ear_cols', (self.fur, self.fur))
        self.eye = kw.get('eye', '#6CC04A')
        self.eye_style = kw.get('eye_style', 'round')
        self.eye_size = kw.get('eye_size', 1.0)
        self.nose = kw.get('nose', NOSE)
        self.tail = kw.get('tail', 'long')
        self.tail_tip = kw.get('tail_tip', None)
        self.tail_rings = kw.get('tail_rings', None)
        self.body = kw.get('body', 'normal')
        self.legs = kw.get('legs', self.fur)
        self.acc = kw.get('acc', [])
        self.aura = kw.get('aura', None)
        self.sparkles = kw.get('sparkles', None)
        self.theme = kw.get('theme', lighter(self.fur, 0.5))
        self.rim = kw.get('rim', ORANGE)
        self.whisker = kw.get('whisker', OUT)
        self.gradient = kw.get('gradient', None)   # list of colours for a rainbow coat
        self.blush = kw.get('blush', BLUSH)

    @property
    def nn(self):
        return f'{self.num:02d}'


RAINBOW = ['#FFB3D9', '#FFD3A8', '#FFF3A8', '#C8F5B8', '#A8E8FF', '#C9B8FF']

ROSTER = [
    Cat(1, 'biscuit', fur='#DDA466', pat='#A8692F', belly='#FFF1DC', pattern='tabby', eye='#7CC043',
        tail_rings='#A8692F', theme='#FFE2B8'),
    Cat(2, 'mochi', fur='#FFFDF8', shade='#EADFD2', belly='#FFFFFF', muzzle=None, pattern='plain',
        ear='round', eye='#5EB8F0', tail='short', body='round', blush='#FF8FB0', theme='#FFE6EC',
        ear_in='#FFC2CF', acc=['sprout']),
    Cat(3, 'pepper', fur='#35303B', shade='#25212A', belly='#FFFFFF', muzzle=None, pattern='tuxedo',
        eye='#B7DD4E', legs='#FFFFFF', tail_tip='#FFFFFF', ear_in='#E88C9C', whisker='#D9CFC6',
        acc=['bowtie'], theme='#D8EEF0', nose='#F08AA0'),
    Cat(4, 'noodle', fur='#FFB14E', pat='#E88A2A', belly='#FFEBC8', pattern='noodle', ear='tall',
        eye='#57B5EA', tail='thin', body='long', tail_rings='#EE9433', theme='#FFEFC9'),
    Cat(5, 'ginger', fur='#E8692C', pat='#B4421A', belly='#FFE6CC', pattern='stripes', eye='#8CCB3F',
        tail_rings='#B4421A', acc=['bell'], theme='#FFD9C2'),
    Cat(6, 'pumpkin', fur='#F7931E', pat='#D8701A', belly='#FFD49A', pattern='pumpkin', ear='round',
        eye='#7A4A1E', tail='curl', body='round', acc=['leafhat'], theme='#FFE4B0',
        tail_tip='#D8701A'),
    Cat(7, 'misty', fur='#AEB5C2', shade='#9098A6', belly='#EEF1F6', pattern='plain', ear='tuft',
        eye='#56A5EA', tail='fluffy', body='fluffy', acc=['cowlick'], theme='#DDE6F2',
        tail_tip='#EEF1F6', ear_in='#F6B8C4'),
    Cat(8, 'tofu', fur='#FFEFD0', shade='#EBD5B0', belly='#FFFBF2', muzzle=None, pattern='plain',
        ear='round', eye='#8C5A3C', acc=['bow'], theme='#FFE0EC', ear_in='#FFC2CF'),
    Cat(9, 'clover', fur='#FFFAF2', shade='#E8DCCB', belly='#FFFFFF', muzzle=None, pattern='calico',
        pat='#F29A38', pat2='#4A3B36', eye='#5DBB4A', ear_cols=('#F29A38', '#4A3B36'),
        acc=['clover'], theme='#DDF3D2', tail_tip='#F29A38'),
    Cat(10, 'marble', fur='#8DA3C0', shade='#738AA8', pat='#55698A', belly='#E2E9F3', pattern='marble',
        ear='fold', eye='#F4B433', acc=['glasses'], theme='#DCE7F5', tail_rings='#55698A'),
    Cat(11, 'saffron', fur='#F6C343', shade='#DDA52E', pat='#E0A12A', belly='#FFF4CC', pattern='sunny',
        eye='#2BB3A8', acc=['scarf'], theme='#FFF0B8', rim='#F2B523', sparkles='#FFE27A',
        tail_tip='#FFF4CC'),
    Cat(12, 'shadow', fur='#362F40', shade='#241F2C', belly='#4A4257', muzzle=None, pattern='plain',
        ear='tall', eye='#FFD93B', eye_style='slit', ear_in='#8A5A7A', whisker='#CFC2D6', nose='#C77A9A',
        acc=['moon'], theme='#D6D0EE', rim='#F2B523', sparkles='#FFE27A', aura='#8C7CFF'),
    Cat(13, 'pixel', fur='#8FE3D4', shade='#68C7B8', pat='#1E9A8E', belly='#DDF8F2', pattern='circuit',
        ear='big', eye='#6FF7FF', eye_style='visor', acc=['visor', 'antenna'], tail='thin',
        theme='#CFF5F0', rim='#F2B523', sparkles='#7CF9FF', aura='#4FE0FF', tail_rings='#1E9A8E',
        ear_in='#FF9FC8'),
    Cat(14, 'comet', fur='#F5A66A', shade='#DE8C52', belly='#FFE9D2', pattern='suit', ear='small',
        eye='#3C9BE8', acc=['helmet', 'trail'], theme='#CFE3FF', rim='#F2B523', sparkles='#FFE27A',
        aura='#7FB8FF', tail_tip='#FFE9D2', legs='#F4F7FB'),
    Cat(15, 'nebula', fur='#6C54C0', shade='#56409F', pat='#F08AD8', pat2='#7FB6FF', belly='#9C86E6',
        muzzle='#B8A6F0', pattern='cosmic', ear='big', eye='#FF73C6', eye_style='star', tail='star',
        acc=['crescent'], theme='#E4D9FF', rim='#F2B523', sparkles='#FFFFFF', aura='#C77DFF',
        ear_in='#E3A8F5', whisker='#E8DDFB', nose='#F59AC8'),
    Cat(16, 'aurora', fur='#FFF2FA', shade='#DCCBEF', belly='#FFFFFF', muzzle=None, pattern='rainbow',
        gradient=RAINBOW, ear='tuft', eye='#9A6BFF', eye_style='star', tail='rainbow',
        acc=['tiara', 'wings'], theme='#FFE6F6', rim='#F2B523', sparkles='#FFFFFF', aura='#FF9AE0',
        ear_in='#FFC2E4', tail_tip=None),
]

MASCOT = Cat(0, 'mascot', fur='#F7A047', pat='#D97A26', belly='#FFF1DC', pattern='tabby', eye='#5BB8E8',
             tail_rings='#D97A26')


# ============================================================================ head (local space)

HEAD_RX, HEAD_RY = 112.0, 90.0

EARS = {
    'pointy': dict(a=(-104, -26), b=(-24, -84), t=(-96, -136), r=16),
    'tall': dict(a=(-100, -34), b=(-34, -84), t=(-100, -158), r=14),
    'round': dict(a=(-108, -24), b=(-22, -86), t=(-92, -126), r=34),
    'big': dict(a=(-110, -16), b=(-18, -88), t=(-116, -154), r=18),
    'fold': dict(a=(-102, -44), b=(-40, -86), t=(-84, -114), r=22),
    'tuft': dict(a=(-104, -26), b=(-24, -84), t=(-96, -130), r=14),
    'small': dict(a=(-100, -32), b=(-32, -86), t=(-84, -118), r=22),
}


def head_pts(c, n=96):
    sx = 1.05 if c.body == 'round' else 1.0
    return ellipse_pts(0, 0, HEAD_RX * sx, HEAD_RY, n, k=0.08, p=2.35)


def ear_shapes(c, side):
    e = EARS[c.ear]
    a, b, t = e['a'], e['b'], e['t']
    outer = round_poly([a, t, b], [4, e['r'], 4], 8)
    g = ((a[0] + b[0] + t[0]) / 3, (a[1] + b[1] + t[1]) / 3 + 8)
    inner_tri = [(g[0] + (p[0] - g[0]) * 0.56, g[1] + (p[1] - g[1]) * 0.56) for p in (a, t, b)]
    inner = round_poly(inner_tri, [3, e['r'] * 0.6, 3], 8)
    if side > 0:
        outer = mirror(outer, 0)
        inner = mirror(inner, 0)
    return outer, inner, e


def draw_ears(svg, c, sw):
    for side, colour in ((-1, c.ear_cols[0]), (1, c.ear_cols[1])):
        outer, inner, e = ear_shapes(c, side)
        fill = colour
        if c.gradient:
            fill = svg.lin(-110, -150, 110, 90, [(i / (len(c.gradient) - 1), col) for i, col in enumerate(c.gradient)])
        svg.poly(outer, fill, OUT, sw)
        if c.ear == 'fold':
            t = e['t']
            a, b = e['a'], e['b']
            p1 = (a[0] + (t[0] - a[0]) * 0.55, a[1] + (t[1] - a[1]) * 0.55)
            p2 = (b[0] + (t[0] - b[0]) * 0.55, b[1] + (t[1] - b[1]) * 0.55)
            flap = [p1, (t[0] + 10, t[1] + 30), p2]
            flap = round_poly(flap, [3, 10, 3], 6)
            if side > 0:
                flap = mirror(flap, 0)
            svg.poly(flap, c.shade, OUT, sw * 0.7)
        else:
            svg.poly(inner, c.ear_in, None)
        if c.ear == 'tuft':
            t = e['t']
            tip = [(t[0] + 5, t[1] + 12), (t[0] - 1, t[1] - 6), (t[0] + 2, t[1] - 18)]
            tf = taper(catmull(tip, False, 6), 11, 0)
            if side > 0:
                tf = mirror(tf, 0)
            svg.poly(tf, darker(colour, 0.05) if not c.gradient else '#C9B8FF', OUT, sw * 0.6)


def head_fill(svg, c):
    if c.gradient:
        return svg.lin(-110, -90, 110, 90, [(i / (len(c.gradient) - 1), col) for i, col in enumerate(c.gradient)])
    return c.fur


def stripe(p0, p1, w0, bend=0.0, w1=0.0):
    mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    ln = math.hypot(dx, dy) or 1
    ctrl = (mx - dy / ln * bend, my + dx / ln * bend)
    pts = [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * ctrl[0] + t * t * p1[0],
            (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * ctrl[1] + t * t * p1[1]) for t in [i / 10 for i in range(11)]]
    return taper(pts, w0, w1)


def head_pattern(c):
    """Pattern shapes on the head, in head-local space (clipped to the head outline)."""
    out = []
    P = c.pat
    if c.pattern in ('tabby', 'stripes', 'noodle', 'sunny'):
        bold = {'tabby': 1.0, 'stripes': 1.5, 'noodle': 0.8, 'sunny': 0.9}[c.pattern]
        out.append((stripe((0, -100), (0, -56), 13 * bold), P))
        out.append((stripe((-30, -100), (-22, -60), 11 * bold, -3), P))
        out.append((stripe((30, -100), (22, -60), 11 * bold, 3), P))
        for y, ln in ((-2, 34), (16, 30)) if c.pattern != 'noodle' else ((6, 28),):
            out.append((stripe((-124, y), (-124 + ln, y + 4), 10 * bold), P))
            out.append((stripe((124, y), (124 - ln, y + 4), 10 * bold), P))
    elif c.pattern == 'tuxedo':
        mask = catmull([(0, -64), (14, -22), (48, 16), (80, 52), (40, 96), (-40, 96), (-80, 52), (-48, 16), (-14, -22)], True, 8)
        out.append((mask, c.belly))
    elif c.pattern == 'calico':
        out.append((catmull([(-120, -70), (-50, -110), (-20, -60), (-40, -20), (-90, 0), (-130, -20)], True, 8), c.pat))
        out.append((catmull([(40, -110), (120, -80), (130, -30), (90, -30), (60, -60)], True, 8), c.pat2))
    elif c.pattern == 'marble':
        out.append((taper(arc_pts(0, -120, 46, 40, 40, 140, 16), 3, 3, w_mid=12), c.pat))
        out.append((taper(arc_pts(0, -126, 26, 24, 30, 150, 16), 2, 2, w_mid=9), c.pat))
        for s in (-1, 1):
            a0 = 270 if s < 0 else 90
            out.append((taper(arc_pts(s * 128, 14, 30, 22, a0, a0 + 180, 16), 2, 2, w_mid=10), c.pat))
    elif c.pattern == 'cosmic':
        out.append((catmull([(-110, -60), (-60, -100), (-20, -70), (-50, -30), (-100, -20)], True, 8), c.pat, 0.55))
        out.append((catmull([(50, -95), (110, -60), (100, -20), (70, -40)], True, 8), c.pat2, 0.5))
    elif c.pattern == 'circuit':
        for s in (-1, 1):
            line = [(s * 22, -110), (s * 22, -74), (s * 36, -62)]
            out.append((taper(line, 5, 5), c.pat))
            line = [(s * 130, 14), (s * 100, 14), (s * 90, 24)]
            out.append((taper(line, 5, 5), c.pat))
    elif c.pattern == 'suit':
        pass
    return out


def draw_eye(svg, c, x, y, rx, ry, sw, style, grad):
    if style == 'closed':
        svg.path(f'M{fmt(x - rx)} {fmt(y)}Q{fmt(x)} {fmt(y + ry * 0.75)} {fmt(x + rx)} {fmt(y)}', None, OUT, sw * 0.9)
        return
    if style == 'happy':
        svg.path(f'M{fmt(x - rx)} {fmt(y + 6)}Q{fmt(x)} {fmt(y - ry * 0.9)} {fmt(x + rx)} {fmt(y + 6)}', None, OUT, sw * 0.9)
        return
    if style == 'slit':
        svg.ellipse(x, y, rx, ry, grad, OUT, sw * 0.75)
        svg.path(f'M{fmt(x)} {fmt(y - ry * 0.85)}Q{fmt(x + rx * 0.4)} {fmt(y)} {fmt(x)} {fmt(y + ry * 0.85)}'
                 f'Q{fmt(x - rx * 0.4)} {fmt(y)} {fmt(x)} {fmt(y - ry * 0.85)}Z', DARK_EYE)
        svg.circle(x + rx * 0.38, y - ry * 0.42, rx * 0.26, WHITE)
        svg.circle(x - rx * 0.4, y + ry * 0.4, rx * 0.12, WHITE, opacity=0.9)
        return
    svg.ellipse(x, y, rx, ry, grad, OUT, sw * 0.75)
    if style == 'star':
        svg.path(sparkle_d(x + rx * 0.28, y - ry * 0.3, rx * 0.5, 0.18), WHITE)
        svg.circle(x - rx * 0.38, y + ry * 0.42, rx * 0.13, WHITE, opacity=0.9)
    else:
        svg.circle(x + rx * 0.32, y - ry * 0.36, rx * 0.38, WHITE)
        svg.circle(x - rx * 0.36, y + ry * 0.4, rx * 0.16, WHITE, opacity=0.9)


def eye_gradient(svg, c, y, ry):
    if c.eye_style == 'slit':
        return svg.lin(0, y - ry, 0, y + ry, [(0, lighter(c.eye, 0.45)), (1, mix(c.eye, '#F08A00', 0.35))])
    return svg.lin(0, y - ry, 0, y + ry, [(0, DARK_EYE), (0.42, mix(DARK_EYE, c.eye, 0.25)), (1, c.eye)])


def draw_head(svg, c, sw, look=0.0, eyes=None, helmet_ok=True, mouth='w'):
    """The whole head in local space: ears, head, pattern, face and head accessories."""
    hp = head_pts(c)
    eyes = eyes or c.eye_style
    if 'antenna' in c.acc:
        svg.path('M-58 -84Q-70 -130 -52 -160', None, OUT, sw * 2.6)
        svg.path('M-58 -84Q-70 -130 -52 -160', None, '#B8C4D0', sw * 1.2)
        svg.circle(-52, -166, 13, '#FF6FAE', OUT, sw * 0.8)
        svg.circle(-56, -170, 4, WHITE)
    draw_ears(svg, c, sw)
    if c.body == 'fluffy':
        for deg in (-8, 14, 36, 144, 166, 188):
            a = math.radians(deg)
            x, y = (HEAD_RX - 6) * math.cos(a), (HEAD_RY - 4) * math.sin(a) + 8
            r = 16
            tuft = round_poly([(x - r, y), (x + r, y), (x, y + r * 2.1)], [r, r, 4], 6)
            svg.poly(rotate(tuft, deg - 90, x, y), c.fur, OUT, sw)
    svg.poly(hp, head_fill(svg, c))
    for item in head_pattern(c):
        pts = clip(item[0], hp)
        if pts:
            svg.poly(pts, item[1], opacity=item[2] if len(item) > 2 else None)
    if c.pattern == 'cosmic':
        for (x, y, r) in ((-70, -58, 7), (60, -70, 5), (-30, -74, 4), (84, -40, 4)):
            svg.path(sparkle_d(x, y, r, 0.2), WHITE, opacity=0.9)
    if c.muzzle:
        svg.ellipse(-17 + look, 40, 27, 20, c.muzzle)
        svg.ellipse(17 + look, 40, 27, 20, c.muzzle)
        svg.ellipse(look, 54, 22, 14, c.muzzle)
    if c.fur in ('#362F40',):
        svg.path(d_poly(arc_pts(0, 0, HEAD_RX - 12, HEAD_RY - 12, 200, 250, 12), False), None, WHITE, sw, opacity=0.12)
    svg.poly(hp, None, OUT, sw)
    # face
    ex, ey = 44, 8
    erx, ery = 22 * c.eye_size, 26 * c.eye_size
    if eyes == 'visor':
        pass
    else:
        grad = eye_gradient(svg, c, ey, ery)
        for s in (-1, 1):
            draw_eye(svg, c, s * ex + look, ey, erx, ery, sw, eyes, grad)
    svg.ellipse(-70 + look * 0.6, 40, 17, 10, c.blush, opacity=0.55)
    svg.ellipse(70 + look * 0.6, 40, 17, 10, c.blush, opacity=0.55)
    nx = look
    svg.poly(round_poly([(nx - 11, 24), (nx + 11, 24), (nx, 35)], [5, 5, 4], 5), c.nose, OUT, sw * 0.6)
    if mouth == 'open':
        svg.path(f'M{fmt(nx - 14)} {fmt(42)}Q{fmt(nx)} {fmt(66)} {fmt(nx + 14)} {fmt(42)}Z', '#C4505F', OUT, sw * 0.65)
        svg.path(f'M{fmt(nx - 7)} {fmt(53)}Q{fmt(nx)} {fmt(50)} {fmt(nx + 7)} {fmt(53)}Q{fmt(nx)} {fmt(62)} {fmt(nx - 7)} {fmt(53)}Z', '#FF8FA3')
    else:
        svg.path(f'M{fmt(nx)} 35L{fmt(nx)} 41M{fmt(nx - 15)} 39Q{fmt(nx - 8)} 50 {fmt(nx)} 41Q{fmt(nx + 8)} 50 {fmt(nx + 15)} 39',
                 None, OUT, sw * 0.65)
    short = 'helmet' in c.acc
    wl = 124 if short else 136
    for s in (-1, 1):
        svg.path(f'M{fmt(s * 86)} 30L{fmt(s * wl)} 20M{fmt(s * 86)} 42L{fmt(s * (wl + 2))} 46', None, c.whisker, sw * 0.5,
                 opacity=0.75)
    draw_head_acc(svg, c, sw, look)


def draw_head_acc(svg, c, sw, look):
    if 'bow' in c.acc:
        with svg.group(tr(70, -84, rot=18)):
            pink, light = '#FF7FAE', '#FFB3D1'
            svg.poly(round_poly([(0, 0), (-44, -26), (-40, 26)], 8, 6), pink, OUT, sw * 0.8)
            svg.poly(round_poly([(0, 0), (44, -26), (40, 26)], 8, 6), pink, OUT, sw * 0.8)
            svg.path('M-32 -12Q-22 -6 -10 -2', None, light, sw * 0.7)
            svg.path('M32 -12Q22 -6 10 -2', None, light, sw * 0.7)
            svg.circle(0, 0, 11, '#FF5F98', OUT, sw * 0.8)
            svg.circle(-3, -3, 3.5, WHITE, opacity=0.8)
    if 'clover' in c.acc:
        with svg.group(tr(72, -86, rot=-12)):
            svg.path('M0 6Q8 30 22 40', None, OUT, sw * 1.6)
            svg.path('M0 6Q8 30 22 40', None, '#3E9E48', sw * 0.6)
            for k in range(4):
                leaf = rotate(heart_pts(0, -15, 17, 36), k * 90)
                svg.poly(leaf, '#5DBB63', OUT, sw * 0.7)
            for k in range(4):
                svg.path(d_poly(rotate([(0, -4), (0, -18)], k * 90), False), None, '#8ED98F', sw * 0.5)
            svg.circle(0, 0, 4, '#3E9E48')
    if 'leafhat' in c.acc:
        svg.path('M-6 -88Q-40 -118 -22 -136Q-6 -146 -14 -124', None, '#4E9A3C', sw * 0.9)
        svg.poly(round_poly([(-10, -80), (10, -80), (8, -116), (-4, -118)], 5, 5), '#8A5A2B', OUT, sw * 0.8)
        leaf = catmull([(4, -104), (40, -140), (90, -128), (96, -112), (60, -96), (20, -96)], True, 8)
        svg.poly(leaf, '#6CC04A', OUT, sw * 0.8)
        svg.path('M10 -102Q50 -122 88 -118', None, '#4E9A3C', sw * 0.5)
        svg.path('M42 -114L48 -102M64 -120L70 -106', None, '#4E9A3C', sw * 0.4)
    if 'glasses' in c.acc:
        for s in (-1, 1):
            svg.circle(s * 44 + look, 8, 31, WHITE, None, opacity=0.18)
            svg.circle(s * 44 + look, 8, 31, None, OUT, sw * 1.5)
            svg.circle(s * 44 + look, 8, 31, None, '#C9873F', sw * 0.7)
            svg.path(d_poly(arc_pts(s * 44 + look, 8, 24, 24, 200, 250, 8), False), None, WHITE, sw * 0.6, opacity=0.8)
        svg.path(f'M{fmt(-14 + look)} 4Q{fmt(look)} -6 {fmt(14 + look)} 4', None, OUT, sw * 1.3)
        svg.path(f'M{fmt(-14 + look)} 4Q{fmt(look)} -6 {fmt(14 + look)} 4', None, '#C9873F', sw * 0.6)
    if 'visor' in c.acc:
        g = svg.lin(0, -26, 0, 36, [(0, '#31406A'), (1, '#18203A')])
        svg.rect(-104 + look * 0.3, -24, 208, 60, 28, g, OUT, sw)
        svg.rect(-96 + look * 0.3, -17, 192, 46, 22, None, '#4FE0FF', sw * 0.5, opacity=0.7)
        px = 7.0
        for s in (-1, 1):
            cx = s * 44 + look
            for (i, j) in ((-2, 1), (-1, 0), (0, -1), (1, 0), (2, 1)):
                svg.rect(cx + i * px - px / 2, 6 + j * px - px / 2, px, px, 1, '#7CF9FF')
        svg.path(d_poly(arc_pts(-60 + look * 0.3, -4, 30, 10, 200, 260, 6), False), None, WHITE, sw * 0.6, opacity=0.5)
    if 'crescent' in c.acc:
        outer = circle_pts(0, -58, 15, 40)
        cres = arc_pts(0, -58, 15, 15, 110, 430, 24) + arc_pts(6, -62, 12, 12, 400, 120, 20)
        svg.poly(cres, '#FFD65A', OUT, sw * 0.55)
    if 'tiara' in c.acc:
        gold = svg.lin(0, -130, 0, -80, [(0, '#FFF1A6'), (1, '#F2B523')])
        band = [(-54, -84), (-44, -112), (-24, -96), (0, -128), (24, -96), (44, -112), (54, -84), (0, -94)]
        svg.poly(round_poly(band, 3, 4), gold, OUT, sw * 0.8)
        svg.circle(0, -104, 9, '#FF73C6', OUT, sw * 0.6)
        svg.circle(-40, -98, 5, '#7FD8FF', OUT, sw * 0.5)
        svg.circle(40, -98, 5, '#9A6BFF', OUT, sw * 0.5)
        svg.circle(-3, -107, 3, WHITE, opacity=0.9)
    if 'cowlick' in c.acc:
        tuft = [(-20, -82), (-14, -108), (-4, -90), (4, -112), (10, -88), (22, -102), (20, -80)]
        svg.poly(catmull(tuft, True, 5), c.fur)
        svg.path(d_poly(catmull(tuft[:-1], False, 5), False), None, OUT, sw * 0.8)
    if 'sprout' in c.acc:
        svg.path('M0 -88Q-2 -104 2 -116', None, OUT, sw * 1.8)
        svg.path('M0 -88Q-2 -104 2 -116', None, '#5DBB63', sw * 0.7)
        for s in (-1, 1):
            leaf = catmull([(2, -114), (s * 18, -132), (s * 34, -128), (s * 22, -114)], True, 6)
            svg.poly(leaf, '#7CD46A', OUT, sw * 0.7)


def draw_helmet(svg, c, sw):
    """The glass bubble of the space cat, in head-local space."""
    svg.circle(0, -12, 150, '#E6F6FF', None, opacity=0.16)
    svg.circle(0, -12, 150, None, OUT, sw * 1.9)
    svg.circle(0, -12, 150, None, '#BFE8FA', sw * 0.8)
    svg.path(d_poly(arc_pts(0, -12, 130, 130, 205, 250, 16), False), None, WHITE, sw * 1.4, opacity=0.75)
    svg.path(d_poly(arc_pts(0, -12, 130, 130, 258, 266, 4), False), None, WHITE, sw * 1.4, opacity=0.75)
    svg.path('M0 -162L0 -190', None, OUT, sw * 2.2)
    svg.path('M0 -162L0 -190', None, '#CFD8E2', sw * 0.9)
    svg.circle(0, -196, 11, '#FFD65A', OUT, sw * 0.8)


# ============================================================================ front view (400x400)

GROUND = 372


def front_geom(c):
    G = GROUND
    if c.body == 'round':
        return dict(body=(200, 300, 112, 76, 0.12), head=(200, 170, 1.0), haunch=(80, G - 28, 42, 28),
                    legs=(28, 40, 58), tail_dx=10)
    if c.body == 'long':
        return dict(body=(200, 280, 70, 94, 0.22), head=(200, 138, 0.9), haunch=(52, G - 30, 32, 30),
                    legs=(21, 32, 86), tail_dx=-18)
    if 'helmet' in c.acc:
        return dict(body=(200, 294, 90, 80, 0.2), head=(200, 184, 0.8), haunch=(64, G - 30, 40, 30),
                    legs=(26, 38, 68), tail_dx=0)
    bw = 98 if c.body == 'fluffy' else 90
    return dict(body=(200, 292, bw, 82, 0.2), head=(200, 158 if c.ear in ('pointy', 'round', 'small', 'fold') else 166, 1.0), haunch=(bw * 0.72, G - 30, 40, 31),
                legs=(26, 38, 68), tail_dx=0)


def coat_fill(svg, c, x0, y0, x1, y1, base=None):
    if c.gradient:
        return svg.lin(x0, y0, x1, y1, [(i / (len(c.gradient) - 1), col) for i, col in enumerate(c.gradient)])
    if c.pattern == 'suit':
        return '#F4F7FB'
    return base or c.fur


def front_pattern(c, geom):
    """Pattern shapes on the sitting body (400 design space)."""
    out = []
    cx, cy, rx, ry, k = geom['body']
    G = GROUND
    P = c.pat
    if c.pattern in ('tabby', 'stripes', 'noodle', 'sunny'):
        bold = {'tabby': 1.0, 'stripes': 1.6, 'noodle': 0.8, 'sunny': 0.8}[c.pattern]
        n = {'tabby': 4, 'stripes': 3, 'noodle': 4, 'sunny': 3}[c.pattern]
        span = (ry * 1.5) / n
        for i in range(n):
            y = cy - ry * 0.55 + i * span
            for s in (-1, 1):
                x0 = cx + s * (rx * 1.3 + 30)
                out.append((stripe((x0, y), (cx + s * rx * 0.45, y + 10), 13 * bold, s * 4), P))
        # haunch stripes
        for s in (-1, 1):
            hx = cx + s * geom['haunch'][0]
            for j in range(2):
                out.append((stripe((hx + s * 60, G - 46 + j * 18), (hx - s * 8, G - 40 + j * 18), 10 * bold), P))
    elif c.pattern == 'calico':
        out.append((catmull([(100, 240), (170, 230), (190, 300), (130, 330), (96, 300)], True, 8), c.pat))
        out.append((catmull([(250, 260), (300, 250), (320, 320), (270, 330)], True, 8), c.pat2))
        out.append((catmull([(230, 340), (290, 320), (310, 380), (240, 380)], True, 8), c.pat))
    elif c.pattern == 'marble':
        for s in (-1, 1):
            mx = cx + s * rx * 0.86
            out.append((taper(spiral(mx, cy + 4, 40, 46, 3, s), 14, 3), P))
            hx = cx + s * geom['haunch'][0]
            out.append((taper(spiral(hx + s * 8, G - 28, 26, 22, 2.2, s), 10, 3), P))
    elif c.pattern == 'cosmic':
        out.append((catmull([(110, 260), (160, 240), (170, 300), (120, 320)], True, 8), c.pat, 0.5))
        out.append((catmull([(240, 290), (300, 270), (300, 340), (250, 350)], True, 8), c.pat2, 0.5))
    elif c.pattern == 'circuit':
        for s in (-1, 1):
            for (a, b, d) in (((cx + s * 120, cy - 30), (cx + s * 60, cy - 30), (cx + s * 46, cy - 14)),
                              ((cx + s * 120, cy + 26), (cx + s * 70, cy + 26), (cx + s * 60, cy + 40))):
                out.append((taper([a, b, d], 6, 6), P))
    elif c.pattern == 'pumpkin':
        pass
    return out


def front_pattern_dots(svg, c, geom, sw):
    """Decorations that sit fully inside the body and need no clipping."""
    cx, cy, rx, ry, k = geom['body']
    if c.pattern == 'circuit':
        for s in (-1, 1):
            svg.circle(cx + s * 46, cy - 14, 7, '#FFE36A', OUT, sw * 0.5)
            svg.circle(cx + s * 60, cy + 40, 7, '#FFE36A', OUT, sw * 0.5)
    if c.pattern == 'cosmic':
        for (x, y, r) in ((140, 270, 9), (262, 312, 7), (120, 330, 5), (286, 262, 5), (226, 346, 4)):
            svg.path(sparkle_d(x, y, r, 0.2), WHITE, opacity=0.95)
    if c.pattern == 'pumpkin':
        bx, by = cx, GROUND - 74
        for s in (-1, 1):
            svg.path(f'M{fmt(bx + s * 20)} {fmt(by - 52)}Q{fmt(bx + s * 40)} {fmt(by)} {fmt(bx + s * 20)} {fmt(by + 50)}', None,
                     c.pat, sw * 0.8, opacity=0.6)
    if c.pattern == 'rainbow':
        for (x, y, r) in ((150, 270, 8), (258, 300, 7), (180, 330, 5)):
            svg.path(sparkle_d(x, y, r, 0.2), WHITE, opacity=0.95)


def front_tail(svg, c, sw, geom):
    G = GROUND
    dx = geom['tail_dx']
    t = c.tail
    if t == 'short':
        pts = bez((262 + dx, G - 22), (300 + dx, G - 6), (326 + dx, G - 18), (334 + dx, G - 38), 16)
        tube(svg, pts, 34, c.fur, sw)
        return
    if t == 'thin':
        pts = bez((244, G - 12), (350, G + 6), (386, G - 100), (336, G - 168), 30)
        width = 17
    elif t == 'fluffy':
        pts = bez((246, G - 20), (334, G + 4), (374, G - 70), (330, G - 126), 26)
        width = 44
    elif t == 'curl':
        pts = bez((250, G - 14), (344, G + 4), (372, G - 80), (332, G - 112), 22)
        pts += bez((332, G - 112), (312, G - 126), (290, G - 104), (306, G - 90), 10)[1:]
        width = 26
    elif t == 'rainbow':
        pts = bez((246, G - 20), (336, G + 4), (380, G - 80), (334, G - 140), 28)
        width = 46
    else:
        pts = bez((250 + dx, G - 14), (338 + dx, G + 4), (372 + dx, G - 70), (334 + dx, G - 124), 26)
        width = 26
    draw_tail(svg, c, pts, width, sw)


def draw_tail(svg, c, pts, width, sw):
    if c.tail == 'rainbow':
        tube(svg, pts, width, RAINBOW[0], sw)
        for i, colour in enumerate(RAINBOW[1:5]):
            svg.path(d_poly(pts, False), None, colour, width * (0.8 - i * 0.18))
        return
    fill = c.fur
    tube(svg, pts, width, fill, sw)
    if c.tail_rings:
        seg = width * 0.55
        svg.path(d_poly(pts[3:-2], False), None, c.tail_rings, width, cap='butt', dash=(seg * 0.7, seg * 1.3))
    if c.tail_tip:
        k = max(3, len(pts) // 4)
        svg.path(d_poly(pts[-k:], False), None, c.tail_tip, width)
    if c.tail == 'star':
        x, y = pts[-1]
        svg.path(sparkle_d(x, y, width * 1.1, 0.22), '#FFE27A', OUT, sw * 0.6)


def draw_wings(svg, c, sw, cx, cy, s, side_only=None):
    """Small feathery wings (the mystic cat)."""
    g = svg.lin(0, cy - 90 * s, 0, cy + 40 * s, [(0, '#FFFFFF'), (1, '#D7C2FF')])
    sides = (-1, 1) if side_only is None else (side_only,)
    for side in sides:
        ctrl = [(0, 0), (60, -40), (120, -90), (150, -70), (140, -30), (150, -10), (120, 20), (130, 40), (80, 40), (30, 30)]
        pts = catmull(ctrl, True, 8)
        pts = [(cx + side * x * s, cy + y * s) for x, y in pts]
        svg.poly(pts, g, OUT, sw)
        for (a, b) in (((60, -20), (128, -56)), ((56, 6), (126, 4)), ((40, 24), (100, 34))):
            svg.path(f'M{fmt(cx + side * a[0] * s)} {fmt(cy + a[1] * s)}L{fmt(cx + side * b[0] * s)} {fmt(cy + b[1] * s)}', None,
                     '#C9B8FF', sw * 0.6)


def neck_band(svg, c, sw, x, y, w, h):
    """Collars and scarves: the band part, drawn before the head."""
    if 'bell' in c.acc:
        svg.poly(rrect_pts(x - w / 2, y - h / 2, w, h, h / 2), TEAL, OUT, sw * 0.8)
    if 'moon' in c.acc:
        svg.poly(rrect_pts(x - w / 2, y - h / 2, w, h, h / 2), '#8C5AC8', OUT, sw * 0.8)
    if 'scarf' in c.acc:
        pts = rrect_pts(x - w * 0.6, y - h * 0.9, w * 1.2, h * 1.8, h * 0.9)
        svg.poly(pts, '#E4503E', OUT, sw * 0.9)
        for i in range(-3, 4):
            sx = x + i * w * 0.17
            svg.path(f'M{fmt(sx)} {fmt(y - h * 0.75)}L{fmt(sx)} {fmt(y + h * 0.75)}', None, '#FFF1D6', sw * 1.1, opacity=0.9)
    if 'helmet' in c.acc:
        svg.poly(rrect_pts(x - w * 0.62, y - h * 0.8, w * 1.24, h * 1.6, h * 0.8), '#C8D3DE', OUT, sw * 0.9)
        svg.path(f'M{fmt(x - w * 0.5)} {fmt(y)}L{fmt(x + w * 0.5)} {fmt(y)}', None, '#9AA9B8', sw * 0.5)


def neck_front(svg, c, sw, x, y, s=1.0):
    """Collar charms, bow ties and scarf knots, drawn after the head."""
    if 'bell' in c.acc:
        svg.circle(x, y + 12 * s, 14 * s, '#FFD24A', OUT, sw * 0.8)
        svg.path(f'M{fmt(x - 9 * s)} {fmt(y + 12 * s)}L{fmt(x + 9 * s)} {fmt(y + 12 * s)}', None, OUT, sw * 0.5)
        svg.circle(x, y + 18 * s, 3 * s, OUT)
        svg.circle(x - 5 * s, y + 6 * s, 3 * s, WHITE, opacity=0.8)
    if 'moon' in c.acc:
        cres = arc_pts(x, y + 16 * s, 15 * s, 15 * s, 110, 430, 24) + arc_pts(x + 7 * s, y + 11 * s, 12 * s, 12 * s, 400, 120, 20)
        svg.poly(cres, '#FFD93B', OUT, sw * 0.6)
    if 'bowtie' in c.acc:
        red = '#E2473F'
        svg.poly(round_poly([(x, y), (x - 34 * s, y - 18 * s), (x - 34 * s, y + 18 * s)], 6 * s, 5), red, OUT, sw * 0.8)
        svg.poly(round_poly([(x, y), (x + 34 * s, y - 18 * s), (x + 34 * s, y + 18 * s)], 6 * s, 5), red, OUT, sw * 0.8)
        svg.circle(x, y, 9 * s, '#C93630', OUT, sw * 0.7)
        svg.circle(x - 20 * s, y - 2 * s, 3 * s, '#FF8A80')
        svg.circle(x + 20 * s, y - 2 * s, 3 * s, '#FF8A80')
    if 'scarf' in c.acc:
        tail = round_poly([(x + 28 * s, y - 4 * s), (x + 56 * s, y + 4 * s), (x + 60 * s, y + 70 * s), (x + 30 * s, y + 66 * s)], 8 * s, 5)
        svg.poly(tail, '#E4503E', OUT, sw * 0.9)
        for j in range(3):
            yy = y + (22 + j * 16) * s
            svg.path(f'M{fmt(x + 33 * s)} {fmt(yy)}L{fmt(x + 57 * s)} {fmt(yy + 2 * s)}', None, '#FFF1D6', sw * 1.1, opacity=0.9)
        for j in range(4):
            fx = x + (33 + j * 8) * s
            svg.path(f'M{fmt(fx)} {fmt(y + 67 * s)}L{fmt(fx)} {fmt(y + 78 * s)}', None, '#E4503E', sw * 0.8)
        svg.circle(x + 30 * s, y + 2 * s, 15 * s, '#D23C2E', OUT, sw * 0.8)


def aura(svg, c, cx, cy, r):
    if c.aura:
        g = svg.rad(cx, cy, r, [(0, c.aura, 0.55), (0.6, c.aura, 0.22), (1, c.aura, 0.0)])
        svg.circle(cx, cy, r, g)


def sparkles(svg, colour, spots, sw):
    for (x, y, r) in spots:
        svg.path(sparkle_d(x, y, r, 0.18), colour, OUT, sw * 0.5)


def draw_front(svg, c, sw=5.0, eyes=None, with_aura=True, shadow=True, mouth='w'):
    """The sitting cat, front view, in the 400x400 design space."""
    G = GROUND
    geom = front_geom(c)
    cx, cy, rx, ry, k = geom['body']
    hx, hy, hs = geom['head']
    if with_aura:
        aura(svg, c, 200, 220, 196)
    if shadow:
        svg.ellipse(200, G + 4, 150, 16, OUT, opacity=0.14)
    if 'trail' in c.acc:
        trail = taper(bez((230, 300), (290, 250), (330, 150), (396, 40), 24), 70, 6)
        svg.poly(trail, svg.lin(230, 300, 396, 40, [(0, '#FFD65A', 1.0), (0.5, '#FFB45A', 0.75), (1, '#FF7A6A', 0.0)]))
        trail = taper(bez((240, 290), (296, 240), (336, 150), (392, 60), 24), 30, 3)
        svg.poly(trail, svg.lin(240, 290, 392, 60, [(0, '#FFF6C8', 1.0), (1, '#FFF6C8', 0.0)]))
        sparkles(svg, '#FFE27A', ((360, 110, 12), (322, 176, 8), (378, 200, 7)), sw)
    if 'wings' in c.acc:
        draw_wings(svg, c, sw, cx, cy - ry * 0.45, 1.0)
    front_tail(svg, c, sw, geom)
    bp = ellipse_pts(cx, cy, rx, ry, 96, k=k, p=2.1)
    svg.poly(bp, coat_fill(svg, c, cx - rx, cy - ry, cx + rx, cy + ry))
    # belly
    if c.pattern == 'tuxedo':
        belly = catmull([(cx, cy - ry * 0.9), (cx + rx * 0.5, cy - ry * 0.3), (cx + rx * 0.62, cy + ry * 0.6),
                         (cx, cy + ry * 1.1), (cx - rx * 0.62, cy + ry * 0.6), (cx - rx * 0.5, cy - ry * 0.3)], True, 8)
    elif c.pattern == 'suit':
        belly = rrect_pts(cx - 36, cy - 34, 72, 56, 14)
    else:
        belly = ellipse_pts(cx, cy + ry * 0.2, rx * 0.56, ry * 0.66, 60)
    if c.pattern == 'suit':
        svg.poly(belly, TEAL, OUT, sw * 0.7)
        svg.poly(star_pts(cx, cy - 6, 16, 7), '#FFD65A', OUT, sw * 0.6)
        belt = clip(rect_pts(cx - 200, cy + 34, 400, 18), bp)
        svg.poly(belt, '#9AA9B8')
    else:
        svg.poly(clip(belly, bp), c.belly, opacity=0.85 if c.gradient else None)
    for item in front_pattern(c, geom):
        pts = clip(item[0], bp)
        if pts:
            svg.poly(pts, item[1], opacity=item[2] if len(item) > 2 else None)
    front_pattern_dots(svg, c, geom, sw)
    svg.poly(bp, None, OUT, sw)
    # haunches
    hdx, hyy, hrx, hry = geom['haunch']
    for s in (-1, 1):
        hp = ellipse_pts(cx + s * hdx, hyy, hrx, hry, 48)
        fill = coat_fill(svg, c, cx - rx, cy - ry, cx + rx, cy + ry)
        svg.poly(hp, fill)
        for item in front_pattern(c, geom):
            pts = clip(item[0], hp)
            if pts:
                svg.poly(pts, item[1], opacity=item[2] if len(item) > 2 else None)
        svg.poly(hp, None, OUT, sw)
    # front legs
    lx, lw, lh = geom['legs']
    for s in (-1, 1):
        x0 = cx + s * lx - lw / 2
        lp = rrect_pts(x0, G - lh, lw, lh, lw / 2, 6)
        svg.poly(lp, c.legs if not c.gradient else WHITE)
        if c.pattern in ('tabby', 'stripes', 'sunny'):
            for j in range(2):
                y = G - lh + 22 + j * 16
                st = stripe((cx + s * (lx + lw), y), (cx + s * lx, y + 3), 8)
                pts = clip(st, lp)
                if pts:
                    svg.poly(pts, c.pat)
        if c.pattern == 'suit':
            boot = clip(rect_pts(x0 - 5, G - 24, lw + 10, 30), lp)
            svg.poly(boot, TEAL)
        if c.pattern == 'calico' and s > 0:
            svg.poly(clip(ellipse_pts(x0 + lw / 2, G - lh + 10, lw, 24), lp), c.pat)
        svg.poly(lp, None, OUT, sw)
        tx = cx + s * lx
        svg.path(f'M{fmt(tx - 6)} {fmt(G - 13)}L{fmt(tx - 6)} {fmt(G - 4)}M{fmt(tx + 6)} {fmt(G - 13)}L{fmt(tx + 6)} {fmt(G - 4)}',
                 None, OUT, sw * 0.6)
    # neck and head
    neck_y = hy + HEAD_RY * hs * 0.98
    neck_band(svg, c, sw, cx, neck_y, 130 * hs, 22 * hs)
    if c.body == 'fluffy':
        ny = neck_y
        bib = [(cx - 62, ny - 30), (cx + 62, ny - 30), (cx + 62, ny + 8)]
        for i in range(4, -1, -1):
            bib += arc_pts(cx - 50 + i * 25, ny + 10 + (6 if i == 2 else 0), 12.5, 12 if i != 2 else 14, 0, 180, 8)
        bib.append((cx - 62, ny + 8))
        svg.poly(bib, c.belly, OUT, sw * 0.8)
    with svg.group(tr(hx, hy, hs)):
        draw_head(svg, c, sw / hs, eyes=eyes, mouth=mouth)
    neck_front(svg, c, sw, cx, neck_y + 4, hs)
    if 'helmet' in c.acc:
        with svg.group(tr(hx, hy, hs)):
            draw_helmet(svg, c, sw / hs)
    if c.sparkles:
        sparkles(svg, c.sparkles, ((52, 96, 13), (350, 64, 10), (40, 250, 8), (364, 300, 9)), sw)


# ============================================================================ walking view (220x150)

WALK_GROUND = 142


def head_top(c):
    """The highest point of the head with its ears and head accessories, in head-local units."""
    top = EARS[c.ear]['t'][1] + (8 if c.ear in ('round', 'small', 'fold') else 0)
    if c.ear == 'tuft':
        top -= 16
    extra = {'antenna': -180, 'helmet': -208, 'tiara': -130, 'leafhat': -140, 'sprout': -134, 'bow': -118,
             'clover': -120}
    for a in c.acc:
        if a in extra:
            top = min(top, extra[a])
    return top


def walk_geom(c):
    if c.body == 'long':
        return dict(body=(130, 90, 74, 26), head=(50, 62, 0.4), legx=0.7)
    if c.body == 'round':
        return dict(body=(124, 90, 58, 34), head=(64, 62, 0.44), legx=0.55)
    if c.body == 'fluffy':
        return dict(body=(124, 88, 60, 32), head=(62, 60, 0.42), legx=0.6)
    if 'helmet' in c.acc:
        return dict(body=(126, 92, 56, 30), head=(66, 66, 0.36), legx=0.6)
    return dict(body=(124, 90, 58, 30), head=(62, 60, 0.43), legx=0.6)


def walk_pattern(c, g):
    out = []
    cx, cy, rx, ry = g['body']
    P = c.pat
    if c.pattern in ('tabby', 'stripes', 'noodle', 'sunny'):
        bold = {'tabby': 1.0, 'stripes': 1.5, 'noodle': 0.8, 'sunny': 0.8}[c.pattern]
        n = {'tabby': 5, 'stripes': 4, 'noodle': 6, 'sunny': 4}[c.pattern]
        for i in range(n):
            x = cx - rx * 0.55 + i * (rx * 1.35 / (n - 1))
            out.append((stripe((x - 2, cy - ry - 8), (x + 3, cy + ry * 0.25), 8 * bold, 2), P))
    elif c.pattern == 'tuxedo':
        out.append((ellipse_pts(cx - rx * 0.2, cy + ry * 0.9, rx * 0.95, ry * 0.6, 48), c.belly))
        out.append((ellipse_pts(cx - rx * 0.95, cy + ry * 0.1, rx * 0.3, ry * 0.75, 36), c.belly))
    elif c.pattern == 'calico':
        out.append((catmull([(cx - 40, cy - 36), (cx + 4, cy - 40), (cx + 10, cy - 6), (cx - 30, cy + 2)], True, 8), c.pat))
        out.append((catmull([(cx + 18, cy - 34), (cx + 66, cy - 30), (cx + 62, cy + 8), (cx + 26, cy)], True, 8), c.pat2))
    elif c.pattern == 'marble':
        out.append((taper(spiral(cx + 8, cy - 2, 28, 20, 2.6, 1), 8, 2), P))
        out.append((stripe((cx - 50, cy - 40), (cx - 40, cy - 6), 7), P))
        out.append((stripe((cx + 60, cy - 40), (cx + 50, cy - 6), 7), P))
    elif c.pattern == 'cosmic':
        out.append((catmull([(cx - 40, cy - 20), (cx - 10, cy - 30), (cx, cy), (cx - 30, cy + 10)], True, 8), c.pat, 0.55))
        out.append((catmull([(cx + 14, cy - 10), (cx + 50, cy - 24), (cx + 56, cy + 10), (cx + 22, cy + 14)], True, 8), c.pat2, 0.5))
    elif c.pattern == 'circuit':
        out.append((taper([(cx - 30, cy - 40), (cx - 30, cy - 10), (cx - 18, cy)], 3.5, 3.5), P))
        out.append((taper([(cx + 20, cy - 40), (cx + 20, cy - 14), (cx + 34, cy - 4)], 3.5, 3.5), P))
    elif c.pattern == 'pumpkin':
        for i in range(3):
            x = cx - 30 + i * 30
            out.append((taper(qbez_list((x, cy - ry - 4), (x + 8, cy), (x, cy + ry + 4)), 2.5, 2.5), P, 0.6))
    elif c.pattern == 'suit':
        out.append((rect_pts(cx - 20, cy - 60, 14, 120), TEAL))
    if c.pattern not in ('tuxedo', 'suit', 'rainbow'):
        out.insert(0, (ellipse_pts(cx - rx * 0.1, cy + ry * 1.0, rx * 0.9, ry * 0.5, 48), c.belly, 0.9))
    return out


def spiral(cx, cy, rx, ry, turns, direction=1, n=60):
    """A spiral from the outside in (marbled swirls)."""
    pts = []
    for i in range(n + 1):
        t = i / n
        a = direction * t * turns * 2 * math.pi + (math.pi if direction < 0 else 0)
        r = 1 - 0.85 * t
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts


def qbez_list(p0, p1, p2, n=10):
    from svgkit import qbez
    return qbez(p0, p1, p2, n)


def draw_walk(svg, c, sw=3.2):
    g = walk_geom(c)
    cx, cy, rx, ry = g['body']
    hx, hy, hs = g['head']
    hy = max(hy + 4, 5 - head_top(c) * hs)
    G = WALK_GROUND
    svg.ellipse(cx - 8, G + 2, rx + 40, 6, OUT, opacity=0.14)
    if 'trail' in c.acc:
        trail = taper(bez((cx + 20, cy - 10), (cx + 50, cy - 30), (cx + 70, cy - 40), (218, cy - 56), 20), 26, 3)
        svg.poly(trail, svg.lin(cx + 20, cy, 218, cy - 56, [(0, '#FFE27A', 0.9), (1, '#FF9A4A', 0.1)]))
    lx = rx * g['legx']
    leg_w = 15 if c.body != 'long' else 13
    far = c.shade if not c.gradient else '#E4D4FF'
    if c.pattern == 'tuxedo':
        far = '#E8E2EA'
    if c.pattern == 'suit':
        far = '#D6DEE8'
    # far legs
    for (x0, dx) in ((cx - lx + 8, 10), (cx + lx - 6, -12)):
        pts = bez((x0, cy + 4), (x0, cy + 20), (x0 + dx * 0.6, G - 18), (x0 + dx, G - 7), 10)
        tube(svg, pts, leg_w, far, sw)
        svg.ellipse(x0 + dx - 3, G - 6, 10, 6.5, far, OUT, sw)
    # tail
    tx = cx + rx - 8
    if c.tail == 'short':
        pts = bez((tx, cy - 6), (tx + 16, cy - 14), (tx + 22, cy - 22), (tx + 20, cy - 30), 10)
        tube(svg, pts, 20, c.fur, sw)
    else:
        width = {'thin': 9, 'fluffy': 22, 'rainbow': 22, 'curl': 13}.get(c.tail, 13)
        top = 16 if c.body != 'long' else 18
        reach = min(40, 212 - tx)
        pts = bez((tx, cy - 4), (tx + reach * 0.65, cy - 6), (tx + reach, cy - 40), (tx + reach * 0.65, top + 4), 22)
        if c.tail == 'curl':
            pts += bez(pts[-1], (tx + 18, top - 6), (tx + 6, top + 6), (tx + 14, top + 14), 8)[1:]
        draw_tail(svg, c, pts, width, sw)
    if 'wings' in c.acc:
        draw_wings(svg, c, sw, cx - 4, cy - ry * 0.6, 0.42, side_only=1)
    bp = ellipse_pts(cx, cy, rx, ry, 80, p=2.3)
    svg.poly(bp, coat_fill(svg, c, cx - rx, cy - ry, cx + rx, cy + ry))
    for item in walk_pattern(c, g):
        pts = clip(item[0], bp)
        if pts:
            svg.poly(pts, item[1], opacity=item[2] if len(item) > 2 else None)
    if c.pattern == 'cosmic':
        for (x, y, r) in ((cx - 20, cy - 8, 5), (cx + 30, cy - 2, 4), (cx + 8, cy + 14, 3)):
            svg.path(sparkle_d(x, y, r, 0.2), WHITE)
    if c.pattern == 'circuit':
        svg.circle(cx - 18, cy, 4, '#FFE36A', OUT, sw * 0.5)
        svg.circle(cx + 34, cy - 4, 4, '#FFE36A', OUT, sw * 0.5)
    if c.pattern == 'rainbow':
        svg.path(sparkle_d(cx + 10, cy, 5, 0.2), WHITE)
    if c.pattern == 'suit':
        svg.poly(rrect_pts(cx + 4, cy - ry - 12, 34, 24, 8), '#C8D3DE', OUT, sw * 0.9)
        svg.circle(cx + 21, cy - ry, 4, '#FF6F6F')
    svg.poly(bp, None, OUT, sw)
    # near legs
    for (x0, dx) in ((cx - lx, -10), (cx + lx + 2, 12)):
        pts = bez((x0, cy + 6), (x0, cy + 22), (x0 + dx * 0.6, G - 18), (x0 + dx, G - 7), 10)
        leg = c.legs if not c.gradient else WHITE
        tube(svg, pts, leg_w, leg, sw)
        if c.pattern == 'suit':
            svg.path(d_poly(pts[-4:], False), None, TEAL, leg_w)
        svg.ellipse(x0 + dx - 3, G - 6, 10.5, 7, leg if c.pattern != 'suit' else TEAL, OUT, sw)
    # neck
    nx, ny = hx + 20, hy + 38
    if 'scarf' in c.acc:
        end = [(hx + 26, hy + 22), (hx + 60, hy + 12), (hx + 84, hy + 18), (hx + 80, hy + 28), (hx + 58, hy + 26), (hx + 30, hy + 38)]
        svg.poly(catmull(end, True, 6), '#E4503E', OUT, sw * 0.8)
        for k in range(3):
            x = hx + 46 + k * 12
            svg.line(x, hy + 16 + k * 0.5, x + 1, hy + 30 - k, '#FFF1D6', sw * 0.9)
    with svg.group(tr(hx, hy, hs)):
        draw_head(svg, c, sw / hs, look=-14)
    collar = {'bell': (TEAL, 7), 'moon': ('#8C5AC8', 7)}
    for a, (colour, width) in collar.items():
        if a in c.acc:
            band = taper(arc_pts(hx + 2, hy - 4, 42, 42, 58, 122, 12), width, width)
            svg.poly(band, colour, OUT, sw * 0.7)
    if 'bell' in c.acc or 'moon' in c.acc or 'bowtie' in c.acc:
        neck_front(svg, c, sw, hx + 4, hy + HEAD_RY * hs + 1, 0.42)
    if 'scarf' in c.acc:
        band = taper(arc_pts(hx + 2, hy - 6, 44, 44, 50, 128, 16), 13, 13)
        svg.poly(band, '#E4503E', OUT, sw * 0.8)
        for a in range(56, 126, 12):
            p = (hx + 2 + 44 * math.cos(math.radians(a)), hy - 6 + 44 * math.sin(math.radians(a)))
            q = (hx + 2 + 38 * math.cos(math.radians(a)), hy - 6 + 38 * math.sin(math.radians(a)))
            r = (hx + 2 + 50 * math.cos(math.radians(a)), hy - 6 + 50 * math.sin(math.radians(a)))
            svg.line(q[0], q[1], r[0], r[1], '#FFF1D6', sw * 0.9)
    if 'helmet' in c.acc:
        with svg.group(tr(hx, hy, hs)):
            draw_helmet(svg, c, sw / hs)
    if c.sparkles and c.num >= 13:
        sparkles(svg, c.sparkles, ((cx + 60, 22, 6), (cx - 10, 20, 5)), sw * 0.8)


# ============================================================================ portrait (160x160)

def extreme_points(c):
    """Head-local points that must stay inside a frame: ear tips and tall accessories."""
    e = EARS[c.ear]
    tx, ty = e['t']
    ty += 6 if c.ear in ('round', 'small', 'fold') else 0
    if c.ear == 'tuft':
        ty -= 16
    pts = [(tx, ty), (-tx, ty), (-HEAD_RX, 0), (HEAD_RX, 0)]
    if 'antenna' in c.acc:
        pts.append((-52, -180))
    if 'helmet' in c.acc:
        pts += [(0, -208), (150, -12), (-150, -12)]
    if 'tiara' in c.acc:
        pts.append((0, -130))
    if 'leafhat' in c.acc:
        pts += [(96, -112), (0, -140)]
    if 'bow' in c.acc:
        pts.append((110, -100))
    if 'clover' in c.acc:
        pts.append((100, -110))
    return pts


def portrait_scale(c, dy, radius=71.0, best=0.52):
    """The largest head scale (at most `best`) that keeps the extreme points within the frame."""
    hs = best
    while hs > 0.25:
        if all(math.hypot(x * hs, dy + y * hs) <= radius for x, y in extreme_points(c)):
            return hs
        hs -= 0.01
    return hs


def draw_portrait(svg, c, size=160, sw=3.4):
    s = size / 160.0
    cx, cy, R = 80 * s, 80 * s, 72 * s
    ring = circle_pts(cx, cy, R, 96)
    bg = svg.rad(cx, cy - 20 * s, R * 1.1, [(0, lighter(c.theme, 0.55)), (1, c.theme)])
    svg.circle(cx, cy, R, bg)
    if c.aura:
        g = svg.rad(cx, cy, R, [(0, c.aura, 0.45), (1, c.aura, 0.0)])
        svg.circle(cx, cy, R, g)
    # soft polka dots in the frame
    for (x, y) in ((30, 52), (132, 46), (124, 118), (36, 120), (80, 22)):
        svg.circle(x * s, y * s, 5 * s, WHITE, opacity=0.45)
    head_y = (86 if 'helmet' not in c.acc else 94) * s
    hs = portrait_scale(c, head_y / s - 80) * s
    # shoulders, clipped to the frame
    body = ellipse_pts(cx, head_y + 80 * s, 60 * s, 44 * s, 60)
    bpts = clip(body, ring)
    svg.poly(bpts, coat_fill(svg, c, cx - 60 * s, head_y, cx + 60 * s, head_y + 120 * s))
    if c.pattern == 'tuxedo' or c.belly and c.pattern not in ('suit',):
        chest = clip(ellipse_pts(cx, head_y + 84 * s, 30 * s, 34 * s, 40), ring)
        chest = clip(chest, body)
        if chest:
            svg.poly(chest, c.belly)
    if c.pattern == 'suit':
        svg.poly(clip(rrect_pts(cx - 18 * s, head_y + 52 * s, 36 * s, 40 * s, 8 * s), ring), TEAL)
    svg.poly(bpts, None, OUT, sw, closed=False)
    with svg.group(tr(cx, head_y, hs)):
        draw_head(svg, c, sw / hs)
    if 'bowtie' in c.acc or 'bell' in c.acc or 'moon' in c.acc:
        neck_front(svg, c, sw, cx, head_y + HEAD_RY * hs, 0.5 * s)
    if 'scarf' in c.acc:
        band = clip(rrect_pts(cx - 48 * s, head_y + HEAD_RY * hs - 8 * s, 96 * s, 18 * s, 9 * s), ring)
        svg.poly(band, '#E4503E', OUT, sw * 0.8)
        for i in range(-3, 4):
            x = cx + i * 12 * s
            svg.line(x, head_y + HEAD_RY * hs - 5 * s, x, head_y + HEAD_RY * hs + 7 * s, '#FFF1D6', 3 * s, opacity=0.9)
    if 'helmet' in c.acc:
        with svg.group(tr(cx, head_y, hs)):
            draw_helmet(svg, c, sw / hs)
    svg.circle(cx, cy, R, None, OUT, sw * 2.2)
    svg.circle(cx, cy, R - 1 * s, None, c.rim, sw * 1.1)
    if c.sparkles:
        sparkles(svg, '#FFE27A', ((cx + R * 0.72, cy - R * 0.72, 9 * s), (cx - R * 0.8, cy + R * 0.62, 6 * s)), sw * 0.8)


# ============================================================================ silhouettes

SILHOUETTE_CAT = Cat(0, 'unknown', fur='#B89A80', pattern='plain')


def silhouette_shapes(c=SILHOUETTE_CAT):
    """The outline polygons of a sitting cat (400 design space), for unknown and locked cats."""
    g = front_geom(c)
    cx, cy, rx, ry, k = g['body']
    hx, hy, hs = g['head']
    shapes = []
    for side in (-1, 1):
        outer, inner, e = ear_shapes(c, side)
        shapes.append(move(outer, hx, hy, hs))
    shapes.append(move(head_pts(c), hx, hy, hs))
    shapes.append(ellipse_pts(cx, cy, rx, ry, 96, k=k, p=2.1))
    hdx, hyy, hrx, hry = g['haunch']
    for s in (-1, 1):
        shapes.append(ellipse_pts(cx + s * hdx, hyy, hrx, hry, 48))
    tail = bez((250, GROUND - 14), (338, GROUND + 4), (372, GROUND - 70), (334, GROUND - 124), 26)
    return shapes, tail


def draw_silhouette(svg, fill, sw, edge=OUT):
    shapes, tail = silhouette_shapes()
    d = d_poly(tail, False)
    svg.path(d, None, edge, 26 + 2 * sw)
    for pts in shapes:
        svg.poly(pts, edge, edge, 2 * sw)
    svg.path(d, None, fill, 26)
    for pts in shapes:
        svg.poly(pts, fill)
