"""Firefox ESR opens the page alone from file:// and draws the grid, and after 計算 the
curves, as the desktop does; driven through Marionette (marionette.py).
usage: page_firefox_test.py PAGE DESKTOPWINDOW"""
import os
import shutil
import sys
import tempfile
import unittest

import marionette
import pagebrowser
from tooltiplines import LINE_STARTS

PAGE, DESKTOP = sys.argv[1], sys.argv[2]
FIREFOX = shutil.which("firefox-esr") or shutil.which("firefox")
DEFAULTS = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
# Picture1's inside in the window: its outer corner at (660, 870) twips, a 2-pixel border
INSIDE_LEFT, INSIDE_TOP, INSIDE_SIZE = 660 // 15 + 2, 870 // 15 + 2, 240


class InFirefox(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="thermistor-page-")
        shutil.copy(PAGE, cls.folder)
        cls.url = "file://" + os.path.join(cls.folder, os.path.basename(PAGE))
        cls.firefox = marionette.Firefox(FIREFOX)
        cls.firefox.open(cls.url)
        cls.firefox.wait_for(pagebrowser.PROGRAM_LOADED)

    @classmethod
    def tearDownClass(cls):
        cls.firefox.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def picture(self):
        screen = pagebrowser.read_png(self.firefox.screenshot_png())
        return screen, screen.crop(INSIDE_LEFT, INSIDE_TOP, INSIDE_SIZE, INSIDE_SIZE)

    def test_grid_at_start_then_curves_as_the_desktop_draws_them(self):
        self.assertEqual(self.firefox.script("return [document.title,"
                                             " document.activeElement.dataset.control]"),
                         ["サーミスタの温度特性と発振周波数", "Text1(0)"])
        screen, start = self.picture()
        desktop_start, _ = pagebrowser.desktop_window(DESKTOP)
        self.assertEqual(start.rows, desktop_start.rows)
        self.assertEqual(screen.pixel(2, 330), (128, 255, 255))

        self.firefox.click("#command1")
        _, after = self.picture()
        desktop, words = pagebrowser.desktop_window(DESKTOP, DEFAULTS)
        self.assertEqual(pagebrowser.chart_differences(after, desktop), ([], []))
        self.assertEqual(self.firefox.script(
            "return document.getElementById('chart-summary').textContent"), words["summary"])

    def test_the_first_frame_is_painted_before_the_program_loads(self):
        # Firefox measures the window's texts as the frame written down at build time has
        # them: it shows that frame, and paints it before Load's work.
        shown, painted, drawn = self.firefox.script(
            "const at = name => performance.getEntriesByName(name)[0].startTime;"
            "return [at('thermistor-chart: first frame shown'), at('first-contentful-paint'),"
            " at('thermistor-chart: grid drawn')];")
        self.assertLessEqual(shown, painted)
        self.assertLessEqual(painted, drawn)

    def test_the_tooltips_lines_break_only_between_items(self):
        # The program's tooltip at 37.5 ℃, in the tooltip's box as wide as it may be and
        # in one narrower, as a narrow page makes it: Firefox lays the lines out itself.
        self.firefox.click("#command1")
        for width in ("300px", "200px"):
            with self.subTest(width=width):
                starts = self.firefox.script(
                    "const t = document.getElementById('tooltip');"
                    "t.textContent = UTF8ToString(Module._pageToolTipAt(90));"
                    "t.hidden = false; t.style.left = '0px'; t.style.top = '0px';"
                    f"t.style.maxWidth = '{width}';"
                    f"const starts = (function () {{ {LINE_STARTS} }})();"
                    "t.hidden = true; t.style.maxWidth = '';"
                    "return [starts, t.textContent.split('\\n').length];")
                lines, own = starts
                self.assertGreater(len(lines), own - 1, "it wraps")
                for before, after in lines:
                    self.assertIn(before, "、・\n", f"a line starts at «{after}»")


if __name__ == "__main__":
    if not FIREFOX:
        print("skipped: no firefox-esr")
        sys.exit(pagebrowser.SKIP)
    unittest.main(argv=sys.argv[:1], verbosity=2)
