"""Messages on the page: for a table of texts the page cannot read, the text of the
desktop's message for the same input, an alert dialog titled as the window, closed with
Enter or OK, and the focus back in the field with its whole text selected.
usage: page_messages_test.py PAGE DESKTOPWINDOW"""
import json
import os
import sys
import time
import unittest

import pagebrowser

PAGE, DESKTOP = sys.argv[1], sys.argv[2]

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
        cls.page = pagebrowser.Page(PAGE)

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

    def test_no_console_error(self):
        self.assertEqual(self.page.console_errors(), [])


if __name__ == "__main__":
    pagebrowser.skip_without_chromium()
    unittest.main(argv=sys.argv[:1], verbosity=2)
