#!/usr/bin/env python3
"""Plays a contest in the test build of the browser page under headless
Chromium, then reloads the page and checks that the coins earned are still
there; then, in a browser that holds sound back until a gesture, a finger taps
the first start's consent form and the sound starts with that tap. With
--player-page, the page players get takes no script, seed or services file
from its address and keeps no services file in its stored data folder.

    web/play_test.py build-web/test [--player-page build-web/app] [--measure]

The page reports the end of its script itself (Module.dressupScript), once its
saves are in the browser's storage; this waits for that, never for a time.
--measure also prints the page's sizes and times; --screenshot FILE keeps the
browser's picture of the menu after the reload.
"""
import argparse
import base64
import gzip
import http.server
import json
import os
import pathlib
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import urllib.request

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "scripts"))
from pictures import check_picture  # noqa: E402

CONTEST = HERE.parent / "tests" / "scripts" / "contest.txt"
SERVICES = CONTEST.with_name("services.json")  # adverts do not fill
MEASURE = HERE / "measure.txt"
VIEWPORT = (540, 960)  # portrait, as a phone held upright
LIMIT = 900  # seconds: only a hung page ever gets near this


class DevTools:
    """The few DevTools protocol calls the test needs, over a WebSocket."""

    def __init__(self, url):
        host, port, path = re.match(r"ws://([^:/]+):(\d+)(/.*)", url).groups()
        self.sock = socket.create_connection((host, int(port)))
        self.sock.settimeout(LIMIT)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(
            (f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
             f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
             "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        answer = b""
        while b"\r\n\r\n" not in answer:
            answer += self.sock.recv(4096)
        if b" 101 " not in answer.split(b"\r\n")[0]:
            raise RuntimeError("DevTools refused the connection: " + answer.decode(errors="replace"))
        self.buffer = answer.split(b"\r\n\r\n", 1)[1]
        self.next_id = 0
        self.events = []

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise RuntimeError("Chromium closed the DevTools connection")
            self.buffer += chunk
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def _receive(self):
        message = b""
        while True:
            head = self._read(2)
            length = head[1] & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            message += self._read(length)
            if head[0] & 0x80:  # the last frame of the message
                return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        payload = json.dumps({"id": self.next_id, "method": method, "params": params}).encode()
        mask = os.urandom(4)
        n = len(payload)
        head = bytes([0x81]) + (bytes([0x80 | n]) if n < 126 else
                                bytes([0x80 | 126]) + struct.pack(">H", n) if n < 65536 else
                                bytes([0x80 | 127]) + struct.pack(">Q", n))
        self.sock.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))
        while True:
            message = self._receive()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]
            self.events.append(message)

    def wait_event(self, method):
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(i)
            self.events.append(self._receive())

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True, timeout=LIMIT * 1000)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")


class Page:
    """Chromium with one tab, serving the page's folder on a local port."""

    def __init__(self, site, sound_needs_gesture=False):
        handler = lambda *a: http.server.SimpleHTTPRequestHandler(*a, directory=str(site))
        http.server.SimpleHTTPRequestHandler.log_message = lambda *a: None
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.profile = tempfile.mkdtemp(prefix="dressup-chromium-")
        # Sound is let start at once unless the test is about its start.
        autoplay = [] if sound_needs_gesture else ["--autoplay-policy=no-user-gesture-required"]
        self.chromium = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu-sandbox",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
             *autoplay, "--no-first-run",
             f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
             f"--window-size={VIEWPORT[0]},{VIEWPORT[1]}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        for line in self.chromium.stderr:
            found = re.search(r"DevTools listening on (ws://\S+)", line)
            if found:
                break
        else:
            raise RuntimeError("Chromium did not start")
        threading.Thread(target=self.chromium.stderr.read, daemon=True).start()
        port = re.search(r":(\d+)/", found.group(1)).group(1)
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            tab = next(t for t in json.load(answer) if t["type"] == "page")
        self.tools = DevTools(tab["webSocketDebuggerUrl"])
        self.tools.call("Page.enable")
        self.tools.call("Emulation.setDeviceMetricsOverride", width=VIEWPORT[0],
                        height=VIEWPORT[1], deviceScaleFactor=1, mobile=False)

    def play(self, query):
        """Opens the page with a script; returns the lines the game printed."""
        self.tools.call("Page.navigate", url=self.base + "dressup.html?" + query)
        self.tools.wait_event("Page.loadEventFired")
        code = self.tools.evaluate("Module.dressupScript")
        lines = self.tools.evaluate("Module.dressupLines")
        if code != 0:
            sys.stderr.write("".join(f"  {text}\n" for _, text in lines))
            raise AssertionError(f"the script of {query} ended with {code}")
        return lines

    SOUND = "(Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none')"

    def wait_for(self, condition, frames=600):
        """Whether the page's JavaScript `condition` comes true within that many
        of its display frames (checked once a frame): a guard, not a pause."""
        return self.tools.evaluate(
            f"new Promise(resolve => {{ let left = {frames}; (function check() {{"
            f" if ({condition}) resolve(true); else if (--left < 0) resolve(false);"
            " else requestAnimationFrame(check); })(); })")

    def touch(self, point):
        """A finger's tap at a canvas point (1080 x 1920 units, the origin at the
        centre, y up), through the browser's touch emulation."""
        scale = min(VIEWPORT[0] / 1080, VIEWPORT[1] / 1920)
        x = VIEWPORT[0] / 2 + point[0] * scale
        y = VIEWPORT[1] / 2 - point[1] * scale
        self.tools.call("Input.dispatchTouchEvent", type="touchStart",
                        touchPoints=[{"x": x, "y": y}])
        self.tools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def read_file(self, path):
        return base64.b64decode(self.tools.evaluate(
            f"(() => {{ const b = Module.FS.readFile({json.dumps(path)}); let s = '';"
            " for (const c of b) s += String.fromCharCode(c); return btoa(s); })()"))

    def close(self):  # a second call does nothing
        if self.chromium.poll() is None:
            self.chromium.terminate()
            self.chromium.wait()
            self.server.shutdown()
        shutil.rmtree(self.profile, ignore_errors=True)


def native_save(program):
    with tempfile.TemporaryDirectory(prefix="dressup-native-") as folder:
        (pathlib.Path(folder) / "data").mkdir()
        shutil.copy(SERVICES, pathlib.Path(folder) / "data" / "services.json")
        subprocess.run([str(program.resolve()), "--headless", "--seed", "3", "--data-dir", "data",
                        "--script", str(CONTEST)], cwd=folder, check=True,
                       capture_output=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        return json.loads((pathlib.Path(folder) / "data" / "SavedGame.json").read_text())


def first_line(lines, pattern):
    return next((t for t, text in lines if re.search(pattern, text)), None)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("page_folder", type=pathlib.Path)
    parser.add_argument("--measure", action="store_true")
    parser.add_argument("--screenshot", type=pathlib.Path,
                        help="keep the browser's screenshot of the menu after the reload there")
    parser.add_argument("--native", type=pathlib.Path,
                        help="the desktop build's program: its save after the same play must match")
    parser.add_argument("--player-page", type=pathlib.Path,
                        help="the page players get: it must ignore the address's orders")
    args = parser.parse_args()
    if args.player_page:
        player_page_ignores_the_address(args.player_page)

    site = pathlib.Path(tempfile.mkdtemp(prefix="dressup-site-"))
    for f in args.page_folder.glob("dressup.*"):
        os.symlink(f.resolve(), site / f.name)
    shutil.copy(CONTEST, site / "contest.txt")
    shutil.copy(SERVICES, site / "services.json")
    page = Page(site)
    try:
        lines = page.play("seed=3&time&script=contest.txt&services=services.json")
        check_picture("the game's own screenshot", page.read_file("/reward.png"), (1080, 1920))
        shot = base64.b64decode(page.tools.call("Page.captureScreenshot", format="png")["data"])
        check_picture("the browser's screenshot", shot, VIEWPORT)
        save = json.loads(page.read_file("/data/SavedGame.json"))
        coins = save["Coins"]
        if coins <= 300 or save["PlayMatches"] != 1:
            raise AssertionError(f"the contest left {coins} coins and {save['PlayMatches']} matches")
        print(f"after the contest: {coins} coins, digest {save['hashOfSaveData']}")
        if args.native:
            native = native_save(args.native)
            for field in ("Coins", "hashOfSaveData"):
                if native[field] != save[field]:
                    raise AssertionError(f"{field} is {save[field]} in the browser but "
                                         f"{native[field]} on the desktop after the same play")
            print("the desktop build's save after the same play has the same coins and digest")

        (site / "reload.txt").write_text(
            "# After a reload: the menu shows the coins that the contest earned.\n"
            f"wait 6.5\nexpect ContestModeButton shown\nexpect-text CoinsText {coins}\n")
        page.play("seed=3&script=reload.txt")
        print(f"after a reload the menu shows {coins} coins")
        if args.screenshot:
            args.screenshot.write_bytes(base64.b64decode(
                page.tools.call("Page.captureScreenshot", format="png")["data"]))
        if args.measure:
            shutil.copy(MEASURE, site / "measure.txt")
            measure(args.page_folder, lines, page.play("seed=3&time&script=measure.txt"))
        page.close()
        first_tap(site)
    finally:
        page.close()
        shutil.rmtree(site, ignore_errors=True)


def player_page_ignores_the_address(folder):
    """The page players get, opened by a crafted link with a script, a seed and
    a services file that would switch the consent form off: it starts the game
    as a first start with none of them, and a services file left in its stored
    data folder by an older page is neither read nor kept."""
    site = pathlib.Path(tempfile.mkdtemp(prefix="dressup-player-site-"))
    for f in folder.glob("dressup.*"):
        os.symlink(f.resolve(), site / f.name)
    shutil.copy(CONTEST, site / "contest.txt")
    (site / "services.json").write_text('{"consent": {"formRequired": false}}')
    page = Page(site)
    started = "Module.dressupLines.some(l => l[1].startsWith('Starting'))"
    try:
        for visit in ("a crafted link", "a reload with a stored services file"):
            page.tools.call("Page.navigate", url=page.base +
                            "dressup.html?seed=3&time&script=contest.txt&services=services.json")
            page.tools.wait_event("Page.loadEventFired")
            if not page.wait_for(started):
                raise AssertionError(f"{visit}: the game did not start")
            page.wait_for("false", frames=120)  # two seconds of play, a script's first steps
            lines = [text for _, text in page.tools.evaluate("Module.dressupLines")]
            faults = [f"it took {option}" for option in ("--script", "--seed", "--time")
                      if option in page.tools.evaluate("Module.arguments")]
            if any(re.search(r"^Starting.*, seed 3$", text) for text in lines):
                faults.append("it started with seed 3")
            if any("services.json" in text for text in lines):
                faults.append("it read a services file")
            if page.tools.evaluate("document.body.dataset.script") is not None:
                faults.append("a script ran")
            if page.tools.evaluate("Module.FS.analyzePath('/data/services.json').exists"):
                faults.append("its stored data folder holds a services file")
            if faults:
                sys.stderr.write("".join(f"  {text}\n" for text in lines))
                raise AssertionError(f"the page players get, after {visit}: " + "; ".join(faults))
            print(f"the page players get, after {visit}: no script, seed or services file taken")
            # An older page's copy, stored as it stored it, for the next visit.
            page.tools.evaluate("Module.FS.writeFile('/data/services.json', "
                                "'{\"consent\": {\"formRequired\": false}}'); "
                                "new Promise(r => Module.FS.syncfs(false, r))")
    finally:
        page.close()
        shutil.rmtree(site, ignore_errors=True)


def first_tap(site):
    """A first start in a browser that holds sound back until a gesture of the
    player: silent before, a finger's tap presses the consent panel's "Not now"
    button (the answer, declined, is stored), and the sound runs after it."""
    (site / "first_tap.txt").write_text(
        "# A first start: the consent panel and where a tap presses its buttons.\n"
        "wait 1\nexpect ConsentGrownUpPanel shown\nlist ConsentGrownUpPanel\n")
    page = Page(site, sound_needs_gesture=True)
    try:
        page.tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        lines = page.play("seed=3&script=first_tap.txt")
        found = [re.search(r"/ConsentNotNowButton  at \((-?\d+), (-?\d+)\)$", text) for _, text in lines]
        accept = next((tuple(map(int, f.groups())) for f in found if f), None)
        if accept is None:
            raise AssertionError("the consent panel lists no \"Not now\" button to tap")
        sound = page.tools.evaluate(Page.SOUND)
        if sound != "suspended":
            raise AssertionError(f"before any tap the page's sound is {sound}, not suspended")
        page.touch(accept)
        if not page.wait_for("Module.FS.analyzePath('/data/consent.json').exists"):
            raise AssertionError(f"a finger's tap at {accept} did not press ConsentNotNowButton")
        if not page.wait_for(Page.SOUND + " === 'running'"):
            raise AssertionError(f"after the first tap the sound is {page.tools.evaluate(Page.SOUND)}")
        print(f"a finger's tap at {accept} answered the consent panel; "
              "the sound, held back before it, runs after it")
    finally:
        page.close()


def measure(folder, lines, gameplay):
    for name in ("dressup.wasm", "dressup.data", "dressup.js", "dressup.html"):
        data = (folder / name).read_bytes()
        print(f"{name}: {len(data) / 1e6:.2f} MB, {len(gzip.compress(data, 9)) / 1e6:.2f} MB gzipped")
    first = first_line(lines, r"^first drawn frame")
    menu = first_line(lines, r'^in "MainMenu"')
    print(f"page opened to the first drawn frame: {first:.0f} ms; to the main menu: {menu:.0f} ms "
          "(the script steps through the consent form and the 5.3 s loading screen at once)")
    for _, text in gameplay:
        if text.startswith("frames"):
            print("browser, gameplay script: " + text)


if __name__ == "__main__":
    main()
