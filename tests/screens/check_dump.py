#!/usr/bin/env python3
"""Checks scene dumps against the window they were taken in.

check_dump.py WIDTH HEIGHT DUMP...

The game's screen uses the window's whole height or width; every visible
button, cut to the boxes of the nodes that clip it, lies inside the game's
screen (so inside the window, and never out over the backdrop); in the play
scene the cabinet takes most of the height, or on a short screen all that
the header and the footer leave; the loading scene shows one
loading text, inside the screen; every visible text is drawn at
least 11 pixels tall on a screen 540 pixels wide, and as much larger as the
game's screen is wider.
"""
import json
import sys

SLACK = 0.5  # pixels: edges on a half pixel after scaling
MIN_CAPTION_PX = 11  # on a screen 540 pixels wide
BAND_GAP = 6  # units between the cabinet and the header or the footer


def intersect(a, b):
    x0, y0 = max(a[0], b[0]), max(a[1], b[1])
    x1, y1 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return [x0, y0, max(0.0, x1 - x0), max(0.0, y1 - y0)]


def walk(node, clip, found):
    if not node["visible"]:
        return
    rect = intersect(node["rect"], clip) if clip else node["rect"]
    if node["kind"] == "button" and rect[2] > 0 and rect[3] > 0:
        found.append((node["name"], rect))
    inner = intersect(clip, node["rect"]) if clip and node.get("clips") else (
        node["rect"] if node.get("clips") else clip)
    for child in node["children"]:
        walk(child, inner, found)


def texts(node, found):
    if not node["visible"]:
        return
    if node["kind"] == "text" and node["text"]:
        found.append(node)
    for child in node["children"]:
        texts(child, found)


def find(node, name):
    if node["name"] == name:
        return node
    for child in node["children"]:
        hit = find(child, name)
        if hit:
            return hit
    return None


def check(path, width, height):
    with open(path, encoding="utf-8") as f:
        dump = json.load(f)
    problems = []
    if dump["output"] != [width, height]:
        problems.append(f"output {dump['output']} is not the window {width}x{height}")
    game = dump["game"]
    if game[3] != height and game[2] != width:
        problems.append(f"the game's box {game} fills neither the height nor the width")
    buttons = []
    for root in (dump["root"], dump["persistent"]):
        if root:
            walk(root, None, buttons)
    gx, gy, gw, gh = game
    if gx < 0 or gy < 0 or gx + gw > width or gy + gh > height:
        problems.append(f"the game's box {game} is not inside the window")
    for name, (x, y, w, h) in buttons:
        if x < gx - SLACK or y < gy - SLACK or x + w > gx + gw + SLACK or y + h > gy + gh + SLACK:
            problems.append(f"button {name} at {[x, y, w, h]} is not inside the game's screen {game}")
    smallest = MIN_CAPTION_PX * gw / 540
    shown = []
    for root in (dump["root"], dump["persistent"]):
        if root:
            texts(root, shown)
    for node in shown:
        if node["fontPx"] + SLACK < smallest:
            problems.append(f"text {node['name']} ({node['text']!r}) is {node['fontPx']} px, "
                            f"under {smallest:g} px")
    if dump["scene"] == "MiddleScene":
        loading = [node for node in shown if "LOADING" in node["text"].upper()]
        if len(loading) != 1:
            problems.append(f"the loading scene shows {len(loading)} loading texts, not one")
        for node in loading:
            x, y, w, h = node["rect"]
            if x < gx or y < gy or x + w > gx + gw or y + h > gy + gh:
                problems.append(f"the loading text {node['name']} at {node['rect']} is not inside "
                                f"the game's screen {game}")
    if dump["scene"] == "MainScene" and dump["root"]:
        cabinet = find(dump["root"], "imgCabinetBody")
        if cabinet is None:
            problems.append("no imgCabinetBody in the play scene")
        elif cabinet["rect"][3] + SLACK < cabinet_room(dump):
            problems.append(f"the cabinet {cabinet['rect']} is small for a {game[3]} px screen")
    return problems


def cabinet_room(dump):
    """The least height the cabinet may take: 0.6 of the room between the
    banners, or, where the header and the footer (which keep their height on
    any screen) leave less than that, all they leave but the gaps beside it."""
    game = dump["game"]
    room = game[3] - banners(dump)
    fixed = sum(find(dump["root"], name)["rect"][3] for name in ("pnlHeader", "pnlFotter"))
    gaps = 2 * BAND_GAP * game[2] / 540
    return min(0.6 * room, room - fixed - gaps)


def banners(dump):
    """The height the visible advertising banners take from the game's screen."""
    taken = 0
    for name in ("imgBannerTop", "imgBannerBottom"):
        banner = find(dump["persistent"], name) if dump["persistent"] else None
        if banner and banner["visible"]:
            taken += banner["rect"][3]
    return taken


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    failed = False
    for path in sys.argv[3:]:
        for problem in check(path, width, height):
            print(f"{path}: {problem}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
