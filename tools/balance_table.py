#!/usr/bin/env python3
"""Writes the campaign report's per-level figures as the Markdown table of docs/balance.md, and the
per-seed totals under it.

    build/hordeline --headless --bot --campaign --seeds 1-3 --report json > balance.json
    python3 tools/balance_table.py balance.json

One row per level, one column per seed: seconds of the last try · health left (per cent of the playing
hero's maximum) · tries · stars · coins earned / coins spent after the level (+Nj: jewels spent too).
With --health it prints, instead, each level's mean and lowest health share over the seeds.
"""
import json
import sys

from balance_chart import add_hp_share, hero_max_health


def cell(e):
    spent = "%d/%d" % (e["coinsEarned"], e["coinsSpent"])
    if e.get("jewelsSpent"):
        spent += " +%dj" % e["jewelsSpent"]
    return "%d · %d (%d %%) · %d · %d · %s" % (round(e["seconds"]), round(e["hpLeft"]), round(e["hpShare"]),
                                             e["tries"], e["stars"], spent)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        levels = json.load(f).get("levels", [])
    add_hp_share(levels, hero_max_health())
    seeds = sorted({e["seed"] for e in levels})
    by = {(e["level"], e["seed"]): e for e in levels}
    numbers = sorted({e["level"] for e in levels})
    if "--health" in argv:
        for n in numbers:
            shares = [by[(n, s)]["hpShare"] for s in seeds if (n, s) in by]
            print("%d: %d/%d" % (n, round(sum(shares) / len(shares)), round(min(shares))))
        return 0
    print("| level | " + " | ".join("seed %d" % s for s in seeds) + " |")
    print("|---|" + "---|" * len(seeds))
    for n in numbers:
        print("| %d | " % n + " | ".join(cell(by[(n, s)]) if (n, s) in by else "—" for s in seeds) + " |")
    print()
    for s in seeds:
        mine = [e for e in levels if e["seed"] == s]
        print("seed %d: %d levels won, tries %d, stars %d, %d simulated seconds in levels, %d coins picked up, "
              "%d coins and %d jewels spent" % (
                  s, sum(e["result"] == "won" for e in mine), sum(e["tries"] for e in mine),
                  sum(e["stars"] for e in mine), round(sum(e["seconds"] for e in mine)),
                  sum(e["coinsEarned"] for e in mine), sum(e["coinsSpent"] for e in mine),
                  sum(e.get("jewelsSpent", 0) for e in mine)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
