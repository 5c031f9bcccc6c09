"""The real game in a real window: started on an X server of its own, played with the mouse and the back key, looked at
and closed. What it shows is held against what the windowless game draws at the same steps.

Usage: test_window.py GAME PLAYTEST
"""

import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image, ImageChops, ImageStat

WIDTH, HEIGHT = 360, 640
SCALE = WIDTH / 180  # Device pixels to the game's logical ones.
SAME_PICTURE = 0.1  # Mean difference of a channel, out of 255: the same picture, rounded otherwise here and there.
SAME_LOOK = 20  # Mean difference of a channel, out of 255: pictures of one screen differ in their animations.
PATIENCE = 30  # Seconds for any one thing to happen.
RETAP_SECONDS = 1.5  # A screen that is slow to count its frames may not take the first tap.

# The screens on the way to a level: where a player taps on each, in logical pixels, how many frames the screen wants
# to have run before it takes the tap, and how many pass after it until the next one is in full view.
ROAD = (
    ("logo", 90, 160, 40, 40),
    ("story", 90, 160, 70, 40),
    ("title", 90, 200, 20, 100),  # Clear of the buttons along the top; the title lingers for a second.
    ("levels", 90, 128, 20, 300),  # The first world's picture: a new player's tap there starts its first level.
)
FIRST_SCREEN_FRAMES = 25
PAUSE_FRAMES = 40  # The pause panel pops up.
FREEZES = 3  # On each screen of the road.
FREEZE_APART = 0.4  # Seconds.
FREEZE_SETTLE = 0.3  # Seconds for the game to see an event and draw.
BACKGROUND_GROWTH = 10  # Pixels on each side, within the X server's screen.
STILL_LOGO_FRAMES = 140  # The logo has come out of black, and stays as it is for a second or more.
# A window that opens wider than high, and that the desktop then makes upright and larger: 3 device pixels to a
# logical one, so that the same road leads through it.
OPENED_AS, RESIZED_TO = (960, 540), (540, 960)
RESIZED_SCALE = RESIZED_TO[0] / 180


class Xlib:
    """The few calls of the X library that the test needs: pixels, and the polite request to close."""

    class XImage(ctypes.Structure):
        _fields_ = [
            ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
            ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
            ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
            ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
        ]

    class ClientMessage(ctypes.Structure):
        _fields_ = [
            ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
            ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
            ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
        ]

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(Xlib.XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def picture(self, window, width=WIDTH, height=HEIGHT):
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        image = self.x.XGetImage(self.display, window, 0, 0, width, height, all_planes, z_pixmap)
        if not image:
            raise RuntimeError("the window gives no picture")
        try:
            info = image.contents
            if info.bits_per_pixel != 32:
                raise RuntimeError(f"{info.bits_per_pixel} bits a pixel")
            raw = ctypes.string_at(info.data, info.bytes_per_line * info.height)
            return Image.frombuffer("RGB", (info.width, info.height), raw, "raw", "BGRX", info.bytes_per_line, 1)
        finally:
            self.x.XFree(image.contents.data)
            self.x.XFree(image)

    def icon(self, window):
        """The window's first icon as width, height and pixels (ARGB), or None."""
        cardinal, any_length = 6, 1 << 20
        kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ulong)()
        self.x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                              ctypes.c_long, ctypes.c_int, ctypes.c_ulong] + [ctypes.c_void_p] * 5
        self.x.XGetWindowProperty(self.display, window, self.x.XInternAtom(self.display, b"_NET_WM_ICON", 0), 0,
                                  any_length, 0, cardinal, ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count),
                                  ctypes.byref(left), ctypes.byref(data))
        if not data:
            return None
        try:
            width, height = data[0], data[1]
            return width, height, [data[2 + i] & 0xFFFFFFFF for i in range(min(width * height, count.value - 2))]
        finally:
            self.x.XFree(data)

    def focus(self, window):
        """Gives the window the keyboard's focus, or with 0 takes it from every window."""
        revert_to_none, current_time = 0, 0
        self.x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        self.x.XSetInputFocus(self.display, window, revert_to_none, current_time)
        self.x.XFlush(self.display)

    def expose(self, window):
        """Tells the window that the screen has lost its picture, as when another window has lain over it."""
        self.x.XClearArea.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_int]
        self.x.XClearArea(self.display, window, 0, 0, 0, 0, 1)
        self.x.XFlush(self.display)

    def ask_to_close(self, window):
        event = (ctypes.c_long * 24)()  # Room for any kind of event.
        message = Xlib.ClientMessage.from_buffer(event)
        message.type = 33  # ClientMessage
        message.window = window
        message.message_type = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        message.format = 32
        message.data[0] = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)


def difference(one, other):
    """The mean difference of a channel, out of 255."""
    return sum(ImageStat.Stat(ImageChops.difference(one.convert("RGB"), other.convert("RGB"))).mean) / 3


def is_blank(picture):
    colours = picture.getcolors(256)
    return colours is not None and len(colours) < 16


def die_with_parent():
    """Children that outlive a killed test would hold on to the display."""
    libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
    pr_set_pdeathsig = 1
    libc.prctl(pr_set_pdeathsig, signal.SIGTERM)


class RealWindow(unittest.TestCase):
    game, playtest = sys.argv[1], sys.argv[2]

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.processes = []
        self.environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY")}
        self.environment["SDL_AUDIODRIVER"] = "dummy"
        # Under the leak checker, what the system's libraries keep is theirs to answer for.
        leaks = os.path.join(os.path.dirname(os.path.abspath(__file__)), "system-leaks.supp")
        options = [os.environ.get("LSAN_OPTIONS"), "suppressions=" + leaks]
        self.environment["LSAN_OPTIONS"] = ":".join(filter(None, options))

    def tearDown(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.folder.cleanup()

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.environment, preexec_fn=die_with_parent, **options)
        self.processes.append(process)
        return process

    def start_server(self, width=WIDTH, height=HEIGHT):
        """An X server on a display that nobody else uses: it picks the number itself and says which."""
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width + 40}x{height + 40}x24", "-nolisten",
                    "tcp", "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read], [], [], PATIENCE)
            chunk = os.read(read, 16) if ready else b""
            if not chunk:
                self.fail("the X server did not start")
            number += chunk
        os.close(read)
        self.environment["DISPLAY"] = ":" + number.decode().strip()

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, capture_output=True,
                              text=True, timeout=PATIENCE).stdout

    def references(self, width=WIDTH, scale=SCALE):
        """The same road in the windowless game: a picture of each screen at the moment the player taps on it."""
        script = [f"wait {FIRST_SCREEN_FRAMES}"]
        pictures = {}
        for name, x, y, before, after in ROAD:
            pictures[name] = os.path.join(self.folder.name, name + ".png")
            script += [f"wait {before}", f"shot {pictures[name]}", f"down {x * scale} {y * scale}", "up", f"wait {after}"]
        for name in ("level", "paused"):
            pictures[name] = os.path.join(self.folder.name, name + ".png")
        script += [f"shot {pictures['level']}", "back", f"wait {PAUSE_FRAMES}", f"shot {pictures['paused']}"]
        height = round(width * HEIGHT / WIDTH)
        run = subprocess.run([self.playtest, "--size", f"{width}x{height}"], input="\n".join(script) + "\n",
                             env=self.environment, capture_output=True, text=True, timeout=PATIENCE * 4)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertNotIn('"error"', run.stdout)
        return {name: Image.open(path).convert("RGB") for name, path in pictures.items()}

    def still_logo(self, width, height):
        """The logo once it has come out of black, a picture that stays for more than a second."""
        path = os.path.join(self.folder.name, "still.png")
        run = subprocess.run([self.playtest, "--size", f"{width}x{height}"], input=f"wait {STILL_LOGO_FRAMES}\nshot {path}\n",
                             env=self.environment, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(run.returncode, 0, run.stderr)
        return Image.open(path).convert("RGB")

    def wait_to_look_like(self, x, window, reference, what):
        deadline = time.monotonic() + PATIENCE
        while difference(picture := x.picture(window, *reference.size), reference) >= SAME_LOOK:
            if time.monotonic() > deadline:
                picture.save(os.path.join(tempfile.gettempdir(), "tumblewick-window-" + what + ".png"))
                self.fail(f"the window never showed {what}: it differs by {difference(picture, reference):.1f}")
            time.sleep(0.1)
        return picture

    def tap_until_it_goes(self, x, window, reference, tap_x, tap_y, what, scale=SCALE):
        deadline = time.monotonic() + PATIENCE
        while difference(x.picture(window, *reference.size), reference) < SAME_LOOK:
            if time.monotonic() > deadline:
                self.fail(f"taps do not take the window past {what}")
            self.tap(window, tap_x, tap_y, scale)
            time.sleep(RETAP_SECONDS)

    def tap(self, window, x, y, scale=SCALE):
        self.xdotool("mousemove", "--window", window, round(x * scale), round(y * scale))
        self.xdotool("mousedown", 1)
        self.xdotool("mouseup", 1)

    def test_plays_to_a_level_pauses_and_closes(self):
        expected = self.references()
        self.assertGreater(difference(expected["level"], expected["paused"]), SAME_LOOK * 2)

        self.start_server()
        data = os.path.join(self.folder.name, "data")
        game = self.start([self.game, "--size", f"{WIDTH}x{HEIGHT}", "--data", data],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        window = int(self.xdotool("search", "--sync", "--onlyvisible", "--name", "Tumblewick").split()[0])
        x = Xlib(self.environment["DISPLAY"])
        try:
            icon = x.icon(window)
            self.assertIsNotNone(icon, "the window has no icon")
            width, height, pixels = icon
            self.assertEqual((width, height), (64, 64))
            self.assertGreater(len(set(pixels)), 8, "the icon is blank")
            for name, tap_x, tap_y, before, _ in ROAD:
                self.wait_to_look_like(x, window, expected[name], name)
                time.sleep(before / 60)
                self.tap_until_it_goes(x, window, expected[name], tap_x, tap_y, name)
            self.wait_to_look_like(x, window, expected["level"], "the first level")
            self.xdotool("key", "Escape")
            paused = self.wait_to_look_like(x, window, expected["paused"], "the paused level")
            self.assertFalse(is_blank(paused))

            x.ask_to_close(window)
            output, _ = game.communicate(timeout=PATIENCE)
        finally:
            x.close()
        self.assertEqual(game.returncode, 0, output)
        self.assertTrue(os.path.exists(os.path.join(data, "tumblewick_005.json")))

    def test_a_window_that_the_desktop_resizes_shows_and_plays_as_one_opened_at_that_size(self):
        expected = self.references(RESIZED_TO[0], RESIZED_SCALE)
        still = self.still_logo(*RESIZED_TO)

        self.start_server(max(OPENED_AS[0], RESIZED_TO[0]), max(OPENED_AS[1], RESIZED_TO[1]))
        game = self.start([self.game, "--size", "x".join(map(str, OPENED_AS)), "--data",
                           os.path.join(self.folder.name, "data")], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = int(self.xdotool("search", "--sync", "--onlyvisible", "--name", "Tumblewick").split()[0])
        self.xdotool("windowmove", "--sync", window, 0, 0)  # All of it on the screen, where X keeps its pixels.
        self.xdotool("windowsize", "--sync", window, *RESIZED_TO)
        x = Xlib(self.environment["DISPLAY"])
        try:
            deadline = time.monotonic() + PATIENCE
            while (picture := x.picture(window, *RESIZED_TO)).tobytes() != still.tobytes():
                if time.monotonic() > deadline:
                    picture.save(os.path.join(tempfile.gettempdir(), "tumblewick-window-resized.png"))
                    self.fail(f"the resized window never showed the logo as one opened at its size: "
                              f"{ImageChops.difference(picture, still).getbbox()} differ")
                time.sleep(0.05)
            for name, tap_x, tap_y, before, _ in ROAD:
                self.wait_to_look_like(x, window, expected[name], name)
                time.sleep(before / 60)
                self.tap_until_it_goes(x, window, expected[name], tap_x, tap_y, name, RESIZED_SCALE)
            self.wait_to_look_like(x, window, expected["level"], "the first level")
        finally:
            x.close()

    def test_what_the_window_shows_is_what_the_game_drew_when_it_stops(self):
        """The game sends the screen only what changed. Stopped on a moving screen, and then asked to show its picture
        whole again, the window must look just the same."""
        expected = self.references()
        self.start_server()
        game = self.start([self.game, "--size", f"{WIDTH}x{HEIGHT}", "--data", os.path.join(self.folder.name, "data")],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = int(self.xdotool("search", "--sync", "--onlyvisible", "--name", "Tumblewick").split()[0])
        x = Xlib(self.environment["DISPLAY"])
        try:
            for name, tap_x, tap_y, before, _ in ROAD:
                self.wait_to_look_like(x, window, expected[name], name)
                for _ in range(FREEZES):
                    time.sleep(FREEZE_APART)
                    x.focus(window)
                    time.sleep(FREEZE_APART)
                    x.focus(0)  # The game stops and draws no more.
                    time.sleep(FREEZE_SETTLE)
                    shown = x.picture(window)
                    x.expose(window)
                    time.sleep(FREEZE_SETTLE)
                    whole = x.picture(window)
                    if shown.tobytes() != whole.tobytes():
                        shown.save(os.path.join(tempfile.gettempdir(), "tumblewick-window-shown.png"))
                        whole.save(os.path.join(tempfile.gettempdir(), "tumblewick-window-whole.png"))
                        self.fail(f"on {name}, the window showed {ImageChops.difference(shown, whole).getbbox()} "
                                  "otherwise than the game's picture")
                x.focus(window)
                self.tap_until_it_goes(x, window, expected[name], tap_x, tap_y, name)

            # Resized in the background, where no frame runs, the window shows the same picture in its middle.
            self.wait_to_look_like(x, window, expected["level"], "the first level")
            x.focus(0)
            time.sleep(FREEZE_SETTLE)
            shown = x.picture(window)
            self.xdotool("windowsize", "--sync", window, WIDTH + 2 * BACKGROUND_GROWTH, HEIGHT + 2 * BACKGROUND_GROWTH)
            time.sleep(FREEZE_SETTLE)
            placed = x.picture(window, WIDTH + 2 * BACKGROUND_GROWTH, HEIGHT + 2 * BACKGROUND_GROWTH)
            middle = placed.crop((BACKGROUND_GROWTH, BACKGROUND_GROWTH, BACKGROUND_GROWTH + WIDTH,
                                  BACKGROUND_GROWTH + HEIGHT))
            # Not to the bit: a picture cut by the window's edge is rounded otherwise where the stage's edge cuts it.
            self.assertLess(difference(middle, shown), SAME_PICTURE, "the picture moved or changed in the background")
            self.assertEqual(placed.getpixel((0, 0)), (0, 0, 0))
        finally:
            x.close()
        game.terminate()

    def test_a_closed_terminal_ends_the_game_as_a_request_to_end_does(self):
        self.start_server()
        game = self.start([self.game, "--size", f"{WIDTH}x{HEIGHT}", "--data", os.path.join(self.folder.name, "data")],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "Tumblewick")
        game.send_signal(signal.SIGHUP)
        output, _ = game.communicate(timeout=PATIENCE)
        self.assertEqual(game.returncode, 0, output)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
