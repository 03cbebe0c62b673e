"""bench/page-measure's figures: usage (with $RUNS set)
    pagemeasure.py REFERENCE PAGE [NAME=PAGE ...]

Each round opens, in Chromium, Firefox and WebKitGTK, a bare page of one Japanese line,
the hand-written reference page, the reference page carrying the first named page's
program (its start script, its blocks read and its WebAssembly compiled by that script
after the first paint, but not run: what any page that holds the program pays) and each
page named, in turn (the order turning from round to round), from about:blank, with a
quiet moment before each; the time is the navigation's start to the first contentful
paint. The page's own marks give its steps. Then each page is opened alone in a fresh
browser a few times, and its renderer's proportional set size read from /proc."""
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import marionette  # noqa: E402
import pagebrowser  # noqa: E402

runs = int(os.environ.get("RUNS", "15"))
FLOOR = "reference page + the program, compiled"
FIXED = ("bare page", "reference page", FLOOR)
QUIET_S = 0.5
MEMORY_RUNS = int(os.environ.get("MEMORY_RUNS", "5"))

# The page's marks, in the order it sets them, after the navigation timing's own.
STEPS = [("the file read (responseEnd)", None),
         ("the first script in the head starts", "thermistor-chart: script started"),
         ("the program's script starts", "thermistor-chart: program started"),
         ("the first frame shown", "thermistor-chart: first frame shown"),
         ("the WebAssembly compiled", "thermistor-chart: program compiled"),
         ("the WebAssembly ready", "thermistor-chart: program ready"),
         ("Load done: controls, grid and labels", "thermistor-chart: grid drawn")]

TIMES = """
const paint = performance.getEntriesByName('first-contentful-paint')[0];
if (!paint) return null;
const mark = name => {
  const found = performance.getEntriesByName(name);
  return found.length ? found[0].startTime : null;
};
return [paint.startTime, performance.getEntriesByType('navigation')[0].responseEnd,
        %s];
""" % ", ".join(f"mark({name!r})" for _, name in STEPS[1:])

CLICK = """
const done = arguments[arguments.length - 1];
const button = document.getElementById('command1');
const start = performance.now();
button.click();
const script = performance.now() - start;
requestAnimationFrame(() => setTimeout(() => done([script, performance.now() - start]), 0));
"""


def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return "—"
    return f"{statistics.median(values):.1f} ms ({min(values):.1f}–{max(values):.1f})"


class Session(pagebrowser.Page):
    """The page tests' Chromium or WebKit session, opening nothing by itself."""

    def open(self):
        pass


class Chromium:
    name = "Chromium"
    engine = "chromium"

    def __init__(self, folder):
        self.page = Session(os.path.join(folder, "bare.html"), engine=self.engine)
        self.driver = self.page.driver

    def open(self, url):
        self.driver.get("about:blank")
        time.sleep(QUIET_S)
        self.driver.get(url)

    def script(self, source):
        return self.driver.execute_script(source)

    def click_times(self):
        return self.driver.execute_async_script(CLICK)

    def root_pid(self):
        return self.driver.service.process.pid

    def close(self):
        self.page.close()


class WebKit(Chromium):
    """WebKitGTK's MiniBrowser, as the page's tests drive it, in an Xvfb of its own."""
    name = "WebKitGTK"
    engine = "webkit"

    def root_pid(self):
        return self.page.helpers[-1].pid


class Firefox:
    name = "Firefox"

    def __init__(self, folder):
        del folder
        self.firefox = marionette.Firefox(shutil.which("firefox-esr") or shutil.which("firefox"),
                                          640, 560)

    def open(self, url):
        self.firefox.open("about:blank")
        time.sleep(QUIET_S)
        self.firefox.open(url)

    def script(self, source):
        return self.firefox.script(source)

    def root_pid(self):
        return self.firefox.process.pid

    def close(self):
        self.firefox.close()


def opening(browser, url):
    browser.open(url)
    end = time.monotonic() + 10
    while True:
        times = browser.script(TIMES)
        if times:
            return times
        if time.monotonic() > end:
            raise AssertionError(f"{browser.name}: no first paint of {url}")
        time.sleep(0.02)


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def memory_kb(pid):
    """The process's proportional set size, its private part (what it alone maps) and
    its anonymous part (the PSS of its heaps, compiled code, shared memory and canvases,
    no file's pages), in kB. The PSS shares a library's pages among all processes that
    map them, and a page of the browser's own code is private only while no other process
    maps it: both move by megabytes with how many other browsers run on the machine at
    the time. The anonymous part is what the page itself makes, and holds to a tenth of a
    megabyte whatever else runs."""
    sizes = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and parts[2] == "kB":
                sizes[parts[0].rstrip(":")] = int(parts[1])
    return (sizes["Pss"], sizes["Private_Clean"] + sizes["Private_Dirty"],
            sizes["Pss_Anon"] + sizes["Pss_Shmem"])


def content_processes(browser):
    """The browser's renderers (Chromium), content processes (Firefox) or web processes
    (WebKit), without the renderer of Chromium's own user interface."""
    found = []
    for pid in descendants(browser.root_pid()):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read()
        except OSError:
            continue
        # Chromium rewrites its processes' command lines as one string.
        if b"--top-chrome-webui" in command:
            continue
        if (b"--type=renderer" in command or b"-contentproc" in command or
                b"WebKitWebProcess" in command):
            found.append(pid)
    return found


def page_memory_mb(browser, url):
    """The proportional set size of the process that holds the page, opened in a fresh
    browser: the largest renderer in Chromium and WebKit, which may keep the one of
    about:blank beside a spare one; in Firefox the largest of those started for the page,
    which opens a file in a process of its own, beside processes of its own user
    interface that are larger."""
    browser.open("about:blank")
    before = set(content_processes(browser)) if browser.name == "Firefox" else set()
    browser.open(url)
    time.sleep(1)
    sizes = max(memory_kb(pid) for pid in content_processes(browser) if pid not in before)
    return tuple(size / 1000 for size in sizes)


# What the page's program costs any page that carries it: the page's start script in the
# head, its data blocks read, and its WebAssembly inflated and compiled by that script
# once the page has painted, as the page does, but never run. The start script would
# take a page without the toolkit for one whose script failed.
FLOOR_SCRIPT = """<script>
window.pageToolkit = {};
new PerformanceObserver(function (entries, observer) {
  observer.disconnect();
  setTimeout(function () {
    window.pageCompile().then(function (module) {
      window.program = module;
    });
  }, 0);
}).observe({ type: "paint", buffered: true });
</script>
"""


def program_floor(reference, page):
    """The reference page carrying the page's program."""
    head = page[page.index("<head>"):page.index("</head>")]
    start = re.findall(r"<script>.*?</script>\n", head, re.S)
    blocks = re.findall(r'<script id="program-(?:code|runtime)".*?</script>\n', page, re.S)
    if len(start) != 1 or len(blocks) != 2:
        raise SystemExit("pagemeasure.py: the page's start script or program blocks are "
                         "not found")
    head_end = reference.index("</head>")
    end = reference.rindex("</body>")
    return (reference[:head_end] + start[0] + reference[head_end:end] + "".join(blocks) +
            FLOOR_SCRIPT + reference[end:])


def main():
    reference, named = sys.argv[1], sys.argv[2:]
    folder = tempfile.mkdtemp(prefix="thermistor-measure-")
    bare = os.path.join(folder, "bare.html")
    with open(bare, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>bare</title>'
                "<p>サーミスタ</p></html>")
    pages = {"bare page": "file://" + bare}
    shutil.copy(reference, os.path.join(folder, "reference.html"))
    pages["reference page"] = "file://" + os.path.join(folder, "reference.html")
    named = [entry.split("=", 1) if "=" in entry else ("page", entry) for entry in named]
    if named:
        floor = os.path.join(folder, "floor.html")
        with open(reference, encoding="utf-8") as f, open(named[0][1], encoding="utf-8") as g:
            text = program_floor(f.read(), g.read())
        with open(floor, "w", encoding="utf-8") as f:
            f.write(text)
        pages[FLOOR] = "file://" + floor
    for name, path in named:
        # Each alone in a folder of its own, as the file is handed on.
        os.mkdir(os.path.join(folder, name))
        copy = os.path.join(folder, name, "thermistor-chart.html")
        shutil.copy(path, copy)
        pages[name] = "file://" + copy
    names = list(pages)
    print(f"rounds: {runs}, pages: " + ", ".join(
        f"{n} ({os.path.getsize(u[7:]) / 1024:.1f} KiB)" for n, u in pages.items()))
    try:
        for kind in (Chromium, Firefox, WebKit):
            times = {n: [] for n in names}
            clicks = []
            browser = kind(folder)
            try:
                for round_ in range(runs):
                    turn = round_ % len(names)
                    for name in names[turn:] + names[:turn]:
                        times[name].append(opening(browser, pages[name]))
                        if kind is Chromium and name not in FIXED:
                            clicks.append(browser.click_times())
            finally:
                browser.close()
            if runs:
                report(kind.name, names, times, clicks)
            else:
                print(f"\n{kind.name}:")
            if not MEMORY_RUNS:
                continue
            memory = {n: [] for n in names}
            for _ in range(MEMORY_RUNS):
                for name in names:
                    fresh = kind(folder)
                    try:
                        memory[name].append(page_memory_mb(fresh, pages[name]))
                    finally:
                        fresh.close()
            print(f"  memory of the page's process, medians of {MEMORY_RUNS}, each with its ratio "
                  "to the reference page's: PSS, private, anonymous")
            for name in names:
                figures = []
                for i, kind_name in enumerate(("", "private ", "anonymous ")):
                    size = statistics.median(m[i] for m in memory[name])
                    reference = statistics.median(m[i] for m in memory["reference page"])
                    figures.append(f"{kind_name}{size:5.1f} MB ({size / reference:.2f})")
                print(f"    {name:<42} " + ", ".join(figures))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def report(browser, names, times, clicks):
    print(f"\n{browser}, open to first paint, median (lowest–highest):")
    for name in names:
        print(f"  {name:<44} {summary([t[0] for t in times[name]])}")
    ratios = []
    for name in names[2:]:
        paint = [t[0] for t in times[name]]
        bases = ["bare page", "reference page"]
        if FLOOR in times and name != FLOOR:
            bases.append(FLOOR)
        for base in bases:
            other = [t[0] for t in times[base]]
            ratios.append((f"ratio, {name} / {base}",
                           statistics.median(p / o for p, o in zip(paint, other))))
    width = max((len(label) for label, _ in ratios), default=0)
    for label, ratio in ratios:
        print(f"  {label:<{width}} {ratio:.2f}")
    for name in (n for n in names if n not in FIXED):
        print(f"  {name}'s steps from the navigation:")
        for i, (step, _) in enumerate(STEPS):
            print(f"    {step:<42} {summary([t[1 + i] for t in times[name]])}")
        late = sum(1 for t in times[name] if t[-1] is None or t[-1] > t[0])
        if late:
            print(f"    first paints before Load was done: {late} of {len(times[name])}")
    if clicks:
        print(f"  計算, script time                            {summary([c[0] for c in clicks])}")
        print(f"  計算 to the next frame                       {summary([c[1] for c in clicks])}")


main()
