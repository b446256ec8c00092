# SPDX-License-Identifier: GPL-3.0-or-later
"""The editor's web page in headless Chromium, driven as a player drives it: the page starts and draws the
window, a state file is chosen through the browser's chooser, values are typed with real key events, and
Save hands the file back, as a download or into the player's file, with the same bytes as the desktop
program writes for the same keys; a file changed meanwhile asks first; the page asks for nothing but its
own files.

Environment: VEXLORN_PAGE (the page's folder), VEXLORN_DESKTOP_REPLAY (the desktop program that replays
the same keys), VEXLORN_FILE_LAYOUT (file_layout.sh), VEXLORN_TRANSLATIONS (the .ts files), and optionally
VEXLORN_SHOT_DIR (where the pictures go)."""
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from page_session import NO_FILE_SYSTEM_ACCESS, PICKER_FROM_PRIVATE_FILES, PageServer, PageSession  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = pathlib.Path(os.environ["VEXLORN_PAGE"])
REPLAY = os.environ["VEXLORN_DESKTOP_REPLAY"]
LAYOUT = {name: int(value) for name, value in
          re.findall(r"^(k\w+)=(\d+)$", pathlib.Path(os.environ["VEXLORN_FILE_LAYOUT"]).read_text(), re.M)}
TRANSLATIONS = pathlib.Path(os.environ["VEXLORN_TRANSLATIONS"])
SHOTS = pathlib.Path(os.environ.get("VEXLORN_SHOT_DIR", tempfile.gettempdir()))

JOB = LAYOUT["kCharacters"] + LAYOUT["kFieldJob"]
LEVEL = LAYOUT["kCharacters"] + LAYOUT["kFieldLevel"]
MONEY = LAYOUT["kMoney"]

# After a load the keyboard is on the character tabs: Tab to Job, Tab to Level; then Save.
EDIT_AND_SAVE = [{"key": "Tab"}, {"key": "ctrl+a"}, {"type": "42"}, {"key": "Tab"}, {"key": "ctrl+a"},
                 {"type": "300"}, {"key": "ctrl+s"}]


def fixture():
    """A state file with a tail beyond the regions: character 1 has Job 3 and Level 7, money 500."""
    data = bytearray(b"\x55" * 600)
    for offset in list(range(LAYOUT["kItemIds"], LAYOUT["kHeadSize"])) + \
            list(range(LAYOUT["kCPoints"], MONEY + LAYOUT["kMoneyWidth"])):
        data[offset] = 0
    data[JOB], data[LEVEL] = 3, 7
    data[MONEY], data[MONEY + 1] = 244, 1
    return bytes(data)


def desktop_save(data, steps, picture):
    """What the desktop program writes for `data` after `steps`; its window's inside goes to `picture`."""
    with tempfile.TemporaryDirectory() as folder:
        state = pathlib.Path(folder, "party.st0")
        state.write_bytes(data)
        keys = pathlib.Path(folder, "keys.json")
        keys.write_text(json.dumps(steps))
        subprocess.run([REPLAY, str(state), str(keys), str(picture)], check=True, timeout=120,
                       env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        return state.read_bytes()


def differing_share(first, second):
    """The share of pixels that differ by more than a fifth between two pictures of one size (ImageMagick)."""
    run = subprocess.run(["compare", "-metric", "AE", "-fuzz", "20%", str(first), str(second), "null:"],
                         capture_output=True, text=True, timeout=60)
    if run.returncode not in (0, 1):
        raise AssertionError(f"compare failed: {run.stderr}")
    width, height = (int(n) for n in subprocess.run(["identify", "-format", "%w %h", str(first)], check=True,
                                                    capture_output=True, text=True).stdout.split())
    return float(run.stderr.split()[0]) / (width * height)


def translation(language, source):
    for message in ElementTree.parse(TRANSLATIONS / f"vexlorn_{language}.ts").iter("message"):
        if message.findtext("source") == source:
            return message.findtext("translation")
    raise KeyError(source)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(PAGE)
        cls.desktop_picture = SHOTS / "web_desktop_window.png"
        cls.expected = desktop_save(fixture(), EDIT_AND_SAVE, cls.desktop_picture)
        assert cls.expected[JOB] == 42 and cls.expected[LEVEL] == 255, "the desktop replay did not edit"

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def assertOnlyOwnFiles(self, session):
        page_files = {path.name for path in PAGE.iterdir() if path.is_file()}
        for url in session.requested_urls():
            if url.startswith(("data:", "blob:")):
                continue
            self.assertTrue(url.startswith(self.server.origin + "/"), f"the page asked for {url}")
            self.assertIn(url[len(self.server.origin) + 1:].split("?")[0], page_files, f"the page asked for {url}")

    def test_the_window_is_drawn_at_its_own_size(self):
        with PageSession(self.server) as page:
            self.assertEqual((page.window["width"], page.window["height"]), (641, 252))
            page.screenshot(SHOTS / "web_page.png")
            self.assertOnlyOwnFiles(page)
            # Every file but the page itself carries the version in its name, so that no browser keeps using
            # an old release's copy.
            version = re.search(r"project\(Vexlorn VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text())[1]
            for url in page.requested_urls():
                name = url.rsplit("/", 1)[-1]
                if name != "vexlorn.html":
                    self.assertIn(f"-{version}.", name, f"{name} does not carry the version {version}")
            # What a screen reader finds in the page: the window as one named canvas, and the live region
            # that speaks the messages; nothing else.
            nodes = page.browser.call("Accessibility.getFullAXTree")["nodes"]
            shown = sorted((node.get("role", {}).get("value"), node.get("name", {}).get("value"))
                           for node in nodes if not node.get("ignored"))
            self.assertEqual(shown, sorted([("RootWebArea", f"Vexlorn {version}"), ("Canvas", f"Vexlorn {version}"),
                                            ("status", "")]))

    def test_a_download_where_the_browser_writes_no_file(self):
        with tempfile.TemporaryDirectory() as folder, PageSession(self.server, before_load=NO_FILE_SYSTEM_ACCESS) as page:
            state = pathlib.Path(folder, "party.st0")
            state.write_bytes(fixture())
            page.key("ctrl+o")
            page.choose_file(state)
            page.wait_loaded()
            page.replay(EDIT_AND_SAVE)
            said = page.wait_said("Save: This browser does not let web pages write into your files")
            self.assertIn('"party.st0"', said)
            self.assertEqual(page.wait_download("party.st0"), self.expected)
            self.assertEqual(state.read_bytes(), fixture(), "the chosen file itself changed")
            page.screenshot(SHOTS / "web_page_download.png")
            page.key("Return")
            page.wait_boxes_closed()
            self.assertOnlyOwnFiles(page)

    def test_the_page_that_players_load_sets_no_values_for_tests(self):
        # What the tests and the measurements read comes from their own script (page_probe.js); the page
        # tells through events, and keeps nothing on the window, through a load and a save.
        with tempfile.TemporaryDirectory() as folder, \
                PageSession(self.server, before_load=NO_FILE_SYSTEM_ACCESS, probe=False) as page:
            state = pathlib.Path(folder, "party.st0")
            state.write_bytes(fixture())
            page.key("ctrl+o")
            page.choose_file(state)
            page.wait_loaded()
            page.replay(EDIT_AND_SAVE)
            self.assertEqual(page.wait_download("party.st0"), self.expected)
            page.wait_said("Save: This browser does not let web pages write into your files")
            names = page.browser.evaluate("Object.keys(window).filter((name) => /^vexlorn/i.test(name))")
            self.assertEqual(names, [], "the page keeps values on its window")

    def test_saved_in_place_where_the_browser_lets_the_page_write(self):
        with PageSession(self.server, before_load=PICKER_FROM_PRIVATE_FILES) as page:
            page.put_private_file("party.st0", fixture())
            page.key("ctrl+o")
            page.wait_loaded()
            page.replay(EDIT_AND_SAVE)
            page.wait_said("Saved party.st0.")
            self.assertEqual(page.private_file("party.st0"), self.expected)
            self.assertOnlyOwnFiles(page)
            # The same window as the desktop program's after the same keys: every control in its place.
            page.screenshot(SHOTS / "web_page_saved.png")
            place = page.window
            crop = f"{place['width']}x{place['height']}+{place['x']}+{place['y']}"
            subprocess.run(["convert", str(SHOTS / "web_page_saved.png"), "-crop", crop, "+repage",
                            str(SHOTS / "web_page_window.png")], check=True, timeout=60)
            share = differing_share(SHOTS / "web_page_window.png", self.desktop_picture)
            self.assertLess(share, 0.02, f"{share:.1%} of the page's window differs from the desktop's picture "
                                         f"({SHOTS / 'web_page_window.png'} against {self.desktop_picture})")

    def test_a_file_changed_since_the_load_asks_and_cancel_writes_nothing(self):
        with PageSession(self.server, before_load=PICKER_FROM_PRIVATE_FILES) as page:
            page.put_private_file("party.st0", fixture())
            page.key("ctrl+o")
            page.wait_loaded()
            # The keys up to Save, then the emulator writes the money.
            page.replay(EDIT_AND_SAVE[:-1])
            changed = bytearray(fixture())
            changed[MONEY] = 7
            page.put_private_file("party.st0", bytes(changed))
            page.key("ctrl+s")
            said = page.wait_said("Save: The state file")
            self.assertIn("has changed on disk since it was loaded", said)
            page.screenshot(SHOTS / "web_page_question.png")
            page.clear_said()
            page.key("Return")  # Cancel is the default
            page.wait_boxes_closed()
            # Save again: once the question is back, the first Save has ended.
            page.key("ctrl+s")
            page.wait_said("Save: The state file")
            self.assertEqual(page.private_file("party.st0"), bytes(changed), "Cancel wrote the file")
            page.clear_said()
            page.key("alt+o")  # Overwrite
            page.wait_boxes_closed()
            page.wait_said("Saved party.st0.")
            self.assertEqual(page.private_file("party.st0"), self.expected)

    def test_the_page_speaks_the_browsers_language(self):
        # The browser's first language that the editor speaks wins, as the system's does on the desktop.
        for languages, language in (("de-DE,de,en", "de"), ("fr-CA,en", "fr"), ("es-MX", "es"), ("it", "it"),
                                    ("pt-BR", "pt_BR"), ("ja-JP,en-US", "ja"), ("nl-NL,pt-PT,en", "pt_BR")):
            with self.subTest(languages=languages), \
                    PageSession(self.server, languages=languages, before_load=PICKER_FROM_PRIVATE_FILES) as page:
                page.put_private_file("party.st0", fixture())
                page.key("ctrl+o")
                page.wait_loaded()
                page.replay(EDIT_AND_SAVE)
                page.wait_said(translation(language, "Saved %1.").replace("%1", "party.st0"))
                page.screenshot(SHOTS / f"web_page_{language}.png")


if __name__ == "__main__":
    unittest.main()
