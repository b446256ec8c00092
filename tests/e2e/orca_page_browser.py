# SPDX-License-Identifier: GPL-3.0-or-later
"""The editor's web page in a Chromium window on the test's X server, with its accessibility tree on the
accessibility bus for a screen reader: what orca_page.sh drives. The keys come from the X server, as a
player's do; this process serves the page, answers the file chooser through the DevTools pipe and tells the
script what the page has done. One command a line on standard input, one answer a line on standard output:
  (at start)      ready <the browser's process id>
  focused         yes | no: the page's canvas has the keyboard in a window that has it
  choose <path>   chosen, once the chooser that the page opened has the file
  loaded <count>  loaded, once the page has read that many files
Usage: orca_page_browser.py PAGE_FOLDER"""
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "web"))
import cdp  # noqa: E402
from page_session import NO_FILE_SYSTEM_ACCESS, PAGE_PROBE, PageServer  # noqa: E402

# A screen reader reads a browser window, which a headless browser has not; the rest of the page tests'
# flags still keep the run to the page alone.
cdp.CHROMIUM_FLAGS = [flag for flag in cdp.CHROMIUM_FLAGS if not flag.startswith("--headless")]
# The page's tree on the accessibility bus from the start, without waiting for the browser to notice the
# screen reader; --test-type keeps the warning about --no-sandbox out of the window and out of Orca's way.
ACCESSIBILITY_FLAGS = ["--force-renderer-accessibility", "--test-type", "--password-store=basic",
                       "--window-position=0,0"]


def answer(*words):
    print(*words, flush=True)


def main():
    server = PageServer(pathlib.Path(sys.argv[1]))
    os.environ["ACCESSIBILITY_ENABLED"] = "1"
    browser = cdp.Browser(extra_flags=ACCESSIBILITY_FLAGS)
    try:
        browser.call("Page.enable")
        browser.call("Page.setInterceptFileChooserDialog", enabled=True)
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=PAGE_PROBE.read_text())
        # The chooser of an <input type=file>, which the DevTools pipe can answer; the browser's own file
        # picker it cannot.
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=NO_FILE_SYSTEM_ACCESS)
        browser.call("Page.navigate", url=f"{server.origin}/vexlorn.html")
        browser.wait_until("window.vexlornPainted !== undefined || window.vexlornError !== undefined", timeout=120)
        error = browser.evaluate("window.vexlornError")
        if error:
            answer("error the page failed to start:", error)
            return 1
        answer("ready", browser.process.pid)
        for line in sys.stdin:
            command, _, argument = line.strip().partition(" ")
            if command == "focused":
                focused = browser.evaluate("document.hasFocus() && document.activeElement?.id === 'qtcanvas'")
                answer("yes" if focused else "no")
            elif command == "choose":
                opened = browser.wait_event("Page.fileChooserOpened", timeout=30)
                if "backendNodeId" not in opened:
                    answer("error the page opened the browser's own file picker")
                    continue
                browser.call("DOM.setFileInputFiles", files=[argument], backendNodeId=opened["backendNodeId"])
                answer("chosen")
            elif command == "loaded":
                browser.wait_until(f"(window.vexlornLoads || 0) >= {int(argument)}", timeout=30)
                # The window has taken the file in once the page answers again.
                browser.evaluate("true")
                answer("loaded")
            else:
                answer("error unknown command", command)
    except cdp.ProtocolError as error:
        answer("error", error)
        return 1
    finally:
        browser.close()
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
