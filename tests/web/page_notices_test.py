"""The notices that travel with the page, read from the built file without a browser, and
assemblepage.py's refusal of a notice text that would end its comment early, and of a
program that would end its element early:
usage: page_notices_test.py PAGE SOURCE_DIR"""
import html.parser
import os
import subprocess
import sys
import tempfile
import unittest

PAGE, SOURCE = sys.argv[1], sys.argv[2]


def words(text):
    return " ".join(text.split())


class Document(html.parser.HTMLParser):
    """The page's comments and start tags, in document order."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.events = []

    def handle_comment(self, data):
        self.events.append(("comment", data, {}))

    def handle_starttag(self, tag, attrs):
        self.events.append(("tag", tag, dict(attrs)))


class NoticesInThePage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(PAGE, "rb") as page:
            cls.bytes = page.read()
        document = Document()
        document.feed(cls.bytes.decode("utf-8"))
        cls.events = document.events
        comments = [data for kind, data, _ in cls.events if kind == "comment"]
        cls.comments = comments
        cls.notices = words(comments[0]) if comments else ""

    def test_one_comment_before_any_script_or_style_after_the_charset(self):
        self.assertEqual(len(self.comments), 1)
        order = [(kind, name) for kind, name, _ in self.events]
        first = order.index(("comment", self.comments[0]))
        self.assertLess(first, order.index(("tag", "style")))
        self.assertLess(first, order.index(("tag", "script")))
        self.assertTrue(self.bytes.startswith(b"<!DOCTYPE html>\n"))
        # A browser opening the file from disk looks for the encoding in its first 1024
        # bytes only; past them the Japanese would be read in the system's code page.
        self.assertIn(b'<meta charset="utf-8">', self.bytes[:1024])

    def test_the_copyright_lines_and_the_mit_permission_notice(self):
        # As LICENSE, musl's COPYRIGHT, emscripten's copyright file and musl's exp.c,
        # log.c and pow.c have them.
        for line in ("Copyright (c) 2026 The thermistor-chart developers",
                     "Copyright 2010-2022 The Emscripten Authors",
                     "Copyright © 2005-2020 Rich Felker, et al.",
                     "Copyright (c) 2018, Arm Limited."):
            with self.subTest(line=line):
                self.assertIn(line, self.notices)
        with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as licence:
            text = licence.read()
        permission = words(text[text.index("Permission is hereby granted"):])
        self.assertTrue(permission.endswith("OTHER DEALINGS IN THE SOFTWARE."))
        self.assertIn(permission, self.notices)

    def test_the_sun_notice_of_log10_whole(self):
        # musl's src/math/log10.c, whose notice asks to be preserved.
        self.assertIn("Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved. "
                      "Developed at SunSoft, a Sun Microsystems, Inc. business. "
                      "Permission to use, copy, modify, and distribute this software is "
                      "freely granted, provided that this notice is preserved.", self.notices)

    def test_still_one_file(self):
        for kind, name, attrs in self.events:
            if kind != "tag":
                continue
            with self.subTest(tag=name):
                self.assertNotIn(name, ("link", "iframe", "object", "embed", "img", "base"))
                self.assertFalse({"src", "href", "srcset", "data"} & attrs.keys())


class CommentKeptWhole(unittest.TestCase):
    def assemble(self, notices_text, program_text="main();\n", first_frame_text='{"frames":[]}'):
        web = os.path.join(SOURCE, "web")
        with tempfile.TemporaryDirectory() as folder:
            notices, program = os.path.join(folder, "notices.txt"), os.path.join(folder, "p.js")
            wasm = os.path.join(folder, "p.wasm")
            first_frame = os.path.join(folder, "first-frame.json")
            with open(first_frame, "w", encoding="utf-8") as out:
                out.write(first_frame_text)
            output = os.path.join(folder, "page.html")
            with open(notices, "w", encoding="utf-8") as out:
                out.write(notices_text)
            with open(program, "w", encoding="utf-8") as out:
                out.write(program_text)
            with open(wasm, "wb") as out:
                out.write(b"\0asm\1\0\0\0")
            run = subprocess.run(
                [sys.executable, os.path.join(web, "assemblepage.py"),
                 os.path.join(web, "page.html"), os.path.join(web, "page.css"),
                 os.path.join(web, "pagestart.js"), os.path.join(web, "page.js"), program, wasm,
                 first_frame, notices, "title", output],
                capture_output=True, text=True, check=False)
            written = os.path.exists(output)
        return run.returncode, written

    def test_a_text_that_would_end_the_comment_is_refused(self):
        for text in ("Copyright 2026 A -- B\n", "ends here -->\n", "<!-- again\n",
                     "dashes ---\n", "then --!>\n"):
            with self.subTest(text=text):
                self.assertEqual(self.assemble(text), (1, False))

    def test_a_single_hyphen_goes_in(self):
        self.assertEqual(self.assemble("Copyright 2005-2020 A\n-\n"), (0, True))

    def test_a_program_that_would_end_its_element_is_refused(self):
        # An HTML parser ends a script at "</script" in any case of letters.
        for text in ("s = '</script>';\n", "s = '</SCRIPT>';\n", "s = '</Style>';\n"):
            with self.subTest(text=text):
                self.assertEqual(self.assemble("notice\n", text), (1, False))

    def test_a_first_frame_that_could_end_its_data_block_is_refused(self):
        frame = '{"frames":[{"ratio":1,"calls":[["%s"]]}]}'
        self.assertEqual(self.assemble("notice\n", first_frame_text=frame % "</script>"),
                         (1, False))
        self.assertEqual(self.assemble("notice\n", first_frame_text=frame % "\\u003c"),
                         (0, True))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
