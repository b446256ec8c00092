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
import time
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, str(pathlib.Path(__file__).parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
import focus_stops  # noqa: E402
from cdp import ProtocolError  # noqa: E402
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
            # What a screen reader finds in the page: the window as one application that takes the keys, the
            # live region that speaks the messages, and the window's controls.
            nodes = page.browser.call("Accessibility.getFullAXTree")["nodes"]
            shown = {(node.get("role", {}).get("value"), node.get("name", {}).get("value"))
                     for node in nodes if not node.get("ignored")}
            self.assertLessEqual({("RootWebArea", f"Vexlorn {version}"), ("application", f"Vexlorn {version}"),
                                  ("status", ""), ("tablist", "P.1"), ("textbox", "Job"), ("menuitem", "File")}, shown)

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


# The desktop's roles as AT-SPI names them, and the browser's for the same control.
BROWSER_ROLES = {"text": "textbox", "check box": "checkbox", "combo box": "combobox", "scroll bar": "scrollbar",
                 "page tab list": "tablist", "page tab": "tab"}


def heard(page):
    """What the browser tells a screen reader of the control that has the keyboard: the element that the
    page's canvas names as its active descendant, as Chromium's accessibility tree holds it."""
    b = page.browser
    active = b.evaluate("document.activeElement?.id === 'qtcanvas' && "
                        "document.activeElement.getAttribute('aria-activedescendant')")
    if not active:
        return None
    element = b.call("Runtime.evaluate", expression=f"document.getElementById({active!r})")["result"]
    if "objectId" not in element:
        return None
    try:
        node = b.call("Accessibility.getPartialAXTree", objectId=element["objectId"], fetchRelatives=False)["nodes"][0]
    except ProtocolError:  # the element went between the two calls
        return None
    properties = {item["name"]: item["value"].get("value") for item in node.get("properties", [])}
    return {"role": node.get("role", {}).get("value"), "name": node.get("name", {}).get("value", ""),
            "value": node.get("value", {}).get("value"), "checked": properties.get("checked"),
            "description": node.get("description", {}).get("value", "")}


def expected_in_browser(stop):
    """A row of the desktop's table as the browser tells the same: its role's name, and the check as text."""
    expected = {"role": BROWSER_ROLES[stop["role"]], "name": stop["name"],
                "description": stop.get("description", "")}
    if "value" in stop:
        expected["value"] = stop["value"]
    if "checked" in stop:
        expected["checked"] = "true" if stop["checked"] else "false"
    return expected


class ScreenReaderTest(unittest.TestCase):
    """The page's accessibility tree after each step of the desktop's table (tests/support/focus_stops.json),
    which the desktop's AT-SPI is checked against too: the same role, name, value, check and description."""

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def walk(self, language, languages):
        stops = focus_stops.stops(language, TRANSLATIONS)
        transcript = []
        with tempfile.TemporaryDirectory() as folder, \
                PageSession(self.server, languages=languages, before_load=NO_FILE_SYSTEM_ACCESS) as page:
            state = pathlib.Path(folder, "party.st0")
            state.write_bytes(focus_stops.state_file(LAYOUT))
            for number, stop in enumerate(stops, 1):
                if stop.get("load"):
                    page.key("ctrl+o")
                    page.choose_file(state)
                    page.wait_loaded()
                elif "key" in stop:
                    page.key(stop["key"])
                else:
                    page.type(stop["type"])
                got = self.wait_heard(page, expected_in_browser(stop), f"{language}, step {number} ({stop})")
                transcript.append(f"{stop.get('key') or stop.get('type') or 'load'}\t{got}")
        (SHOTS / f"web_focus_stops_{language}.txt").write_text("\n".join(transcript) + "\n")

    def wait_heard(self, page, expected, step=""):
        """Waits until the browser tells `expected` of the control that has the keyboard; returns what it tells."""
        got = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            got = heard(page)
            if got is not None and all(got.get(key) == value for key, value in expected.items()):
                return got
            page.browser.pump(0.05)
        self.fail(f"{step}: the browser tells {got}, not {expected}")

    def test_the_menus_and_a_message_box(self):
        with tempfile.TemporaryDirectory() as folder, \
                PageSession(self.server, before_load=NO_FILE_SYSTEM_ACCESS) as page:
            page.key("alt+f")
            self.wait_heard(page, {"role": "menuitem", "name": "Load"})
            page.key("Down")  # Save waits for a file
            self.wait_heard(page, {"role": "menuitem", "name": "Exit"})
            page.key("Escape")
            page.key("Escape")
            self.wait_heard(page, {"role": "tablist", "name": "P.1"})
            state = pathlib.Path(folder, "party.st0")
            state.write_bytes(fixture())
            page.key("ctrl+o")
            page.choose_file(state)
            page.wait_loaded()
            page.key("ctrl+s")
            # The message box: its button has the keyboard, inside a dialog that says the box's title and text.
            self.wait_heard(page, {"role": "button", "name": "OK"})
            dialog = page.browser.evaluate("""(() => {
                const box = document.querySelector('#vexlorn-controls [role=alertdialog]');
                return box && [box.getAttribute('aria-label'), box.getAttribute('aria-description')];
            })()""")
            self.assertEqual(dialog[0], "Save")
            self.assertIn('"party.st0"', dialog[1])
            page.key("Return")
            self.wait_heard(page, {"role": "tablist", "name": "P.1"})

    def test_every_stop_in_english(self):
        self.walk("en", "en-US")

    def test_every_stop_in_german(self):
        self.walk("de", "de-DE,de")


class PhoneTest(unittest.TestCase):
    """The page on a phone, as the browser's device emulation makes one (tests/web/page_session.py): taps, and
    text as a phone's keyboard sends it, upright in the page's one column and sideways in the window."""

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(PAGE)
        # Job and Level typed over their values, as on the desktop after Tab: 42, and 300, which the clamp makes 255.
        cls.expected = desktop_save(fixture(), EDIT_AND_SAVE, SHOTS / "web_desktop_window_phone.png")

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def command(self, page, orientation, name):
        """Load or Save: a button of its own upright; sideways, the File menu's, as in the window."""
        if orientation == "sideways":
            page.tap(*page.control_place("File")[:2])
        page.tap(*page.control_place(name)[:2])

    def type_over(self, page, box, text):
        page.tap(*page.control_place(box)[:2])
        # The tap selects the box's whole value, so that the keyboard's text replaces it, and gives the keyboard's
        # text to the page's hidden text field, which asks the phone for its keyboard of digits.
        page.browser.wait_until("document.activeElement?.matches('input:not(#vexlorn-controls *)') && "
                                "document.activeElement.inputMode === 'numeric'")
        page.browser.wait_until(f"(() => {{ const box = document.querySelector('#vexlorn-controls [aria-label={box}]');"
                                f" return box.selectionStart === 0 && box.selectionEnd === box.value.length; }})()")
        # A phone's keyboard sends the digits one by one.
        for digit in text:
            page.insert_text(digit)

    def test_a_save_by_touch_writes_what_the_desktop_writes(self):
        for orientation in ("upright", "sideways"):
            with self.subTest(orientation=orientation), tempfile.TemporaryDirectory() as folder, \
                    PageSession(self.server, before_load=NO_FILE_SYSTEM_ACCESS, phone=orientation) as page:
                state = pathlib.Path(folder, "party.st0")
                state.write_bytes(fixture())
                self.command(page, orientation, "Load")
                page.choose_file(state)
                page.wait_loaded()
                self.type_over(page, "Job", "42")
                page.browser.wait_until("document.querySelector('#vexlorn-controls [aria-label=Job]')?.value === '42'")
                self.type_over(page, "Level", "300")
                page.browser.wait_until(
                    "document.querySelector('#vexlorn-controls [aria-label=Level]')?.value === '255'")
                page.screenshot(SHOTS / f"web_phone_{orientation}.png")
                self.command(page, orientation, "Save")
                self.assertEqual(page.wait_download("party.st0"), self.expected)

    def test_upright_every_target_takes_a_finger_and_the_page_turns(self):
        with tempfile.TemporaryDirectory() as folder, \
                PageSession(self.server, before_load=NO_FILE_SYSTEM_ACCESS, phone="upright") as page:
            state = pathlib.Path(folder, "party.st0")
            state.write_bytes(fixture())
            self.command(page, "upright", "Load")
            page.choose_file(state)
            page.wait_loaded()
            # Every control that a finger taps in the column, as the page tells screen readers where it is.
            heights = page.browser.wait_until("""(() => {
                const targets = Array.from(document.querySelectorAll(
                    '#vexlorn-controls :is(input, select, [role=checkbox], [role=button], [role=tab], [role=scrollbar])'));
                return targets.length ? targets.map((element) => [element.getAttribute('aria-label'),
                                                                  element.getBoundingClientRect().height]) : null;
            })()""")
            small = [(name, height) for name, height in heights if height < 44]
            self.assertEqual(small, [], "targets under 44 CSS px")
            self.assertTrue(all(width <= 390 for width in page.browser.evaluate(
                "Array.from(document.querySelectorAll('#vexlorn-controls input'), "
                "(e) => e.getBoundingClientRect().right)")), "a box runs off the screen")
            # Sideways, the window as it is, with the edit made upright; upright again, the column.
            self.type_over(page, "Job", "42")
            page.turn("sideways")
            page.browser.wait_until("document.querySelector('#vexlorn-controls [aria-label=Job]')"
                                    "?.getBoundingClientRect().height < 44")
            self.assertEqual(page.browser.evaluate(
                "document.querySelector('#vexlorn-controls [aria-label=Job]').value"), "42")
            page.turn("upright")
            page.browser.wait_until("document.querySelector('#vexlorn-controls [aria-label=Job]')"
                                    "?.getBoundingClientRect().height >= 44")


if __name__ == "__main__":
    unittest.main()
