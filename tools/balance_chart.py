#!/usr/bin/env python3
"""Draws the campaign's balance curves as a PNG from a `hordeline --campaign --report json` report.

Three panels share the level axis: seconds of the last try, health left after it in per cent of the
hero's maximum health, and tries per level; one line per seed. The maximum comes from
assets/Data/ModelData.csv: the hero that played a level is the first one owned after the shopping that
followed the level before (the starting hero for a seed's first level). Only the standard library: the PNG
is written with zlib.

    build/hordeline --headless --bot --campaign --seeds 1-3 --report json > report.json
    python3 tools/balance_chart.py report.json docs/balance.png
"""
import csv
import json
import pathlib
import struct
import sys
import zlib

WIDTH, HEIGHT = 960, 780
PANEL_H = 210
LEFT, RIGHT, TOP = 70, 24, 40
BG = (250, 249, 245)
AXIS = (60, 60, 70)
GRID = (222, 222, 228)
SEED_COLOURS = [(214, 68, 48), (38, 110, 196), (46, 150, 80), (160, 80, 190), (230, 150, 30), (20, 160, 170)]

# A 5x7 bitmap font for the chart's labels: each glyph is seven rows of five bits.
FONT = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "C": "01110 10001 10000 10000 10000 10001 01110",
    "D": "11110 10001 10001 10001 10001 10001 11110", "E": "11111 10000 10000 11110 10000 10000 11111",
    "F": "11111 10000 10000 11110 10000 10000 10000", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "L": "10000 10000 10000 10000 10000 10000 11111",
    "N": "10001 11001 10101 10011 10001 10001 10001", "O": "01110 10001 10001 10001 10001 10001 01110",
    "P": "11110 10001 10001 11110 10000 10000 10000", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "V": "10001 10001 10001 10001 10001 01010 00100", "W": "10001 10001 10001 10101 10101 10101 01010",
    "X": "10001 10001 01010 00100 01010 10001 10001", "Y": "10001 10001 01010 00100 00100 00100 00100",
    "G": "01110 10001 10000 10111 10001 10001 01111", "B": "11110 10001 10001 11110 10001 10001 11110",
    "M": "10001 11011 10101 10101 10001 10001 10001", "U": "10001 10001 10001 10001 10001 10001 01110",
    "K": "10001 10010 10100 11000 10100 10010 10001", "-": "00000 00000 00000 11111 00000 00000 00000",
    ".": "00000 00000 00000 00000 00000 01100 01100", " ": "00000 00000 00000 00000 00000 00000 00000",
    ":": "00000 01100 01100 00000 01100 01100 00000", "/": "00001 00010 00010 00100 01000 01000 10000",
}


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = bytearray(bytes(colour) * (w * h))

    def dot(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(colour)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, thick=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            self.rect(x - thick // 2, y - thick // 2, x - thick // 2 + thick, y - thick // 2 + thick, colour)

    def text(self, x, y, s, colour, scale=2):
        for ch in s.upper():
            rows = FONT.get(ch, FONT[" "]).split()
            for r, bits in enumerate(rows):
                for c, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + c * scale, y + r * scale, x + (c + 1) * scale, y + (r + 1) * scale, colour)
            x += 6 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def nice_top(value):
    """A round number at or above value for the top of an axis."""
    if value <= 0:
        return 1
    step = 1
    while step * 10 <= value:
        step *= 10
    for m in (1, 2, 2.5, 5, 10):
        if value <= m * step:
            return m * step
    return 10 * step


def label(v):
    return str(int(v)) if float(v).is_integer() else ("%.1f" % v)


MODEL_TABLE = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Data" / "ModelData.csv"
FIRST_HERO = 101


def hero_max_health(table=MODEL_TABLE):
    """Each hero row's maximum health: its HP plus a health skill once its level has it."""
    out = {}
    with open(table, encoding="utf-8-sig", newline="") as f:
        for row in csv.DictReader(f):
            hero_id = int(row["ID"])
            level = hero_id % 100
            hp = float(row["HP"])
            for at, icon, value in (("MidLevel", "MidLevelSkillIcon", "MidLevelSkillValue"),
                                    ("MaxLevel", "MaxLevelSkillIcon", "MaxLevelSkillValue")):
                if row[icon] == "skill_hp" and level >= int(row[at]):
                    hp += float(row[value])
            out[hero_id] = hp
    return out


def add_hp_share(levels, max_health):
    """Sets `hpShare` (per cent of the playing hero's maximum health) on every entry it can."""
    by_seed = {}
    for e in levels:
        by_seed.setdefault(e["seed"], []).append(e)
    for entries in by_seed.values():
        entries.sort(key=lambda e: e["level"])
        hero = FIRST_HERO
        for e in entries:
            top = max_health.get(hero)
            if top:
                e["hpShare"] = min(100.0, 100.0 * float(e.get("hpLeft", 0)) / top)
            heroes = e.get("upgrades", {}).get("heroes") or [hero]
            hero = heroes[0]


def draw(report):
    levels = report.get("levels", [])
    if not levels:
        raise ValueError("the report has no 'levels' list (was it made with --campaign --report json?)")
    add_hp_share(levels, hero_max_health())
    seeds = sorted({e["seed"] for e in levels})
    all_levels = sorted({e["level"] for e in levels})
    lo, hi = all_levels[0], all_levels[-1]
    canvas = Canvas(WIDTH, HEIGHT, BG)
    canvas.text(LEFT, 10, "CAMPAIGN BALANCE PER LEVEL", AXIS, 2)
    x = LEFT + 360
    for i, seed in enumerate(seeds):
        colour = SEED_COLOURS[i % len(SEED_COLOURS)]
        canvas.rect(x, 12, x + 18, 24, colour)
        canvas.text(x + 24, 10, "SEED %d" % seed, AXIS, 2)
        x += 130
    plot_w = WIDTH - LEFT - RIGHT
    panels = [("seconds", "SECONDS"), ("hpShare", "HP LEFT PER CENT OF MAX"), ("tries", "TRIES")]
    for p, (key, title) in enumerate(panels):
        y0 = TOP + p * (PANEL_H + 30)
        y1 = y0 + PANEL_H - 20
        peak = max(float(e.get(key, 0)) for e in levels)
        # Tries are whole numbers: four steps of a whole size.
        if key == "tries":
            top = 4 * max(1, -(-int(peak) // 4))
        elif key == "hpShare":
            top = 100
        else:
            top = nice_top(peak)
        for k in range(5):
            gy = round(y1 - (y1 - y0 - 20) * k / 4)
            canvas.line(LEFT, gy, LEFT + plot_w, gy, GRID, 1)
            canvas.text(LEFT - 8 - 6 * 2 * len(label(top * k / 4)), gy - 7, label(top * k / 4), AXIS, 2)
        canvas.text(LEFT + 6, y0, title, AXIS, 2)
        canvas.line(LEFT, y0 + 18, LEFT, y1, AXIS, 2)
        canvas.line(LEFT, y1, LEFT + plot_w, y1, AXIS, 2)

        def px(level):
            return LEFT + 10 + round((plot_w - 20) * (level - lo) / max(hi - lo, 1))

        def py(v):
            return round(y1 - (y1 - y0 - 20) * float(v) / top)

        for level in all_levels:
            canvas.line(px(level), y1, px(level), y1 + 4, AXIS, 1)
            if level == lo or level == hi or level % 5 == 0:
                canvas.text(px(level) - 6 * len(str(level)), y1 + 8, str(level), AXIS, 2)
        for i, seed in enumerate(seeds):
            colour = SEED_COLOURS[i % len(SEED_COLOURS)]
            points = [(px(e["level"]), py(e[key]), e.get("result")) for e in levels if e["seed"] == seed and key in e]
            points.sort()
            for a, b in zip(points, points[1:]):
                canvas.line(a[0], a[1], b[0], b[1], colour, 2)
            for x_, y_, result in points:
                # A level the seed did not win in the end is a hollow square.
                canvas.rect(x_ - 3, y_ - 3, x_ + 4, y_ + 4, colour)
                if result != "won":
                    canvas.rect(x_ - 1, y_ - 1, x_ + 2, y_ + 2, BG)
    canvas.text(LEFT + plot_w // 2 - 30, HEIGHT - 22, "LEVEL", AXIS, 2)
    return canvas.png()


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: balance_chart.py REPORT.json OUT.png\n")
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            report = json.load(f)
        png = draw(report)
    except (OSError, ValueError, KeyError, TypeError) as e:
        sys.stderr.write("balance_chart: %s: %s\n" % (argv[1], e))
        return 1
    with open(argv[2], "wb") as f:
        f.write(png)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
