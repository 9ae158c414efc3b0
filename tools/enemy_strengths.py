#!/usr/bin/env python3
"""Writes the health and damage of every enemy strength row in assets/Data/ZombieItemData.csv.

An ordinary enemy kind has one row per strength level (`MonLv` 1-12). Its health and damage start from
the kind's level-1 numbers below and grow by a fixed factor per level, a little faster for damage than
the heroes' health grows, so that later levels hurt more. Bosses have one row each, written as listed.
Every other column of the table is kept as it stands. Run from the repository root after changing a
number here, then replay the campaign harness:

    python3 tools/enemy_strengths.py
    build/hordeline --headless --bot --campaign --seeds 1-3 --report json > balance.json
"""
import csv
import io
import pathlib
import sys

TABLE = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Data" / "ZombieItemData.csv"

# Level-1 health and damage of each ordinary kind (the MonType column).
KIND_BASE = {
    "zombie": (30, 8),
    "mummy": (60, 10),
    "skull": (20, 6),
    "pigHead": (120, 18),
    "spider": (45, 10),
    "minotaur": (200, 25),
}
HP_GROWTH = 1.14  # per strength level
DAMAGE_GROWTH = 1.16

# Bosses by MonType: health and damage.
BOSSES = {
    "vortBoss": (900, 20),
    "grelkBoss": (1800, 28),
    "quillonBoss": (3000, 36),
    "dravBoss": (4800, 44),
    "snarlBoss": (4600, 36),
    "obsidrakBoss": (7000, 48),
}


def strength(kind, level):
    if kind in BOSSES:
        return BOSSES[kind]
    hp, damage = KIND_BASE[kind]
    return (round(hp * HP_GROWTH ** (level - 1)), round(damage * DAMAGE_GROWTH ** (level - 1)))


def main():
    with TABLE.open(encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    col = {name: i for i, name in enumerate(header)}
    for n, row in enumerate(rows[1:], start=2):
        if not row:
            continue
        kind = row[col["MonType"]]
        if kind not in KIND_BASE and kind not in BOSSES:
            sys.exit(f"{TABLE}: row {n}: unknown MonType {kind!r}")
        hp, damage = strength(kind, int(row[col["MonLv"]]))
        row[col["HP"]] = str(hp)
        row[col["Damage"]] = str(damage)
    out = io.StringIO()
    csv.writer(out, lineterminator="\r\n").writerows(rows)
    TABLE.write_bytes(out.getvalue().encode("utf-8"))


if __name__ == "__main__":
    main()
