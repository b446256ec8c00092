# SPDX-License-Identifier: GPL-3.0-or-later
"""The editor's web page, served from its folder on 127.0.0.1 and opened in headless Chromium: what the
page tests drive. Keys are real key events (Input.dispatchKeyEvent); the file chooser is answered through
Chromium's interception of it; downloads land in a folder of the session's own."""
import base64
import pathlib
import sys
import tempfile
import time

from cdp import Browser, ProtocolError

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from serve_page import PageServer  # noqa: E402,F401  (the tests serve the page as ./run.sh --web does)

# Keys as the DevTools protocol names them: (key, code, Windows virtual key code, text).
# The script that keeps what the page tells in window.vexlorn… values; the page itself sets none.
PAGE_PROBE = pathlib.Path(__file__).resolve().parent / "page_probe.js"
# Its stand-in for a page as players load it: the first paint and the files read, on the document.
DOCUMENT_PROBE = """
addEventListener("vexlorn-painted", () => { document.documentElement.dataset.painted = "yes"; });
addEventListener("vexlorn-file-read", () => {
  document.documentElement.dataset.filesRead = String(Number(document.documentElement.dataset.filesRead || 0) + 1);
});
"""

# A common phone's screen upright, in CSS pixels, and a phone browser's user agent.
PHONE_SCREEN = (390, 844)
PHONE_USER_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                    "Chrome/120.0.0.0 Mobile Safari/537.36")

NAMED_KEYS = {
    "Tab": ("Tab", "Tab", 9, ""),
    "Return": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, ""),
    "space": (" ", "Space", 32, " "),
    "Backspace": ("Backspace", "Backspace", 8, ""),
    "Delete": ("Delete", "Delete", 46, ""),
    "Home": ("Home", "Home", 36, ""),
    "End": ("End", "End", 35, ""),
    "PageUp": ("PageUp", "PageUp", 33, ""),
    "PageDown": ("PageDown", "PageDown", 34, ""),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
}
MODIFIERS = {"alt": (1, "Alt", "AltLeft", 18), "ctrl": (2, "Control", "ControlLeft", 17),
             "shift": (8, "Shift", "ShiftLeft", 16)}


def key_of(character):
    """(key, code, virtual key code, text) of a character typed on a US keyboard."""
    if character.isalpha() and character.isascii():
        return character, "Key" + character.upper(), ord(character.upper()), character
    if character.isdigit():
        return character, "Digit" + character, ord(character), character
    if character == " ":
        return " ", "Space", 32, " "
    return character, "", 0, character


class PageSession:
    """One browser on the page. `before_load` is JavaScript that runs in the page before its own. Without
    `probe`, the page runs as players load it: what it tells is kept on the document alone (its first paint,
    the files read), and none of the window.vexlorn… values that the other helpers read is there.
    `before_navigate`, called with the browser before it opens the page, sets what must hold from the first
    request on (the measurements' phone: its network, processor and screen). `phone` ("upright" or "sideways")
    makes the browser a phone from the start: its screen, touch and user agent."""

    def __init__(self, server, languages="en-US", before_load=None, page="vexlorn.html", probe=True, phone=None,
                 before_navigate=None):
        self.server = server
        self.downloads = tempfile.TemporaryDirectory(prefix="vexlorn-downloads-")
        self.browser = Browser(languages=languages)
        self.requests = []
        b = self.browser
        b.call("Page.enable")
        b.call("Network.enable")
        b.call("Page.setInterceptFileChooserDialog", enabled=True)
        b.call("Browser.setDownloadBehavior", session=False, behavior="allow",
               downloadPath=self.downloads.name, eventsEnabled=True)
        # What the page tells through its events, kept where the tests read it.
        b.call("Page.addScriptToEvaluateOnNewDocument", source=PAGE_PROBE.read_text() if probe else DOCUMENT_PROBE)
        if before_load:
            b.call("Page.addScriptToEvaluateOnNewDocument", source=before_load)
        if phone:
            # A phone, as the browser's device emulation makes one: its screen, touch and user agent.
            self.turn(phone)
            b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            b.call("Emulation.setUserAgentOverride", userAgent=PHONE_USER_AGENT, platform="Linux armv8l")
        if before_navigate:
            before_navigate(b)
        b.call("Page.navigate", url=f"{server.origin}/{page}")
        if not probe:
            b.wait_until("document.documentElement?.dataset.painted === 'yes'", timeout=60)
            self.window = None
            return
        b.wait_until("window.vexlornPainted !== undefined || window.vexlornError !== undefined", timeout=60)
        error = b.evaluate("window.vexlornError")
        if error:
            raise ProtocolError(f"the page failed to start: {error}")
        self.window = b.evaluate("window.vexlornWindow")
        # The keyboard goes to the page's canvas, as after a click on it.
        b.evaluate("document.getElementById('qtcanvas').focus()")

    def close(self):
        self.browser.close()
        self.downloads.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # Keys.
    def key(self, combination):
        """A key with modifiers, as "ctrl+a", "Tab" or "alt+f"."""
        *held, name = combination.split("+")
        flags = 0
        b = self.browser
        for modifier in held:
            bit, key, code, vk = MODIFIERS[modifier.lower()]
            flags |= bit
            b.call("Input.dispatchKeyEvent", type="rawKeyDown", modifiers=flags, key=key, code=code,
                   windowsVirtualKeyCode=vk)
        key, code, vk, text = NAMED_KEYS.get(name) or key_of(name)
        if flags & ~8:  # with Ctrl or Alt a key types nothing
            text = ""
        down = dict(type="keyDown" if text else "rawKeyDown", modifiers=flags, key=key, code=code,
                    windowsVirtualKeyCode=vk)
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        b.call("Input.dispatchKeyEvent", **down)
        b.call("Input.dispatchKeyEvent", type="keyUp", modifiers=flags, key=key, code=code,
               windowsVirtualKeyCode=vk)
        for modifier in reversed(held):
            bit, key, code, vk = MODIFIERS[modifier.lower()]
            flags &= ~bit
            b.call("Input.dispatchKeyEvent", type="keyUp", modifiers=flags, key=key, code=code,
                   windowsVirtualKeyCode=vk)

    def type(self, text):
        for character in text:
            self.key(character)

    def replay(self, steps):
        """Steps as the desktop replay reads them: {"key": "ctrl+a"} or {"type": "42"}."""
        for step in steps:
            if "key" in step:
                self.key(step["key"])
            else:
                self.type(step["type"])

    # A phone.
    def turn(self, orientation):
        """Holds the phone "upright" or "sideways"."""
        width, height = PHONE_SCREEN if orientation == "upright" else reversed(PHONE_SCREEN)
        self.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                          mobile=True, screenOrientation={"type": "portraitPrimary" if orientation == "upright"
                                                          else "landscapePrimary",
                                                          "angle": 0 if orientation == "upright" else 90})

    def tap(self, x, y):
        """A finger's tap at (x, y), in CSS pixels."""
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1}
        self.browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def insert_text(self, text):
        """Text as a phone's keyboard sends it: not keys, but the text put into the field that has the focus."""
        self.browser.call("Input.insertText", text=text)

    def control_place(self, name, timeout=30):
        """The centre of the control that the page tells screen readers is named `name`, in CSS pixels."""
        found = self.browser.wait_until(f"""(() => {{
            const control = Array.from(document.querySelectorAll('#vexlorn-controls [aria-label]'))
                .find((element) => element.getAttribute('aria-label') === {name!r});
            if (!control) return null;
            const box = control.getBoundingClientRect();
            return box.width > 0 ? [box.x + box.width / 2, box.y + box.height / 2, box.height] : null;
        }})()""", timeout=timeout)
        return found

    # The file chooser.
    def choose_file(self, path, timeout=30):
        """Answers the chooser that the page opened (an <input type=file>) with `path`."""
        opened = self.browser.wait_event("Page.fileChooserOpened", timeout=timeout)
        if "backendNodeId" not in opened:
            raise ProtocolError("the page opened a chooser that takes no file (the browser's own file picker)")
        self.browser.call("DOM.setFileInputFiles", files=[str(path)], backendNodeId=opened["backendNodeId"])

    # What the page says.
    def said(self):
        """What the page's live region holds: one sentence a paragraph, the latest last."""
        return self.browser.evaluate(
            "Array.from(document.getElementById('vexlorn-said').children, (p) => p.textContent)")

    def wait_said(self, start, timeout=30):
        """Waits until the page's live region says a sentence that starts with `start`; returns it."""
        deadline = time.monotonic() + timeout
        while True:
            sentences = self.said()
            found = [text for text in sentences if text.startswith(start)]
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                raise ProtocolError(f"the page never said {start!r}; it said {sentences!r}")
            self.browser.pump(0.05)

    def clear_said(self):
        self.browser.evaluate("document.getElementById('vexlorn-said').replaceChildren()")

    def wait_boxes_closed(self, timeout=30):
        """Waits until no message box is open in the page and the keyboard is back on the editor."""
        self.browser.wait_until(
            "(window.vexlornOpenBoxes || 0) === 0 && window.vexlornActiveWindow === 'frmEditor'", timeout=timeout)

    def wait_loaded(self, count=1, timeout=30):
        """Waits until the page has read `count` chosen files; the window has loaded the last when the
        page answers next."""
        self.browser.wait_until(f"(window.vexlornLoads || Number(document.documentElement.dataset.filesRead || 0)) "
                                f">= {count}", timeout=timeout)

    # Downloads.
    def wait_download(self, name, timeout=30):
        """The bytes of the download that the page handed over, once complete."""
        self.browser.wait_event("Browser.downloadProgress", timeout=timeout,
                                where=lambda params: params.get("state") == "completed")
        return pathlib.Path(self.downloads.name, name).read_bytes()

    # The origin's private file system, a stand-in for the player's file where a test needs a file
    # that the page may write into.
    def put_private_file(self, name, data):
        encoded = base64.b64encode(data).decode()
        self.browser.evaluate(f"""(async () => {{
            const root = await navigator.storage.getDirectory();
            const handle = await root.getFileHandle({name!r}, {{create: true}});
            const writable = await handle.createWritable();
            await writable.write(Uint8Array.from(atob({encoded!r}), c => c.charCodeAt(0)));
            await writable.close();
            return true;
        }})()""")

    def private_file(self, name):
        encoded = self.browser.evaluate(f"""(async () => {{
            const root = await navigator.storage.getDirectory();
            const file = await (await root.getFileHandle({name!r})).getFile();
            const bytes = new Uint8Array(await file.arrayBuffer());
            let text = '';
            for (const byte of bytes) text += String.fromCharCode(byte);
            return btoa(text);
        }})()""")
        return base64.b64decode(encoded)

    def screenshot(self, path):
        data = self.browser.call("Page.captureScreenshot", format="png")["data"]
        pathlib.Path(path).write_bytes(base64.b64decode(data))

    def requested_urls(self):
        """Every URL that the page asked for, from the browser's own account."""
        self.browser.pump(0.2)
        return [event["params"]["request"]["url"] for event in self.browser.events
                if event["method"] == "Network.requestWillBeSent"]


# JavaScript run before the page: the browser's own picker stands in by a file of the origin's private
# file system, which the page may read and write as it would the player's file once allowed.
PICKER_FROM_PRIVATE_FILES = """
window.showOpenFilePicker = async () => {
  const root = await navigator.storage.getDirectory();
  return [await root.getFileHandle(window.vexlornTestFile || 'party.st0')];
};
"""
# JavaScript run before the page: a browser without the File System Access API (Firefox, Safari).
NO_FILE_SYSTEM_ACCESS = "window.showOpenFilePicker = undefined;"
