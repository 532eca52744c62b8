#!/usr/bin/env python3
"""Writes the level scenes of the level list (content/scenes/Level01.json ... Level10.json and
Bonus01.json) from the table LEVELS below: python3 tools/levels/make_levels.py

Each level is laid out the same way (docs/level-scenes.md says why):
- a track along world +z through x = 0, its centre line swaying gently (|x| <= AMPLITUDE), flat
  (y = 0) wherever suitcases and items stand, with hills only in the gaps between sections, and a
  straight, level last stretch from 15 m before the level end to 62 m after it (the tower, the
  plane);
- sections of ten suitcases and ten items (templates SuitcaseRows and Summer/WinterItemRows):
  suitcases 20-36 and 56-72 m into the section, items 38-54 and 74-90 m; between sections, and
  after the last one, a gap ("window") with obstacle rows, hills and conveyors;
- obstacle rows placed on the track's centre at their z, the obstacles at offsets from it, always
  leaving the middle of the road clear (a lane of 2 x gap);
- scenery on both sides from 36 m on, off the road and the conveyors.
The files are written to be read and edited by hand; running this again overwrites them, so put
lasting changes into the table."""
import math
import os
import random

import jsonlayout

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "content", "scenes")

AMPLITUDE = 1.1           # the centre line's largest |x|
FIRST_SECTION_Z = 12.0    # suitcases from 32 m, items from 50 m
SUITCASE_Z = [20, 24, 28, 32, 36, 56, 60, 64, 68, 72]   # into a section (SuitcaseRows)
ITEM_Z = [38, 42, 46, 50, 54, 74, 78, 82, 86, 90]       # ditto (ItemRows 2 m after it)
SUITCASES_Y, ITEMS_Y, SCENERY_Y = -0.14, -0.25, -0.3
CONVEYOR_X = 5.2          # from the centre line
ROW_SPACING, EDGE_MARGIN = 7.0, 4.0
OBSTACLES = {"barrier": ("ObstacleBarrier", 3.04), "cones": ("ObstacleConeRow", 2.9),
             "drum": ("ObstacleRollingBlock", 2.4)}
SCENERY = {
    "Summer": ["Palm", "Parasol", "SwimRing", "Cooler", "Crate", "BeachHut", "Lounger",
               "BeachTowel", "LifeguardTower", "BeachRock", "Sandcastle", "Surfboards", "Palm"],
    "Winter": ["Pine", "Snowman", "Cabin", "SnowyRock", "Sled", "LampPost", "GiftPile", "Pine"],
}

# One entry per level object. length: z of the level end; sections and pitch: the sections of
# suitcases and items; rows: obstacle rows in all; gates: the share of rows closing both
# sides; gap: half the clear lane; hills: their heights, one per window from the first;
# conveyors: how many; wave: the centre line's wavelength (m); seed: the scenery's and the
# obstacles' draws.
LEVELS = [
    dict(scene="Level01", season="Summer", length=250, sections=2, pitch=110, rows=2, gates=0.0,
         gap=1.8, hills=[0.8], conveyors=1, wave=170, seed=1),
    dict(scene="Level02", season="Summer", length=275, sections=2, pitch=120, rows=3, gates=0.0,
         gap=1.6, hills=[1.0], conveyors=1, wave=150, seed=2),
    dict(scene="Level03", season="Winter", length=300, sections=2, pitch=130, rows=4, gates=0.3,
         gap=1.5, hills=[0.8, 1.2], conveyors=2, wave=160, seed=3),
    dict(scene="Level04", season="Summer", length=350, sections=3, pitch=105, rows=5, gates=0.35,
         gap=1.4, hills=[0, 1.0], conveyors=2, wave=140, seed=4),
    dict(scene="Level05", season="Summer", length=260, sections=2, pitch=115, rows=5, gates=0.4,
         gap=1.3, hills=[1.0], conveyors=1, wave=130, seed=5, name="Level 1"),
    dict(scene="Level05", season="Winter", length=300, sections=2, pitch=125, rows=6, gates=0.4,
         gap=1.3, hills=[1.2], conveyors=2, wave=150, seed=6, name="Level 2"),
    dict(scene="Bonus01", season="Summer", length=300, sections=2, pitch=120, rows=2, gates=0.0,
         gap=1.8, hills=[0], conveyors=3, wave=180, seed=7),
    dict(scene="Level06", season="Winter", length=360, sections=3, pitch=110, rows=7, gates=0.5,
         gap=1.2, hills=[1.0, 0], conveyors=2, wave=140, seed=8),
    dict(scene="Level07", season="Summer", length=385, sections=3, pitch=115, rows=8, gates=0.5,
         gap=1.1, hills=[1.2, 0, 0.8], conveyors=2, wave=130, seed=9),
    dict(scene="Level08", season="Winter", length=410, sections=3, pitch=125, rows=9, gates=0.6,
         gap=1.0, hills=[0.8, 0], conveyors=3, wave=150, seed=10),
    dict(scene="Level09", season="Summer", length=430, sections=3, pitch=130, rows=10, gates=0.65,
         gap=0.95, hills=[1.2, 0], conveyors=3, wave=120, seed=11),
    dict(scene="Level10", season="Winter", length=450, sections=4, pitch=105, rows=12, gates=0.7,
         gap=0.9, hills=[1.2, 0, 0], conveyors=3, wave=125, seed=12),
]


# ---- the track --------------------------------------------------------------------------------

def smoothstep(a, b, z):
    t = min(1.0, max(0.0, (z - a) / (b - a)))
    return t * t * (3 - 2 * t)


def centre_x(level, z):
    """The centre line's sway: none in the first 30 m and on the last stretch."""
    end = level["length"]
    fade = smoothstep(30, 70, z) * (1 - smoothstep(end - 50, end - 15, z))
    phase = (level["seed"] % 4) * math.pi / 2
    return AMPLITUDE * fade * math.sin(2 * math.pi * (z - 30) / level["wave"] + phase)


def sections(level):
    return [FIRST_SECTION_Z + k * level["pitch"] for k in range(level["sections"])]


def windows(level):
    """The gaps (first z, last z) free of suitcases and items: between sections and after the last."""
    starts = sections(level)
    gaps = [(s + 94, nxt + 18) for s, nxt in zip(starts, starts[1:])]
    gaps.append((starts[-1] + 94, level["length"] - 8))
    return gaps


def hill_height(level, window):
    """The hill in a window between sections (never in the last stretch, which ends level)."""
    gaps = windows(level)
    if window >= len(gaps) - 1 or window >= len(level["hills"]):
        return 0
    a, b = gaps[window]
    return level["hills"][window] if b - a >= 26 else 0


def control_points(level):
    """(x, y, z) of the track: flat guard points on both sides of every hill keep the road at
    height 0 over the rows."""
    end = level["length"]
    ys = {}
    zs = [-25.0, 0.0, 14.0]
    for s in sections(level):
        zs += [s + 18, s + 55, s + 93]
    for i, (a, b) in enumerate(windows(level)):
        height = hill_height(level, i)
        if height:
            zs += [a + 3, b - 3]
            for z in (a + 11, b - 11):
                zs.append(z)
                ys[z] = height
    zs += [end - 15, end + 20, end + 45, end + 62]
    zs = sorted(set(z for z in zs if z <= end + 62))
    return [(0.0 if z < 14 or z >= end - 15 else round(centre_x(level, z), 2), ys.get(z, 0.0), z)
            for z in zs]


def catmull_rom(points, samples=24):
    """The centripetal Catmull-Rom curve the game's track spline draws through `points`."""
    pts = [tuple(map(float, p)) for p in points]
    n = len(pts)

    def at(i):
        if i < 0:
            return tuple(2 * a - b for a, b in zip(pts[0], pts[1]))
        if i >= n:
            return tuple(2 * a - b for a, b in zip(pts[-1], pts[-2]))
        return pts[i]

    def knot(a, b):
        d = math.sqrt(math.dist(a, b))
        return d if d > 1e-12 else 1.0

    out = []
    for i in range(n - 1):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        d0, d1, d2 = knot(p0, p1), knot(p1, p2), knot(p2, p3)
        m1 = [d1 * ((b - a) / d0 - (c - a) / (d0 + d1) + (c - b) / d1) for a, b, c in zip(p0, p1, p2)]
        m2 = [d1 * ((c - b) / d1 - (e - b) / (d1 + d2) + (e - c) / d2) for b, c, e in zip(p1, p2, p3)]
        for k in range(samples):
            t = k / samples
            h00, h10 = 2 * t ** 3 - 3 * t ** 2 + 1, t ** 3 - 2 * t ** 2 + t
            h01, h11 = -2 * t ** 3 + 3 * t ** 2, t ** 3 - t ** 2
            out.append(tuple(h00 * a + h10 * ma + h01 * b + h11 * mb
                             for a, ma, b, mb in zip(p1, m1, p2, m2)))
    out.append(pts[-1])
    return out


class Track:
    def __init__(self, level):
        self.points = control_points(level)
        self.curve = catmull_rom(self.points)

    def at(self, z):
        """(x, y, heading in degrees) of the centre line where it crosses z."""
        c = self.curve
        for a, b in zip(c, c[1:]):
            if a[2] <= z <= b[2]:
                t = (z - a[2]) / (b[2] - a[2]) if b[2] > a[2] else 0
                x, y = a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])
                return x, y, math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        raise ValueError(f"z = {z} is off the track")


# ---- the level's objects ----------------------------------------------------------------------

def r2(v):
    v = round(v, 2)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def obstacle_rows(level, track, rng, conveyor_spans):
    """`level["rows"]` rows spread over the gaps, 7 m apart at least; beside a conveyor only on
    the other side, never beside two."""
    spots = []
    for a, b in windows(level):
        z = a + EDGE_MARGIN
        while z <= b - EDGE_MARGIN:
            taken = {side for lo, hi, side in conveyor_spans if lo <= z <= hi}
            if len(taken) < 2:
                spots.append((z, taken))
            z += ROW_SPACING
    count = min(level["rows"], len(spots))
    picked = [spots[round(k * (len(spots) - 1) / max(1, count - 1))] for k in range(count)]
    if count == 1:
        picked = [spots[len(spots) // 2]]
    rows = []
    kinds = list(OBSTACLES)
    for z, taken in picked:
        x, y, heading = track.at(z)
        gate = not taken and rng.random() < level["gates"]
        sides = [-1, 1] if gate else [-next(iter(taken))] if taken else [rng.choice([-1, 1])]
        children = []
        for side in sides:
            template, width = OBSTACLES[rng.choice(kinds)]
            children.append({"template": template,
                             "position": [r2(side * (level["gap"] + width / 2)), 0, 0]})
        row = {"name": f"Row {len(rows) + 1}", "position": [r2(x), r2(y), r2(z)]}
        if abs(heading) >= 0.5:
            row["rotation"] = [0, r2(heading), 0]
        row["children"] = children
        rows.append(row)
    return rows


def conveyors(level, track):
    """Conveyor entries and the (first z, last z, side) beside each. Conveyors stand
    beside flat road only (a hill would lift the stack over their trigger), the first of a window
    on the right; a long window takes a second one on the left, further on."""
    slots = []
    for w, (a, b) in enumerate(windows(level)):
        if hill_height(level, w) or b - a < 20:
            continue
        slots.append((w, a + 8, 1))
        if b - a >= 38:
            slots.append((w, a + 24, -1))
    slots.sort(key=lambda slot: (slot[2] < 0, -slot[1]))  # the right-hand ones, the last first
    entries, spans = [], []
    for w, z, side in sorted(slots[:level["conveyors"]], key=lambda slot: slot[1]):
        x, _, heading = track.at(z)
        entry = {"template": "DropConveyor", "position": [r2(x + side * CONVEYOR_X), 0, r2(z)]}
        if abs(heading) >= 0.5:
            entry["rotation"] = [0, r2(heading), 0]
        if side < 0:
            entry["components"] = {"BoxCollider": {"Center": [0.6, 0.6, 0]}}
        entries.append(entry)
        spans.append((z - 7, z + 10, side))
    assert len(entries) == level["conveyors"], f"{level['scene']}: room for {len(entries)} conveyors"
    return entries, spans


def scenery(level, track, rng, conveyor_entries):
    pieces = []
    taken = [(e["position"][2], 1 if e["position"][0] > 0 else -1) for e in conveyor_entries]
    kinds = SCENERY[level["season"]]
    for side in (-1, 1):
        z = 36.0 + rng.uniform(0, 4)
        last = None
        while z < level["length"] - 6:
            x, _, _ = track.at(z)
            near_conveyor = any(s == side and c - 8 <= z <= c + 10 for c, s in taken)
            offset = (9.0 if near_conveyor else 6.4) + rng.uniform(0, 2.2)
            kind = rng.choice([k for k in kinds if k != last])
            last = kind
            pieces.append({"template": "Scenery" + kind,
                           "position": [round(x + side * offset, 1), SCENERY_Y, round(z, 1)],
                           "rotation": [0, rng.randrange(0, 360, 5), 0]})
            z += rng.uniform(7.5, 11.5)
    pieces.sort(key=lambda p: p["position"][2])
    return pieces


def level_object(level):
    rng = random.Random(level["seed"])
    track = Track(level)
    season = level["season"]
    conveyor_entries, conveyor_spans = conveyors(level, track)
    rows = obstacle_rows(level, track, rng, conveyor_spans)
    starts = sections(level)
    for s in starts:
        for z in [s + dz for dz in SUITCASE_Z] + [s + 2 + dz for dz in ITEM_Z]:
            assert abs(track.at(z)[1]) < 0.005, f"{level['scene']}: the road is not flat at z = {z}"
    return {
        "template": season + "Level",
        "name": level.get("name", "Level 1"),
        "children": [
            {"template": season + "Track",
             "components": {"TrackSplineComponent": {
                 "Points": [{"Position": [r2(x), r2(y), r2(z)]} for x, y, z in track.points]}}},
            {"name": "Suitcases", "children": [
                {"template": "SuitcaseRows", "position": [0, SUITCASES_Y, r2(s)]} for s in starts]},
            {"name": "Items", "children": [
                {"template": season + "ItemRows", "position": [0, ITEMS_Y, r2(s + 2)]} for s in starts]},
            {"name": "Obstacles", "children": rows},
            {"name": "Conveyors", "children": conveyor_entries},
            {"template": "LevelEnd", "position": [0, 0, level["length"]]},
            {"name": "Scenery", "children": scenery(level, track, rng, conveyor_entries)},
        ]}


def describe(levels):
    lines = []
    for level in levels:
        count = 10 * level["sections"]
        lines.append(f"{level.get('name', 'Level 1')}: a {level['length']} m {level['season'].lower()} run with "
                     f"{count} suitcases and {count} items, {level['rows']} obstacle rows")
        lines.append(f"  leaving a {2 * level['gap']:g} m lane in the middle, "
                     f"{level['conveyors']} conveyor{'s' if level['conveyors'] > 1 else ''}.")
    return lines


def main():
    scenes = {}
    for level in LEVELS:
        scenes.setdefault(level["scene"], []).append(level)
    for scene, levels in scenes.items():
        text = {"name": scene, "objects": [{"template": "LevelScene"}] + [level_object(l) for l in levels]}
        comment = describe(levels) + [
            "Written by tools/levels/make_levels.py (see docs/level-scenes.md); edit it by hand, or",
            "change the table there and run it again."]
        jsonlayout.write(os.path.join(SCENES, scene + ".json"), text, comment)


if __name__ == "__main__":
    main()
