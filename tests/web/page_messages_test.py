"""Messages on the page: for a table of texts the page cannot read, the text of the
desktop's message for the same input, an alert dialog titled as the window, closed with
Enter or OK, and the focus back in the field with its whole text selected.
usage: page_messages_test.py PAGE DESKTOPWINDOW [chromium|webkit]"""
import json
import os
import sys
import time
import unittest

import pagebrowser

PAGE, DESKTOP = sys.argv[1], sys.argv[2]
ENGINE = pagebrowser.engine_argument()

DEFAULTS = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
# (field index, text): one of each kind of text a field refuses
UNREADABLE = [
    (0, "abc"),
    (1, ""),
    (2, "0,01"),
    (3, "1e999"),
    (4, "1e-999"),
    (5, "2048x"),
    (6, "1.3.1"),
    (0, "4k7"),
    (2, "μ"),
    (5, "0x800"),
]


# Fields at fault and the whole message for them, written by hand (tests/advice.json),
# shared with the window's tests.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "advice.json"),
          encoding="utf-8") as f:
    ADVICE = json.load(f)["cases"]


def as_written(text):
    """The message as the table writes it: the page keeps numbers with their units by
    no-break spaces and word joiners, which the table leaves out."""
    return text.replace("\u00a0", " ").replace("\u2060", "")


class Messages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = pagebrowser.Page(PAGE, engine=ENGINE)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def dialog(self):
        return self.page.js(
            "const d = document.getElementById('message');"
            "return {open: d.open, role: d.getAttribute('role'),"
            " modal: d.matches(':modal'),"
            " title: document.getElementById(d.getAttribute('aria-labelledby')).textContent,"
            " text: document.getElementById(d.getAttribute('aria-describedby')).textContent,"
            " focused: document.activeElement.id};")

    def focus(self):
        return self.page.js(
            "const e = document.activeElement;"
            "return [e.dataset.control, e.selectionStart, e.selectionEnd, e.value.length];")

    def focus_once(self, moved, seconds=5):
        """The focus as soon as `moved` holds for it, else as it is after `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            focus = self.focus()
            if moved(focus) or time.monotonic() > deadline:
                return focus
            time.sleep(0.01)

    def test_each_unreadable_text_gets_the_desktops_message(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        for index, (field, text) in enumerate(UNREADABLE):
            with self.subTest(field=field, text=text):
                texts = list(DEFAULTS)
                texts[field] = text
                _, words = pagebrowser.desktop_window(DESKTOP, texts)
                self.page.set_fields(texts)
                self.page.calculate()
                shown = self.dialog()
                # Enter closes it, and so does OK: every other row takes the button.
                if index % 2 == 0:
                    ActionChains(self.page.driver).send_keys(Keys.ENTER).perform()
                else:
                    self.page.driver.find_element("id", "message-ok").click()
                closed = not self.dialog()["open"]
                # The dialog's close event, which moves the focus, comes in a task of its
                # own after the click or the key: wait for it.
                focus = self.focus_once(lambda f: f[0] == f"Text1({field})")
                self.page.js("document.getElementById('message').close()")
                self.assertTrue(shown["open"])
                self.assertTrue(shown["modal"])
                self.assertEqual(shown["role"], "alertdialog")
                self.assertEqual(shown["title"], self.page.driver.title)
                self.assertEqual(shown["focused"], "message-ok")
                self.assertEqual(shown["text"], words["message"])
                self.assertTrue(closed)
                self.assertEqual(focus, [f"Text1({field})", 0, len(text), len(text)])

    def test_fields_at_fault_get_every_cause_and_the_advice_followed_mends_the_chart(self):
        for case in ADVICE:
            with self.subTest(case["name"]):
                self.page.set_fields(case["texts"])
                self.page.calculate()
                shown = self.dialog()
                self.page.driver.find_element("id", "message-ok").click()
                self.assertTrue(shown["open"])
                self.assertEqual(as_written(shown["text"]), case["message"])
                if case["followed"] is None:
                    continue
                self.page.set_fields(case["followed"])
                self.page.calculate()
                self.assertFalse(self.dialog()["open"], "a message after the advice")

    def test_a_message_leaves_no_curves_and_the_grid(self):
        start = self.page.picture_inside()
        self.page.set_fields(DEFAULTS)
        self.page.calculate()
        texts = list(DEFAULTS)
        texts[1] = "abc"
        self.page.set_fields(texts)
        self.page.calculate()
        self.page.driver.find_element("id", "message-ok").click()
        self.assertEqual(self.page.picture_inside().rows, start.rows)

    def test_ok_is_drawn_as_the_button_of_the_window(self):
        # Fusion's button, as the window's message box has it: the engine's own would look
        # different in each engine, and WebKit's greyed out in an inactive window.
        def button(shot, element_id):
            left, top, width, height = [round(v) for v in self.page.js(
                "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height];", element_id)]
            middle = top + height // 2
            return {"border": shot.pixel(left, middle), "top": shot.pixel(left + 3, top + 1),
                    "bottom": shot.pixel(left + 3, top + height - 2)}

        self.page.open()
        calculate = button(self.page.screenshot(), "command1")
        texts = list(DEFAULTS)
        texts[1] = "abc"
        self.page.set_fields(texts)
        self.page.calculate()
        # unfocused, as 計算 was: the focus shows otherwise
        self.page.js("document.getElementById('message-ok').blur()")
        ok = button(self.page.screenshot(), "message-ok")
        self.page.js("document.getElementById('message').close()")
        self.assertEqual(ok, calculate)

    def test_no_console_error(self):
        self.assertEqual(self.page.console_errors(), [])


FSI, PDI, WJ = "\u2068", "\u2069", "\u2060"
# (field index, text, the dialog's whole text): what a field may hold, written out by
# hand as the dialog lays it out, a word joiner holding the example to its "："
HELD = [
    (0, "47\U0001F600",
     f"R25（kΩ）の「{FSI}47\U0001F600{PDI}」は数値として読み取れません。「{FSI}\U0001F600{PDI}」"
     f"は数値に使えない文字です。数値だけを入力してください（例：{WJ}47）。"),
    # a NUL is no end of the text, and a field holding one is not empty
    (1, "47\0abc",
     f"B（K）の「{FSI}47\u2400abc{PDI}」は数値として読み取れません。制御文字 U+0000 は数値に"
     f"使えない文字です。数値だけを入力してください（例：{WJ}3610）。"),
    (5, "\0",
     f"N の「{FSI}\u2400{PDI}」は数値として読み取れません。制御文字 U+0000 は数値に使えない"
     f"文字です。数値だけを入力してください（例：{WJ}2048）。"),
    # the override turns no more than the quotation around
    (6, "1.3\u202Eabc",
     f"K の「{FSI}1.3\u202Eabc{PDI}」は数値として読み取れません。制御文字 U+202E は数値に使え"
     f"ない文字です。数値だけを入力してください（例：{WJ}1.3）。"),
]
TOO_LONG = (f"N の「{FSI}444444444444444444444444444444…{PDI}」は長すぎます。欄に入るのは 400 "
            f"文字までで、それより長く貼り付けた分は切り捨てられます。数値だけを入力してください"
            f"（例：{WJ}2048）。")


class FieldTexts(unittest.TestCase):
    """What a field may hold, the message's icon, its OK's focus, and the keys on 計算."""

    @classmethod
    def setUpClass(cls):
        cls.page = pagebrowser.Page(PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.js("document.getElementById('message').close()")
        self.page.set_fields(DEFAULTS)

    def message(self):
        return self.page.js(
            "const d = document.getElementById('message');"
            "const shown = id => getComputedStyle(document.getElementById(id)).display !== 'none';"
            "return {open: d.open, text: document.getElementById('message-text').textContent,"
            " warning: shown('message-icon'), information: shown('message-icon-information')};")

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains

        ActionChains(self.page.driver).send_keys(*keys).perform()

    def test_each_text_gets_its_whole_message(self):
        for field, text, expected in HELD:
            with self.subTest(field=field, text=text):
                texts = list(DEFAULTS)
                texts[field] = text
                self.page.set_fields(texts)
                self.page.calculate()
                shown = self.message()
                self.page.js("document.getElementById('message').close()")
                self.assertEqual(shown["text"], expected)
                self.assertTrue(shown["warning"])
                self.assertFalse(shown["information"])

    def test_a_megabyte_pasted_is_cut_to_what_the_field_takes_and_called_too_long(self):
        self.page.js("const n = document.getElementById('text1-5'); n.value = ''; n.focus();")
        # As a paste arrives: through the editor, which keeps to the field's maxlength.
        self.page.driver.execute_cdp_cmd("Input.insertText", {"text": "4" * (1 << 20)})
        self.assertEqual(self.page.js("return document.getElementById('text1-5').value"), "4" * 400)
        started = time.monotonic()
        self.page.calculate()
        self.assertEqual(self.message()["text"], TOO_LONG)
        self.assertLess(time.monotonic() - started, 2)

    def test_the_kana_minus_reads_in_an_exponent(self):
        # 1eー2 is C's default 0.01: no message
        texts = list(DEFAULTS)
        texts[2] = "1e\u30FC2"
        self.page.set_fields(texts)
        self.page.calculate()
        self.assertFalse(self.message()["open"])

    def test_a_finding_that_is_no_fault_has_the_information_icon_as_the_desktop_has(self):
        for n, kind in (("1000000", "information"), ("0", "warning")):
            with self.subTest(N=n):
                texts = list(DEFAULTS)
                texts[5] = n
                _, words = pagebrowser.desktop_window(DESKTOP, texts)
                self.page.set_fields(texts)
                self.page.calculate()
                shown = self.message()
                self.page.js("document.getElementById('message').close()")
                self.assertEqual(words["messageKind"], kind)
                self.assertEqual(shown["text"], words["message"])
                self.assertEqual(shown["information"], kind == "information")
                self.assertEqual(shown["warning"], kind == "warning")

    def test_ok_shows_its_focus_after_a_click_on_calculate(self):
        texts = list(DEFAULTS)
        texts[0] = "abc"
        self.page.set_fields(texts)
        self.page.calculate()  # a mouse click, after which a browser draws no ring of its own
        ring = self.page.js(
            "const ok = document.getElementById('message-ok'); const s = getComputedStyle(ok);"
            "return [document.activeElement === ok, s.outlineStyle, s.outlineWidth,"
            " s.outlineColor, s.borderTopColor];")
        self.assertEqual(ring, [True, "solid", "1px", "rgb(48, 140, 198)", "rgb(48, 140, 198)"])

    def test_enter_and_the_keypads_enter_press_the_focused_calculate(self):
        from selenium.webdriver.common.keys import Keys

        texts = list(DEFAULTS)
        texts[0] = "abc"
        self.page.set_fields(texts)
        for key in (Keys.RETURN, Keys.ENTER):  # WebDriver's ENTER is the keypad's
            with self.subTest(key=repr(key)):
                self.page.js("document.getElementById('command1').focus()")
                self.keys(key)
                self.page.wait_for("document.getElementById('message').open")
                self.page.js("document.getElementById('message').close()")
                # The dialog's close event hands the focus to the field at fault; until
                # it has, a focus given to 計算 would be taken away again.
                self.page.wait_for("document.activeElement.id === 'text1-0'")

    def test_enter_in_a_field_does_nothing(self):
        from selenium.webdriver.common.keys import Keys

        texts = list(DEFAULTS)
        texts[0] = "abc"
        self.page.set_fields(texts)
        for key in (Keys.RETURN, Keys.ENTER):
            self.page.js("document.getElementById('text1-0').focus()")
            self.keys(key)
        time.sleep(0.2)
        self.assertFalse(self.message()["open"])
        self.assertEqual(self.page.js("return document.activeElement.id"), "text1-0")


if __name__ == "__main__":
    pagebrowser.skip_without(ENGINE)
    unittest.main(argv=sys.argv[:1], verbosity=2)
