#!/usr/bin/env python3
"""The game in a real X window that changes shape while it runs.

real_window.py LUMORA ASSET_DIR [bare|managed]

Starts an X server of its own (Xvfb) and plays with no window manager
("bare"), under one (openbox, "managed"), or both in turn when no mode is
given; ctest runs the two as tests of their own, side by side. The game opens in a portrait window,
which is resized to landscape and back and switched to full screen and back
with F11, at the title, with a menu open, with a dialog open and in play
with the data panel open, and Escape at the title asks whether to quit. After each change the scene dump that the game writes on SIGUSR1 must
show the game drawing for the size the window really has, the banners shown
exactly where the layout keeps room for them, and every control that is
shown inside the window and under no banner; clicks (xdotool) at a few
controls must do what they do. Each wait has its deadline and the whole run
one more, so it never hangs. Exits 77, a skip, where no X server can run.
Set LUMORA_WINDOW_SHOTS to a folder to keep a picture of the screen at each
check.
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = (1280, 1024)
PORTRAIT = (540, 960)
LANDSCAPE = (1200, 700)
SLACK = 0.5  # pixels: edges on a half pixel after scaling
RUN_DEADLINE = 150  # seconds for the whole test


class Failure(Exception):
    pass


def skip(reason):
    print(f"real-window test skipped: {reason}")
    sys.exit(77)


def wait_for(what, probe, timeout=10.0, step=0.05):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(step)


class Display:
    """An Xvfb server on a display number it picks itself."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        end = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < end:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            self.server.kill()
            skip("Xvfb did not start")
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.wm = None

    def run(self, *args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=10)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def start_window_manager(self):
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager",
                 lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                 check=False))

    def stop_window_manager(self):
        if self.wm:
            self.wm.terminate()
            self.wm.wait(timeout=10)
            self.wm = None

    def close(self):
        self.stop_window_manager()
        self.server.terminate()
        try:
            self.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.server.kill()


def walk(node, clip, found):
    if not node["visible"]:
        return
    rect = node["rect"]
    shown = intersect(rect, clip) if clip else rect
    if node["kind"] == "button" and shown[2] > 0 and shown[3] > 0:
        found.append((node["name"], shown))
    inner = (intersect(clip, rect) if clip else rect) if node.get("clips") else clip
    for child in node["children"]:
        walk(child, inner, found)


def intersect(a, b):
    x0, y0 = max(a[0], b[0]), max(a[1], b[1])
    x1, y1 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return [x0, y0, max(0.0, x1 - x0), max(0.0, y1 - y0)]


def find(node, name):
    if node is None:
        return None
    if node["name"] == name:
        return node
    for child in node["children"]:
        hit = find(child, name)
        if hit:
            return hit
    return None


def shown(dump, name):
    """True when the node is shown: it and every node above it visible."""
    def search(node):
        if node["name"] == name:
            return node["visible"]
        if not node["visible"]:
            return None
        for child in node["children"]:
            hit = search(child)
            if hit is not None:
                return hit
        return None
    return any(root and search(root) for root in (dump["root"], dump["persistent"]))


class Game:
    def __init__(self, display, lumora, assets, work):
        self.display = display
        self.dump_file = os.path.join(work, "dump.json")
        data = os.path.join(work, "data")
        os.makedirs(data)
        shutil.copy(os.path.join(assets, "LUMORA.sqlite"), data)
        env = dict(display.env, SDL_AUDIODRIVER="dummy")
        self.log = open(os.path.join(work, "game.log"), "w")
        self.process = subprocess.Popen(
            [lumora, "--screen", f"{PORTRAIT[0]}x{PORTRAIT[1]}", "--seed", "7", "--data-dir", data,
             "--asset-dir", assets, "--dump-file", self.dump_file],
            env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.last = None
        # A window shown means the game takes the signal; it answers once it
        # has started, its window made for good.
        wait_for("the game's window", self.find_window, timeout=20)
        wait_for("the game to start", self.started, timeout=20, step=0.1)
        self.window = wait_for("the game's window", self.find_window, timeout=10)

    def started(self):
        try:
            self.dump()
            return True
        except Failure as failure:
            if "ended" in str(failure):
                raise
            return False

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended with status {self.process.returncode}")
        return True

    def find_window(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended with status {self.process.returncode}")
        found = self.display.run("xdotool", "search", "--onlyvisible", "--name", "^LUMORA$", check=False).split()
        return found[0] if found else None

    def geometry(self):
        values = dict(line.split("=", 1) for line in
                      self.display.run("xdotool", "getwindowgeometry", "--shell",
                                       self.window).split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def frame(self):
        """The window with the frame its manager puts around it, on the screen."""
        # xwininfo, as xdotool counts the frame into the position of a framed window.
        info = {}
        for line in self.display.run("xwininfo", "-id", self.window).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        values = {"X": info["Absolute upper-left X"], "Y": info["Absolute upper-left Y"],
                  "WIDTH": info["Width"], "HEIGHT": info["Height"]}
        extents = self.display.run("xprop", "-id", self.window, "_NET_FRAME_EXTENTS",
                                   check=False)
        left, right, top, bottom = (
            [int(v) for v in extents.split("=", 1)[1].split(",")] if "=" in extents
            else [0, 0, 0, 0])
        return [int(values["X"]) - left, int(values["Y"]) - top,
                int(values["WIDTH"]) + left + right, int(values["HEIGHT"]) + top + bottom]

    def dump(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended with status {self.process.returncode}")
        if os.path.exists(self.dump_file):
            os.remove(self.dump_file)
        self.process.send_signal(signal.SIGUSR1)
        wait_for("a scene dump", lambda: self.alive() and os.path.exists(self.dump_file),
                 timeout=2, step=0.02)
        with open(self.dump_file, encoding="utf-8") as f:
            self.last = json.load(f)
        return self.last

    def settle(self, what):
        """The dump once the game draws for the window's real size and
        nothing moves between two looks; the window system's answer to a
        request may take a moment, and a refused one longer."""
        seen = {}

        def steady():
            first = self.dump()
            seen["output"], seen["window"] = first["output"], self.geometry()
            if first["output"] != list(self.geometry()):
                return None
            time.sleep(0.4)
            second = self.dump()
            if second["output"] != first["output"] or second["output"] != list(self.geometry()):
                return None
            return second if layout_of(second) == layout_of(first) else None
        try:
            return wait_for(f"the game to settle {what}", steady, timeout=15, step=0.1)
        except Failure as failure:
            raise Failure(f"{failure}: it draws for {seen.get('output')} in a window of "
                          f"{seen.get('window')}") from None

    def click(self, name):
        node = find(self.last["root"], name) or find(self.last["persistent"], name)
        if node is None:
            raise Failure(f"no {name} to click")
        x, y, w, h = node["rect"]
        self.display.run("xdotool", "mousemove", "--window", self.window, str(int(x + w / 2)),
                         str(int(y + h / 2)), "click", "1")

    def key(self, name):
        self.display.run("xdotool", "key", "--window", self.window, name)

    def resize(self, size):
        # Kept on the screen, where the pointer can reach every control.
        self.display.run("xdotool", "windowsize", self.window, str(size[0]), str(size[1]),
                         "windowmove", self.window, "0", "0")

    def wait_shown(self, name, state=True):
        wait_for(f"{name} {'shown' if state else 'hidden'}",
                 lambda: shown(self.dump(), name) == state, timeout=10, step=0.1)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def layout_of(dump):
    found = []
    for root in (dump["root"], dump["persistent"]):
        if root:
            walk(root, None, found)
    return sorted((name, [round(v, 1) for v in rect]) for name, rect in found)


def check(dump, size, step, shoot):
    """Problems of one dump taken in a window of that size."""
    problems = []
    if dump["output"] != list(size):
        problems.append(f"the game draws for {dump['output']} in a {size[0]}x{size[1]} window")
    gx, gy, gw, gh = dump["game"]
    if gx < 0 or gy < 0 or gx + gw > size[0] or gy + gh > size[1]:
        problems.append(f"the game's box {dump['game']} is not inside the window")
    buttons = []
    for root in (dump["root"], dump["persistent"]):
        if root:
            walk(root, None, buttons)
    banners = [(n, r) for n, r in buttons if n in ("imgBannerTop", "imgBannerBottom")]
    # The layout keeps room for banners on every shape but 3:4.
    wanted = gh / gw >= 1.34
    if wanted != bool(banners):
        problems.append(f"banners {'missing' if wanted else 'shown'} on a {gw}x{gh} screen")
    for name, (x, y, w, h) in buttons:
        if x < gx - SLACK or y < gy - SLACK or x + w > gx + gw + SLACK or y + h > gy + gh + SLACK:
            problems.append(f"{name} at {[x, y, w, h]} is not inside the game's box {dump['game']}")
        if (name, [x, y, w, h]) in banners:
            continue
        for banner, area in banners:
            cut = intersect([x, y, w, h], area)
            if cut[2] > SLACK and cut[3] > SLACK:
                problems.append(f"{name} lies under {banner}")
    shoot(step)
    return [f"{step}: {p}" for p in problems]


def play(display, lumora, assets, work, wm):
    mode = "wm" if wm else "nowm"
    shots = os.environ.get("LUMORA_WINDOW_SHOTS")

    def shoot(step):
        if shots and shutil.which("import"):
            os.makedirs(shots, exist_ok=True)
            name = "".join(c if c.isalnum() else "_" for c in step)
            display.run("import", "-window", "root", os.path.join(shots, name + ".png"),
                        check=False)

    game = Game(display, lumora, assets, os.path.join(work, mode))
    problems = []

    def look(step):
        dump = game.settle(step)
        problems.extend(check(dump, game.geometry(), f"{mode} {step}", shoot))
        return dump

    try:
        look("title")
        x, y, w, h = game.frame()
        if x < 0 or y < 0 or x + w > SCREEN[0] or y + h > SCREEN[1]:
            problems.append(f"{mode}: the window opens at {[x, y, w, h]} with its frame, "
                            f"not inside the {SCREEN[0]}x{SCREEN[1]} display")
        game.resize(LANDSCAPE)
        look("title, landscape")
        game.click("btnMenuShop")
        game.wait_shown("pnlMenu")
        look("shop, landscape")
        game.resize(PORTRAIT)
        look("shop, portrait")
        game.click("btnClose")
        game.wait_shown("pnlMenu", False)
        # Escape with nothing open asks whether to quit; no keeps the game.
        game.key("Escape")
        game.wait_shown("objDialog")
        look("quit question")
        # The scene and the dim under an open dialog are kept drawn; a new
        # shape must draw them anew.
        game.resize(LANDSCAPE)
        look("quit question, landscape")
        game.resize(PORTRAIT)
        look("quit question, portrait")
        game.click("btnDialogB1")
        game.wait_shown("objDialog", False)
        for turn in ("on", "off"):
            game.key("F11")
            time.sleep(0.3)
            look(f"full screen {turn}")
        if wm:
            # The window manager grants full screen and gives the window back.
            if game.geometry() == SCREEN:
                problems.append(f"{mode}: the window stayed full screen after the second F11")
        game.click("btnGameStart")
        wait_for("the play scene", lambda: shown(game.dump(), "btnStart"), timeout=20, step=0.2)
        look("play")
        game.click("btnData")
        game.wait_shown("pnlData")
        game.resize(LANDSCAPE)
        look("data panel, landscape")
        game.click("btnDataClose")
        game.wait_shown("pnlData", False)
        game.resize(PORTRAIT)
        look("play, portrait")
        # The window's close button quits at once and keeps the play.
        if wm:
            game.key("alt+F4")
        else:
            game.process.terminate()
        status = game.process.wait(timeout=15)
        if status != 0:
            problems.append(f"{mode}: the game ended with status {status} when closed")
    finally:
        game.close()
    return problems


MODES = ("bare", "managed")


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] not in MODES):
        sys.exit("usage: real_window.py LUMORA ASSET_DIR [bare|managed]")
    lumora, assets = sys.argv[1], sys.argv[2]
    modes = sys.argv[3:] or MODES
    for tool in ("Xvfb", "xdotool", "openbox", "xprop"):
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed (scripts/bootstrap installs it)")
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the run took too long")))
    signal.alarm(RUN_DEADLINE)
    display = Display()
    problems = []
    try:
        with tempfile.TemporaryDirectory(prefix="lumora-window-") as work:
            if "bare" in modes:
                problems += play(display, lumora, assets, work, wm=False)
            if "managed" in modes:
                display.start_window_manager()
                problems += play(display, lumora, assets, work, wm=True)
    except Failure as failure:
        problems.append(str(failure))
    finally:
        display.close()
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print("real window: every check passed")


if __name__ == "__main__":
    main()
