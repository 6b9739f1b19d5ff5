"""A tiny SVG writer and 2D geometry kit for the Purrflux pictures.

Only features that SDL_image's built-in rasteriser draws are emitted: paths, basic shapes,
solid fills and strokes, linear and radial gradients (user space), opacity, transforms and
groups. Clipping is done here in Python (convex clip polygons), never in the SVG.
"""
import math

OUT = '#5A3A22'      # the chocolate outline
CREAM = '#FFF6E6'
ORANGE = '#F28C28'
PEACH = '#FFC98B'
TEAL = '#2BB3A8'
BLUSH = '#FF8FA3'
WHITE = '#FFFFFF'


def fmt(v):
    s = f'{v:.1f}'
    if s.endswith('.0'):
        s = s[:-2]
    if s == '-0':
        s = '0'
    return s


# ----------------------------------------------------------------------------- colours

def hex_to_rgb(c):
    c = c.lstrip('#')
    if len(c) == 3:
        c = ''.join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return '#%02X%02X%02X' % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Blend colour a towards colour b by t (0..1)."""
    ra, ga, ba = hex_to_rgb(a)
    rb, gb, bb = hex_to_rgb(b)
    return rgb_to_hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def darker(c, t=0.2):
    return mix(c, '#2A1608', t)


def lighter(c, t=0.3):
    return mix(c, '#FFFFFF', t)


def greyed(c):
    """The colour filter of locked pictures: a warm, light grey of the same brightness."""
    r, g, b = hex_to_rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 120 + y * 0.5
    return rgb_to_hex(y * 1.0, y * 0.97, y * 0.93)


# ----------------------------------------------------------------------------- writer

class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.count = 0
        self.filters = []

    # colours pass through the filter stack (used to grey out locked pictures)
    def col(self, c):
        if c is None or c == 'none' or c.startswith('url('):
            return c
        for flt in self.filters:
            c = flt(c)
        return c

    def uid(self, prefix):
        self.count += 1
        return f'{prefix}{self.count}'

    def _stops(self, stops):
        out = []
        for s in stops:
            off, c = s[0], s[1]
            a = s[2] if len(s) > 2 else 1.0
            extra = f' stop-opacity="{fmt(a) if a >= 0.1 else f"{a:.2f}"}"' if a < 1 else ''
            out.append(f'<stop offset="{off:.3f}" stop-color="{self.col(c)}"{extra}/>')
        return ''.join(out)

    def lin(self, x1, y1, x2, y2, stops):
        gid = self.uid('l')
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{self._stops(stops)}</linearGradient>')
        return f'url(#{gid})'

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self.uid('r')
        foc = ''
        if fx is not None:
            foc = f' fx="{fmt(fx)}" fy="{fmt(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}"{foc}>{self._stops(stops)}</radialGradient>')
        return f'url(#{gid})'

    def _paint(self, fill, stroke, sw, opacity, cap, join, dash, rule):
        a = [f'fill="{self.col(fill) if fill else "none"}"']
        if stroke:
            a.append(f'stroke="{self.col(stroke)}" stroke-width="{fmt(sw)}"')
            a.append(f'stroke-linejoin="{join}" stroke-linecap="{cap}"')
            if dash:
                a.append('stroke-dasharray="' + ' '.join(fmt(v) for v in dash) + '"')
        if opacity is not None and opacity < 1:
            a.append(f'opacity="{opacity:.2f}"')
        if rule:
            a.append(f'fill-rule="{rule}"')
        return ' '.join(a)

    def add(self, text):
        self.body.append(text)

    def shape(self, tag, geom, fill=None, stroke=None, sw=0, opacity=None, cap='round', join='round',
              dash=None, rule=None):
        self.body.append(f'<{tag} {geom} {self._paint(fill, stroke, sw, opacity, cap, join, dash, rule)}/>')

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=0, **kw):
        self.shape('circle', f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"', fill, stroke, sw, **kw)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=0, rot=0, **kw):
        g = f'cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"'
        if rot:
            g += f' transform="rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})"'
        self.shape('ellipse', g, fill, stroke, sw, **kw)

    def rect(self, x, y, w, h, r=0, fill=None, stroke=None, sw=0, **kw):
        g = f'x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"'
        if r:
            g += f' rx="{fmt(r)}" ry="{fmt(r)}"'
        self.shape('rect', g, fill, stroke, sw, **kw)

    def path(self, d, fill=None, stroke=None, sw=0, **kw):
        self.shape('path', f'd="{d}"', fill, stroke, sw, **kw)

    def poly(self, pts, fill=None, stroke=None, sw=0, closed=True, **kw):
        if len(pts) < 2:
            return
        self.path(d_poly(pts, closed), fill, stroke, sw, **kw)

    def line(self, x1, y1, x2, y2, stroke=OUT, sw=3, **kw):
        self.path(f'M{fmt(x1)} {fmt(y1)}L{fmt(x2)} {fmt(y2)}', None, stroke, sw, **kw)

    def group(self, transform=None, opacity=None):
        return _Group(self, transform, opacity)

    def tint(self, flt):
        return _Filter(self, flt)

    def text_svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n' if self.defs else ''
        return head + '\n' + defs + '\n'.join(self.body) + '\n</svg>\n'

    def save(self, path):
        with open(path, 'w', encoding='utf-8') as fh:
            fh.write(self.text_svg())


class _Group:
    def __init__(self, svg, transform, opacity):
        self.svg, self.transform, self.opacity = svg, transform, opacity

    def __enter__(self):
        a = []
        if self.transform:
            a.append(f'transform="{self.transform}"')
        if self.opacity is not None:
            a.append(f'opacity="{self.opacity:.2f}"')
        self.svg.body.append('<g ' + ' '.join(a) + '>' if a else '<g>')
        return self.svg

    def __exit__(self, *exc):
        self.svg.body.append('</g>')


class _Filter:
    def __init__(self, svg, flt):
        self.svg, self.flt = svg, flt

    def __enter__(self):
        self.svg.filters.append(self.flt)
        return self.svg

    def __exit__(self, *exc):
        self.svg.filters.pop()


def tr(x=0, y=0, s=1, rot=0, sx=None):
    """A transform string: translate, then rotate, then scale."""
    parts = []
    if x or y:
        parts.append(f'translate({fmt(x)} {fmt(y)})')
    if rot:
        parts.append(f'rotate({fmt(rot)})')
    if sx is not None:
        parts.append(f'scale({sx:.4f} {s:.4f})')
    elif s != 1:
        parts.append(f'scale({s:.4f})')
    return ' '.join(parts)


# ----------------------------------------------------------------------------- geometry

def d_poly(pts, closed=True):
    out = [f'M{fmt(pts[0][0])} {fmt(pts[0][1])}L']
    out.append(' '.join(f'{fmt(x)} {fmt(y)}' for x, y in pts[1:]))
    if closed:
        out.append('Z')
    return ''.join(out)


def ellipse_pts(cx, cy, rx, ry, n=72, k=0.0, p=2.0, rot=0.0):
    """Superellipse (p > 2 is squarer) with an egg factor k (k > 0: wider at the bottom)."""
    pts = []
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s = math.cos(t), math.sin(t)
        x = math.copysign(abs(c) ** (2 / p), c)
        y = math.copysign(abs(s) ** (2 / p), s)
        x *= (1 + k * s)
        x, y = x * rx, y * ry
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def circle_pts(cx, cy, r, n=72):
    return ellipse_pts(cx, cy, r, r, n)


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rrect_pts(x, y, w, h, r, n=6):
    return round_poly(rect_pts(x, y, w, h), r, n)


def bez(p0, p1, p2, p3, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def qbez(p0, p1, p2, n=12):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                    u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def catmull(ctrl, closed=True, n=8):
    """A smooth curve through the control points (Catmull-Rom), sampled."""
    pts = []
    m = len(ctrl)
    rng = range(m) if closed else range(m - 1)
    for i in rng:
        p0 = ctrl[(i - 1) % m] if closed else ctrl[max(i - 1, 0)]
        p1 = ctrl[i]
        p2 = ctrl[(i + 1) % m] if closed else ctrl[i + 1]
        p3 = ctrl[(i + 2) % m] if closed else ctrl[min(i + 2, m - 1)]
        for j in range(n):
            t = j / n
            t2, t3 = t * t, t * t * t
            pts.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    if not closed:
        pts.append(ctrl[-1])
    return pts


def round_poly(pts, r, n=6):
    """A polygon with its corners rounded (radius r, or a list of radii)."""
    out = []
    m = len(pts)
    for i in range(m):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % m]
        rr = r[i] if isinstance(r, (list, tuple)) else r
        la = math.dist(a, b)
        lc = math.dist(b, c)
        ra = min(rr, la / 2)
        rc = min(rr, lc / 2)
        pa = (b[0] + (a[0] - b[0]) * ra / la, b[1] + (a[1] - b[1]) * ra / la)
        pc = (b[0] + (c[0] - b[0]) * rc / lc, b[1] + (c[1] - b[1]) * rc / lc)
        out.extend(qbez(pa, b, pc, n))
    return out


def arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def taper(line, w0, w1=0.0, w_mid=None):
    """A filled ribbon along a polyline whose width goes from w0 to w1 (a stripe)."""
    left, right = [], []
    m = len(line)
    for i, p in enumerate(line):
        t = i / (m - 1)
        if w_mid is not None:
            w = (w0 + (w_mid - w0) * t * 2) if t < 0.5 else (w_mid + (w1 - w_mid) * (t - 0.5) * 2)
        else:
            w = w0 + (w1 - w0) * t
        q0 = line[max(i - 1, 0)]
        q1 = line[min(i + 1, m - 1)]
        dx, dy = q1[0] - q0[0], q1[1] - q0[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        left.append((p[0] + nx * w / 2, p[1] + ny * w / 2))
        right.append((p[0] - nx * w / 2, p[1] - ny * w / 2))
    return left + right[::-1]


def area(pts):
    return 0.5 * sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(len(pts)))


def clip(subject, clipper):
    """Sutherland-Hodgman: the part of polygon `subject` inside the convex polygon `clipper`."""
    if area(clipper) < 0:
        clipper = clipper[::-1]
    out = list(subject)
    m = len(clipper)
    for i in range(m):
        a, b = clipper[i - 1], clipper[i]
        inp, out = out, []
        if not inp:
            break

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def cross(p, q):
            x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
            x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
            den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
            if abs(den) < 1e-12:
                return q
            t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
            return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

        s = inp[-1]
        for e in inp:
            if inside(e):
                if not inside(s):
                    out.append(cross(s, e))
                out.append(e)
            elif inside(s):
                out.append(cross(s, e))
            s = e
    return out


def mirror(pts, cx):
    return [(2 * cx - x, y) for x, y in pts][::-1]


def move(pts, dx, dy, s=1.0):
    return [(x * s + dx, y * s + dy) for x, y in pts]


def rotate(pts, deg, cx=0.0, cy=0.0):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def star_pts(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle_d(cx, cy, r, squash=0.0):
    """A four-pointed twinkle with pinched sides."""
    q = r * squash
    return (f'M{fmt(cx)} {fmt(cy - r)}Q{fmt(cx + q)} {fmt(cy - q)} {fmt(cx + r)} {fmt(cy)}'
            f'Q{fmt(cx + q)} {fmt(cy + q)} {fmt(cx)} {fmt(cy + r)}Q{fmt(cx - q)} {fmt(cy + q)} {fmt(cx - r)} {fmt(cy)}'
            f'Q{fmt(cx - q)} {fmt(cy - q)} {fmt(cx)} {fmt(cy - r)}Z')


def heart_pts(cx, cy, s, n=40):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 16, cy + y * s / 16))
    return pts


# ----------------------------------------------------------------------------- drawing helpers

def tube(svg, pts, width, fill, sw, outline=OUT, dash=None, dash_col=None, tip=None, tip_col=None):
    """An outlined tube along a polyline (tails, legs)."""
    d = d_poly(pts, False)
    svg.path(d, None, outline, width + 2 * sw)
    svg.path(d, None, fill, width)
    if dash and dash_col:
        svg.path(d, None, dash_col, width, cap='butt', dash=dash)
    if tip and tip_col:
        k = max(2, int(len(pts) * tip))
        svg.path(d_poly(pts[-k:], False), None, tip_col, width)


def outlined(svg, pts, fill, sw, outline=OUT, **kw):
    svg.poly(pts, fill, outline, sw, **kw)


def stroked_glyph(svg, d, width, fill=WHITE, sw=4, outline=OUT):
    svg.path(d, None, outline, width + 2 * sw)
    svg.path(d, None, fill, width)


# Numerals and signs drawn as stroked paths (no text in the pictures).
def glyph_paths(text, x, y, h):
    """Centreline paths of 'x', digits 0-2 and '?'; returns (list of d strings, width)."""
    ds = []
    cx = x
    gap = h * 0.18
    for ch in text:
        if ch == 'x':
            w = h * 0.5
            top = y + h * 0.38
            ds.append(f'M{fmt(cx)} {fmt(top)}L{fmt(cx + w)} {fmt(y + h)}M{fmt(cx + w)} {fmt(top)}L{fmt(cx)} {fmt(y + h)}')
            cx += w + gap
        elif ch == '1':
            w = h * 0.3
            ds.append(f'M{fmt(cx)} {fmt(y + h * 0.2)}L{fmt(cx + w)} {fmt(y)}L{fmt(cx + w)} {fmt(y + h)}')
            cx += w + gap
        elif ch == '0':
            w = h * 0.56
            ds.append(d_poly(ellipse_pts(cx + w / 2, y + h / 2, w / 2, h / 2, 40)))
            cx += w + gap
        elif ch == '2':
            w = h * 0.56
            ds.append(f'M{fmt(cx)} {fmt(y + h * 0.26)}C{fmt(cx + w * 0.05)} {fmt(y - h * 0.08)} {fmt(cx + w * 1.02)} {fmt(y - h * 0.06)} '
                      f'{fmt(cx + w * 0.98)} {fmt(y + h * 0.3)}C{fmt(cx + w * 0.95)} {fmt(y + h * 0.55)} {fmt(cx + w * 0.2)} {fmt(y + h * 0.8)} '
                      f'{fmt(cx)} {fmt(y + h)}L{fmt(cx + w)} {fmt(y + h)}')
            cx += w + gap
    return ds, cx - gap - x


def numeral(svg, text, cx, cy, h, width, fill=WHITE, sw=4, outline=OUT):
    ds, w = glyph_paths(text, 0, 0, h)
    x0 = cx - w / 2
    y0 = cy - h / 2
    with svg.group(tr(x0, y0)):
        for d in ds:
            svg.path(d, None, outline, width + 2 * sw)
        for d in ds:
            svg.path(d, None, fill, width)


def question_mark(svg, cx, cy, h, width, fill=WHITE, sw=5, outline=OUT):
    """A '?' drawn as a stroked hook and a dot."""
    s = h / 100.0
    d = (f'M{fmt(cx - 26 * s)} {fmt(cy - 22 * s)}C{fmt(cx - 26 * s)} {fmt(cy - 58 * s)} {fmt(cx + 28 * s)} {fmt(cy - 60 * s)} '
         f'{fmt(cx + 28 * s)} {fmt(cy - 26 * s)}C{fmt(cx + 28 * s)} {fmt(cy - 4 * s)} {fmt(cx)} {fmt(cy - 2 * s)} {fmt(cx)} {fmt(cy + 18 * s)}')
    dot_r = width * 0.62
    svg.path(d, None, outline, width + 2 * sw)
    svg.circle(cx, cy + 42 * s, dot_r + sw, outline)
    svg.path(d, None, fill, width)
    svg.circle(cx, cy + 42 * s, dot_r, fill)
