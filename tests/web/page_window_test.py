"""The page at start, against the layout table and the desktop window of the same build:
usage: page_window_test.py PAGE DESKTOPWINDOW [chromium|webkit]"""
import base64
import os
import re
import sys
import time
import unittest

import pagebrowser

PAGE, DESKTOP = sys.argv[1], sys.argv[2]
ENGINE = pagebrowser.engine_argument()
# twips to CSS pixels, as the window's layout has them
TWIPS_PER_PX = 15
DEFAULTS = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
FOCUS_ORDER = ["Text1(0)", "Text1(1)", "Text1(2)", "Command1", "Picture1", "Text1(3)",
               "Text1(4)", "Text1(5)", "Text1(6)"]
# Run before the page's scripts: a compile over at once, as on a quick machine; and every
# text a quarter of a pixel wider than the browser lays it out, as in another font.
INSTANT_COMPILE = "WebAssembly.compile = b => Promise.resolve(new WebAssembly.Module(b));"
WIDER_TEXT = ("const measure = CanvasRenderingContext2D.prototype.measureText;"
              "CanvasRenderingContext2D.prototype.measureText = function (text) {"
              " const m = measure.call(this, text);"
              " return { width: m.width + 0.25, fontBoundingBoxAscent: m.fontBoundingBoxAscent,"
              " fontBoundingBoxDescent: m.fontBoundingBoxDescent }; };")
# Where Tab goes from K, up to R25.
AFTER_K = {"chromium": ["body", "Text1(0)"], "webkit": ["Text1(0)"]}


class PageAtStart(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = pagebrowser.Page(PAGE, engine=ENGINE)
        cls.desktop_picture, cls.desktop = pagebrowser.desktop_window(DESKTOP)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def control(self, name):
        return self.page.js(
            "const e = document.querySelector(`[data-control='${arguments[0]}']`);"
            "if (!e) return null;"
            "const box = document.getElementById('form1').getBoundingClientRect();"
            "const r = e.getBoundingClientRect();"
            "return {left: r.left - box.left, top: r.top - box.top, width: r.width,"
            " height: r.height, text: e.value !== undefined && e.tagName === 'INPUT' ?"
            " e.value : e.textContent, tag: e.tagName.toLowerCase(),"
            " label: e.getAttribute('aria-label'), title: e.title};", name)

    def test_the_window_is_the_client_area_in_light_cyan_titled_as_the_desktop(self):
        box = self.page.js("const r = document.getElementById('form1').getBoundingClientRect();"
                           "return [r.width, r.height, getComputedStyle("
                           "document.getElementById('form1')).backgroundColor];")
        self.assertEqual(box, [4710 / TWIPS_PER_PX, 4980 / TWIPS_PER_PX, "rgb(128, 255, 255)"])
        self.assertEqual(self.page.driver.title, "サーミスタの温度特性と発振周波数")

    def test_the_title_stands_in_the_file_as_written_before_any_script_runs(self):
        # What shows while the page loads, with script off and beside the notice without
        # WebAssembly: the file's own <title>, which the program's title does not mend.
        with open(PAGE, encoding="utf-8") as f:
            head = f.read().split("</title>", 1)[0]
        self.assertEqual(head.rsplit("<title>", 1)[1], "サーミスタの温度特性と発振周波数")

    def test_every_control_sits_where_the_desktop_puts_it(self):
        self.assertEqual(len(self.desktop["controls"]), 25)
        for c in self.desktop["controls"]:
            with self.subTest(control=c["name"]):
                found = self.control(c["name"])
                self.assertIsNotNone(found)
                self.assertEqual([found["left"], found["top"], found["width"], found["height"]],
                                 c["rect"])
        # R25's box and the button, in the twips of the layout
        self.assertEqual(self.control("Text1(0)")["left"], 480 / TWIPS_PER_PX)
        self.assertEqual(self.control("Command1")["width"], 645 / TWIPS_PER_PX)

    def test_captions_button_and_defaults_read_as_on_the_desktop(self):
        for caption in self.desktop["captions"]:
            with self.subTest(caption=caption["name"]):
                self.assertEqual(self.control(caption["name"])["text"], caption["text"])
        self.assertEqual(self.control("Command1")["text"], "計算")
        defaults = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
        self.assertEqual([self.control(f"Text1({i})")["text"] for i in range(7)], defaults)
        self.page.open()
        self.assertEqual(self.page.js("const e = document.activeElement;"
                                      "return [e.selectionStart, e.selectionEnd];"), [0, 0])

    def test_every_text_fits_its_box(self):
        overflowing = self.page.js(
            "return [...document.querySelectorAll('.caption, #command1, .text-box')]"
            ".filter(e => e.scrollWidth > e.clientWidth).map(e => e.dataset.control);")
        self.assertEqual(overflowing, [])

    @pagebrowser.only_in("chromium", why="the accessibility tree is read through Chromium's "
                         "DevTools protocol")
    def test_a_screen_reader_meets_no_unit_or_axis_caption_on_its_own(self):
        # A field's name holds its unit, and the chart's description its axes: the captions
        # for them alone would be read as stray words between the fields.
        tree = self.page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        read = {n["name"]["value"] for n in tree
                if not n.get("ignored") and n.get("role", {}).get("value") == "StaticText"}
        captions = {c["text"] for c in self.desktop["captions"]}
        self.assertEqual(captions & read, {c for c in captions if c.endswith("=")})

    def test_the_window_font_is_the_largest_up_to_ten_pixels_at_which_every_text_fits(self):
        # As the browser lays the controls out: at the page's size nothing runs past its
        # box, and one pixel larger, up to 10, something would.
        overflowing = ("return [...document.querySelectorAll('.text-box, #command1')]"
                       ".filter(e => e.scrollWidth > e.clientWidth).map(e => e.dataset.control);")
        px = int(self.page.js("return getComputedStyle(document.getElementById('form1'))"
                              ".fontSize").removesuffix("px"))
        self.assertEqual(self.page.js(overflowing), [])
        self.assertLessEqual(px, 10)
        if px < 10:
            form = "document.getElementById('form1').style.fontSize"
            try:
                self.page.js(f"{form} = '{px + 1}px'")
                self.assertNotEqual(self.page.js(overflowing), [])
            finally:
                self.page.js(f"{form} = '{px}px'")
        # Chromium's glyphs advance as the desktop's do, and it takes the desktop's size;
        # WebKit's advance by whole pixels (see README).
        self.assertEqual(px, {"chromium": 10, "webkit": 9}[ENGINE])

    def test_names_and_tooltips_are_the_desktops(self):
        for i in range(7):
            with self.subTest(field=i):
                box = self.control(f"Text1({i})")
                self.assertEqual(box["label"], self.desktop["fieldNames"][i])
                self.assertEqual(box["title"], self.desktop["fieldToolTips"][i])
        picture = self.page.js("const p = document.getElementById('picture1');"
                               "return [p.getAttribute('role'), p.getAttribute('aria-label'),"
                               " document.getElementById(p.getAttribute('aria-describedby'))"
                               ".textContent];")
        self.assertEqual(picture, ["img", self.desktop["chartName"], self.desktop["summary"]])

    def test_focus_starts_in_r25_and_tab_runs_in_the_desktops_order_round_to_it(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        self.page.open()
        focused = lambda: self.page.js("return document.activeElement.dataset.control || "
                                       "document.activeElement.tagName.toLowerCase();")

        def tab(shift=False):
            keys = ActionChains(self.page.driver)
            if shift:
                keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
            else:
                keys.send_keys(Keys.TAB)
            keys.perform()
            return focused()

        # After K the focus goes where the browser takes it, as after any page's last
        # control: the page keeps no Tab to itself, so the keyboard always reaches the
        # browser's own address bar and tabs. Headless Chromium stops once on the document,
        # in place of its toolbar; the MiniBrowser's toolbar takes no focus, and it comes
        # straight back. Either way the next control is R25, as in the window, which wraps
        # from K to R25; Shift+Tab from R25 goes back to K in both.
        forward = FOCUS_ORDER + AFTER_K[ENGINE]
        self.assertEqual([focused()] + [tab() for _ in forward[1:]], forward)
        self.assertEqual(tab(shift=True), "Text1(6)")

    def test_the_grid_at_start_is_the_desktops_pixel_for_pixel(self):
        self.page.open()
        picture = self.page.picture_inside()
        self.assertEqual((picture.width, picture.height),
                         (self.desktop_picture.width, self.desktop_picture.height))
        self.assertEqual(picture.rows, self.desktop_picture.rows)

    def test_the_sunken_border_is_the_desktops(self):
        shot = self.page.screenshot()
        p = self.control("Picture1")
        left, top, size = int(p["left"]), int(p["top"]), int(p["width"])
        shadow, light = (159, 159, 159), (255, 255, 255)
        self.assertEqual(shot.pixel(left + 100, top), shadow)
        self.assertEqual(shot.pixel(left + 1, top + 100), shadow)
        self.assertEqual(shot.pixel(left + size - 1, top + 100), light)
        self.assertEqual(shot.pixel(left + 100, top + size - 2), light)
        # the corners away from the light part at the diagonal
        self.assertEqual(shot.pixel(left + size - 2, top), shadow)
        self.assertEqual(shot.pixel(left + size - 1, top), light)

    def test_an_exponent_follows_its_ten(self):
        # The texts the window canvas is given, drawn again at another ratio and back.
        printed = self.page.js(
            "const texts = [], toolkit = pageToolkit, fill = toolkit.fillCanvasText;"
            "toolkit.fillCanvasText = function (canvas, text, x, y) {"
            "  if (canvas === 0) texts.push([text, x, y]);"
            "  return fill.apply(this, arguments); };"
            "Module._pageDevicePixelRatioChanged(2);"
            "texts.length = 0;"
            "Module._pageDevicePixelRatioChanged(devicePixelRatio);"
            "toolkit.fillCanvasText = fill;"
            "const measure = document.createElement('canvas').getContext('2d');"
            "measure.font = getComputedStyle(document.getElementById('form1')).font;"
            "return texts.map(([text, x, y]) => [text, x, y, measure.measureText(text).width]);")
        tens = [i for i, (text, *_) in enumerate(printed) if text == "10"]
        # the decades of the three axes, but the resolution's lowest, which has no label
        self.assertEqual(len(tens), 11)
        for i in tens:
            ten, exponent = printed[i], printed[i + 1]
            with self.subTest(exponent=exponent[0], x=ten[1]):
                self.assertRegex(exponent[0], r"^[ -]\d $")
                # After the ten's advance, pulled back by 50 twips on the two axes at the left
                # and 20 on the resolution's, to a whole twip; and 70 twips up.
                back = 20 if ten[1] > 200 else 50
                self.assertAlmostEqual(exponent[1], ten[1] + ten[3] - back / 15, delta=1 / 15)
                self.assertAlmostEqual(exponent[2], ten[2] - 70 / 15, delta=1 / 15)

    def test_axis_labels_stand_where_the_window_prints_them(self):
        # Each label's ink on the window canvas against the desktop window's, within a
        # pixel of the two engines' text rendering; two in WebKit, whose font is a pixel
        # smaller.
        form = pagebrowser.read_png(base64.b64decode(self.page.js(
            "return document.getElementById('form1-canvas').toDataURL().split(',')[1]")))
        desktop = pagebrowser.desktop_window_image(DESKTOP)
        tolerance = {"chromium": 1, "webkit": 2}[ENGINE]
        for region, page, window in zip(pagebrowser.LABEL_REGIONS, pagebrowser.label_boxes(form),
                                        pagebrowser.label_boxes(desktop)):
            with self.subTest(region=region):
                self.assertIsNotNone(page)
                self.assertLessEqual(max(abs(a - b) for a, b in zip(page, window)), tolerance,
                                     (page, window))

    def test_axis_labels_print_in_their_colours_at_their_starts(self):
        shot = self.page.screenshot()
        # (colour test, window twips of a label's start): the lowest frequency and
        # resistance decades, the highest resolution decade and the 0 ℃ label
        labels = [("red", lambda c: c[0] > 200 and c[1] < 90 and c[2] < 90, 20, 4450),
                  ("green", lambda c: c[1] > 90 and c[0] < 60 and c[2] < 60, 350, 4450),
                  ("magenta", lambda c: c[0] > 200 and c[2] > 200 and c[1] < 90, 4350, 850),
                  # black at least half over the light cyan, which keeps green and blue
                  # alike: WebKit's thin strokes at 9 px come out lighter than Chromium's
                  ("black", lambda c: c[0] <= 64 and c[1] <= 128 and abs(c[1] - c[2]) <= 8,
                   550, 4550)]
        for name, test, x, y in labels:
            with self.subTest(label=name):
                left, top = x // TWIPS_PER_PX, y // TWIPS_PER_PX
                region = shot.crop(left, top, 22, 14)
                self.assertGreater(sum(1 for c in region.colours() if test(c)), 0)

    def test_no_console_error_no_request_no_storage(self):
        self.page.open()
        self.page.calculate()
        self.assertEqual(self.page.console_errors(), [])
        if ENGINE == "chromium":
            # Only Chromium's driver shows the network log; the resource entries below
            # show every request in either engine but those the policy refused.
            self.assertEqual(self.page.requests(), [])
        self.assertEqual(self.page.js("return performance.getEntriesByType('resource').length"),
                         0)
        self.assertEqual(self.page.js("return [document.cookie, localStorage.length,"
                                      " sessionStorage.length]"), ["", 0, 0])
        policy = self.page.js("return document.querySelector("
                              "'meta[http-equiv=Content-Security-Policy]').content")
        # what no default covers: a <base> would take the page's own links elsewhere, and a
        # form could be sent
        for directive in ("connect-src 'none'", "default-src 'none'", "base-uri 'none'",
                          "form-action 'none'"):
            self.assertIn(directive, policy.split("; "))


    def test_one_file_well_under_a_mebibyte_that_loads_nothing_else(self):
        size = os.path.getsize(PAGE)
        print(f"  the page: {size} bytes")
        # About 200 KB from either emscripten; a library that creeps in unasked, as
        # libc++'s to_chars tables did under 3.1.69 (350 KB), passes 256 KiB.
        self.assertLess(size, 256 * 1024)
        self.page.open()
        self.assertEqual(self.page.js(
            "return [...document.querySelectorAll('[src], [href], link, iframe, object')]"
            ".map(e => e.outerHTML)"), [])

    def notices(self):
        """The text of each notice shown, and the height of the window's box."""
        return self.page.js(
            "return [[...document.querySelectorAll('.notice')]"
            ".filter(n => !n.hidden && n.offsetHeight > 0).map(n => n.textContent),"
            " document.getElementById('form1').offsetHeight];")

    def opened_with(self, source):
        """The notices and the box's height, the page opened with source run before any of
        its own scripts."""
        hook = self.page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                {"source": source})
        try:
            self.page.driver.get("file://" + self.page.path)
            # Until the program has loaded or the page has given up: a compile that fails
            # does so after the first frame is painted.
            self.page.wait_for("document.readyState === 'complete' && (" +
                               pagebrowser.PROGRAM_LOADED +
                               " || document.documentElement.classList.contains('failed'))")
            return self.notices()
        finally:
            self.page.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                             {"identifier": hook["identifier"]})

    @pagebrowser.only_in("chromium", why="scripts run before the page's own through Chromium's "
                         "DevTools protocol")
    def test_a_program_compiled_at_once_still_loads_after_the_first_frame_is_painted(self):
        # A compile that is over before the runtime's script runs, as on a quick machine:
        # the first paint shows the frame written down, and Load's work comes after it.
        with self.page.opened_with(INSTANT_COMPILE):
            self.page.wait_for(pagebrowser.PROGRAM_LOADED)
            shown, painted, drawn, focused = self.page.js(
                "const at = name => performance.getEntriesByName(name)[0].startTime;"
                "return [at('thermistor-chart: first frame shown'), at('first-contentful-paint'),"
                " at('thermistor-chart: grid drawn'), document.activeElement.dataset.control];")
            self.assertLess(shown, painted)
            self.assertLess(painted, drawn)
            self.assertEqual(focused, "Text1(0)")
            self.assertEqual(self.page.picture_inside().rows, self.desktop_picture.rows)
            self.assertEqual(self.page.console_errors(), [])

    def window_while_held(self):
        """The window's box height, its focus, how many controls it holds and their texts,
        and whether the program has loaded."""
        return self.page.js(
            "return [document.getElementById('form1').offsetHeight,"
            " document.activeElement.dataset.control ?? null,"
            " document.querySelectorAll('#form1 [data-control]').length,"
            " [...document.querySelectorAll('.text-box')].map(b => b.value),"
            f" {pagebrowser.PROGRAM_LOADED}]")

    @pagebrowser.only_in("chromium", why="scripts run before the page's own through Chromium's "
                         "DevTools protocol")
    def test_a_slow_webassembly_shows_the_first_frame_which_the_program_takes_over_unchanged(self):
        # The compile held back as on a slow machine: the window is up whole, its grid and
        # labels drawn, from the frame written down at build time; the program's own Load
        # then changes no pixel of either canvas, and gives R25 the focus.
        with self.page.opened_with(pagebrowser.HOLD_PROGRAM):
            self.page.wait_for("document.readyState === 'complete'")
            self.assertEqual(self.window_while_held(), [332, None, 25, DEFAULTS, False])
            self.assertEqual(self.notices(), [[], 332])
            first = self.page.canvases()
            self.page.js("window.releaseProgram()")
            self.page.wait_for(pagebrowser.PROGRAM_LOADED)
            self.assertEqual(self.page.canvases(), first)
            self.assertEqual(self.window_while_held(), [332, "Text1(0)", 25, DEFAULTS, True])
            self.assertEqual(self.page.picture_inside().rows, self.desktop_picture.rows)
            self.assertEqual(self.page.console_errors(), [])

    @pagebrowser.only_in("chromium", why="scripts run before the page's own through Chromium's "
                         "DevTools protocol")
    def test_typing_and_calculate_before_the_program_is_ready_draw_once_it_is(self):
        # What the user typed stays, the focus stays on the 計算 the user clicked, and that
        # 計算 draws with those texts as soon as the program has loaded. The pointer resting
        # on the chart meanwhile reads nothing: there is nothing to read yet.
        from selenium.webdriver.common.action_chains import ActionChains

        texts = ["33", "4000", "0.022", "1", "1000000", "2048", "1.3"]
        with self.page.opened_with(pagebrowser.HOLD_PROGRAM):
            self.page.wait_for("document.readyState === 'complete'")
            self.page.set_fields(texts)
            self.page.calculate()
            ActionChains(self.page.driver).move_to_element(
                self.page.driver.find_element("id", "picture1")).perform()
            time.sleep(0.7)  # past the tooltip's 500 ms rest
            self.assertTrue(self.page.js("return document.getElementById('tooltip').hidden"))
            self.assertEqual(self.page.js("return [document.getElementById('message').open,"
                                          " document.getElementById('chart-summary')"
                                          ".textContent]"), [False, self.desktop["summary"]])
            self.page.js("window.releaseProgram()")
            self.page.wait_for(pagebrowser.PROGRAM_LOADED)
            _, words = pagebrowser.desktop_window(DESKTOP, texts)
            self.page.wait_for("document.getElementById('chart-summary').textContent === " +
                               repr(words["summary"]))
            self.assertEqual(self.window_while_held(), [332, "Command1", 25, texts, True])
            self.assertEqual(self.page.console_errors(), [])

    @pagebrowser.only_in("chromium", why="scripts run before the page's own through Chromium's "
                         "DevTools protocol")
    def test_where_text_measures_otherwise_the_window_waits_for_the_program(self):
        # Another font, or an engine that rounds widths: the frame written down would not
        # be the program's, so nothing shows until the program draws the window itself.
        with self.page.opened_with(pagebrowser.HOLD_PROGRAM + WIDER_TEXT):
            self.page.wait_for("document.readyState === 'complete'")
            self.assertEqual(self.window_while_held(), [0, None, 0, [], False])
            self.assertEqual(self.notices(), [[], 0])
            self.page.js("window.releaseProgram()")
            self.page.wait_for(pagebrowser.PROGRAM_LOADED)
            self.assertEqual(self.window_while_held(), [332, "Text1(0)", 25, DEFAULTS, True])
            self.assertEqual(self.page.console_errors(), [])

    @pagebrowser.only_in("chromium", why="scripts run before the page's own through Chromium's "
                         "DevTools protocol")
    def test_without_a_first_frame_the_program_starts_as_soon_as_the_document_is_read(self):
        # Nothing to paint first: the program does not wait for a paint that will not come,
        # but runs as the document's reading ends.
        with self.page.opened_with(INSTANT_COMPILE + WIDER_TEXT):
            self.page.wait_for(pagebrowser.PROGRAM_LOADED)
            self.assertLessEqual(*self.page.js(
                "return [performance.getEntriesByName('thermistor-chart: program started')[0]"
                ".startTime, performance.getEntriesByType('navigation')[0]"
                ".domContentLoadedEventEnd]"))
            self.assertEqual(self.window_while_held(), [332, "Text1(0)", 25, DEFAULTS, True])

    def test_the_first_frame_without_its_program_is_the_programs_own_to_the_pixel(self):
        # A copy whose program never starts holds the window as the frame written down at
        # build time left it, in each engine from the table of its own widths (WebKit's
        # are whole pixels, and its window font a pixel smaller); the page itself, once
        # its Load has run, shows the same pixels on both canvases.
        with open(self.page.path, encoding="utf-8") as f:
            page = f.read()
        held, count = re.subn(r'(<script id="program-runtime" type="text/plain">).*?(</script>)',
                              r"\1\2", page, flags=re.S)
        self.assertEqual(count, 1)
        held_path = os.path.join(self.page.folder, "held.html")
        with open(held_path, "w", encoding="utf-8") as f:
            f.write(held)
        self.page.driver.get("file://" + held_path)
        self.page.wait_for("document.readyState === 'complete'")
        self.assertTrue(self.page.js("return pageToolkit.firstFrameShown"))
        self.assertEqual(self.window_while_held(), [332, None, 25, DEFAULTS, False])
        first = self.page.canvases()
        self.page.open()
        self.assertEqual(self.page.canvases(), first)

    @pagebrowser.only_in("chromium", why="scripts run before the page's own and script switched "
                         "off through Chromium's DevTools protocol")
    def test_without_webassembly_or_script_the_page_says_so_in_japanese(self):
        self.page.open()
        self.assertEqual(self.notices(), [[], 332])
        tool = "「サーミスタの温度特性と発振周波数」"
        no_webassembly = (tool + "は、このブラウザーでは動きません。計算とグラフの描画に "
                          "WebAssembly を使うためです。WebAssembly を使えるブラウザー（Chrome、"
                          "Edge、Firefox、Safari の新しい版）で開いてください。")
        # A script that fails is no reason to change browsers.
        script_error = (tool + "を起動できませんでした。ページのスクリプトの実行中にエラーが"
                        "起きました。開き直しても同じときは、このファイルが壊れているおそれが"
                        "あります。元のファイルをもう一度コピーしてから開いてください。")
        cases = [
            ("no WebAssembly", "delete window.WebAssembly;", no_webassembly),
            ("no gzip to inflate the program with, as before 2023",
             "delete window.DecompressionStream;", no_webassembly),
            ("the program does not inflate, as from a damaged copy",
             "window.DecompressionStream = function () { return new TransformStream("
             "{ transform: (chunk, c) => c.error(new TypeError('corrupt')) }); };",
             script_error),
            ("the program's script throws",
             "HTMLCanvasElement.prototype.getContext = () => { throw new Error('broken'); };",
             script_error),
            ("the WebAssembly does not compile, as from a damaged copy",
             "WebAssembly.compile = () => Promise.reject(new WebAssembly.CompileError('broken'));",
             script_error),
        ]
        for name, source, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.opened_with(source), [[expected], 0])
        self.page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.page.driver.get("file://" + self.page.path)
            shown = self.page.driver.find_element("css selector", "body").text
            self.assertIn("JavaScript", shown)
            self.assertEqual(self.notices()[1], 0)
        finally:
            self.page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled",
                                             {"value": False})
        self.page.open()
        self.assertEqual(self.notices(), [[], 332])

if __name__ == "__main__":
    pagebrowser.skip_without(ENGINE)
    unittest.main(argv=sys.argv[:1], verbosity=2)
