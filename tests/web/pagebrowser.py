"""What the page's tests share: the page copied alone into an empty folder and opened
from file:// in an engine, screenshots read as pixels, and the desktop window of the same
build to compare with. The engines: headless Chromium through Debian's chromium-driver,
and WebKitGTK's MiniBrowser through WebKitWebDriver (webkit2gtk-driver) in an Xvfb of its
own, since the MiniBrowser has no headless mode."""
import contextlib
import glob
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
import zlib

SKIP = 77
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKITDRIVER = "/usr/bin/WebKitWebDriver"
ENGINES = ("chromium", "webkit")


def minibrowser():
    """libwebkit2gtk's MiniBrowser, under the machine's multiarch folder."""
    found = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser"))
    return found[0] if found else None


def engine_argument(position=3):
    """The engine a test file runs in, named on its command line; Chromium unless told."""
    engine = sys.argv[position] if len(sys.argv) > position else "chromium"
    if engine not in ENGINES:
        sys.exit(f"unknown engine {engine}; one of {', '.join(ENGINES)}")
    return engine


def skip_without(engine):
    if engine == "webkit":
        wanted = [WEBKITDRIVER, minibrowser() or "MiniBrowser (libwebkit2gtk-4.1-0)",
                  shutil.which("Xvfb") or "Xvfb"]
    else:
        wanted = [CHROMIUM, CHROMEDRIVER]
    missing = [p for p in wanted if not os.access(p, os.X_OK)]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("python3-selenium")
    if missing:
        print("skipped: missing " + ", ".join(missing))
        sys.exit(SKIP)


def skip_without_chromium():
    skip_without("chromium")


def only_in(*engines, why):
    """A test of what only those engines' drivers let a test see or do."""
    def decorate(test):
        def run(self, *args, **kwargs):
            if self.page.engine not in engines:
                raise unittest.SkipTest(f"not in {self.page.engine}: {why}")
            return test(self, *args, **kwargs)
        run.__name__, run.__doc__ = test.__name__, test.__doc__
        return run
    return decorate


class Image:
    """RGB pixels, rows top to bottom."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def crop(self, left, top, width, height):
        return Image(width, height,
                     [self.rows[y][3 * left:3 * (left + width)] for y in range(top, top + height)])

    def colours(self):
        found = set()
        for row in self.rows:
            for x in range(0, len(row), 3):
                found.add(tuple(row[x:x + 3]))
        return found


def read_png(data):
    """A PNG of 8-bit RGB or RGBA without interlace, as headless Chromium and Qt write them."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and not interlace, f"unexpected PNG {header}"
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else upper_left)) & 255
        rows.append(line)
        previous = line
    if channels == 4:
        rows = [bytearray(b for x in range(0, stride, 4) for b in row[x:x + 3]) for row in rows]
    return Image(width, height, rows)


def desktop_window(helper, texts=(), xs=(), scale=1):
    """The desktop's Picture1 inside and what its window shows in words, at start or
    after 計算 with the seven texts (desktopwindow.cpp)."""
    with tempfile.TemporaryDirectory() as folder:
        png = os.path.join(folder, "picture.png")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=str(scale))
        out = subprocess.run([helper, png, *texts, *map(str, xs)], env=env, check=True,
                             capture_output=True, timeout=60).stdout
        with open(png, "rb") as f:
            picture = read_png(f.read())
    return picture, json.loads(out)


def start_xvfb(width, height):
    """An Xvfb on a display it picks itself, and its name once it accepts clients."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                             f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# Errors thrown or logged by the page's scripts, kept where a test can read them: the
# WebKit driver has no console log to ask. Installed once the page has loaded, so an error
# while loading shows as the checks of what loading makes (the controls, the grid) failing.
# The program has run Load: the window may have been up before, from its first frame.
PROGRAM_LOADED = "performance.getEntriesByName('thermistor-chart: grid drawn').length > 0"

# Run before the page's own scripts (Chromium): the program's compile waits until the test
# calls releaseProgram(), as on a slow machine.
HOLD_PROGRAM = ("const compile = WebAssembly.compile;"
                "const held = new Promise(done => { window.releaseProgram = done; });"
                "WebAssembly.compile = (...args) => held"
                ".then(() => compile.apply(WebAssembly, args));")

RECORD_ERRORS = """
if (!window.pageErrors) {
  window.pageErrors = [];
  addEventListener('error', e => pageErrors.push(String(e.message)));
  addEventListener('unhandledrejection', e => pageErrors.push(String(e.reason)));
  const logged = console.error;
  console.error = function () { pageErrors.push([...arguments].join(' '));
                                return logged.apply(console, arguments); };
}"""


def desktop_window_image(helper, scale=1):
    """The desktop window at start, as the screen shows it, in device pixels."""
    with tempfile.TemporaryDirectory() as folder:
        png = os.path.join(folder, "picture.png")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=str(scale))
        subprocess.run([helper, png], env=env, check=True, capture_output=True, timeout=60)
        with open(png + ".window.png", "rb") as f:
            return read_png(f.read())


def ink_box(image, left, top, width, height, background):
    """The smallest rectangle holding every pixel of the region that is not background, as
    (left, top, right, bottom), or None."""
    inked = [(x, y) for y in range(top, top + height) for x in range(left, left + width)
             if image.pixel(x, y) != background]
    if not inked:
        return None
    xs, ys = [x for x, _ in inked], [y for _, y in inked]
    return min(xs), min(ys), max(xs), max(ys)


# Regions of the window that each hold one axis label and nothing else, in CSS pixels:
# (left, top, width, height). The decades of the frequency's and the resistance's axes left
# of Picture1 and of the resolution's right of it, 1200 twips apart, and the temperatures
# under it but for 0 ℃, which shares its corner with the lowest resistance.
LABEL_REGIONS = ([(1, (850 + 1200 * i) // 15 - 1, 21, 15) for i in range(4)] +
                 [(23, (850 + 1200 * i) // 15 - 1, 21, 15) for i in range(3)] +
                 [(289, (850 + 1200 * i) // 15 - 1, 25, 15) for i in range(3)] +
                 [((1450 + 900 * i) // 15 - 2, 303, 24, 15) for i in range(4)])
FORM_BACKGROUND = (128, 255, 255)


def label_boxes(image, ratio=1):
    """Each label region's ink box, in the image's device pixels."""
    device = lambda css: int(css * ratio)
    return [ink_box(image, device(l), device(t), device(w), device(h), FORM_BACKGROUND)
            for l, t, w, h in LABEL_REGIONS]


class Page:
    """One browser session on the page, copied alone into an empty folder, in Chromium or
    in WebKit (engine)."""

    # The viewport both engines show: Chromium's window is all viewport, the MiniBrowser's
    # takes its title bar's height more.
    WIDTH, HEIGHT = 640, 560

    def __init__(self, page, ratio=1, engine="chromium"):
        self.folder = tempfile.mkdtemp(prefix="thermistor-page-")
        self.path = os.path.join(self.folder, "thermistor-chart.html")
        shutil.copy(page, self.path)
        self.engine = engine
        self.ratio = ratio
        self.helpers = []
        self.restarted = False
        try:
            if engine == "webkit":
                assert ratio == 1, "the WebKit session runs at ratio 1"
                self.driver = self.start_webkit()
            else:
                self.driver = self.start_chromium(ratio)
        except BaseException:
            self.stop_helpers()
            shutil.rmtree(self.folder, ignore_errors=True)
            raise
        # A test class whose page does not open gets no tearDownClass: the browser and its
        # helpers would outlive the test and hold its output open until ctest's timeout.
        try:
            self.open()
        except BaseException:
            self.close()
            raise

    def start_chromium(self, ratio):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        flags = ["--headless=new", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--hide-scrollbars", "--window-size=640,560",
                 f"--force-device-scale-factor={ratio}",
                 "--user-data-dir=" + os.path.join(self.folder, "profile")]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        for flag in flags:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def start_webkit(self):
        """WebKitWebDriver on a free port of the loopback interface, starting the
        MiniBrowser in its automation mode, both in an Xvfb and a home of their own. No
        session bus: a bus started on demand for them would outlive the test."""
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options

        # Debian 12's selenium names the platform as before W3C, and says so.
        warnings.filterwarnings("ignore", "platform is not a w3c capability")
        xvfb, display = start_xvfb(1024, 768)
        self.helpers.append(xvfb)
        home = os.path.join(self.folder, "home")
        os.makedirs(home, exist_ok=True)
        env = dict(os.environ, DISPLAY=display, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_RUNTIME_DIR=home,
                   DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(home, "no-bus"),
                   NO_AT_BRIDGE="1", GTK_A11Y="none")
        env.pop("WAYLAND_DISPLAY", None)
        port = free_port()
        driver = subprocess.Popen([WEBKITDRIVER, f"--port={port}"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.helpers.append(driver)
        options = Options()
        options.binary_location = minibrowser()
        options.add_argument("--automation")
        end = time.monotonic() + 30
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=5).close()
                break
            except OSError:
                if time.monotonic() > end or driver.poll() is not None:
                    raise RuntimeError("WebKitWebDriver did not start")
                time.sleep(0.05)
        session = webdriver.Remote(command_executor=f"http://127.0.0.1:{port}", options=options)
        # The window's own title bar is no part of the viewport: size the window so that
        # the viewport is Chromium's.
        session.set_window_rect(0, 0, self.WIDTH, self.HEIGHT)
        inner = session.execute_script("return [innerWidth, innerHeight]")
        session.set_window_rect(0, 0, 2 * self.WIDTH - inner[0], 2 * self.HEIGHT - inner[1])
        return session

    def open(self):
        from selenium.common.exceptions import WebDriverException

        try:
            self.driver.get("file://" + self.path)
            self.wait_for(PROGRAM_LOADED)
        except WebDriverException as error:
            if self.engine != "webkit" or self.restarted:
                raise
            # On a machine loaded far beyond its cores the MiniBrowser can take its web
            # process for hung while the page loads, and end the session, or answer a
            # script with nothing it can parse: once, start it again.
            print(f"  WebKit's session failed ({error.msg or type(error).__name__}); "
                  "starting it again")
            self.restarted = True
            self.stop_helpers()
            self.driver = self.start_webkit()
            self.driver.get("file://" + self.path)
            self.wait_for(PROGRAM_LOADED)
        if self.engine != "chromium":
            self.js(RECORD_ERRORS)

    @contextlib.contextmanager
    def opened_with(self, source):
        """The page opened, not waited for, with source run before any of its own scripts
        (Chromium's DevTools protocol)."""
        hook = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": source})
        try:
            self.driver.get("file://" + self.path)
            yield
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": hook["identifier"]})

    def canvases(self):
        """What the two canvases hold, as PNG data URLs: the form's, then Picture1's."""
        return self.js("return [...document.querySelectorAll('canvas')]"
                       ".map(c => c.toDataURL())")

    def wait_for(self, condition, timeout=10):
        end = time.monotonic() + timeout
        while not self.driver.execute_script("return " + condition):
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for " + condition)
            time.sleep(0.02)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def screenshot(self):
        if self.engine == "webkit":
            # The MiniBrowser's screenshot is its last frame painted, which can still show
            # a dialog closed a moment ago: wait for the frame after next.
            self.driver.execute_async_script(
                "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        return read_png(self.driver.get_screenshot_as_png())

    def picture_inside(self):
        """Picture1's inside, in device pixels, as the screen shows it."""
        shot = self.screenshot()
        left, top, size = self.js(
            "const r = document.querySelector('#picture1 canvas').getBoundingClientRect();"
            "return [r.left, r.top, r.width];")
        device = lambda css: int(css * self.ratio + 0.5)
        inner = device(size - 4)
        border = (device(size) - inner) // 2
        return shot.crop(device(left) + border, device(top) + border, inner, inner)

    def set_fields(self, texts):
        self.js("document.querySelectorAll('.text-box').forEach((box, i) => {"
                " box.value = arguments[0][i]; });", list(texts))

    def calculate(self):
        self.driver.find_element("id", "command1").click()

    def console_errors(self):
        if self.engine == "chromium":
            return [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        return self.js("return window.pageErrors || []")

    def requests(self):
        """Every request the page made beyond its own file, from Chromium's network log;
        the browser's own start page, before the page opened, is no part of it."""
        made = []
        page = "file://" + self.path
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] != "Network.requestWillBeSent":
                continue
            params = message["params"]
            if params.get("documentURL") == page and params["request"]["url"] != page:
                made.append(params["request"]["url"])
        return made

    def stop_helpers(self):
        for helper in reversed(self.helpers):
            helper.terminate()
            try:
                helper.wait(timeout=10)
            except subprocess.TimeoutExpired:
                helper.kill()
                helper.wait()
        self.helpers = []

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.stop_helpers()
            shutil.rmtree(self.folder, ignore_errors=True)


CURVE_COLOURS = [(0, 255, 0), (255, 0, 0), (255, 0, 255)]


def chart_differences(page, desktop):
    """How Picture1 on the page differs from the desktop's: the pixels that differ where
    neither shows a curve (the grid, the background), and the curve pixels of either with
    no pixel of the same curve's colour within one pixel in the other."""
    assert (page.width, page.height) == (desktop.width, desktop.height), "sizes differ"
    grid, curves = [], []
    at = {}
    for name, image in (("page", page), ("desktop", desktop)):
        at[name] = {c: set() for c in CURVE_COLOURS}
        for y in range(image.height):
            for x in range(image.width):
                colour = image.pixel(x, y)
                if colour in at[name]:
                    at[name][colour].add((x, y))
    on_curve = set().union(*at["page"].values(), *at["desktop"].values())
    for y in range(page.height):
        for x in range(page.width):
            if (x, y) not in on_curve and page.pixel(x, y) != desktop.pixel(x, y):
                grid.append((x, y, page.pixel(x, y), desktop.pixel(x, y)))
    for colour in CURVE_COLOURS:
        for one, other in (("page", "desktop"), ("desktop", "page")):
            near = at[other][colour]
            for x, y in at[one][colour]:
                if not any((x + i, y + j) in near for i in (-1, 0, 1) for j in (-1, 0, 1)):
                    curves.append((one, colour, x, y))
    return grid, curves
