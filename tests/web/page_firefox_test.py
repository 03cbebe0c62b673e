"""Firefox ESR opens the page alone from file:// and draws the grid as the desktop does.
usage: page_firefox_test.py PAGE DESKTOPWINDOW"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import pagebrowser

PAGE, DESKTOP = sys.argv[1], sys.argv[2]
FIREFOX = shutil.which("firefox-esr") or shutil.which("firefox")
# Picture1's inside in the window: its outer corner at (660, 870) twips, a 2-pixel border
INSIDE_LEFT, INSIDE_TOP, INSIDE_SIZE = 660 // 15 + 2, 870 // 15 + 2, 240


class InFirefox(unittest.TestCase):
    def test_the_grid_at_start_is_the_desktops(self):
        with tempfile.TemporaryDirectory() as folder:
            alone = os.path.join(folder, "page")
            os.mkdir(alone)
            shutil.copy(PAGE, alone)
            profile = os.path.join(folder, "profile")
            os.mkdir(profile)
            shot = os.path.join(folder, "shot.png")
            url = "file://" + os.path.join(alone, os.path.basename(PAGE))
            subprocess.run([FIREFOX, "--headless", "--no-remote", "--profile", profile,
                            "--window-size=400,400", "--screenshot", shot, url],
                           env=dict(os.environ, HOME=folder, MOZ_CRASHREPORTER_DISABLE="1"),
                           check=True, capture_output=True, timeout=120)
            with open(shot, "rb") as f:
                screen = pagebrowser.read_png(f.read())
        desktop, _ = pagebrowser.desktop_window(DESKTOP)
        picture = screen.crop(INSIDE_LEFT, INSIDE_TOP, INSIDE_SIZE, INSIDE_SIZE)
        self.assertEqual(picture.rows, desktop.rows)
        # the light cyan window around it
        self.assertEqual(screen.pixel(2, 330), (128, 255, 255))


if __name__ == "__main__":
    if not FIREFOX:
        print("skipped: no firefox-esr")
        sys.exit(pagebrowser.SKIP)
    unittest.main(argv=sys.argv[:1], verbosity=2)
