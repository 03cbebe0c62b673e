"""bench/page-measure's figures: usage (with $RUNS, $XWAIT, $TOOL and a display set)
    pagemeasure.py PAGE"""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import pagebrowser  # noqa: E402

TITLE = "サーミスタの温度特性と発振周波数"
runs = int(os.environ.get("RUNS", "15"))


def summary(values):
    return (f"{statistics.median(values):.1f} ms "
            f"({min(values):.1f}–{max(values):.1f})")


def desktop_launch():
    """Launch to the grid painted: a grey 5 °C line at window pixel (58, 160)."""
    time.sleep(1)
    out = subprocess.run([os.environ["XWAIT"], "launch", TITLE, "58", "160", "808080", "--",
                          os.environ["TOOL"]], capture_output=True, text=True, check=True).stdout
    ms, pid = out.split()[:2]
    try:
        os.killpg(int(pid), 15)
    except ProcessLookupError:
        pass
    return float(ms)


def page_open(page):
    """Navigation start to the first paint, which holds the grid: the grid is drawn
    before it, as the mark the page's script sets at the end of Load shows."""
    time.sleep(1)
    page.driver.get("about:blank")
    page.open()
    page.wait_for("performance.getEntriesByType('paint').length > 0")
    started, drawn, painted = page.js(
        "const mark = name => performance.getEntriesByName(name)[0].startTime;"
        "return [mark('thermistor-chart: script started'), mark('thermistor-chart: grid drawn'),"
        "        mark('first-contentful-paint')];")
    assert drawn <= painted, "the first paint came before the grid"
    return started, drawn, painted


def floor_open(page, url):
    """The same for a page with one line of text and no script: the browser's own floor."""
    time.sleep(1)
    page.driver.get("about:blank")
    page.driver.get(url)
    page.wait_for("performance.getEntriesByType('paint').length > 0")
    return page.js("return performance.getEntriesByName('first-contentful-paint')[0].startTime")


CLICK = """
const done = arguments[arguments.length - 1];
const button = document.getElementById('command1');
const start = performance.now();
button.click();
const script = performance.now() - start;
requestAnimationFrame(() => setTimeout(() => done([script, performance.now() - start]), 0));
"""


def main():
    page = pagebrowser.Page(sys.argv[1])
    floor_page = os.path.join(page.folder, "floor.html")
    with open(floor_page, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>floor</title>'
                "<p>サーミスタ</p></html>")
    desktop, started, drawn, painted, floor, script, curves = [], [], [], [], [], [], []
    try:
        for _ in range(runs):
            desktop.append(desktop_launch())
            s, d, p = page_open(page)
            started.append(s)
            drawn.append(d)
            painted.append(p)
            for _ in range(3):
                s, c = page.driver.execute_async_script(CLICK)
                script.append(s)
                curves.append(c)
            floor.append(floor_open(page, "file://" + floor_page))
    finally:
        page.close()
    print(f"pairs: {runs}, clicks: {len(script)}")
    print(f"desktop: launch to grid painted          {summary(desktop)}")
    print(f"page: open to its first script           {summary(started)}")
    print(f"page: open to grid drawn (end of Load)   {summary(drawn)}")
    print(f"page: open to grid painted (first paint) {summary(painted)}")
    print(f"floor: a page of one Japanese line       {summary(floor)}")
    print(f"ratio, page painted / desktop painted    "
          f"{statistics.median(p / d for p, d in zip(painted, desktop)):.2f}")
    print(f"ratio, floor painted / desktop painted   "
          f"{statistics.median(f / d for f, d in zip(floor, desktop)):.2f}")
    print(f"page: 計算 script time                    {summary(script)}")
    print(f"page: 計算 to curves painted (next frame) {summary(curves)}")


main()
