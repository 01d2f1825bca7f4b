#!/usr/bin/env python3
"""Draw Setvora's window pictures and its icon.

Everything is drawn from code in this file: a stylised top-down plan of
Norvanta Brevaldt Halvesk (XKTB) and its countryside, the maker's banner,
the five toolbar buttons and the program icon.

    /usr/bin/python3 assets/make_pictures.py [OUTPUT_DIR]

OUTPUT_DIR defaults to the folder holding this script.  The output is the
same on every run: nothing random is left unseeded and the only outside
input is the DejaVu font (Debian package fonts-dejavu-core).

Needs Pillow (Debian package python3-pil).  The program's build only embeds
the files written here and does not need Pillow.
"""

import math
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
FONT_REGULAR = os.path.join(FONT_DIR, "DejaVuSans.ttf")

PREVIEW_W, PREVIEW_H = 733, 467
# Only this top-left part of a preview shows in the program's preview box.
VISIBLE_W, VISIBLE_H = 500, 420
SS = 3  # supersampling factor for the plan pictures

BUTTON_SIZE = 32
BUTTON_SS = 8
MASK_YELLOW = (255, 255, 0)
# Edge pixels of a button that are partly covered are blended with black, the
# buttons' own ground, so the outline looks smooth in the window.
BUTTON_EDGE_BLEND = (0, 0, 0)


def font(path, size):
    return ImageFont.truetype(path, size)


# --------------------------------------------------------------------------
# Small helpers
# --------------------------------------------------------------------------

class Rng:
    """xorshift32: a tiny PRNG whose sequence never changes between Python
    versions (unlike the random module's derived functions)."""

    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next_u32(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def uniform(self, a, b):
        return a + (b - a) * (self.next_u32() / 4294967296.0)

    def pick(self, seq):
        return seq[self.next_u32() % len(seq)]


def rotate_points(points, cx, cy, angle_deg, scale=1.0):
    """Local points (nose along -y) -> world points, turned clockwise by
    angle_deg (0 = nose north, 90 = nose east) and moved to (cx, cy)."""
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for x, y in points:
        x *= scale
        y *= scale
        out.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return out


def mirror_x(points):
    return [(-x, y) for x, y in reversed(points)]


def blob(cx, cy, rx, ry, rng, n=28, rough=0.22):
    """An irregular closed outline for woods, lakes and towns."""
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(3)]
    amps = [rng.uniform(0.3, 1.0) * rough for _ in range(3)]
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        r = 1.0
        for k, (ph, am) in enumerate(zip(phases, amps)):
            r += am * math.sin((k + 2) * t + ph) / (k + 1)
        pts.append((cx + rx * r * math.cos(t), cy + ry * r * math.sin(t)))
    return pts


def point_in_poly(x, y, poly):
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def chords(poly, v, horizontal):
    """Pieces of the line y=v (or x=v) that lie inside poly, as (a, b)."""
    cuts = []
    n = len(poly)
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        if not horizontal:
            x0, y0, x1, y1 = y0, x0, y1, x1
        if (y0 > v) != (y1 > v):
            cuts.append(x0 + (v - y0) * (x1 - x0) / (y1 - y0))
    cuts.sort()
    return [(cuts[i], cuts[i + 1]) for i in range(0, len(cuts) - 1, 2)]


def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


# --------------------------------------------------------------------------
# Canvas: draws in world units through a view (centre + zoom)
# --------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height, cx, cy, zoom, ss=SS, ground=(120, 160, 90)):
        self.w, self.h, self.ss = width, height, ss
        self.zoom = zoom
        self.k = zoom * ss
        # world point (cx, cy) lands on the centre of the visible box
        self.ox = cx - (VISIBLE_W / 2) / zoom
        self.oy = cy - (VISIBLE_H / 2) / zoom
        self.img = Image.new("RGB", (width * ss, height * ss), ground)
        self.draw = ImageDraw.Draw(self.img)

    # world -> supersampled pixel
    def p(self, x, y):
        return ((x - self.ox) * self.k, (y - self.oy) * self.k)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def wpx(self, world_len, minimum=1):
        return max(minimum, int(round(world_len * self.k)))

    def opx(self, out_px):
        """A length given in output pixels (independent of zoom)."""
        return max(1, int(round(out_px * self.ss)))

    def visible(self, points, margin=40):
        xs = [x for x, _ in points]
        ys = [y for _, y in points]
        x0, y0 = self.p(min(xs), min(ys))
        x1, y1 = self.p(max(xs), max(ys))
        m = margin * self.ss
        return x1 >= -m and y1 >= -m and x0 <= self.img.width + m and y0 <= self.img.height + m

    def poly(self, points, fill=None, outline=None, width_world=0.0, width_px=0.0):
        if not self.visible(points):
            return
        sp = self.pts(points)
        self.draw.polygon(sp, fill=fill)
        if outline is not None:
            w = self.opx(width_px) if width_px else self.wpx(width_world)
            self.draw.line(sp + [sp[0]], fill=outline, width=w, joint="curve")

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width_world=0.0):
        self.poly(rect_pts(x0, y0, x1, y1), fill, outline, width_world)

    def line(self, points, fill, width_world=0.0, width_px=0.0):
        if not self.visible(points):
            return
        w = self.opx(width_px) if width_px else self.wpx(width_world)
        self.draw.line(self.pts(points), fill=fill, width=w, joint="curve")
        if len(points) > 1 and w > 2:
            # round the ends and the joints
            r = w / 2.0
            for x, y in self.pts(points):
                self.draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def dashed(self, a, b, fill, width_world, dash, gap):
        (x0, y0), (x1, y1) = a, b
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        t = 0.0
        while t < length:
            e = min(length, t + dash)
            self.draw.line(self.pts([(x0 + ux * t, y0 + uy * t), (x0 + ux * e, y0 + uy * e)]),
                           fill=fill, width=self.wpx(width_world))
            t += dash + gap

    def circle(self, x, y, r, fill=None, outline=None, width_px=0.0, width_world=0.0):
        if not self.visible([(x - r, y - r), (x + r, y + r)]):
            return
        (px, py) = self.p(x, y)
        pr = r * self.k
        w = 0
        if outline is not None:
            w = self.opx(width_px) if width_px else self.wpx(width_world)
        self.draw.ellipse((px - pr, py - pr, px + pr, py + pr), fill=fill,
                          outline=outline, width=w)

    def text(self, x, y, s, size_world, fill, bold=True, angle=0, anchor="mm"):
        size = int(round(size_world * self.k))
        if size < 4:
            return
        f = font(FONT_BOLD if bold else FONT_REGULAR, size)
        px, py = self.p(x, y)
        if angle == 0:
            self.draw.text((px, py), s, font=f, fill=fill, anchor=anchor)
            return
        box = f.getbbox(s)
        tw, th = box[2] - box[0] + 4, box[3] - box[1] + 4
        mask = Image.new("L", (tw, th), 0)
        ImageDraw.Draw(mask).text((tw / 2, th / 2), s, font=f, fill=255, anchor="mm")
        mask = mask.rotate(angle, expand=True, resample=Image.BICUBIC)
        self.img.paste(fill, (int(px - mask.width / 2), int(py - mask.height / 2)), mask)

    # Translucent layers: draw shapes on a mask, then lay one colour over.
    def layer(self):
        return Layer(self)

    def finish(self):
        small = self.img.reduce(self.ss)
        return small


class Layer:
    def __init__(self, canvas):
        self.c = canvas
        self.mask = Image.new("L", canvas.img.size, 0)
        self.draw = ImageDraw.Draw(self.mask)

    def poly(self, points):
        if self.c.visible(points):
            self.draw.polygon(self.c.pts(points), fill=255)

    def circle(self, x, y, r):
        px, py = self.c.p(x, y)
        pr = r * self.c.k
        self.draw.ellipse((px - pr, py - pr, px + pr, py + pr), fill=255)

    def line(self, points, width_px):
        w = self.c.opx(width_px)
        sp = self.c.pts(points)
        self.draw.line(sp, fill=255, width=w, joint="curve")
        r = w / 2.0
        for x, y in sp:
            self.draw.ellipse((x - r, y - r, x + r, y + r), fill=255)

    def apply(self, colour, alpha):
        lut = [int(round(v * alpha)) for v in range(256)]
        self.c.img.paste(colour, (0, 0), self.mask.point(lut))


# --------------------------------------------------------------------------
# The plan of XKTB and its countryside (world units; about 3 m each)
# --------------------------------------------------------------------------

GRASS = (122, 168, 82)
GRASS_STRIP = (136, 180, 92)
ASPHALT_RWY = (66, 68, 72)
ASPHALT_TWY = (92, 94, 98)
CONCRETE = (182, 182, 176)
CONCRETE_GA = (170, 168, 160)
ROAD = (118, 120, 124)
ROAD_EDGE = (80, 82, 86)
PARKING = (140, 142, 146)
WHITE = (250, 250, 250)
MARK_YELLOW = (240, 200, 40)
WATER = (92, 150, 205)
WATER_EDGE = (60, 110, 170)
FOREST = (52, 100, 52)
TOWN_GROUND = (196, 188, 170)

FIELD_COLOURS = [
    (142, 178, 88), (160, 190, 96), (120, 160, 78), (196, 190, 118),
    (210, 196, 130), (170, 150, 110), (150, 184, 110), (184, 196, 108),
    (132, 170, 96), (204, 178, 120),
]

# Runway 09/27 and the taxiway system
RWY = (40, 78, 470, 92)
TWY_Y = 128
TWY_HALF = 4
TWY_X0, TWY_X1 = 52, 458
TWY_LINKS = [52, 200, 330, 458]           # connectors runway <-> parallel taxiway

# Apron and terminal
APRON = [(170, 132), (392, 132), (392, 212), (170, 212)]
TERMINAL = (188, 212, 372, 240)
STANDS = [220, 280, 340]                  # stand centre lines (x)
STAND_NOSE_Y = 200
AIRLINER_LEN = 28.0
PARKED = {220: ("A", 0), 280: ("B", 1), 340: None}  # stand -> livery, or empty
LAMPS = [(190, 206), (250, 206), (310, 206), (372, 206)]
TOWER = (402, 222)

# General aviation area
GA_APRON = [(30, 138), (150, 138), (150, 186), (30, 186)]
GA_HANGARS = [(32, 190, 56, 212), (62, 190, 86, 212), (92, 190, 116, 212)]
GA_CLUB = (122, 194, 146, 208)
GA_STANDS = [46, 68, 90, 112]
GA_PLANES = [  # x, y, heading, accent colour
    (46, 157, 180, (200, 40, 40)),
    (68, 157, 180, (40, 80, 180)),
    (112, 157, 180, (30, 140, 70)),
    (134, 170, 200, (220, 120, 20)),
    (62, 177, 90, (120, 40, 140)),
]
GA_PLANE_LEN = 10.0

# Landside
CURB_Y = 246
LOOP_W, LOOP_E, LOOP_S = 178, 384, 308
CAR_PARKS = [(188, 254, 274, 300), (288, 254, 374, 300), (394, 236, 474, 300)]
HOTEL = [(136, 214), (176, 214), (176, 250), (160, 250), (160, 232), (136, 232)]
RENTAL = (136, 262, 170, 290)
ACCESS_X = 280
MAIN_ROAD = [(-420, 372), (-100, 360), (160, 352), (420, 352), (620, 362), (900, 350), (1400, 364)]

AIRPORT_BOUNDARY = [(12, 48), (498, 48), (498, 226), (482, 226), (482, 318), (132, 318),
                    (132, 226), (12, 226)]
AIRSIDE_FENCE = [(14, 50), (496, 50), (496, 224), (392, 224), (392, 212), (132, 212),
                 (132, 224), (14, 224), (14, 50)]

# Outlines used by the preview markers
APRON_OUTLINE = [(166, 128), (396, 128), (396, 210), (376, 210), (376, 244), (184, 244),
                 (184, 210), (166, 210)]
APRON_ONLY_OUTLINE = [(167, 129), (395, 129), (395, 211), (167, 211)]
TERMINAL_OUTLINE = [(185, 209), (375, 209), (375, 243), (185, 243)]
LANDSIDE_OUTLINE = [(131, 210), (182, 210), (182, 243), (378, 243), (378, 230), (479, 230),
                    (479, 314), (288, 314), (288, 344), (272, 344), (272, 314), (131, 314)]

# Countryside (shared by every view; the wide one shows it all)
def _countryside():
    rng = Rng(20240611)
    forests = [
        blob(-90, 150, 80, 95, rng),
        blob(300, -70, 130, 45, rng),
        blob(630, 120, 70, 85, rng),
        blob(-40, 520, 95, 70, rng),
        blob(400, 470, 75, 45, rng),
        blob(980, 420, 110, 80, rng),
        blob(880, -120, 90, 60, rng),
    ]
    towns = [
        blob(650, 440, 120, 85, rng, rough=0.15),
        blob(-150, -120, 80, 55, rng, rough=0.15),
        blob(850, 150, 60, 45, rng, rough=0.15),
        blob(170, 430, 55, 30, rng, rough=0.12),
    ]
    lakes = [
        blob(52, 392, 48, 30, rng, rough=0.12),
        blob(1080, 80, 70, 45, rng, rough=0.15),
    ]
    farmland = [
        [(-300, 240), (-60, 260), (-20, 330), (-300, 340)],
        [(520, -220), (820, -220), (780, -20), (540, -40)],
        [(700, 230), (1000, 220), (1040, 330), (740, 330)],
        [(230, 560), (560, 580), (540, 700), (210, 700)],
    ]
    river = [(-320, 20), (-200, 0), (-80, 20), (40, 10), (160, 24), (300, 16), (430, 26),
             (540, 20), (610, 60), (640, 160), (700, 260), (730, 330), (790, 400),
             (820, 520), (870, 640), (900, 780)]
    return forests, towns, lakes, farmland, river


FORESTS, TOWNS, LAKES, FARMLAND, RIVER = _countryside()
TOWN_ROADS = [
    [(420, 352), (520, 380), (600, 420), (760, 470), (900, 520)],
    [(650, 300), (660, 380), (640, 520), (660, 700)],
    [(-420, -60), (-230, -110), (-60, -150), (120, -200)],
    [(-150, -120), (-130, 60), (-140, 240), (-100, 360)],
    [(900, 350), (860, 250), (850, 150), (900, 0), (960, -200)],
    [(170, 352), (170, 430), (120, 520), (80, 760)],
]


def draw_fields(c):
    rng = Rng(77)
    step = 64
    xs = list(range(-352, 1400, step))
    ys = list(range(-320, 840, step))
    grid = {}
    for i, x in enumerate(xs):
        for j, y in enumerate(ys):
            grid[i, j] = (x + rng.uniform(-16, 16), y + rng.uniform(-14, 14))
    hedge = (96, 130, 70)
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            quad = [grid[i, j], grid[i + 1, j], grid[i + 1, j + 1], grid[i, j + 1]]
            colour = rng.pick(FIELD_COLOURS)
            c.poly(quad, fill=colour)
            if rng.next_u32() % 3 == 0:
                # split some plots in two for a less regular patchwork
                a = mix_pt(quad[0], quad[1], 0.5)
                b = mix_pt(quad[3], quad[2], 0.5)
                c.poly([a, quad[1], quad[2], b], fill=rng.pick(FIELD_COLOURS))
                c.line([a, b], hedge, width_px=0.8)
            c.line(quad + [quad[0]], hedge, width_px=0.8)


def mix_pt(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def draw_forests(c):
    rng = Rng(4242)
    for f in FORESTS:
        c.poly(f, fill=FOREST, outline=(40, 80, 42), width_px=1.0)
        xs = [p[0] for p in f]
        ys = [p[1] for p in f]
        if not c.visible(f) or c.zoom < 0.9:
            continue
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        y = y0
        while y < y1:
            x = x0 + rng.uniform(0, 7)
            while x < x1:
                tx, ty = x + rng.uniform(-2, 2), y + rng.uniform(-2, 2)
                if point_in_poly(tx, ty, f):
                    shade = rng.pick([(62, 118, 58), (70, 126, 62), (44, 92, 46)])
                    c.circle(tx, ty, rng.uniform(2.6, 4.0), fill=shade)
                x += 8
            y += 7


def draw_towns(c):
    rng = Rng(999)
    roofs = [(186, 84, 64), (160, 70, 56), (130, 128, 136), (200, 110, 80), (110, 100, 96)]
    for t in TOWNS:
        c.poly(t, fill=TOWN_GROUND, outline=(170, 160, 140), width_px=1.0)
        xs = [p[0] for p in t]
        ys = [p[1] for p in t]
        if not c.visible(t):
            continue
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        # streets
        y = y0 + 14
        while y < y1:
            for a, b in chords(t, y, horizontal=True):
                c.line([(a, y), (b, y)], (226, 222, 212), width_world=3.0)
            y += 30
        x = x0 + 20
        while x < x1:
            for a, b in chords(t, x, horizontal=False):
                c.line([(x, a), (x, b)], (226, 222, 212), width_world=3.0)
            x += 38
        # houses
        y = y0 + 3
        while y < y1:
            x = x0 + 4
            while x < x1:
                hw, hh = rng.uniform(6, 12), rng.uniform(5, 9)
                if point_in_poly(x + hw / 2, y + hh / 2, t) and rng.next_u32() % 5 != 0:
                    c.rect(x + 1.2, y + 1.2, x + hw + 1.2, y + hh + 1.2, fill=(150, 142, 128))
                    c.rect(x, y, x + hw, y + hh, fill=rng.pick(roofs))
                x += 13
            y += 15
        # the town's outline gets redrawn over street ends
        c.poly(t, outline=(170, 160, 140), width_px=1.0)


def draw_water(c):
    for lake in LAKES:
        c.poly(lake, fill=WATER, outline=WATER_EDGE, width_px=1.4)
    c.line(RIVER, WATER_EDGE, width_world=8)
    c.line(RIVER, WATER, width_world=6)


def draw_roads(c):
    for r in TOWN_ROADS:
        c.line(r, ROAD_EDGE, width_world=6.0)
    for r in TOWN_ROADS:
        c.line(r, (206, 200, 186), width_world=4.2)
    c.line(MAIN_ROAD, ROAD_EDGE, width_world=9.0)
    c.line(MAIN_ROAD, ROAD, width_world=7.0)
    if c.zoom >= 1.0:
        for a, b in zip(MAIN_ROAD, MAIN_ROAD[1:]):
            c.dashed(a, b, WHITE, 0.6, 6, 6)


# ---- aircraft shapes (local units: length 1, nose towards -y) ----

_AIRLINER_FUSELAGE = [(0, -0.5), (0.032, -0.475), (0.052, -0.43), (0.056, -0.36), (0.056, 0.28),
                      (0.04, 0.42), (0.016, 0.5), (-0.016, 0.5), (-0.04, 0.42), (-0.056, 0.28),
                      (-0.056, -0.36), (-0.052, -0.43), (-0.032, -0.475)]
_AIRLINER_WING_R = [(0.05, -0.09), (0.48, 0.14), (0.48, 0.2), (0.05, 0.13)]
_AIRLINER_TAIL_R = [(0.03, 0.34), (0.18, 0.43), (0.18, 0.47), (0.03, 0.45)]
_AIRLINER_ENGINE_R = [(0.145, -0.1), (0.2, -0.1), (0.2, 0.03), (0.145, 0.03)]
_AIRLINER_FIN = [(-0.012, 0.34), (0.012, 0.34), (0.008, 0.5), (-0.008, 0.5)]

_GA_FUSELAGE = [(0, -0.5), (0.06, -0.46), (0.075, -0.3), (0.07, 0.1), (0.03, 0.46),
                (-0.03, 0.46), (-0.07, 0.1), (-0.075, -0.3), (-0.06, -0.46)]
_GA_WING_R = [(0.05, -0.2), (0.68, -0.2), (0.7, -0.18), (0.7, -0.04), (0.68, -0.02), (0.05, -0.02)]
_GA_TAIL_R = [(0.02, 0.33), (0.26, 0.35), (0.26, 0.45), (0.02, 0.46)]

LIVERIES = {
    "A": ((30, 70, 160), (245, 245, 245)),   # tail, fuselage
    "B": ((200, 40, 50), (245, 245, 245)),
}


def draw_airliner(c, x, y, heading, livery, shadow_layer=None):
    tail, body = LIVERIES[livery]
    L = AIRLINER_LEN
    parts_r = [_AIRLINER_WING_R, _AIRLINER_TAIL_R]
    shapes = [_AIRLINER_FUSELAGE] + parts_r + [mirror_x(p) for p in parts_r]
    if shadow_layer is not None:
        for s in shapes:
            shadow_layer.poly(rotate_points(s, x + 2.2, y + 2.2, heading, L))
        return
    outline = (110, 112, 118)
    for wing in (_AIRLINER_WING_R, mirror_x(_AIRLINER_WING_R)):
        c.poly(rotate_points(wing, x, y, heading, L), fill=(214, 218, 224), outline=outline,
               width_px=0.5)
    for eng in (_AIRLINER_ENGINE_R, mirror_x(_AIRLINER_ENGINE_R)):
        c.poly(rotate_points(eng, x, y, heading, L), fill=(160, 164, 172), outline=outline,
               width_px=0.4)
    for tp in (_AIRLINER_TAIL_R, mirror_x(_AIRLINER_TAIL_R)):
        c.poly(rotate_points(tp, x, y, heading, L), fill=(214, 218, 224), outline=outline,
               width_px=0.5)
    c.poly(rotate_points(_AIRLINER_FUSELAGE, x, y, heading, L), fill=body, outline=outline,
           width_px=0.5)
    c.poly(rotate_points(_AIRLINER_FIN, x, y, heading, L), fill=tail)
    # cockpit windows
    c.poly(rotate_points([(-0.03, -0.455), (0.03, -0.455), (0.04, -0.435), (-0.04, -0.435)],
                         x, y, heading, L), fill=(40, 50, 70))


def draw_ga_plane(c, x, y, heading, accent, shadow_layer=None):
    L = GA_PLANE_LEN
    shapes = [_GA_FUSELAGE, _GA_WING_R, mirror_x(_GA_WING_R), _GA_TAIL_R, mirror_x(_GA_TAIL_R)]
    if shadow_layer is not None:
        for s in shapes:
            shadow_layer.poly(rotate_points(s, x + 1.4, y + 1.4, heading, L))
        return
    outline = (100, 100, 106)
    for tp in (_GA_TAIL_R, mirror_x(_GA_TAIL_R)):
        c.poly(rotate_points(tp, x, y, heading, L), fill=(240, 240, 240), outline=outline,
               width_px=0.4)
    c.poly(rotate_points(_GA_FUSELAGE, x, y, heading, L), fill=(246, 246, 246), outline=outline,
           width_px=0.4)
    for w in (_GA_WING_R, mirror_x(_GA_WING_R)):
        c.poly(rotate_points(w, x, y, heading, L), fill=(240, 240, 240), outline=outline,
               width_px=0.4)
    # coloured wing tips and stripe
    for tip in ([(0.56, -0.2), (0.7, -0.2), (0.7, -0.02), (0.56, -0.02)],
                [(-0.7, -0.2), (-0.56, -0.2), (-0.56, -0.02), (-0.7, -0.02)],
                [(-0.02, -0.1), (0.02, -0.1), (0.02, 0.44), (-0.02, 0.44)]):
        c.poly(rotate_points(tip, x, y, heading, L), fill=accent)
    c.poly(rotate_points([(-0.05, -0.46), (0.05, -0.46), (0.05, -0.44), (-0.05, -0.44)],
                         x, y, heading, L), fill=(50, 50, 50))


# ---- the airport ----

def draw_airport_ground(c):
    c.poly(AIRPORT_BOUNDARY, fill=GRASS)
    # mown runway strip
    c.rect(22, 64, 488, 106, fill=GRASS_STRIP)
    # approach lights west of runway 09 and east of runway 27
    for i in range(1, 8):
        c.rect(RWY[0] - 6 * i - 0.8, 84.2, RWY[0] - 6 * i + 0.8, 85.8, fill=(235, 235, 220))
        c.rect(RWY[2] + 6 * i - 0.8, 84.2, RWY[2] + 6 * i + 0.8, 85.8, fill=(235, 235, 220))
    c.rect(RWY[0] - 26, 81, RWY[0] - 24, 89, fill=(235, 235, 220))
    c.rect(RWY[2] + 24, 81, RWY[2] + 26, 89, fill=(235, 235, 220))


def draw_runway(c):
    x0, y0, x1, y1 = RWY
    c.rect(x0, y0, x1, y1, fill=ASPHALT_RWY)
    cy = (y0 + y1) / 2
    # edge lines
    c.rect(x0, y0 + 0.5, x1, y0 + 1.1, fill=WHITE)
    c.rect(x0, y1 - 1.1, x1, y1 - 0.5, fill=WHITE)
    # threshold bars
    for xs, sign in ((x0 + 2, 1), (x1 - 2, -1)):
        for i in range(8):
            by = y0 + 1.9 + i * 1.35 if i < 4 else y0 + 1.9 + i * 1.35 + 0.9
            c.rect(min(xs, xs + sign * 10), by, max(xs, xs + sign * 10), by + 0.8, fill=WHITE)
    # designators
    c.text(x0 + 19, cy, "09", 6.5, WHITE, angle=90)
    c.text(x1 - 19, cy, "27", 6.5, WHITE, angle=-90)
    # aiming points and touchdown zone
    for xa, sign in ((x0 + 50, 1), (x1 - 50, -1)):
        c.rect(min(xa, xa + sign * 14), y0 + 2.4, max(xa, xa + sign * 14), y0 + 4.2, fill=WHITE)
        c.rect(min(xa, xa + sign * 14), y1 - 4.2, max(xa, xa + sign * 14), y1 - 2.4, fill=WHITE)
        for d in (-22, 24, 38):
            xt = xa + sign * d
            c.rect(min(xt, xt + sign * 7), y0 + 2.8, max(xt, xt + sign * 7), y0 + 3.7, fill=WHITE)
            c.rect(min(xt, xt + sign * 7), y1 - 3.7, max(xt, xt + sign * 7), y1 - 2.8, fill=WHITE)
    # centre line
    x = x0 + 32
    while x < x1 - 40:
        c.rect(x, cy - 0.35, x + 9, cy + 0.35, fill=WHITE)
        x += 16


def draw_taxiways(c):
    h = TWY_HALF
    c.rect(TWY_X0 - h, TWY_Y - h, TWY_X1 + h, TWY_Y + h, fill=ASPHALT_TWY)
    for x in TWY_LINKS:
        c.rect(x - h, RWY[3] - 1, x + h, TWY_Y, fill=ASPHALT_TWY)
        # fillets
        for s in (-1, 1):
            c.poly([(x + s * h, RWY[3] - 0.5), (x + s * (h + 5), RWY[3] - 0.5), (x + s * h, RWY[3] + 5)],
                   fill=ASPHALT_TWY)
            c.poly([(x + s * h, TWY_Y - h - 5), (x + s * h, TWY_Y - h + 0.5), (x + s * (h + 5), TWY_Y - h + 0.5)],
                   fill=ASPHALT_TWY)
    # link to the GA apron
    c.rect(96, TWY_Y, 104, 140, fill=ASPHALT_TWY)
    # centre lines
    c.line([(TWY_X0, TWY_Y), (TWY_X1, TWY_Y)], MARK_YELLOW, width_world=0.6)
    for x in TWY_LINKS:
        c.line([(x, (RWY[1] + RWY[3]) / 2), (x, TWY_Y)], MARK_YELLOW, width_world=0.6)
    c.line([(100, TWY_Y), (100, 140)], MARK_YELLOW, width_world=0.6)
    # holding points
    for x in TWY_LINKS:
        c.rect(x - h, RWY[3] + 8, x + h, RWY[3] + 9.2, fill=MARK_YELLOW)


def draw_apron(c):
    c.poly(APRON, fill=CONCRETE)
    if c.zoom >= 1.5:
        joint = (170, 170, 164)
        for x in range(176, 392, 12):
            c.line([(x, 133), (x, 211)], joint, width_px=0.6)
        for y in range(140, 212, 12):
            c.line([(171, y), (391, y)], joint, width_px=0.6)
    # taxi lane and stand lead-in lines
    c.line([(170, 140), (392, 140)], MARK_YELLOW, width_world=0.6)
    for x in STANDS:
        c.line([(x - 14, 140), (x - 4, 146), (x, 152), (x, STAND_NOSE_Y)], MARK_YELLOW,
               width_world=0.6)
        c.rect(x - 4, STAND_NOSE_Y - 0.3, x + 4, STAND_NOSE_Y + 0.5, fill=MARK_YELLOW)
        # stand safety box
        c.poly([(x - 16, 168), (x + 16, 168), (x + 16, 204), (x - 16, 204)], outline=(236, 236, 230),
               width_world=0.3)
    for i, x in enumerate(STANDS):
        c.text(x + 8, 154, str(i + 1), 5, MARK_YELLOW)
    # GA apron
    c.poly(GA_APRON, fill=CONCRETE_GA)
    for x in GA_STANDS:
        c.rect(x - 5, 149.5, x + 5, 150.1, fill=WHITE)
        c.rect(x - 0.3, 149.5, x + 0.3, 156, fill=WHITE)
    c.line([(30, 142), (150, 142)], MARK_YELLOW, width_world=0.5)
    # fuel pump on the GA apron
    c.rect(141, 146, 147, 152, fill=(210, 90, 40), outline=(120, 60, 30), width_world=0.4)


def draw_buildings(c, shadow):
    """shadow is called once with a Layer to collect shadows, then the roofs
    are drawn.  Returns nothing."""
    ga_roofs = [(176, 176, 184), (160, 166, 178), (176, 176, 184)]
    t = TERMINAL
    blocks = [
        (rect_pts(t[0], t[1], t[2], t[3]), (208, 208, 214)),
        (rect_pts(TOWER[0] - 6, TOWER[1] - 6, TOWER[0] + 6, TOWER[1] + 6), None),
        (HOTEL, (196, 150, 120)),
        (rect_pts(*RENTAL), (150, 160, 176)),
        (rect_pts(410, 148, 462, 188), (190, 196, 204)),   # maintenance hangar
        (rect_pts(420, 196, 462, 210), (200, 70, 60)),      # fire station
    ] + [(rect_pts(*g), col) for g, col in zip(GA_HANGARS, ga_roofs)] + [
        (rect_pts(*GA_CLUB), (190, 170, 140)),              # flying club
    ]
    if shadow is not None:
        for pts, _ in blocks:
            shadow.poly([(x + 3, y + 3) for x, y in pts])
        shadow.circle(TOWER[0] + 4, TOWER[1] + 4, 5.5)
        return
    for pts, col in blocks:
        if col is not None:
            c.poly(pts, fill=col, outline=mix(col, (0, 0, 0), 0.35), width_px=0.6)
    # terminal roof details: glass hall, skylights, plant
    c.rect(262, 214, 298, 238, fill=(150, 190, 215), outline=(100, 130, 160), width_world=0.5)
    for x in range(266, 298, 6):
        c.line([(x, 214), (x, 238)], (120, 160, 190), width_px=0.5)
    for x0 in (196, 304):
        for i in range(5):
            xx = x0 + 4 + i * 12
            c.rect(xx, 218, xx + 7, 222, fill=(186, 186, 194))
    c.rect(200, 228, 214, 236, fill=(160, 162, 168))
    c.rect(346, 228, 362, 236, fill=(160, 162, 168))
    # hangar roof ribs
    for g in GA_HANGARS + [(410, 148, 462, 188)]:
        x0, y0, x1, y1 = g
        step = (x1 - x0) / 6.0
        for i in range(1, 6):
            c.line([(x0 + i * step, y0 + 0.5), (x0 + i * step, y1 - 0.5)], (140, 144, 152),
                   width_px=0.5)
    # control tower: round cab
    c.circle(TOWER[0], TOWER[1], 6, fill=(220, 222, 226), outline=(90, 90, 96), width_px=0.6)
    c.circle(TOWER[0], TOWER[1], 3.6, fill=(70, 110, 150))
    # jet bridges
    for x in STANDS:
        c.line([(x + 12, 212), (x + 5, 196)], (128, 130, 138), width_world=3.4)
        c.line([(x + 12, 212), (x + 5, 196)], (168, 170, 178), width_world=2.2)
        c.rect(x + 2.5, 193.5, x + 7.5, 198, fill=(128, 130, 138))
    # hotel pool
    c.rect(140, 238, 154, 246, fill=(110, 190, 220), outline=(240, 240, 240), width_world=0.6)


def draw_landside(c):
    # car park surfaces and stall rows
    for (x0, y0, x1, y1) in CAR_PARKS:
        c.rect(x0, y0, x1, y1, fill=PARKING, outline=(224, 224, 224), width_world=0.5)
    # roads: terminal curb, loop and access
    loop = [(LOOP_W, CURB_Y), (LOOP_E, CURB_Y), (LOOP_E, LOOP_S), (LOOP_W, LOOP_S), (LOOP_W, CURB_Y)]
    roads = [loop, [(ACCESS_X, LOOP_S), (ACCESS_X, 352)], [(LOOP_E, LOOP_S), (480, LOOP_S)],
             [(LOOP_E, 232), (482, 232)], [(LOOP_W, 276), (132, 276)], [(LOOP_E, CURB_Y), (LOOP_E, 232)]]
    for r in roads:
        c.line(r, ROAD_EDGE, width_world=8.0)
    for r in roads:
        c.line(r, ROAD, width_world=6.4)
    if c.zoom >= 1.0:
        c.dashed((LOOP_W + 6, CURB_Y), (LOOP_E - 6, CURB_Y), WHITE, 0.5, 4, 4)
        c.dashed((ACCESS_X, LOOP_S + 5), (ACCESS_X, 350), WHITE, 0.5, 4, 4)
    # pedestrian crossings at the terminal doors
    for x in (230, 280, 330):
        for i in range(5):
            c.rect(x - 4 + i * 1.8, CURB_Y - 3, x - 3.2 + i * 1.8, CURB_Y + 3, fill=WHITE)
    # cars
    rng = Rng(31337)
    car_cols = [(200, 40, 40), (40, 70, 160), (235, 235, 235), (30, 30, 34), (150, 150, 156),
                (60, 130, 70), (220, 180, 40), (120, 40, 40), (90, 120, 170)]
    for (x0, y0, x1, y1) in CAR_PARKS:
        y = y0 + 3
        row = 0
        while y + 6 <= y1 - 1:
            x = x0 + 2
            while x + 2.6 <= x1 - 1:
                c.line([(x + 1.3, y), (x + 1.3, y + 6)], (206, 206, 206), width_px=0.3)
                if rng.next_u32() % 100 < 72:
                    c.rect(x + 0.4, y + 0.7, x + 2.2, y + 5.3, fill=rng.pick(car_cols))
                x += 3.0
            y += 7 if row % 2 == 0 else 9
            row += 1
    # cars and buses at the curb
    for x, col, lng in ((200, (40, 70, 160), 4.5), (214, (235, 235, 235), 4.5),
                        (244, (200, 160, 30), 12), (306, (30, 30, 34), 4.5), (350, (140, 40, 40), 4.5)):
        c.rect(x, CURB_Y + 0.6, x + lng, CURB_Y + 2.6, fill=col)
    # trees along the landside roads
    for x in range(186, 380, 12):
        c.circle(x, 251.5, 2.2, fill=(70, 126, 60))
    for y in range(312, 350, 9):
        c.circle(ACCESS_X - 7, y, 2.2, fill=(70, 126, 60))
        c.circle(ACCESS_X + 7, y, 2.2, fill=(70, 126, 60))


def draw_fence(c):
    if c.zoom >= 0.9:
        c.line(AIRSIDE_FENCE, (70, 84, 60), width_px=0.8)


def draw_apron_traffic(c, shadow):
    if shadow is not None:
        for x, (liv) in PARKED.items():
            if liv is not None:
                draw_airliner(c, x, STAND_NOSE_Y - AIRLINER_LEN / 2, 180, liv[0], shadow_layer=shadow)
        for (x, y, hd, col) in GA_PLANES:
            draw_ga_plane(c, x, y, hd, col, shadow_layer=shadow)
        return
    for x, liv in PARKED.items():
        if liv is not None:
            draw_airliner(c, x, STAND_NOSE_Y - AIRLINER_LEN / 2, 180, liv[0])
    for (x, y, hd, col) in GA_PLANES:
        draw_ga_plane(c, x, y, hd, col)
    # ground vehicles: tugs, baggage trains, fuel truck
    for x in STANDS[:2]:
        c.rect(x - 11, 194, x - 8, 199, fill=(240, 200, 40))
        for i in range(3):
            c.rect(x - 20, 188 + i * 3.4 - 6, x - 17, 188 + i * 3.4 - 3.6, fill=(90, 100, 120))
    c.rect(346, 176, 350, 188, fill=(220, 220, 220))   # catering truck on the empty stand
    c.rect(346, 176, 350, 179, fill=(200, 60, 50))
    c.rect(296, 176, 299.5, 186, fill=(230, 120, 30))   # fuel truck


def draw_lamps(c, glow):
    if glow is not None:
        for (x, y) in LAMPS:
            glow.circle(x, y, 7)
        return
    for (x, y) in LAMPS:
        c.circle(x, y, 1.4, fill=(60, 60, 66))
        c.rect(x - 2.6, y - 0.6, x + 2.6, y + 0.6, fill=(90, 90, 96))
        for dx in (-2.2, 0, 2.2):
            c.circle(x + dx, y, 0.7, fill=(255, 244, 200))


def render_plan(c):
    draw_fields(c)
    draw_forests(c)
    draw_towns(c)
    draw_water(c)
    draw_roads(c)
    draw_airport_ground(c)
    draw_runway(c)
    draw_taxiways(c)
    draw_apron(c)
    draw_landside(c)
    glow = c.layer()
    draw_lamps(c, glow)
    glow.apply((255, 236, 160), 0.45)
    sh = c.layer()
    draw_buildings(c, sh)
    draw_apron_traffic(c, sh)
    sh.apply((20, 30, 20), 0.35)
    draw_buildings(c, None)
    draw_fence(c)
    draw_apron_traffic(c, None)
    draw_lamps(c, None)


# --------------------------------------------------------------------------
# Preview markers
# --------------------------------------------------------------------------

MARK_WHITE = (255, 255, 255)
MARK_OUTLINE_YELLOW = (255, 220, 0)
MARK_CIRCLE = (232, 24, 24)


def outline(c, pts, colour):
    halo = c.layer()
    halo.line(pts + [pts[0]], 5.0)
    halo.apply((0, 0, 0), 0.35)
    c.line(pts + [pts[0]], colour, width_px=2.6)


def ring(c, x, y, r_px, colour=MARK_CIRCLE):
    """A circle r_px output pixels wide around world point (x, y)."""
    r = r_px / c.zoom
    halo = c.layer()
    px, py = c.p(x, y)
    pr = r * c.k
    w = c.opx(5.0)
    halo.draw.ellipse((px - pr - w / 2, py - pr - w / 2, px + pr + w / 2, py + pr + w / 2),
                      outline=255, width=w)
    halo.apply((255, 255, 255), 0.55)
    c.circle(x, y, r, outline=colour, width_px=3.0)


def ellipse_ring(c, x0, y0, x1, y1, colour=MARK_CIRCLE, pad_px=6):
    a = c.p(x0, y0)
    b = c.p(x1, y1)
    pad = pad_px * c.ss
    box = (a[0] - pad, a[1] - pad, b[0] + pad, b[1] + pad)
    halo = c.layer()
    w = c.opx(5.0)
    halo.draw.ellipse((box[0] - w / 2, box[1] - w / 2, box[2] + w / 2, box[3] + w / 2),
                      outline=255, width=w)
    halo.apply((255, 255, 255), 0.55)
    c.draw.ellipse(box, outline=colour, width=c.opx(3.0))


def tint_landclass(c):
    tints = [
        (FARMLAND, (250, 210, 40), 0.42),
        (FORESTS, (0, 200, 90), 0.42),
        (TOWNS, (240, 60, 40), 0.45),
        (LAKES, (40, 120, 255), 0.45),
    ]
    for polys, colour, alpha in tints:
        lay = c.layer()
        for p in polys:
            lay.poly(p)
        lay.apply(colour, alpha)
        for p in polys:
            c.poly(p, outline=mix(colour, (0, 0, 0), 0.25), width_px=1.2)
    # legend, inside the visible part
    x, y = 14 * c.ss, (VISIBLE_H - 84) * c.ss
    d = c.draw
    lay = c.layer()
    lay.draw.rounded_rectangle((x, y, x + 104 * c.ss, y + 74 * c.ss), radius=5 * c.ss, fill=255)
    lay.apply((20, 30, 40), 0.6)
    f = font(FONT_BOLD, 11 * c.ss)
    for i, (label, colour) in enumerate((("Town", (240, 60, 40)), ("Forest", (0, 200, 90)),
                                         ("Farmland", (250, 210, 40)), ("Water", (40, 120, 255)))):
        yy = y + (8 + i * 16) * c.ss
        d.rectangle((x + 8 * c.ss, yy, x + 20 * c.ss, yy + 11 * c.ss), fill=colour,
                    outline=(255, 255, 255), width=c.ss)
        d.text((x + 28 * c.ss, yy + 5.5 * c.ss), label, font=f, fill=(255, 255, 255), anchor="lm")


def airport_label(c):
    """Name plate for the overview, bottom left of the visible part."""
    x, y = 10 * c.ss, (VISIBLE_H - 40) * c.ss
    lay = c.layer()
    lay.draw.rounded_rectangle((x, y, x + 232 * c.ss, y + 32 * c.ss), radius=5 * c.ss, fill=255)
    lay.apply((16, 36, 80), 0.72)
    c.draw.text((x + 8 * c.ss, y + 9 * c.ss), "XKTB", font=font(FONT_BOLD, 13 * c.ss),
                fill=(255, 255, 255), anchor="lm")
    c.draw.text((x + 8 * c.ss, y + 23 * c.ss), "Norvanta Brevaldt Halvesk",
                font=font(FONT_REGULAR, 11 * c.ss), fill=(230, 236, 255), anchor="lm")


# name -> (size, view centre x, y, zoom, marker function or None)
def _mark_apron(c):
    outline(c, APRON_ONLY_OUTLINE, MARK_WHITE)


def _mark_landside(c):
    outline(c, LANDSIDE_OUTLINE, MARK_WHITE)


def _mark_airliner(c):
    ring(c, 280, STAND_NOSE_Y - AIRLINER_LEN / 2, 52)


def _mark_ga(c):
    for (x, y, _, _) in GA_PLANES:
        ring(c, x, y, 31)


def _mark_cars(c):
    for (x0, y0, x1, y1) in CAR_PARKS:
        ellipse_ring(c, x0, y0, x1, y1)


def _mark_lamps(c):
    for (x, y) in LAMPS:
        ring(c, x, y, 15)


def _mark_terminal(c):
    outline(c, APRON_OUTLINE, MARK_OUTLINE_YELLOW)


PREVIEWS = {
    "overview.gif": ((PREVIEW_W, PREVIEW_H), 256, 200, 1.0, airport_label),
    "preview_apron.gif": ((PREVIEW_W, PREVIEW_H), 270, 170, 1.6, _mark_apron),
    "preview_landside.gif": ((PREVIEW_W, PREVIEW_H), 300, 225, 1.2, _mark_landside),
    "preview_airliner.gif": ((PREVIEW_W, PREVIEW_H), 282, 182, 3.0, _mark_airliner),
    "preview_ga.gif": ((PREVIEW_W, PREVIEW_H), 90, 174, 3.6, _mark_ga),
    "preview_cars.gif": ((PREVIEW_W, PREVIEW_H), 335, 262, 1.6, _mark_cars),
    "preview_lamps.gif": ((PREVIEW_W, PREVIEW_H), 281, 200, 2.5, _mark_lamps),
    "preview_terminal.gif": ((PREVIEW_W, PREVIEW_H), 281, 190, 1.7, _mark_terminal),
    "preview_landclass.gif": ((PREVIEW_W, 468), 270, 210, 0.5, tint_landclass),
}


def render_preview(name, with_marker=True):
    """The RGB picture (full colour, before the palette is made)."""
    (w, h), cx, cy, zoom, marker = PREVIEWS[name]
    c = Canvas(w, h, cx, cy, zoom)
    render_plan(c)
    if with_marker and marker is not None:
        marker(c)
    return c.finish()


def to_gif_palette(img, colours=256):
    return img.quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                        dither=Image.Dither.NONE)


# --------------------------------------------------------------------------
# Banner
# --------------------------------------------------------------------------

BANNER_SIZE = (733, 70)
BANNER_BLUE_TOP = (22, 52, 118)
BANNER_BLUE_BOTTOM = (10, 30, 80)
STUDIO_NAME = "VELDMARK STUDIO"
STUDIO_LINES = ("Scenery for Prepar3D v4", "XKTB Norvanta Brevaldt Halvesk")
TEXT_BOX = (456, 660)
PICTO_BOX = (666, 730)
# the program writes its version label here; keep it plain
LABEL_ZONE = (190, 28, 390, 50)


def _pictogram(kind, size):
    """A white pictogram on transparent ground, drawn at 8x."""
    s = 8
    n = size * s
    im = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(im)

    def P(x, y):
        return (x * n / 24.0, y * n / 24.0)

    def R(x0, y0, x1, y1, **kw):
        d.rectangle(P(x0, y0) + P(x1, y1), **kw)

    def E(x0, y0, x1, y1, **kw):
        d.ellipse(P(x0, y0) + P(x1, y1), **kw)

    W = 255
    if kind == "aeroplane":
        pts = [(12, 1), (13.4, 2.5), (13.6, 9), (23, 14), (23, 16), (13.6, 13.5), (13.2, 19),
               (16, 21.5), (16, 23), (12, 22), (8, 23), (8, 21.5), (10.8, 19), (10.4, 13.5),
               (1, 16), (1, 14), (10.4, 9), (10.6, 2.5)]
        d.polygon([P(x, y) for x, y in pts], fill=W)
    elif kind == "train":
        d.rounded_rectangle(P(5, 2) + P(19, 18), radius=n * 3 / 24, fill=W)
        R(7, 4.5, 17, 10, fill=0)
        E(7, 12.5, 10, 15.5, fill=0)
        E(14, 12.5, 17, 15.5, fill=0)
        d.polygon([P(7, 18), P(9, 18), P(6, 23), P(4, 23)], fill=W)
        d.polygon([P(15, 18), P(17, 18), P(20, 23), P(18, 23)], fill=W)
    elif kind == "bus":
        d.rounded_rectangle(P(4, 2) + P(20, 20), radius=n * 2.5 / 24, fill=W)
        R(6, 5, 18, 12, fill=0)
        R(5.5, 2.8, 18.5, 3.8, fill=0)
        E(6, 14.5, 9, 17.5, fill=0)
        E(15, 14.5, 18, 17.5, fill=0)
        R(5, 20, 8, 23, fill=W)
        R(16, 20, 19, 23, fill=W)
    elif kind == "car":
        # side view: cabin with two windows, body, wheels
        d.polygon([P(5, 11), P(8, 5), P(16, 5), P(19.5, 11)], fill=W)
        d.polygon([P(7, 10.5), P(9, 6.5), P(11.5, 6.5), P(11.5, 10.5)], fill=0)
        d.polygon([P(12.8, 10.5), P(12.8, 6.5), P(15.4, 6.5), P(17.4, 10.5)], fill=0)
        d.rounded_rectangle(P(1, 10) + P(23, 17), radius=n * 2 / 24, fill=W)
        E(3.5, 13.5, 10.5, 20.5, fill=0)
        E(13.5, 13.5, 20.5, 20.5, fill=0)
        E(4.8, 14.8, 9.2, 19.2, fill=W)
        E(14.8, 14.8, 19.2, 19.2, fill=W)
    elif kind == "tractor":
        # cab, bonnet, big rear wheel, small front wheel
        R(4, 4, 12, 13, fill=W)
        R(5.5, 5.5, 10.5, 10, fill=0)
        R(12, 9, 20, 14, fill=W)
        R(17, 5.5, 18.5, 9, fill=W)
        E(2, 11, 13, 22, fill=W)
        E(5, 14, 10, 19, fill=0)
        E(15, 15, 22, 22, fill=W)
        E(17.2, 17.2, 19.8, 19.8, fill=0)
    return im.resize((size, size), Image.LANCZOS)


def _emblem(size):
    """Studio logo: a ring with a runway running to the horizon, an
    aeroplane climbing above it."""
    s = 8
    n = size * s
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    c = n / 2
    d.ellipse((s, s, n - s, n - s), fill=(255, 255, 255, 255))
    r_in = n / 2 - 4.5 * s
    d.ellipse((c - r_in, c - r_in, c + r_in, c + r_in), fill=(30, 74, 160, 255))
    # ground below the horizon, inside the inner disc
    ground = Image.new("L", (n, n), 0)
    gd = ImageDraw.Draw(ground)
    gd.ellipse((c - r_in, c - r_in, c + r_in, c + r_in), fill=255)
    gd.rectangle((0, 0, n, c + 2 * s), fill=0)
    im.paste((40, 120, 80, 255), (0, 0), ground)
    # runway in perspective
    rw = Image.new("L", (n, n), 0)
    rd = ImageDraw.Draw(rw)
    rd.polygon([(c - 1.2 * s, c + 2 * s), (c + 1.2 * s, c + 2 * s), (c + 9 * s, n), (c - 9 * s, n)],
               fill=255)
    rw = Image.composite(rw, Image.new("L", (n, n), 0), ground)
    im.paste((235, 240, 250, 255), (0, 0), rw)
    # climbing aeroplane
    plane = [(0, -10), (1.3, -8), (1.4, -2.5), (9, 2), (9, 3.6), (1.4, 1.2), (1.2, 6),
             (3.6, 8), (3.6, 9.2), (0, 8.4), (-3.6, 9.2), (-3.6, 8), (-1.2, 6), (-1.4, 1.2),
             (-9, 3.6), (-9, 2), (-1.4, -2.5), (-1.3, -8)]
    pts = rotate_points(plane, c + 1.5 * s, c - 5.5 * s, 45, s * 1.05)
    d.polygon(pts, fill=(255, 255, 255, 255))
    return im.resize((size, size), Image.LANCZOS)


def _fit_font(path, text, max_w, start):
    size = start
    while size > 6:
        f = font(path, size)
        if f.getlength(text) <= max_w:
            return f
        size -= 1
    return font(path, 6)


def make_banner():
    w, h = BANNER_SIZE
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(BANNER_BLUE_TOP, BANNER_BLUE_BOTTOM, y / (h - 1)))
    # thin accent line at the foot
    d.line([(0, h - 3), (w, h - 3)], fill=(90, 150, 230))
    # logo: emblem and word mark
    em = _emblem(58)
    img.paste(em, (8, 6), em)
    d.text((74, 19), "VELDMARK", font=font(FONT_BOLD, 18), fill=(255, 255, 255), anchor="lm")
    d.text((75, 40), "studio", font=font(FONT_REGULAR, 14), fill=(170, 200, 245), anchor="lm")
    # text block
    x0, x1 = TEXT_BOX
    f1 = _fit_font(FONT_BOLD, STUDIO_NAME, x1 - x0, 17)
    f2 = _fit_font(FONT_REGULAR, STUDIO_LINES[0], x1 - x0, 13)
    f3 = _fit_font(FONT_REGULAR, STUDIO_LINES[1], x1 - x0, 11)
    d.text((x0, 16), STUDIO_NAME, font=f1, fill=(255, 255, 255), anchor="lm")
    d.text((x0, 36), STUDIO_LINES[0], font=f2, fill=(255, 255, 255), anchor="lm")
    d.text((x0, 53), STUDIO_LINES[1], font=f3, fill=(190, 210, 245), anchor="lm")
    # divider left of the text block
    d.line([(x0 - 10, 10), (x0 - 10, 60)], fill=(90, 130, 200), width=1)
    # pictograms: aeroplane, train, bus over car, tractor
    size = 20
    px0, px1 = PICTO_BOX
    gap = (px1 - px0 - 3 * size) / 2.0
    row1 = [("aeroplane", px0), ("train", px0 + size + gap), ("bus", px0 + 2 * (size + gap))]
    mid = (px0 + px1) / 2.0
    row2 = [("car", mid - size - gap / 2), ("tractor", mid + gap / 2)]
    for row, y in ((row1, 7), (row2, 38)):
        for kind, x in row:
            img.paste((255, 255, 255), (int(round(x)), y), _pictogram(kind, size))
    return img


# --------------------------------------------------------------------------
# Toolbar buttons (32 x 32, yellow ground used as transparent mask colour)
# --------------------------------------------------------------------------

class ButtonPainter:
    def __init__(self):
        self.n = BUTTON_SIZE * BUTTON_SS
        self.img = Image.new("RGBA", (self.n, self.n), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def P(self, x, y):
        return (x * BUTTON_SS, y * BUTTON_SS)

    def disc(self, cx, cy, r, fill, outline=None, width=0.0):
        s = BUTTON_SS
        self.d.ellipse(((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s), fill=fill)
        if outline is not None:
            self.d.ellipse(((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s),
                           outline=outline, width=int(round(width * s)))

    def polygon(self, pts, fill):
        self.d.polygon([self.P(x, y) for x, y in pts], fill=fill)

    def over(self, layer):
        self.img = Image.alpha_composite(self.img, layer.img)
        self.d = ImageDraw.Draw(self.img)

    def globe(self, cx, cy, r):
        s = BUTTON_SS
        layer = ButtonPainter()
        # shaded sphere: rings from dark rim to light highlight
        steps = 16
        for i in range(steps):
            t = i / (steps - 1)
            rr = r * (1 - 0.75 * t)
            ox, oy = cx - 0.3 * r * t, cy - 0.3 * r * t
            layer.disc(ox, oy, rr, mix((24, 78, 170), (120, 190, 250), t) + (255,))
        # grid lines, clipped to the sphere
        grid = Image.new("L", (self.n, self.n), 0)
        g = ImageDraw.Draw(grid)
        lw = int(round(0.9 * s))
        box = ((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s)
        for k in (0.0, 0.5):
            g.ellipse((box[0] + k * r * s, box[1], box[2] - k * r * s, box[3]), outline=255, width=lw)
        g.line([((cx) * s, box[1]), ((cx) * s, box[3])], fill=255, width=lw)
        for dy in (-0.5, 0.0, 0.5):
            y = cy + dy * r
            half = math.sqrt(max(0.0, r * r - (dy * r) ** 2))
            g.line([((cx - half) * s, y * s), ((cx + half) * s, y * s)], fill=255, width=lw)
        clip = Image.new("L", (self.n, self.n), 0)
        ImageDraw.Draw(clip).ellipse(box, fill=255)
        grid = Image.composite(grid, Image.new("L", (self.n, self.n), 0), clip)
        layer.img.paste((210, 236, 255, 255), (0, 0), grid.point(lambda v: v * 170 // 255))
        layer.disc(cx, cy, r, None, outline=(12, 44, 110, 255), width=1.0)
        self.over(layer)

    def badge(self, cx, cy, r, colour):
        self.disc(cx, cy, r + 1.1, (255, 255, 255, 255))
        self.disc(cx, cy, r, colour + (255,))
        self.disc(cx - 0.25 * r, cy - 0.3 * r, r * 0.55, mix(colour, (255, 255, 255), 0.18) + (255,))
        # redraw rim so the highlight stays inside
        self.disc(cx, cy, r, None, outline=mix(colour, (0, 0, 0), 0.3) + (255,), width=0.8)

    def finish(self):
        """Downscale, flatten partly covered edge pixels onto a window grey,
        and put the exact mask yellow everywhere else."""
        small = self.img.resize((BUTTON_SIZE, BUTTON_SIZE), Image.LANCZOS)
        px = small.load()
        rgb = Image.new("RGB", small.size)
        out = rgb.load()
        mask = Image.new("1", small.size, 0)
        mp = mask.load()
        for y in range(BUTTON_SIZE):
            for x in range(BUTTON_SIZE):
                r, g, b, a = px[x, y]
                if a < 80:
                    out[x, y] = BUTTON_EDGE_BLEND
                    continue
                t = a / 255.0
                out[x, y] = tuple(int(round(cv * t + bv * (1 - t)))
                                  for cv, bv in zip((r, g, b), BUTTON_EDGE_BLEND))
                mp[x, y] = 1
        return button_to_gif(rgb, mask)


def button_to_gif(rgb, mask):
    """Quantise the motif, then add the exact yellow as its own palette entry
    for the ground.  No motif colour may equal the mask colour."""
    q = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    pal = q.getpalette()[:3 * 255]
    used = len(pal) // 3
    for i in range(used):
        if tuple(pal[3 * i:3 * i + 3]) == MASK_YELLOW:
            pal[3 * i + 2] = 24          # nudge a stray yellow off the mask colour
    pal += list(MASK_YELLOW)
    yellow_index = used
    qp = q.load()
    mp = mask.load()
    for y in range(rgb.height):
        for x in range(rgb.width):
            if not mp[x, y]:
                qp[x, y] = yellow_index
    q.putpalette(pal)
    return q


def button_register():
    b = ButtonPainter()
    b.globe(13.5, 13.5, 12.5)
    b.badge(22.5, 22.5, 8.2, (34, 160, 60))
    w = (255, 255, 255, 255)
    b.polygon(rect_pts(21.2, 17.6, 23.8, 27.4), w)
    b.polygon(rect_pts(17.6, 21.2, 27.4, 23.8), w)
    return b.finish()


def button_deregister():
    b = ButtonPainter()
    b.globe(13.5, 13.5, 12.5)
    b.badge(22.5, 22.5, 8.2, (210, 36, 36))
    w = (255, 255, 255, 255)
    arm = [(-1.3, -5.0), (1.3, -5.0), (1.3, 5.0), (-1.3, 5.0)]
    b.polygon(rotate_points(arm, 22.5, 22.5, 45), w)
    b.polygon(rotate_points(arm, 22.5, 22.5, -45), w)
    return b.finish()


def button_default():
    b = ButtonPainter()
    b.disc(16, 16, 15, (64, 66, 72, 255), outline=(34, 36, 40, 255), width=1.0)
    b.disc(15.2, 14.8, 12.5, (78, 80, 88, 255))
    teeth = 8
    pts = []
    r_out, r_in = 11.2, 8.6
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        for da, rr in ((-0.24, r_in), (-0.17, r_out), (0.17, r_out), (0.24, r_in)):
            a = a0 + da
            pts.append((16 + rr * math.cos(a), 16 + rr * math.sin(a)))
        a = a0 + math.pi / teeth
        pts.append((16 + r_in * math.cos(a), 16 + r_in * math.sin(a)))
    b.polygon(pts, (250, 250, 250, 255))
    b.disc(16, 16, 4.0, (64, 66, 72, 255))
    return b.finish()


def button_manual():
    b = ButtonPainter()
    cover = (30, 80, 170, 255)
    edge = (60, 60, 70, 255)
    # cover under the pages
    b.polygon([(1, 9), (16, 11), (31, 9), (31, 28), (16, 30.5), (1, 28)], cover)
    # pages
    left = [(2.8, 6.5), (9, 5.4), (15.2, 7.6), (15.2, 28.2), (9, 26.2), (2.8, 26.8)]
    right = [(16.8, 7.6), (23, 5.4), (29.2, 6.5), (29.2, 26.8), (23, 26.2), (16.8, 28.2)]
    b.polygon([(x - 0.5, y - 0.5) for x, y in left] , edge)
    b.polygon([(x + 0.5, y - 0.5) for x, y in right], edge)
    b.polygon(left, (252, 250, 242, 255))
    b.polygon(right, (252, 250, 242, 255))
    b.polygon([(15.2, 7.6), (16.8, 7.6), (16.8, 28.6), (15.2, 28.6)], (170, 170, 178, 255))
    # text lines on the left page
    for i, y in enumerate((10.5, 13.5, 16.5, 19.5, 22.5)):
        x1 = 13.2 if i % 2 == 0 else 11.5
        b.polygon([(5, y), (x1, y + 0.6), (x1, y + 1.5), (5, y + 0.9)], (150, 154, 170, 255))
    # the letter i on the right page
    blue = (24, 80, 190, 255)
    b.disc(23, 10.3, 1.9, blue)
    b.polygon([(20.6, 13.6), (24.4, 13.6), (24.4, 22.6), (26, 22.6), (26, 24.6), (20.2, 24.6),
               (20.2, 22.6), (21.8, 22.6), (21.8, 15.6), (20.6, 15.6)], blue)
    return b.finish()


def button_exit():
    b = ButtonPainter()
    b.globe(12.5, 16.5, 12.0)
    green = (40, 170, 60, 255)
    dark = (20, 90, 30, 255)
    arrow = [(24, 1.2), (31.2, 10), (27, 10), (27, 30.6), (21, 30.6), (21, 10), (16.8, 10)]
    # dark rim around the arrow so it stands off the globe
    cx = sum(x for x, _ in arrow) / len(arrow)
    cy = sum(y for _, y in arrow) / len(arrow)
    grown = [(cx + (x - cx) * 1.0, y) for x, y in arrow]
    b.polygon([(x, y) for x, y in grown], dark)
    inner = [(24, 2.9), (29.0, 9.0), (25.8, 9.0), (25.8, 29.4), (22.2, 29.4), (22.2, 9.0), (19.0, 9.0)]
    b.polygon(inner, green)
    b.polygon([(22.2, 9.0), (23.2, 9.0), (23.2, 29.4), (22.2, 29.4)], (110, 215, 120, 255))
    return b.finish()


BUTTONS = {
    "button_register.gif": button_register,
    "button_deregister.gif": button_deregister,
    "button_default.gif": button_default,
    "button_manual.gif": button_manual,
    "button_exit.gif": button_exit,
}


# --------------------------------------------------------------------------
# Program icon: 32x32 and 16x16, 16 colours each, written by hand
# --------------------------------------------------------------------------

ICON_BLUE = (14, 42, 104)


def icon_picture(size):
    """RGBA picture: a white airliner seen from above, nose to the upper
    right, on a dark blue rounded square."""
    s = 16
    n = size * s
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    radius = (5 if size >= 32 else 3) * s
    d.rounded_rectangle((0, 0, n - 1, n - 1), radius=radius, fill=ICON_BLUE + (255,))
    L = n * (0.9 if size >= 32 else 0.95)
    shapes = [_AIRLINER_FUSELAGE, _AIRLINER_WING_R, mirror_x(_AIRLINER_WING_R),
              _AIRLINER_TAIL_R, mirror_x(_AIRLINER_TAIL_R)]
    if size >= 32:
        shapes += [_AIRLINER_ENGINE_R, mirror_x(_AIRLINER_ENGINE_R)]
    for sh in shapes:
        pts = rotate_points(sh, n / 2, n / 2, 45, L)
        d.polygon(pts, fill=(255, 255, 255, 255))
    # a wider fuselage reads better at this size
    body = [(x * 1.5, y) for x, y in _AIRLINER_FUSELAGE]
    d.polygon(rotate_points(body, n / 2, n / 2, 45, L), fill=(255, 255, 255, 255))
    return im.resize((size, size), Image.LANCZOS)


def icon_image_bytes(size):
    """One icon image: BITMAPINFOHEADER, 16-colour palette, 4-bit XOR
    bitmap and 1-bit AND mask, rows bottom up."""
    rgba = icon_picture(size)
    alpha = rgba.getchannel("A")
    opaque = [[alpha.getpixel((x, y)) >= 128 for x in range(size)] for y in range(size)]
    flat = Image.new("RGB", (size, size), ICON_BLUE)
    flat.paste(rgba, (0, 0), rgba)
    q = flat.quantize(colors=15, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    pal = q.getpalette()[:45]
    pal += [0] * (45 - len(pal))
    # index 0 is black and used for transparent pixels (AND=1, XOR=black);
    # the drawn colours take 1..15
    palette = [(0, 0, 0)] + [tuple(pal[3 * i:3 * i + 3]) for i in range(15)]
    qp = q.load()
    index = [[(qp[x, y] + 1) if opaque[y][x] else 0 for x in range(size)] for y in range(size)]

    xor_row = ((size * 4 + 31) // 32) * 4
    and_row = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         (xor_row + and_row) * size, 0, 0, 16, 0)
    body = bytearray(header)
    for r, g, b in palette:
        body += bytes((b, g, r, 0))
    for y in range(size - 1, -1, -1):
        row = bytearray(xor_row)
        for x in range(size):
            v = index[y][x]
            if x % 2 == 0:
                row[x // 2] |= v << 4
            else:
                row[x // 2] |= v
        body += row
    for y in range(size - 1, -1, -1):
        row = bytearray(and_row)
        for x in range(size):
            if not opaque[y][x]:
                row[x // 8] |= 0x80 >> (x % 8)
        body += row
    return bytes(body)


def make_icon():
    images = [(32, icon_image_bytes(32)), (16, icon_image_bytes(16))]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    return bytes(out)


# --------------------------------------------------------------------------

def main(argv):
    out_dir = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out_dir, exist_ok=True)
    for name in PREVIEWS:
        to_gif_palette(render_preview(name)).save(os.path.join(out_dir, name))
    to_gif_palette(make_banner(), 128).save(os.path.join(out_dir, "banner.gif"))
    for name, fn in BUTTONS.items():
        fn().save(os.path.join(out_dir, name))
    with open(os.path.join(out_dir, "setvora.ico"), "wb") as f:
        f.write(make_icon())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
