#!/usr/bin/env python3
"""Draws the game's icon pictures into assets/sprites/ as 128x128 RGBA PNGs.

Every picture is built from flat shapes given as signed distance functions, so edges are anti-aliased by
their distance. One style for all: the union of a picture's shapes gets a dark outline, each shape a
light rim on its upper left and a shade on its lower right. Python standard library only:
    python3 scripts/make_sprites.py [OUTPUT_DIRECTORY]
"""

import math
import os
import struct
import sys
import zlib

SIZE = 128
OUTLINE = 4.0
OUTLINE_COLOR = (0.09, 0.1, 0.2)
RIM_OFFSET = 4.0


# ---- shapes: functions (x, y) -> signed distance in pixels, negative inside; y grows downwards ----

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(cx, cy, w, h, radius=0.0, angle=0.0):
    cos_a, sin_a = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    hw, hh = w / 2 - radius, h / 2 - radius

    def sdf(x, y):
        dx, dy = x - cx, y - cy
        lx, ly = abs(dx * cos_a + dy * sin_a) - hw, abs(-dx * sin_a + dy * cos_a) - hh
        return math.hypot(max(lx, 0), max(ly, 0)) + min(max(lx, ly), 0) - radius
    return sdf


def segment(ax, ay, bx, by, width):
    def sdf(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - width / 2
    return sdf


def polygon(points, radius=0.0):
    def sdf(x, y):
        best, inside = float("inf"), False
        for i, (ax, ay) in enumerate(points):
            bx, by = points[i - 1]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return (-best if inside else best) - radius
    return sdf


def star(cx, cy, outer, inner, points=5, radius=0.0):
    corners = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.pi * k / points - math.pi / 2
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners, radius)


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def clip(shape, window):
    return lambda x, y: max(shape(x, y), window(x, y))


# ---- pictures: a list of (shape, colour, shaded); shaded parts get the rim and the shade ----

def rgb(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) / 255 for i in (1, 3, 5))


def lighter(color, amount):
    return tuple(c + (1 - c) * amount for c in color)


def darker(color, amount):
    return tuple(c * (1 - amount) for c in color)


class Picture:
    def __init__(self, outline=True):
        self.parts = []
        self.outline = outline

    def add(self, shape, color, shaded=True):
        self.parts.append((shape, rgb(color) if isinstance(color, str) else tuple(color), shaded))
        return self


def coverage(distance):
    return max(0.0, min(1.0, 0.5 - distance))


def over(dst, color, alpha):
    r, g, b, a = dst
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = lambda s, d: (s * alpha + d * a * (1 - alpha)) / out_a
    return (mix(color[0], r), mix(color[1], g), mix(color[2], b), out_a)


def render(picture):
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            x, y = px + 0.5, py + 0.5
            pixel = (0.0, 0.0, 0.0, 0.0)
            if picture.outline:
                nearest = min(shape(x, y) for shape, _, _ in picture.parts)
                pixel = over(pixel, OUTLINE_COLOR, coverage(nearest - OUTLINE))
            for shape, color, shaded in picture.parts:
                d = shape(x, y)
                inside = coverage(d)
                if inside <= 0:
                    continue
                pixel = over(pixel, color[:3], inside * (color[3] if len(color) > 3 else 1))
                if shaded:
                    rim = inside * coverage(-shape(x + RIM_OFFSET, y + RIM_OFFSET))
                    pixel = over(pixel, lighter(color, 0.55), rim * 0.85)
                    shade = inside * coverage(-shape(x - RIM_OFFSET, y - RIM_OFFSET))
                    pixel = over(pixel, darker(color, 0.3), shade * 0.7)
            row += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in pixel)
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


# ---- the icons ----

GOLD, GOLD_DARK = "#ffc928", "#e89a12"
KEY, KEY_DARK = "#3fd2ff", "#1784c9"


def coin():
    return (Picture().add(circle(64, 64, 50), GOLD).add(ring(64, 64, 36, 6), GOLD_DARK, False)
            .add(star(64, 65, 22, 10, radius=1.5), "#fff0a0"))


def key():
    bow = cut(circle(42, 46, 26), circle(42, 46, 11))
    shaft = union(box(78, 72, 72, 16, 4, 45), box(88, 98, 14, 26, 3, 45), box(104, 82, 14, 22, 3, 45))
    return Picture().add(union(bow, shaft), KEY).add(circle(42, 46, 5), KEY_DARK, False)


def hoverboard():
    deck = box(64, 64, 112, 40, 20, -30)
    stripe = clip(box(64, 64, 112, 10, 0, -30), deck)
    return (Picture().add(deck, "#ff5fa2").add(stripe, "#ffe14d", False)
            .add(circle(36, 84, 7), "#3a3f5c", False).add(circle(92, 52, 7), "#3a3f5c", False))


def sneakers():
    upper = polygon([(18, 88), (22, 44), (50, 40), (62, 58), (96, 66), (112, 80), (112, 92), (18, 92)], 4)
    sole = box(65, 96, 100, 16, 7)
    laces = union(segment(44, 56, 56, 52, 5), segment(48, 66, 62, 62, 5))
    wing = polygon([(24, 46), (4, 28), (18, 26), (10, 14), (34, 30)], 2)
    return (Picture().add(wing, "#ffffff").add(upper, "#42d96b").add(sole, "#f4f4f4")
            .add(laces, "#ffffff", False))


def magnet():
    body = cut(circle(64, 60, 46), circle(64, 60, 20))
    body = clip(body, box(64, 40, 110, 84))
    legs = union(box(31, 86, 26, 36, 3), box(97, 86, 26, 36, 3))
    return Picture().add(union(body, box(31, 74, 26, 28), box(97, 74, 26, 28)), "#ee3440").add(legs, "#d8dde6")


def jetpack():
    flames = union(polygon([(34, 92), (50, 92), (42, 124)], 3), polygon([(78, 92), (94, 92), (86, 124)], 3))
    tanks = union(box(42, 58, 30, 72, 14), box(86, 58, 30, 72, 14))
    return (Picture().add(flames, "#ff8a1f").add(tanks, "#b9c2d6").add(box(64, 56, 26, 40, 6), "#ff6a3d")
            .add(union(box(42, 36, 30, 8), box(86, 36, 30, 8)), "#ff6a3d", False))


def multiplier():
    badge = star(64, 64, 58, 44, points=10, radius=4)
    cross = union(segment(24, 50, 50, 80, 10), segment(50, 50, 24, 80, 10))
    two = union(clip(ring(84, 52, 16, 10), polygon([(60, 60), (60, 20), (120, 20), (120, 64)])),
                segment(98, 58, 70, 84, 10), segment(70, 84, 102, 84, 10))
    return Picture().add(badge, "#a45cff").add(union(cross, two), "#ffffff")


def cable():
    wire = segment(0, 30, 128, 62, 5)
    wheel = cut(circle(64, 46, 16), circle(64, 46, 6))
    hanger = segment(64, 54, 64, 90, 8)
    bar = segment(36, 94, 92, 94, 12)
    return (Picture().add(wire, "#5a6077", False).add(union(hanger, bar), "#ffb321")
            .add(wheel, "#e0e6f0"))


def head_start():
    body = polygon([(64, 8), (86, 40), (86, 88), (42, 88), (42, 40)], 6)
    fins = union(polygon([(42, 60), (22, 92), (42, 88)], 3), polygon([(86, 60), (106, 92), (86, 88)], 3))
    flame = polygon([(48, 92), (80, 92), (64, 124)], 4)
    return (Picture().add(flame, "#ff8a1f").add(fins, "#e8344a").add(body, "#eef1f7")
            .add(circle(64, 50, 11), "#3fb2ff").add(clip(polygon([(64, 8), (86, 40), (42, 40)], 6), body), "#e8344a"))


def score_booster():
    badge = circle(64, 64, 52)
    arrows = union(polygon([(64, 24), (92, 54), (78, 54), (78, 64), (50, 64), (50, 54), (36, 54)], 2),
                   polygon([(64, 62), (92, 92), (36, 92)], 2))
    return Picture().add(badge, "#2ec27e").add(arrows, "#fff6b0")


def mystery_box():
    lid = box(64, 42, 108, 26, 5)
    crate = box(64, 80, 96, 62, 6)
    ribbon = box(64, 42, 18, 26)
    mark = union(clip(ring(64, 70, 11, 7), polygon([(40, 40), (90, 40), (90, 74), (64, 74), (40, 66)])),
                 segment(70, 78, 64, 86, 7), circle(64, 97, 4.5))
    return (Picture().add(crate, "#8e4fe8").add(lid, "#a86cff").add(ribbon, GOLD, False)
            .add(mark, "#ffffff", False).add(union(circle(52, 22, 12), circle(76, 22, 12)), GOLD))


def lock():
    shackle = clip(ring(64, 50, 24, 11), box(64, 40, 80, 60))
    return (Picture().add(union(shackle, box(40, 60, 11, 20), box(88, 60, 11, 20)), "#c7ccd8")
            .add(box(64, 82, 76, 56, 10), "#ffb321").add(union(circle(64, 76, 8), box(64, 88, 7, 18, 3)), "#5a3b12", False))


def rate_star():
    return Picture().add(star(64, 68, 58, 25, radius=5), GOLD)


def close_mark():
    return (Picture().add(circle(64, 64, 54), "#e0473b")
            .add(union(segment(42, 42, 86, 86, 16), segment(86, 42, 42, 86, 16)), "#ffffff"))


def avatar():
    window = circle(64, 64, 56)
    person = clip(union(circle(64, 50, 21), circle(64, 118, 42)), window)
    return Picture().add(window, "#8fa3c8").add(person, "#eef2fa")


def gem():
    return (Picture().add(polygon([(30, 24), (98, 24), (120, 50), (64, 114), (8, 50)], 3), "#2fd1c4")
            .add(polygon([(30, 24), (98, 24), (82, 50), (46, 50)]), "#9ff5ea", False)
            .add(polygon([(46, 50), (82, 50), (64, 108)]), "#1fb3a7", False))


def trophy():
    cup = clip(circle(64, 30, 40), box(64, 50, 80, 44))
    handles = union(ring(26, 44, 12, 7), ring(102, 44, 12, 7))
    return (Picture().add(handles, GOLD_DARK).add(union(cup, box(64, 80, 14, 24)), GOLD)
            .add(box(64, 102, 56, 18, 4), "#8a5a2b"))


def bolt():
    return Picture().add(polygon([(76, 6), (26, 72), (60, 72), (48, 122), (102, 50), (68, 50), (84, 6)], 3), "#ffd21f")


def guide_arrow():
    # Points left; the tutorial turns it towards each move it asks for.
    return Picture().add(polygon([(8, 64), (60, 14), (60, 44), (118, 44), (118, 84), (60, 84), (60, 114)], 5), GOLD)


def sale_badge():
    return (Picture().add(star(64, 64, 60, 50, points=12, radius=3), "#ff3b5c")
            .add(union(segment(46, 86, 82, 42, 9), circle(46, 48, 9), circle(82, 80, 9)), "#ffffff"))


# ---- flags: a rounded card holding stripes, clipped to it ----

CARD = box(64, 64, 116, 80, 10)


def flag(*stripes):
    picture = Picture()
    for shape, color in stripes:
        picture.add(clip(shape, CARD), color, False)
    rim = lambda x, y: max(CARD(x, y), -CARD(x + RIM_OFFSET, y + RIM_OFFSET))
    return picture.add(rim, (1, 1, 1, 0.55), False)


def bands(colors, vertical=False):
    n = len(colors)
    out = []
    for i, color in enumerate(colors):
        if vertical:
            out.append((box(6 + 116 * (i + 0.5) / n, 64, 116 / n + 1, 80), color))
        else:
            out.append((box(64, 24 + 80 * (i + 0.5) / n, 116, 80 / n + 1), color))
    return out


def flag_en():
    cross = union(box(64, 64, 116, 16), box(64, 64, 16, 80))
    diagonals = union(segment(6, 24, 122, 104, 14), segment(6, 104, 122, 24, 14))
    return flag((CARD, "#1f3f8f"), (diagonals, "#ffffff"),
                (union(segment(6, 24, 122, 104, 5), segment(6, 104, 122, 24, 5)), "#d7263d"),
                (union(box(64, 64, 116, 26), box(64, 64, 26, 80)), "#ffffff"), (cross, "#d7263d"))


def flag_es():
    return flag((CARD, "#c60b1e"), (box(64, 64, 116, 40), "#ffc400"))


def flag_pt():
    return flag((CARD, "#e0262c"), (box(28, 64, 46, 80), "#0a7a3a"), (circle(51, 64, 15), "#ffd21f"),
                (circle(51, 64, 9), "#e0262c"))


def flag_sa():
    return flag((CARD, "#0a7a3a"), (segment(30, 56, 98, 56, 6), "#ffffff"), (segment(36, 76, 92, 76, 4), "#ffffff"))


def flag_jp():
    return flag((CARD, "#ffffff"), (circle(64, 64, 24), "#d7263d"))


def flag_kr():
    top = clip(circle(64, 64, 22), box(64, 53, 50, 22))
    return flag((CARD, "#ffffff"), (circle(64, 64, 22), "#1f4fa3"), (top, "#d7263d"),
                (circle(53, 64, 11), "#d7263d"), (circle(75, 64, 11), "#1f4fa3"),
                (union(box(24, 40, 14, 4, 0, -35), box(104, 40, 14, 4, 0, 35),
                       box(24, 88, 14, 4, 0, 35), box(104, 88, 14, 4, 0, -35)), "#1c1c1c"))


def flag_star(background, star_color, cx, cy, r):
    return flag((CARD, background), (star(cx, cy, r, r * 0.42), star_color))


def flag_cn():
    picture = flag_star("#de2910", "#ffde00", 32, 46, 14)
    for sx, sy in ((52, 32), (58, 42), (58, 54), (52, 64)):
        picture.add(clip(star(sx, sy, 4.5, 2), CARD), rgb("#ffde00"), False)
    return picture


def flags():
    return {
        "FlagEN": flag_en(),
        "FlagRU": flag(*bands(["#ffffff", "#1c57a5", "#d52b1e"])),
        "FlagFR": flag(*bands(["#1f3f8f", "#ffffff", "#e0262c"], vertical=True)),
        "FlagDE": flag(*bands(["#1c1c1c", "#dd0000", "#ffce00"])),
        "FlagES": flag_es(),
        "FlagPT": flag_pt(),
        "FlagSA": flag_sa(),
        "FlagJP": flag_jp(),
        "FlagKR": flag_kr(),
        "FlagCN": flag_cn(),
        "FlagVN": flag_star("#da251d", "#ffff00", 64, 66, 26),
    }


def app_icon():
    # The game's own icon (desktop entry, notifications): three lanes running into the distance on the
    # reminder's red, a coin over the middle one.
    lanes = Picture()
    lanes.add(box(64, 64, 116, 116, radius=24), "#ff4444")
    lanes.add(polygon([(30, 112), (54, 26), (74, 26), (98, 112)]), "#3a2a4a", shaded=False)
    for offset in (-1, 1):
        lanes.add(segment(64 + offset * 9, 30, 64 + offset * 20, 110, 4), "#ffe9c8", shaded=False)
    lanes.add(circle(64, 52, 17), GOLD)
    lanes.add(ring(64, 52, 10, 4), GOLD_DARK, shaded=False)
    return lanes


def pictures():
    made = {
        "IconCoin": coin(), "IconKey": key(), "IconHoverboard": hoverboard(), "IconSneakers": sneakers(),
        "IconMagnet": magnet(), "IconJetpack": jetpack(), "IconMultiplier": multiplier(), "IconCable": cable(),
        "IconHeadStart": head_start(), "IconScoreBooster": score_booster(), "IconMysteryBox": mystery_box(),
        "IconLock": lock(), "IconStar": rate_star(), "IconClose": close_mark(), "AvatarNull": avatar(),
        "MissionGem": gem(), "MissionTrophy": trophy(), "MissionBolt": bolt(), "BadgeSale": sale_badge(),
        "ArrowGuide": guide_arrow(), "AppIcon": app_icon(),
    }
    made.update(flags())
    return made


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sprites")
    os.makedirs(out_dir, exist_ok=True)
    for name, picture in sorted(pictures().items()):
        write_png(os.path.join(out_dir, name + ".png"), render(picture))
        print(name)


if __name__ == "__main__":
    main()
