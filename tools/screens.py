#!/usr/bin/env python3
"""Screenshots of every screen of the game, for looking at and for comparing two builds.

    tools/screens.py BINARY OUTDIR [--sizes 540x960,1080x2340] [--langs English,German]
    tools/screens.py --compare DIR_A DIR_B

The first form plays scripted headless runs of BINARY (a fixed clock and seed, a fresh data
directory each) and writes OUTDIR/<size>/<language>/<screen>.png. The second compares two
such folders picture by picture and prints the pictures that differ (exit 1 if any).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

CLOCK = "2027-01-02T10:00:00"
TUTORIAL = ["click Tutorial"] * 8


def rich_save(data_dir, binary, size, lang):
    """A game in progress: the tutorial done, a few cats and plenty of PF."""
    run(binary, data_dir, size, lang, TUTORIAL + ["quit"])
    path = os.path.join(data_dir, "Save.json")
    with open(path) as f:
        record = json.load(f)
    record["glbScore"] = 5.0e9
    levels = record["levelCat"]
    for i, level in enumerate([12, 8, 5, 3, 1]):
        levels[i] = level
    record["allClicks"] = 1500
    record["date"] = [2027, 1, 2, 9, 59]
    with open(path, "w") as f:
        json.dump(record, f)


def run(binary, data_dir, size, lang, lines, extra=()):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(lines) + "\n")
        script = f.name
    try:
        cmd = [binary, "--headless", "--data-dir", data_dir, "--clock", CLOCK, "--seed", "7",
               "--size", size, "--script", script, *extra]
        if lang:
            cmd += ["--lang", lang]
        result = subprocess.run(cmd, capture_output=True, text=True)
        if result.returncode != 0:
            sys.stderr.write(f"{' '.join(cmd)}\n{result.stdout}{result.stderr}\n")
        return result
    finally:
        os.unlink(script)


# Each journey: (needs the rich save, extra options, script lines with "shot NAME" steps).
JOURNEYS = [
    (False, [], ["shot tutorial1", "click Tutorial", "shot tutorial2"] +
     sum([["click Tutorial", f"shot tutorial{k}"] for k in range(3, 9)], []) +
     ["click Tutorial", "wait 1", "shot main", "click BigButton", "click BigButton", "wait 0.1",
      "shot tap"]),
    (True, [], ["wait 1", "shot main_rich", "click MenuCats", "wait 1", "shot cats",
                "click ShopListContent/0", "wait 1", "shot cat_window", "click BuyButton", "wait 0.2",
                "shot cat_bought", "click CatCard/1", "wait 1", "shot upgrade_window",
                "key back", "wait 1", "key back", "wait 1", "key back", "wait 1",
                "click MenuCatnip", "wait 1", "shot catnip",
                "click MenuAchievements", "wait 1", "shot achievements",
                "click MenuBonus", "wait 1", "shot bonus_shop",
                "click PotOfferButton", "wait 0.5", "shot video", "wait 8", "shot pot_paid"]),
    (True, ["--ads", "none"], ["wait 1", "click MenuBonus", "wait 1", "click PotOfferButton", "wait 1",
                               "shot ad_not_ready"]),
    (True, [], ["wait 181", "shot present_icon", "click PresentIcon", "wait 1", "shot present_window",
                "click PresentTake", "wait 420", "shot rate_window"]),
    # The settings: a headless run keeps its clipboard to itself, so the import shows the
    # export just made.
    (True, [], ["wait 1", "click SettingsButton", "wait 1", "shot settings", "click SettingsExport",
                "shot settings_exported", "click SettingsImport", "wait 1", "shot import_window",
                "click ImportNo", "wait 1", "click SettingsReset", "wait 1", "shot reset_window"]),
]


def play(binary, out, size, lang):
    os.makedirs(out, exist_ok=True)
    for rich, extra, steps in JOURNEYS:
        with tempfile.TemporaryDirectory() as data_dir:
            if rich:
                rich_save(data_dir, binary, size, lang)
            lines = [f"screenshot {os.path.join(out, s[5:])}.png" if s.startswith("shot ") else s
                     for s in steps]
            run(binary, data_dir, size, lang, lines + ["quit"], extra)
    # The offline window: a rich game left three hours ago.
    with tempfile.TemporaryDirectory() as data_dir:
        rich_save(data_dir, binary, size, lang)
        with open(os.path.join(data_dir, "Save.json")) as f:
            record = json.load(f)
        record["date"] = [2027, 1, 2, 7, 0]
        with open(os.path.join(data_dir, "Save.json"), "w") as f:
            json.dump(record, f)
        run(binary, data_dir, size, lang,
            ["wait 1", f"screenshot {os.path.join(out, 'offline_window')}.png", "quit"])


def compare(a, b):
    import hashlib
    differ = []
    for root, _, files in os.walk(a):
        for name in sorted(files):
            pa = os.path.join(root, name)
            pb = os.path.join(b, os.path.relpath(pa, a))
            if not os.path.exists(pb):
                differ.append(f"missing in {b}: {os.path.relpath(pa, a)}")
                continue
            # Screenshots are PNGs written by the same encoder: equal pixels, equal bytes.
            ha = hashlib.sha256(open(pa, "rb").read()).hexdigest()
            hb = hashlib.sha256(open(pb, "rb").read()).hexdigest()
            if ha != hb:
                differ.append(f"differs: {os.path.relpath(pa, a)}")
    print("\n".join(differ) if differ else "all pictures are the same")
    return 1 if differ else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--compare", action="store_true")
    parser.add_argument("first")
    parser.add_argument("second")
    parser.add_argument("--sizes", default="540x960,1080x2340,1440x3200")
    parser.add_argument("--langs", default="English")
    args = parser.parse_args()
    if args.compare:
        sys.exit(compare(args.first, args.second))
    for size in args.sizes.split(","):
        for lang in args.langs.split(","):
            play(os.path.abspath(args.first), os.path.join(args.second, size, lang), size, lang)
    print(f"screenshots written to {args.second}")


if __name__ == "__main__":
    main()
