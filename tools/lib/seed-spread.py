#!/usr/bin/env python3
"""How the bot's runs spread over seeds: plays `--autoplay --seed S --levels L --report` for
each seed (several at once, each from fresh saved data) and prints one row per seed, then the
lowest, median and highest of each column, then the same per level.

usage: seed-spread.py CARRYON [--seeds N] [--levels L] [--jobs J]
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile


def play(carryon, seed, levels, folder):
    data = os.path.join(folder, f"data-{seed}")
    report = os.path.join(folder, f"report-{seed}.json")
    run = subprocess.run(
        [carryon, "--headless", "--autoplay", "--seed", str(seed), "--levels", str(levels),
         "--data-dir", data, "--report", report],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
    if run.returncode != 0:
        raise RuntimeError(f"seed {seed}: exit {run.returncode}: {run.stderr.strip()}")
    with open(report, encoding="utf-8") as f:
        return json.load(f)


def run_row(seed, report):
    levels = report["levels"]
    return {
        "seed": seed,
        "won": sum(1 for l in levels if l["result"] == "Win"),
        "coins": sum(l["coins_level"] for l in levels),
        "multiplier": statistics.mean(l["multiplier"] for l in levels),
        "obstacle_hits": sum(l["obstacle_hits"] for l in levels),
        "tower": sum(l["tower_suitcases"] for l in levels),
        "min_tower": min(l["tower_suitcases"] for l in levels),
    }


# name, width, digits after the point
COLUMNS = [("seed", 6, 0), ("won", 4, 0), ("coins", 7, 0), ("multiplier", 10, 2),
           ("obstacle_hits", 13, 0), ("tower", 6, 0), ("min_tower", 9, 0)]


def cell(value, width, digits):
    if isinstance(value, str):
        return f"{value:>{width}}"
    if digits == 0 and float(value).is_integer():
        return f"{int(value):>{width}}"
    return f"{value:>{width}.{max(digits, 1)}f}"


def print_table(rows):
    print(" ".join(f"{name:>{width}}" for name, width, _ in COLUMNS))
    for row in rows:
        print(" ".join(cell(row[name], width, digits) for name, width, digits in COLUMNS))
    for label, pick in (("min", min), ("median", statistics.median), ("max", max)):
        cells = [cell(label, COLUMNS[0][1], 0)]
        cells += [cell(pick(row[name] for row in rows), width, digits)
                  for name, width, digits in COLUMNS[1:]]
        print(" ".join(cells))


def print_levels(reports):
    print()
    print(f"{'level':>8} {'coins min/med/max':>20} {'multiplier min/med/max':>24} "
          f"{'hits min/med/max':>18}")
    count = min(len(r["levels"]) for r in reports)
    for i in range(count):
        entries = [r["levels"][i] for r in reports]
        def spread(field, fmt):
            values = [e[field] for e in entries]
            return "/".join(fmt.format(v) for v in
                            (min(values), statistics.median(values), max(values)))
        print(f"{entries[0]['scene']:>8} {spread('coins_level', '{:g}'):>20} "
              f"{spread('multiplier', '{:.1f}'):>24} {spread('obstacle_hits', '{:g}'):>18}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("carryon")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--levels", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=max(1, min(6, os.cpu_count() or 1)))
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="carryon-seeds-", dir="/dev/shm"
                              if os.path.isdir("/dev/shm") else None)
    try:
        seeds = range(1, args.seeds + 1)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            reports = list(pool.map(lambda s: play(args.carryon, s, args.levels, folder), seeds))
    except RuntimeError as error:
        print(f"seed-spread: {error}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{args.seeds} seeds, {args.levels} levels each (coins, obstacle hits and towers "
          f"summed over the levels, the multiplier averaged)")
    print_table([run_row(seed, report) for seed, report in zip(seeds, reports)])
    print_levels(reports)
    return 0


if __name__ == "__main__":
    sys.exit(main())
