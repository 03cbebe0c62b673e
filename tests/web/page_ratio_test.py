"""The page at device pixel ratios 2, 1.5, 1.25 (Windows' 125 %) and 4 (beyond the first
memory the program reserves): every line and point on whole device pixels, no blur and
no anti-aliased grey, and Picture1 as the desktop draws it at the same scale.
usage: page_ratio_test.py PAGE DESKTOPWINDOW RATIO"""
import base64
import sys
import unittest

import pagebrowser

PAGE, DESKTOP, RATIO = sys.argv[1], sys.argv[2], float(sys.argv[3])
DEFAULTS = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
# Picture1's inside holds these colours and no other: the background, the grid, the curves.
CHART_COLOURS = {(239, 239, 239), (0, 0, 0), (128, 128, 128), *pagebrowser.CURVE_COLOURS}


class AtRatio(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = pagebrowser.Page(PAGE, RATIO)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def test_the_canvases_hold_device_pixels(self):
        sizes = self.page.js("return [...document.querySelectorAll('canvas')]"
                             ".map(c => [c.width, c.height, c.clientWidth, c.clientHeight]);")
        # Half a device pixel rounds up, as the browser places the canvases.
        device = lambda css: int(css * RATIO + 0.5)
        for width, height, css_width, css_height in sizes:
            self.assertEqual((width, height), (device(css_width), device(css_height)))

    def test_the_first_frame_at_its_ratios_is_the_programs_own_to_the_pixel(self):
        # Written down at build time for ratios 1 and 2, the commonest screens: at 2 the
        # program's Load changes no pixel of it; at others the window waits for Load.
        recorded = RATIO in (1, 2)
        with self.page.opened_with(pagebrowser.HOLD_PROGRAM):
            self.page.wait_for("document.readyState === 'complete'")
            self.assertEqual(self.page.js("return [pageToolkit.firstFrameShown,"
                                          " document.getElementById('form1').offsetHeight]"),
                             [recorded, 332 if recorded else 0])
            first = self.page.canvases()
            self.page.js("window.releaseProgram()")
            self.page.wait_for(pagebrowser.PROGRAM_LOADED)
            if recorded:
                self.assertEqual(self.page.canvases(), first)
        self.assertEqual(self.page.console_errors(), [])

    def test_grid_then_curves_in_chart_colours_alone_as_the_desktop_draws_them(self):
        desktop_start, _ = pagebrowser.desktop_window(DESKTOP, scale=RATIO)
        self.page.open()
        start = self.page.picture_inside()
        self.assertEqual(start.width, int(240 * RATIO + 0.5))
        self.assertEqual(start.colours(), {(239, 239, 239), (0, 0, 0), (128, 128, 128)})
        self.assertEqual(pagebrowser.chart_differences(start, desktop_start), ([], []))

        desktop, _ = pagebrowser.desktop_window(DESKTOP, DEFAULTS, scale=RATIO)
        self.page.calculate()
        after = self.page.picture_inside()
        self.assertLessEqual(after.colours(), CHART_COLOURS)
        grid, curves = pagebrowser.chart_differences(after, desktop)
        self.assertEqual(grid, [], "the grid and background differ")
        self.assertEqual(curves, [], "curve pixels further than one pixel apart")

    def test_at_another_ratio_the_page_draws_grid_labels_and_curves_again(self):
        # As when the window moves to a screen of another scale, or the page is zoomed.
        desktop, _ = pagebrowser.desktop_window(DESKTOP, DEFAULTS)
        self.page.open()
        self.page.calculate()
        width, height = self.page.js("return [innerWidth, innerHeight]")
        self.page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        try:
            # The emulated ratio comes without the media query's change event or a resize,
            # which a zoom or a move to another screen brings: a resize stands for them.
            self.page.js("window.dispatchEvent(new Event('resize'))")
            self.page.wait_for("document.querySelector('#picture1 canvas').width === 244")
            # What the canvas holds: the emulated screen's own scaling is no part of it.
            drawn = pagebrowser.read_png(base64.b64decode(self.page.js(
                "return document.querySelector('#picture1 canvas').toDataURL()"
                ".split(',')[1]")))
            grid, curves = pagebrowser.chart_differences(drawn.crop(2, 2, 240, 240), desktop)
            self.assertEqual((grid, curves), ([], []))
            self.assertEqual(self.page.js("return document.getElementById('form1-canvas').width"),
                             314)
        finally:
            self.page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            self.page.js("window.dispatchEvent(new Event('resize'))")
        self.page.wait_for(f"document.querySelector('#picture1 canvas').width === "
                           f"{int(244 * RATIO + 0.5)}")

    def test_axis_labels_stand_where_the_window_prints_them_at_the_same_scale(self):
        self.page.open()
        form = pagebrowser.read_png(base64.b64decode(self.page.js(
            "return document.getElementById('form1-canvas').toDataURL().split(',')[1]")))
        desktop = pagebrowser.desktop_window_image(DESKTOP, RATIO)
        self.assertEqual((form.width, form.height), (desktop.width, desktop.height))
        # within a device pixel a CSS pixel of the two engines' text rendering
        tolerance = max(1, round(RATIO))
        for region, page, window in zip(pagebrowser.LABEL_REGIONS,
                                        pagebrowser.label_boxes(form, RATIO),
                                        pagebrowser.label_boxes(desktop, RATIO)):
            with self.subTest(region=region):
                self.assertIsNotNone(page)
                self.assertLessEqual(max(abs(a - b) for a, b in zip(page, window)), tolerance,
                                     (page, window))

    def test_a_grid_line_is_one_device_pixel_wide(self):
        start = self.page.picture_inside()
        # the 25 ℃ line, 900 twips in: one black column, its neighbours not black
        column = int(900 / 15 * RATIO)
        middle = start.height // 2 + 3
        row = [start.pixel(x, middle) for x in range(column - 2, column + 3)]
        self.assertEqual(row.count((0, 0, 0)), 1, row)


if __name__ == "__main__":
    pagebrowser.skip_without_chromium()
    unittest.main(argv=sys.argv[:1], verbosity=2)
