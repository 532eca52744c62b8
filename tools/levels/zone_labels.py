#!/usr/bin/env python3
"""Writes content/models/ZoneLabels.json: the multiplier labels of the cargo plane's deck
("x1.2" to "x2.4"), drawn in chunky seven-segment bars lying flat, read from behind the plane
(+x to the right, the top of the characters towards +z). Run it again after changing a size or
colour here: python3 tools/levels/zone_labels.py"""
import os

import jsonlayout

HEIGHT = 1.3      # of a digit, along z
WIDTH = 0.72      # of a digit, along x
BAR = 0.22        # thickness of a segment
DEPTH = 0.04      # the labels' own height above the tile
GAP = 0.18        # between characters
LABELS = [("x12", "1", "2"), ("x14", "1", "4"), ("x16", "1", "6"), ("x18", "1", "8"),
          ("x20", "2", "0"), ("x22", "2", "2"), ("x24", "2", "4")]
# Dark on the light tile (the third zone's yellow), white on the others.
COLOURS = {"x16": "summer.ink"}

SEGMENTS = {  # a: top, b: top right, c: bottom right, d: bottom, e: bottom left, f: top left, g: middle
    "0": "abcdef", "1": "bc", "2": "abged", "4": "fgbc", "6": "afgedc", "8": "abcdefg"}


def segment_boxes(digit, left):
    """(centre x, centre z, size x, size z) of each bar of `digit` with its left edge at `left`."""
    half_h = HEIGHT / 2
    right = left + WIDTH
    upright = HEIGHT / 2 - BAR / 2 + BAR  # an upright bar spans half the digit, corners shared
    bars = {
        "a": (left + WIDTH / 2, half_h - BAR / 2, WIDTH, BAR),
        "d": (left + WIDTH / 2, -half_h + BAR / 2, WIDTH, BAR),
        "g": (left + WIDTH / 2, 0.0, WIDTH, BAR),
        "b": (right - BAR / 2, half_h / 2, BAR, upright),
        "c": (right - BAR / 2, -half_h / 2, BAR, upright),
        "e": (left + BAR / 2, -half_h / 2, BAR, upright),
        "f": (left + BAR / 2, half_h / 2, BAR, upright),
    }
    return [bars[s] for s in SEGMENTS[digit]]


def label_parts(name, first, second):
    colour = COLOURS.get(name, "play.zoneLabel")
    cross = 0.62  # the "x": two crossed bars, smaller than a digit
    widths = [cross, GAP, WIDTH, GAP * 0.6, BAR, GAP * 0.6, WIDTH]
    total = sum(widths)
    x = -total / 2
    cross_centre = x + cross / 2
    x += cross + GAP
    first_left = x
    x += WIDTH + GAP * 0.6
    point_centre = x + BAR / 2
    x += BAR + GAP * 0.6
    second_left = x
    point_z = -HEIGHT / 2 + BAR / 2
    # The point is the label's root part, so "ZoneLabels/<name>" is the whole label.
    parts = [{"name": name, "primitive": "box", "size": [BAR, DEPTH, BAR], "color": colour,
              "position": [0, DEPTH / 2, 0], "offset": [round(point_centre, 3), 0, round(point_z, 3)]}]
    for i, angle in enumerate((45, -45)):
        parts.append({"name": f"{name}X{i}", "parent": name, "primitive": "box",
                      "size": [round(cross * 1.25, 3), DEPTH, BAR], "color": colour,
                      "position": [round(cross_centre, 3), 0, round(-HEIGHT / 2 + cross / 2 + 0.05, 3)],
                      "rotation": [0, angle, 0]})
    for tag, digit, left in (("A", first, first_left), ("B", second, second_left)):
        for k, (cx, cz, sx, sz) in enumerate(segment_boxes(digit, left)):
            parts.append({"name": f"{name}{tag}{k}", "parent": name, "primitive": "box",
                          "size": [round(sx, 3), DEPTH, round(sz, 3)], "color": colour,
                          "position": [round(cx, 3), 0, round(cz, 3)]})
    return parts


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parts = [p for label in LABELS for p in label_parts(*label)]
    jsonlayout.write(os.path.join(root, "content", "models", "ZoneLabels.json"),
                     {"name": "ZoneLabels", "parts": parts},
                     ["The multiplier labels of the plane's deck, \"x1.2\" to \"x2.4\", in chunky seven-segment",
                      "bars lying flat, read from behind the plane. \"ZoneLabels/x14\" is the label x1.4, centred",
                      "on its own origin (its root part is the decimal point). Written by",
                      "tools/levels/zone_labels.py: change the sizes and colours there."], width=180)


if __name__ == "__main__":
    main()
