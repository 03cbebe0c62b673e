"""The chart after 計算 on the page against the desktop's Picture1, drawn by the same build,
for parameter sets inside and outside the axes; the reading at the pointer.
usage: page_chart_test.py PAGE DESKTOPWINDOW [chromium|webkit]"""
import sys
import time
import unittest

import pagebrowser

PAGE, DESKTOP = sys.argv[1], sys.argv[2]
ENGINE = pagebrowser.engine_argument()
# WebKit, like Qt, does not tighten a pair of Japanese punctuation marks such as 「）・」 as
# Chromium does, so its tooltip's lines come out about 5 % wider: kept, each engine
# setting the text as it sets any page's, the window's as WebKit does.

DEFAULTS = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
# R25, B, C, Rs, Rp, N, K
PARAMETER_SETS = {
    "defaults": DEFAULTS,
    "10 kΩ NTC, B 3950": ["10", "3950", "0.047", "1", "1000000", "2048", "1.3"],
    "parallel 100 kΩ, no series": ["47", "3610", "0.01", "0", "100", "1024", "1"],
    "100 kΩ, B 4250, N 512": ["100", "4250", "0.0047", "2.2", "1000000", "512", "1.5"],
    "frequency below its axis": ["47", "3610", "1", "1", "1000000", "2048", "1.3"],
    "negative B": ["47", "-3610", "0.01", "1", "1000000", "2048", "1.3"],
}


class ChartAfterCalculate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = pagebrowser.Page(PAGE, engine=ENGINE)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def calculate(self, texts):
        """The page's Picture1 after 計算, and the message it showed, closed with OK."""
        self.page.set_fields(texts)
        self.page.calculate()
        message = ""
        if self.page.js("return document.getElementById('message').open"):
            message = self.page.js("return document.getElementById('message-text').textContent")
            self.page.driver.find_element("id", "message-ok").click()
            # No field to blame: the focus goes back to the button, as on the desktop.
            self.assertEqual(self.page.js("return document.activeElement.id"), "command1")
        return self.page.picture_inside(), message

    def test_curves_match_the_desktops_picture1(self):
        for name, texts in PARAMETER_SETS.items():
            with self.subTest(parameters=name):
                desktop, words = pagebrowser.desktop_window(DESKTOP, texts)
                picture, message = self.calculate(texts)
                grid, curves = pagebrowser.chart_differences(picture, desktop)
                self.assertEqual(grid, [], "the grid and background differ")
                self.assertEqual(curves, [], "curve pixels further than one pixel apart")
                same = sum(1 for y in range(picture.height) if picture.rows[y] == desktop.rows[y])
                print(f"  {name}: {same} of {picture.height} rows identical, message "
                      f"{'shown' if message else 'none'}")
                self.assertEqual(message, words["message"])

    def test_calculate_again_replaces_the_curves(self):
        first, _ = self.calculate(PARAMETER_SETS["10 kΩ NTC, B 3950"])
        self.calculate(DEFAULTS)
        again, _ = self.calculate(PARAMETER_SETS["10 kΩ NTC, B 3950"])
        self.assertEqual(first.rows, again.rows)

    def test_reading_at_the_pointer_at_three_temperatures(self):
        from selenium.webdriver.common.action_chains import ActionChains

        self.calculate(DEFAULTS)
        # pixels right of the plot area's left edge: 0 ℃, 37.5 ℃ (read as 38 ℃), 100 ℃,
        # and the border left of it, which shows the summary alone
        xs = [0, 90, 239, -1]
        _, words = pagebrowser.desktop_window(DESKTOP, DEFAULTS, xs)
        picture = self.page.driver.find_element("id", "picture1")
        size = picture.size["width"]
        shown = []
        for x in xs:
            # from the element's centre to the pixel x of the inside, 120 pixels down
            offset_x = 2 + x - size // 2
            offset_y = 2 + 120 - size // 2
            ActionChains(self.page.driver).move_to_element_with_offset(
                picture, offset_x, offset_y).perform()
            self.page.wait_for("!document.getElementById('tooltip').hidden")
            time.sleep(0.05)
            shown.append(self.page.js("return document.getElementById('tooltip').textContent"))
        self.assertEqual(shown, words["toolTips"])
        # a number and its unit held together by a no-break space, as in a message
        self.assertTrue(shown[0].startswith("0\u00a0℃："))
        self.assertTrue(shown[1].startswith("38\u00a0℃："))
        self.assertTrue(shown[2].startswith("100\u00a0℃："))
        self.assertEqual(shown[3], shown[0][shown[0].index("\n") + 1:])
        field = self.page.driver.find_element("css selector", "[data-control='Text1(0)']")
        ActionChains(self.page.driver).move_to_element(field).perform()
        self.page.wait_for("document.getElementById('tooltip').hidden")

    @pagebrowser.only_in("chromium", why="the MiniBrowser's window opens no narrower than "
                         "447 px, its toolbar's width")
    def test_the_reading_at_the_pointer_shows_whole_in_a_narrow_page_too(self):
        from selenium.webdriver.common.action_chains import ActionChains

        self.calculate(DEFAULTS)
        picture = self.page.driver.find_element("id", "picture1")
        size = picture.size["width"]
        # The tooltip's fit: inside the page, and no line running past its own box.
        fit = ("const t = document.getElementById('tooltip'), r = t.getBoundingClientRect();"
               "return [r.left >= 0 && r.right <= document.documentElement.clientWidth,"
               " t.scrollWidth <= t.clientWidth, r.height];")
        heights = []
        try:
            # The page as opened, and a window narrower than the tooltip's own width and
            # than the window's box.
            for width in (None, 240):
                if width:
                    self.page.driver.set_window_size(width, 560)
                with self.subTest(window=width or "as opened"):
                    # just inside the plot area's right edge, at 100 ℃, or the page's,
                    # where the pointer leaves the least room to its right
                    centre, page_width = self.page.js(
                        "const r = document.getElementById('picture1').getBoundingClientRect();"
                        "return [r.left + r.width / 2, document.documentElement.clientWidth];")
                    offset = min(size // 2, page_width - centre) - 4
                    ActionChains(self.page.driver).move_to_element_with_offset(
                        picture, int(offset), 0).perform()
                    self.page.wait_for("!document.getElementById('tooltip').hidden")
                    time.sleep(0.05)
                    inside, unclipped, height = self.page.js(fit)
                    self.assertTrue(inside)
                    self.assertTrue(unclipped)
                    heights.append(height)
                    field = self.page.driver.find_element("css selector",
                                                          "[data-control='Text1(0)']")
                    ActionChains(self.page.driver).move_to_element(field).perform()
                    self.page.wait_for("document.getElementById('tooltip').hidden")
        finally:
            self.page.driver.set_window_size(640, 560)
        # Where the page is narrower than a line, the line breaks instead of running off.
        self.assertGreater(heights[1], heights[0])
        text = self.page.js("return document.getElementById('tooltip').textContent")
        self.assertIn("0.0343\u00a0℃", text)

    def test_the_summary_follows_the_curves(self):
        _, words = pagebrowser.desktop_window(DESKTOP, DEFAULTS)
        self.calculate(DEFAULTS)
        self.assertEqual(self.page.js("return document.getElementById('chart-summary')"
                                      ".textContent"), words["summary"])


if __name__ == "__main__":
    pagebrowser.skip_without(ENGINE)
    unittest.main(argv=sys.argv[:1], verbosity=2)
