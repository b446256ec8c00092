# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the editor's web page beside the bare page (web/bare_page.cpp), in headless Chromium, in
alternating rounds with a new browser profile each time: the time from navigation to the first painted
window, and the time of a Load and of a Save once the file is in the page (the same browser file calls and
state calls in both). Prints the transfer sizes and the medians. Needs the page's folder with bare.html
(scripts/web_measure.sh builds it).
  python3 bench/web/page_measure.py PAGE_FOLDER [ROUNDS]"""
import gzip
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page_session import PICKER_FROM_PRIVATE_FILES, PageServer, PageSession  # noqa: E402


def state_file():
    """A 600-byte state file: what its bytes hold does not change how long they take."""
    return bytes(range(256)) * 2 + bytes(88)


def one_round(server, page_name):
    with PageSession(server, page=page_name, before_load=PICKER_FROM_PRIVATE_FILES) as page:
        painted = page.browser.evaluate("window.vexlornPainted")
        page.put_private_file("party.st0", state_file())
        page.key("ctrl+o")
        page.wait_loaded()
        load = page.browser.wait_until("window.vexlornLastLoadMs")
        page.key("ctrl+s")
        save = page.browser.wait_until("window.vexlornLastSaveMs")
        return painted, load, save


def main():
    folder = pathlib.Path(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    print("transfer sizes (bytes, plain / gzip -9):")
    for name in ("vexlorn", "bare"):
        files = sorted(folder.glob(f"{name}-*.wasm")) + sorted(folder.glob(f"{name}-*.js")) + \
            sorted(folder.glob("qtloader-*.js")) + [folder / f"{name}.html" if name == "bare" else folder / "vexlorn.html"]
        plain = sum(path.stat().st_size for path in files)
        packed = sum(len(gzip.compress(path.read_bytes(), 9)) for path in files)
        print(f"  {name}: {plain} / {packed} ({', '.join(path.name for path in files)})")
    server = PageServer(folder)
    results = {"vexlorn.html": [], "bare.html": []}
    try:
        for _ in range(rounds):
            for page_name in results:
                results[page_name].append(one_round(server, page_name))
    finally:
        server.close()
    medians = {name: [statistics.median(values[i] for values in rows) for i in range(3)]
               for name, rows in results.items()}
    for index, what in enumerate(("first painted window after navigation", "Load, file in the page to loaded",
                                  "Save, start to written back in place")):
        editor, bare = medians["vexlorn.html"][index], medians["bare.html"][index]
        print(f"{what}: editor {editor:.1f} ms, bare {bare:.1f} ms, ratio {editor / bare:.2f} "
              f"(medians of {rounds} rounds)")


if __name__ == "__main__":
    main()
