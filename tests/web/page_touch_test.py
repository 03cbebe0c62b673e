"""The reading at the chart by touch and by pen, and the tooltip's shape: where its lines
break and where it stands, at the page's ratio.
Touches go in through Chromium's own input (DevTools' Input.dispatchTouchEvent), as a
touch screen's would, and come to the page as pointer events.
usage: page_touch_test.py PAGE DESKTOPWINDOW [RATIO]"""
import sys
import time
import unittest

import pagebrowser
from tooltiplines import LINE_STARTS

PAGE, DESKTOP = sys.argv[1], sys.argv[2]
RATIO = float(sys.argv[3]) if len(sys.argv) > 3 else 1
DEFAULTS = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
# The frequency under its axis from 0 to 18 ℃: the summary says 範囲外.
BELOW_AXIS = ["47", "3610", "1", "1", "1000000", "2048", "1.3"]
# Columns of the plot area: 0 ℃; 90, 37.5 ℃ at its centre, read as 38 ℃; 200, 83.5 ℃,
# read as 84 ℃; 239, 100 ℃.
COLUMNS = [0, 90, 200, 239]
DEGREES = {0: 0, 90: 38, 200: 84, 239: 100}
# How far the tooltip keeps from a finger's point: the fingertip's pad, some 8 mm.
FINGER_PAD = 15

TOOLTIP = "document.getElementById('tooltip')"
TOOLTIP_BOX = ("const t = document.getElementById('tooltip'), r = t.getBoundingClientRect();"
               "return t.hidden ? null : [r.left, r.top, r.right, r.bottom,"
               " document.documentElement.clientWidth, document.documentElement.clientHeight];")


class TouchAndToolTip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = pagebrowser.Page(PAGE, RATIO)
        _, words = pagebrowser.desktop_window(DESKTOP, DEFAULTS, COLUMNS, scale=RATIO)
        cls.readings = dict(zip(COLUMNS, words["toolTips"]))

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.driver.set_window_size(640, 560)
        self.page.open()
        self.page.set_fields(DEFAULTS)
        self.page.calculate()

    def plot_point(self, column, row=120):
        """Where the plot area's pixel (column, row) is in the page, at its centre."""
        left, top = self.page.js(
            "const r = document.querySelector('#picture1 canvas').getBoundingClientRect();"
            "return [r.left, r.top];")
        return left + 2 + column + 0.5, top + 2 + row + 0.5

    def touch(self, kind, *points, radius=10):
        """A finger's touch; a radius of 0 is a screen that tells no size of contact."""
        self.page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [
                {"x": x, "y": y, "radiusX": radius, "radiusY": radius, "id": 0}
                for x, y in points]})

    def tap(self, point):
        self.touch("touchStart", point)
        self.touch("touchEnd")

    def pen(self, kind, point, buttons):
        self.page.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": point[0], "y": point[1], "button": "left",
            "buttons": buttons, "clickCount": 1, "pointerType": "pen"})

    def pen_tap(self, point):
        self.pen("mousePressed", point, 1)
        self.pen("mouseReleased", point, 0)

    def shown(self):
        return self.page.js(f"return {TOOLTIP}.hidden ? null : {TOOLTIP}.textContent")

    def shown_once(self, wanted, timeout=5):
        """What the tooltip shows once it shows what is wanted (None for nothing), or
        at the end of the wait: an input event reaches the page after its command."""
        end = time.monotonic() + timeout
        while (shown := self.shown()) != wanted and time.monotonic() < end:
            time.sleep(0.02)
        return shown

    def assert_clear_of(self, point, pad):
        """The tooltip up, inside the page, and at least pad from the point."""
        box = self.page.js(TOOLTIP_BOX)
        self.assertIsNotNone(box, "no tooltip")
        left, top, right, bottom, width, height = box
        self.assertTrue(0 <= left and right <= width and 0 <= top and bottom <= height,
                        f"the tooltip {box[:4]} leaves the page {width} × {height}")
        x, y = point
        self.assertFalse(left - pad < x < right + pad and top - pad < y < bottom + pad,
                         f"the tooltip {box[:4]} comes within {pad} px of {point}")

    def test_a_tap_shows_the_reading_until_the_next_tap(self):
        for tool, tap in (("finger", self.tap), ("pen", self.pen_tap)):
            with self.subTest(tool=tool):
                tap(self.plot_point(90))
                self.assertEqual(self.shown_once(self.readings[90]), self.readings[90])
                self.assertTrue(self.shown().startswith("38\u00a0℃："))
                # lifted, and longer than a mouse's rest: still up, to be read
                time.sleep(0.7)
                self.assertEqual(self.shown(), self.readings[90])
                tap(self.plot_point(200))
                self.assertIsNone(self.shown_once(None), "a second tap takes it away")
                tap(self.plot_point(200))
                self.assertEqual(self.shown_once(self.readings[200]), self.readings[200])
                self.assertTrue(self.shown().startswith("84\u00a0℃："))
                tap(self.plot_point(200))
                self.assertIsNone(self.shown_once(None))

    def test_the_reading_follows_a_finger_dragged_across_the_chart(self):
        start = self.plot_point(0, 200)
        self.touch("touchStart", start)
        self.assertEqual(self.shown_once(self.readings[0]), self.readings[0])
        self.assert_clear_of(start, FINGER_PAD)
        for column in (90, 239):
            point = self.plot_point(column, 200)
            self.touch("touchMove", point)
            self.assertEqual(self.shown_once(self.readings[column]), self.readings[column])
            self.assertTrue(self.shown().startswith(f"{DEGREES[column]}\u00a0℃："))
            self.assert_clear_of(point, FINGER_PAD)
            # low in the chart there is room above the finger, away from the hand below
            _, _, _, bottom, _, _ = self.page.js(TOOLTIP_BOX)
            self.assertLessEqual(bottom, point[1] - FINGER_PAD)
        self.touch("touchEnd")
        self.assertEqual(self.shown(), self.readings[239], "lifted, it stays")
        # a tap on the window's box beside the chart, on the axis labels
        left, top = self.page.js(
            "const r = document.getElementById('picture1').getBoundingClientRect();"
            "return [r.left, r.top];")
        self.tap((left - 20, top + 100))
        self.assertIsNone(self.shown_once(None), "a tap elsewhere takes it away")

    def test_the_tooltip_keeps_clear_of_the_point_and_inside_the_page(self):
        # (the page's height, pointer, plot column and row): each corner of the plot area,
        # and a page so low that the tooltip, some 155 px, fits neither above nor below.
        cases = [(None, "finger", 0, 0), (None, "finger", 239, 0), (None, "finger", 0, 239),
                 (None, "finger", 239, 239), (200, "finger", 120, 90),
                 (None, "mouse", 239, 239), (None, "mouse", 0, 0), (200, "mouse", 120, 90)]
        from selenium.webdriver.common.action_chains import ActionChains

        browser_part = 560 - self.page.js("return innerHeight")
        for height, tool, column, row in cases:
            with self.subTest(page=height, tool=tool, column=column, row=row):
                self.page.driver.set_window_size(640, browser_part + height if height else 560)
                point = self.plot_point(column, row)
                if tool == "finger":
                    self.touch("touchStart", point, radius=0)
                    self.page.wait_for(f"!{TOOLTIP}.hidden")
                    self.assert_clear_of(point, FINGER_PAD)
                    self.touch("touchEnd")
                    self.tap(point)
                    self.page.wait_for(f"{TOOLTIP}.hidden")
                else:
                    picture = self.page.driver.find_element("id", "picture1")
                    size = picture.size["width"]
                    ActionChains(self.page.driver).move_to_element_with_offset(
                        picture, 2 + column - size // 2, 2 + row - size // 2).perform()
                    self.page.wait_for(f"!{TOOLTIP}.hidden")
                    # the arrow's tip is the point; the arrow itself lies below and right
                    self.assert_clear_of(point, 1)
                    field = self.page.driver.find_element("id", "command1")
                    ActionChains(self.page.driver).move_to_element(field).perform()
                    self.page.wait_for(f"{TOOLTIP}.hidden")

    def test_lines_break_only_between_items(self):
        # the page as opened, and one narrower than the tooltip
        for texts, width in ((DEFAULTS, 640), (BELOW_AXIS, 640), (BELOW_AXIS, 260)):
            with self.subTest(window=width, fields=texts[2]):
                self.page.driver.set_window_size(width, 560)
                self.page.set_fields(texts)
                self.page.calculate()
                if self.page.js("return document.getElementById('message').open"):
                    self.page.driver.find_element("id", "message-ok").click()
                self.tap(self.plot_point(90))
                self.page.wait_for(f"!{TOOLTIP}.hidden")
                text = self.shown()
                starts = self.page.js(LINE_STARTS)
                self.assertGreater(len(starts), text.count("\n"), "it wraps")
                for before, after in starts:
                    self.assertIn(before, "、・\n", f"a line starts at «{after}»")
                if texts is BELOW_AXIS:
                    self.assertIn("範囲外", text.replace("\u2060", ""))
                self.tap(self.plot_point(90))
                self.page.wait_for(f"{TOOLTIP}.hidden")

    def test_a_touch_on_the_chart_does_not_scroll_the_page_but_one_beside_it_does(self):
        # a window lower than the page, which then scrolls
        self.page.driver.set_window_size(640, 400)
        self.page.wait_for("document.documentElement.scrollHeight > innerHeight")
        left, top, right = self.page.js(
            "const r = document.getElementById('picture1').getBoundingClientRect();"
            "return [r.left, r.top, r.right];")
        # a swipe up, on the chart, then on the white page right of the window's box
        for x, scrolls in ((left + 120, False), (right + 100, True)):
            with self.subTest(on="beside" if scrolls else "chart"):
                self.page.js("window.scrollTo(0, 0)")
                self.touch("touchStart", (x, top + 150))
                for step in range(1, 11):
                    self.touch("touchMove", (x, top + 150 - 10 * step))
                    time.sleep(0.02)
                self.touch("touchEnd")
                time.sleep(0.3)
                scrolled = self.page.js("return window.scrollY")
                self.assertEqual(scrolled > 0, scrolls, f"scrolled by {scrolled}")
        # The automation's two-finger pinch zooms no page here, on the chart or off it;
        # what keeps a pinch on the chart from zooming is the same property as for a
        # swipe, and only the chart has it.
        self.assertEqual(self.page.js(
            "return getComputedStyle(document.getElementById('picture1')).touchAction"),
            "none")
        self.assertEqual(self.page.js("return getComputedStyle(document.body).touchAction"),
                         "auto")


if __name__ == "__main__":
    pagebrowser.skip_without_chromium()
    unittest.main(argv=sys.argv[:1], verbosity=2)
