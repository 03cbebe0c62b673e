"""Picture1's canvas byte for byte the same in WebKit as in Chromium, border included, at
start and after 計算 for parameter sets inside and outside the axes: the program sets
every pixel of it, so no engine may add its own smoothing, colour correction or rounding.
usage: page_engines_test.py PAGE DESKTOPWINDOW"""
import base64
import sys
import unittest

import pagebrowser

PAGE = sys.argv[1]
# R25, B, C, Rs, Rp, N, K
PARAMETER_SETS = {
    "defaults": ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"],
    "10 kΩ NTC, B 3950": ["10", "3950", "0.047", "1", "1000000", "2048", "1.3"],
    "resolution above its axis": ["47", "3610", "0.01", "1", "1000000", "64", "1.3"],
    "negative Rs": ["47", "3610", "0.01", "-1", "1000000", "2048", "1.3"],
}


def canvas_pixels(page):
    """What Picture1's canvas holds, read back as a PNG, and its size."""
    data = page.js("const c = document.querySelector('#picture1 canvas');"
                   "return c.toDataURL('image/png').split(',')[1];")
    image = pagebrowser.read_png(base64.b64decode(data))
    return (image.width, image.height), image.rows


class SameCanvasInEveryEngine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = [pagebrowser.Page(PAGE, engine=e) for e in pagebrowser.ENGINES]

    @classmethod
    def tearDownClass(cls):
        for page in cls.pages:
            page.close()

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
        chromium, webkit = self.drawn(None)
        self.assertEqual(chromium[0], (244, 244))
        self.assertTrue(chromium == webkit, "the grid at start differs")
        for name, texts in PARAMETER_SETS.items():
            with self.subTest(parameters=name):
                chromium, webkit = self.drawn(texts)
                self.assertEqual(chromium[0], webkit[0])
                differing = sum(1 for a, b in zip(chromium[1], webkit[1]) if a != b)
                self.assertEqual(differing, 0, "rows that differ")


if __name__ == "__main__":
    for engine in pagebrowser.ENGINES:
        pagebrowser.skip_without(engine)
    unittest.main(argv=sys.argv[:1], verbosity=2)
