# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the editor's web page beside the bare page (web/bare_page.cpp), in headless Chromium, in
alternating rounds with a new browser profile each time: the time from navigation to the first painted
window, and the time of a Load and of a Save once the file is in the page (the same browser file calls and
state calls in both). Prints the transfer size of each file that the pages load (plain, gzip -9 and
brotli), what the browser took of them over the network, when the .wasm had arrived, and the medians. With
--phone, every browser is a phone on a 4G network (as_a_phone). Needs the page's folder with bare.html
(scripts/web_measure.sh builds it) and the brotli command.
  python3 bench/web/page_measure.py PAGE_FOLDER [ROUNDS] [--phone]"""
import argparse
import gzip
import pathlib
import statistics
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page_session import PICKER_FROM_PRIVATE_FILES, PageServer, PageSession  # noqa: E402

# A phone's browser, as Chromium on Android names itself.
PHONE_USER_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                    "Chrome/156.0.0.0 Mobile Safari/537.36")


def as_a_phone(browser):
    """A phone on 4G, from the first request on: 9 Mbit/s each way and 170 ms of round trip, a processor four
    times slower than this machine's, held sideways (844 x 390 CSS pixels, where the window fits as it is)
    at three device pixels to the CSS pixel, touch, and a phone's user agent. The cache is off, beside the
    profile being new, so that no file comes from anywhere but the network."""
    browser.call("Network.setCacheDisabled", cacheDisabled=True)
    browser.call("Network.emulateNetworkConditions", offline=False, latency=170, downloadThroughput=9e6 / 8,
                 uploadThroughput=9e6 / 8)
    browser.call("Emulation.setCPUThrottlingRate", rate=4)
    browser.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=3, mobile=True,
                 screenOrientation={"type": "landscapePrimary", "angle": 90})
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    browser.call("Emulation.setUserAgentOverride", userAgent=PHONE_USER_AGENT, platform="Linux armv8l",
                 userAgentMetadata={"platform": "Android", "platformVersion": "14", "architecture": "",
                                    "model": "Pixel 8", "mobile": True})


def state_file():
    """A 600-byte state file: what its bytes hold does not change how long they take."""
    return bytes(range(256)) * 2 + bytes(88)


def page_files(folder, name):
    """The files that a page loads, but its 2 KB icon: the .wasm, the .js, Qt's loader and the page."""
    return sorted(folder.glob(f"{name}-*.wasm")) + sorted(folder.glob(f"{name}-*.js")) + \
        sorted(folder.glob("qtloader-*.js")) + [folder / f"{name}.html"]


def sizes(path):
    """Plain, gzip -9 and brotli (quality 11, as the page's build writes its copies) sizes of a file."""
    data = path.read_bytes()
    packed = subprocess.run(["brotli", "-c", "-q", "11"], input=data, capture_output=True, check=True).stdout
    return len(data), len(gzip.compress(data, 9)), len(packed)


def what_was_taken(browser):
    """What the browser asked for and took over the network: its Accept-Encoding, and for each file the
    Content-Encoding and the bytes received (with the response's headers)."""
    urls, encodings, received, accepted = {}, {}, {}, set()
    for event in browser.events:
        params = event.get("params", {})
        if event["method"] == "Network.requestWillBeSent":
            urls[params["requestId"]] = params["request"]["url"].rsplit("/", 1)[-1]
        elif event["method"] == "Network.requestWillBeSentExtraInfo":
            headers = {key.lower(): value for key, value in params.get("headers", {}).items()}
            if "accept-encoding" in headers:
                accepted.add(headers["accept-encoding"])
        elif event["method"] == "Network.responseReceived":
            headers = {key.lower(): value for key, value in params["response"].get("headers", {}).items()}
            encodings[params["requestId"]] = headers.get("content-encoding", "none")
        elif event["method"] == "Network.loadingFinished":
            received[params["requestId"]] = int(params["encodedDataLength"])
    return accepted, {urls[key]: (encodings.get(key), received[key]) for key in received if key in urls}


def one_round(server, page_name, phone):
    with PageSession(server, page=page_name, before_load=PICKER_FROM_PRIVATE_FILES,
                     before_navigate=as_a_phone if phone else None) as page:
        painted = page.browser.evaluate("window.vexlornPainted")
        # When the .wasm's last byte arrived: what came after it is the processor's part of the first paint.
        arrived = page.browser.evaluate(
            "performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm')).responseEnd")
        page.put_private_file("party.st0", state_file())
        page.key("ctrl+o")
        page.wait_loaded()
        load = page.browser.wait_until("window.vexlornLastLoadMs")
        page.key("ctrl+s")
        save = page.browser.wait_until("window.vexlornLastSaveMs")
        screen = page.browser.evaluate("`${innerWidth} x ${innerHeight} at ${devicePixelRatio}, "
                                       "${navigator.maxTouchPoints} touch points, ${navigator.userAgent}`")
        return (painted, load, save, arrived), what_was_taken(page.browser), screen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("rounds", type=int, nargs="?", default=10)
    parser.add_argument("--phone", action="store_true", help="every browser a phone on 4G (as_a_phone)")
    options = parser.parse_args()
    folder, rounds = options.folder, options.rounds
    print("transfer sizes (bytes, plain / gzip -9 / brotli -q 11):")
    for name in ("vexlorn", "bare"):
        totals = [0, 0, 0]
        for path in page_files(folder, name):
            figures = sizes(path)
            totals = [total + figure for total, figure in zip(totals, figures)]
            print(f"  {path.name}: {' / '.join(str(figure) for figure in figures)}")
        print(f"  {name}, all: {' / '.join(str(total) for total in totals)}")
    server = PageServer(folder)
    results = {"vexlorn.html": [], "bare.html": []}
    taken = {}
    try:
        for _ in range(rounds):
            for page_name in results:
                times, taken[page_name], screen = one_round(server, page_name, options.phone)
                results[page_name].append(times)
    finally:
        server.close()
    print(f"the browser's screen: {screen}")
    for page_name, (accepted, files) in taken.items():
        print(f"{page_name} in the last round: asked with Accept-Encoding {' | '.join(sorted(accepted))}; took "
              + ", ".join(f"{name} {encoding} {length}" for name, (encoding, length) in sorted(files.items())))
    # Each round's first paint, to see how far the rounds spread on a busy machine.
    print("first paint of each round, editor / bare (ms): " + ", ".join(
        f"{editor[0]:.0f} / {bare[0]:.0f}" for editor, bare in zip(results["vexlorn.html"], results["bare.html"])))
    medians = {name: [statistics.median(values[i] for values in rows) for i in range(4)]
               for name, rows in results.items()}
    print(f"the .wasm's last byte after navigation: editor {medians['vexlorn.html'][3]:.1f} ms, "
          f"bare {medians['bare.html'][3]:.1f} ms (medians)")
    for index, what in enumerate(("first painted window after navigation", "Load, file in the page to loaded",
                                  "Save, start to written back in place")):
        editor, bare = medians["vexlorn.html"][index], medians["bare.html"][index]
        print(f"{what}: editor {editor:.1f} ms, bare {bare:.1f} ms, ratio {editor / bare:.2f} "
              f"(medians of {rounds} rounds{', as a phone on 4G' if options.phone else ''})")


if __name__ == "__main__":
    main()
