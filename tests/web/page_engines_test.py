"""Picture1's canvas byte for byte the same in WebKit and Firefox as in Chromium, border
included, at start and after 計算 for parameter sets inside and outside the axes: the
program sets every pixel of it, so no engine may add its own smoothing, colour
correction or rounding.
usage: page_engines_test.py PAGE DESKTOPWINDOW"""
import base64
import json
import os
import shutil
import sys
import tempfile
import unittest

import marionette
import pagebrowser

PAGE = sys.argv[1]
FIREFOX = shutil.which("firefox-esr") or shutil.which("firefox")
# R25, B, C, Rs, Rp, N, K
PARAMETER_SETS = {
    "defaults": ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"],
    "10 kΩ NTC, B 3950": ["10", "3950", "0.047", "1", "1000000", "2048", "1.3"],
    "resolution above its axis": ["47", "3610", "0.01", "1", "1000000", "64", "1.3"],
    "negative Rs": ["47", "3610", "0.01", "-1", "1000000", "2048", "1.3"],
}


class FirefoxPage:
    """Firefox through Marionette, with what this test asks of a page."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="thermistor-page-")
        shutil.copy(PAGE, os.path.join(self.folder, "thermistor-chart.html"))
        self.firefox = marionette.Firefox(FIREFOX)
        self.firefox.open("file://" + os.path.join(self.folder, "thermistor-chart.html"))
        self.firefox.wait_for(pagebrowser.PROGRAM_LOADED)

    def js(self, script):
        return self.firefox.script(script)

    def set_fields(self, texts):
        self.js("document.querySelectorAll('.text-box').forEach((box, i) => {"
                f" box.value = {json.dumps(list(texts))}[i]; }});")

    def calculate(self):
        self.firefox.click("#command1")

    def close(self):
        self.firefox.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def canvas_pixels(page):
    """What Picture1's canvas holds, read back as a PNG, and its size."""
    data = page.js("const c = document.querySelector('#picture1 canvas');"
                   "return c.toDataURL('image/png').split(',')[1];")
    image = pagebrowser.read_png(base64.b64decode(data))
    return (image.width, image.height), image.rows


# Chromium first, the one the others are held to.
ENGINES_AFTER_CHROMIUM = [*pagebrowser.ENGINES[1:], "firefox"]


class SameCanvasInEveryEngine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = []
        for start in [lambda e=e: pagebrowser.Page(PAGE, engine=e)
                      for e in pagebrowser.ENGINES] + [FirefoxPage]:
            cls.pages.append(start())
            cls.addClassCleanup(cls.pages[-1].close)

    def drawn(self, texts):
        found = []
        for page in self.pages:
            if texts:
                page.set_fields(texts)
                page.calculate()
                page.js("const d = document.getElementById('message');"
                        "if (d.open) d.close();")
            found.append(canvas_pixels(page))
        return found

    def test_grid_then_curves_alike(self):
        chromium, *others = self.drawn(None)
        self.assertEqual(chromium[0], (244, 244))
        for engine, other in zip(ENGINES_AFTER_CHROMIUM, others):
            with self.subTest(engine=engine):
                self.assertTrue(other == chromium, "the grid at start differs")
        for name, texts in PARAMETER_SETS.items():
            chromium, *others = self.drawn(texts)
            for engine, other in zip(ENGINES_AFTER_CHROMIUM, others):
                with self.subTest(parameters=name, engine=engine):
                    self.assertEqual(other[0], chromium[0])
                    differing = sum(1 for a, b in zip(chromium[1], other[1]) if a != b)
                    self.assertEqual(differing, 0, "rows that differ")


if __name__ == "__main__":
    for engine in pagebrowser.ENGINES:
        pagebrowser.skip_without(engine)
    if not FIREFOX:
        print("skipped: no firefox-esr")
        sys.exit(pagebrowser.SKIP)
    unittest.main(argv=sys.argv[:1], verbosity=2)
