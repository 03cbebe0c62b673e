"""What a screen reader is told after 計算: the page's polite live region, read through the
browser's accessibility tree, against the outcome the desktop window of the same build
announces for the same fields.
usage: page_outcome_test.py PAGE DESKTOPWINDOW"""
import sys
import unittest

import pagebrowser

PAGE, DESKTOP = sys.argv[1], sys.argv[2]

DEFAULTS = ["47", "3610", "0.01", "1", "1000000", "2048", "1.3"]
N_ZERO = DEFAULTS[:5] + ["0", "1.3"]
N_UNREADABLE = DEFAULTS[:5] + ["abc", "1.3"]

# Every text the live region takes, one entry for each time it changes.
LISTEN = """
window.heard = [];
new MutationObserver(() => window.heard.push(document.getElementById('outcome').textContent))
  .observe(document.getElementById('outcome'),
           {childList: true, characterData: true, subtree: true});
"""


class OutcomeHeard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = pagebrowser.Page(PAGE)
        cls.outcomes = {}
        for name, texts in (("defaults", DEFAULTS), ("N = 0", N_ZERO)):
            _, words = pagebrowser.desktop_window(DESKTOP, texts)
            cls.outcomes[name] = words["outcome"]

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def status_node(self):
        """The live region as the accessibility tree has it: its role, its live setting
        and the text a screen reader reads from it."""
        tree = self.page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_id = {n["nodeId"]: n for n in tree}
        statuses = [n for n in tree if n.get("role", {}).get("value") == "status"]
        self.assertEqual(len(statuses), 1, "one status region")
        node = statuses[0]
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}

        def text(n):
            if n.get("role", {}).get("value") in ("StaticText", "text"):
                return n.get("name", {}).get("value", "")
            return "".join(text(by_id[c]) for c in n.get("childIds", []) if c in by_id)

        return properties, text(node), node.get("ignored", False)

    def calculate(self, texts):
        """The texts the live region took for one 計算, the message closed after it."""
        self.page.js("window.heard = [];")
        self.page.set_fields(texts)
        self.page.calculate()
        if self.page.js("return document.getElementById('message').open"):
            self.page.driver.find_element("id", "message-ok").click()
        return self.page.js("return window.heard")

    def test_each_new_outcome_is_told_once_and_an_unchanged_one_not_again(self):
        self.page.open()
        self.page.js(LISTEN)
        properties, text, ignored = self.status_node()
        self.assertEqual((properties.get("live"), text, ignored), ("polite", "", False))
        defaults, n_zero = self.outcomes["defaults"], self.outcomes["N = 0"]
        # (fields, what the region takes): an unreadable field has its message, which
        # an outcome would only repeat, and the region falls silent; the same outcome
        # after it is news again.
        steps = [("defaults", DEFAULTS, [defaults]), ("defaults again", DEFAULTS, []),
                 ("N = 0", N_ZERO, [n_zero]), ("defaults", DEFAULTS, [defaults]),
                 ("N unreadable", N_UNREADABLE, [""]), ("defaults", DEFAULTS, [defaults])]
        self.assertTrue(defaults and n_zero and defaults != n_zero)
        said = ""
        for name, texts, heard in steps:
            with self.subTest(step=name):
                self.assertEqual(self.calculate(texts), heard)
                said = heard[-1] if heard else said
                # what a screen reader finds in the region, read again at will
                _, text, _ = self.status_node()
                self.assertEqual(text, said)


if __name__ == "__main__":
    pagebrowser.skip_without_chromium()
    unittest.main(argv=sys.argv[:1], verbosity=2)
