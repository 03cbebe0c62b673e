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


if __name__ == "__main__":
    if not FIREFOX:
        print("skipped: no firefox-esr")
        sys.exit(pagebrowser.SKIP)
    unittest.main(argv=sys.argv[:1], verbosity=2)
