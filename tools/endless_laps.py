#!/usr/bin/env python3
"""Writes the endless level's harder laps into the level tables of assets/Data.

The endless level (10000) opens with a hand-made ramp of sections 10001-10030 that goes from a few slow
zombies to the mixed packs of the late campaign. After the ramp its hard half (sections 10016-10030) is
played again, twice, each time with every ordinary enemy a few strength levels higher and the spawns a
little closer together; then the list starts over. This script derives those laps from the ramp: the
sections 10031-10060 (same road and pickups as their originals) and their zombie groups, and the
section list of level 10000 in LevelRoadData. Rows it wrote before are replaced, every other row is
kept. Run from the repository root after editing the ramp, then check with
`build/hordeline --validate-content`:

    python3 tools/endless_laps.py
"""
import csv
import io
import pathlib
import re

DATA = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Data"
ENDLESS_LEVEL = "10000"
RAMP = range(10001, 10031)
HARD_HALF = range(10016, 10031)
# Per extra lap: strength levels added to each ordinary enemy and the factor on the spawn spacing.
LAPS = [(2, 0.9), (4, 0.8)]
FIRST_DERIVED = 10031
MAX_STRENGTH = 12  # the top MonLv row of each ordinary kind
BOSS_IDS_FROM = 5000


def load(name):
    with (DATA / name).open(encoding="utf-8", newline="") as f:
        return list(csv.reader(f))


def save(name, rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\r\n").writerows(rows)
    (DATA / name).write_bytes(out.getvalue().encode("utf-8"))


def stronger(content, extra):
    # Enemy entries start a wave's list (after "wait:") or follow "#"; their first field is the id.
    def bump(m):
        enemy = int(m.group(2))
        if enemy < BOSS_IDS_FROM:
            enemy = enemy - enemy % 100 + min(MAX_STRENGTH, enemy % 100 + extra)
        return f"{m.group(1)}{enemy}^"

    return re.sub(r"(^|[:#])(\d+)\^", bump, content)


def replace_rows(rows, derived):
    kept = [rows[0]] + [r for r in rows[1:] if r and not (FIRST_DERIVED <= int(r[0]) < FIRST_DERIVED + 1000)]
    by_id = {r[0]: i for i, r in enumerate(kept)}
    for row in derived:
        if row[0] in by_id:
            kept[by_id[row[0]]] = row
        else:
            kept.append(row)
    return kept


def main():
    sections = load("SectionData.csv")
    groups = load("ZombieGroupData.csv")
    section_by_id = {r[0]: r for r in sections[1:] if r}
    group_by_id = {r[0]: r for r in groups[1:] if r}
    new_sections, new_groups, order = [], [], [str(i) for i in RAMP]
    next_id = FIRST_DERIVED
    for lap, (extra, spacing) in enumerate(LAPS, start=2):
        for source in HARD_HALF:
            sid = str(next_id)
            next_id += 1
            entries = []
            for entry in section_by_id[str(source)][1].split("|"):
                kind, item = entry.split(":")
                if kind == "ZombieGroup":
                    g = group_by_id[item]
                    new_groups.append([sid, stronger(g[1], extra), f"{float(g[2]) * spacing:g}",
                                       f"无尽 第{lap}轮 {g[3]}"])
                    item = sid
                entries.append(f"{kind}:{item}")
            note = section_by_id[str(source)][2]
            new_sections.append([sid, "|".join(entries), f"无尽 第{lap}轮 {note}"])
            order.append(sid)
    save("SectionData.csv", replace_rows(sections, new_sections))
    save("ZombieGroupData.csv", replace_rows(groups, new_groups))
    roads = load("LevelRoadData.csv")
    for r in roads[1:]:
        if r and r[0] == ENDLESS_LEVEL:
            r[1] = "|".join(order)
    save("LevelRoadData.csv", roads)


if __name__ == "__main__":
    main()
