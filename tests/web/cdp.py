# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium, driven through its DevTools protocol over a pipe (--remote-debugging-pipe): no
network port, no package beyond Python's own library. Commands go out as JSON, each ended by a NUL byte;
answers and events come back the same way."""
import json
import os
import select
import subprocess
import tempfile
import time

# Flags that keep a headless run to the page alone: no background requests to any service, no first-run
# pages, a new profile each time. SwiftShader gives WebGL without a GPU, which Qt draws its windows with.
CHROMIUM_FLAGS = [
    "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--disable-features=Translate,OptimizationHints,MediaRouter", "--disable-default-apps",
    "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--hide-scrollbars", "--mute-audio",
]


class ProtocolError(Exception):
    pass


class Browser:
    """One Chromium process and one page target, attached in flat mode."""

    def __init__(self, chromium="/usr/bin/chromium", languages="en-US", window=(1000, 700), extra_flags=()):
        self.profile = tempfile.TemporaryDirectory(prefix="vexlorn-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # The browser reads commands on its fd 3 and writes answers on its fd 4. The browser's ends are first
        # moved above 4, so that placing one cannot overwrite the other.
        for low, high in ((to_browser_r, 100), (from_browser_w, 101)):
            os.dup2(low, high)
            os.close(low)
        to_browser_r, from_browser_w = 100, 101

        def place_pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)
        self.process = subprocess.Popen(
            [chromium, *CHROMIUM_FLAGS, f"--user-data-dir={self.profile.name}", "--remote-debugging-pipe",
             f"--lang={languages.split(',')[0]}", f"--accept-lang={languages}",
             f"--window-size={window[0]},{window[1]}", *extra_flags, "about:blank"],
            preexec_fn=place_pipes, pass_fds=(3, 4),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        self.profile.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise ProtocolError("Chromium closed its DevTools pipe")
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=True, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session and getattr(self, "session", None):
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        return self._next_id

    def call(self, method, timeout=30, session=True, **params):
        """Sends one command and returns its result; events that arrive meanwhile are kept."""
        sent = self.send(method, session=session, **params)
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message is None:
                raise ProtocolError(f"no answer to {method} within {timeout} s")
            if message.get("id") == sent:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def pump(self, seconds=0.0):
        """Reads the events that have arrived, waiting up to `seconds` for the first."""
        deadline = time.monotonic() + seconds
        while True:
            message = self._read_message(deadline if seconds else time.monotonic())
            if message is None:
                return
            if "method" in message:
                self.events.append(message)
            deadline = time.monotonic()

    def wait_event(self, method, timeout=30, where=lambda params: True):
        """The first event called `method` (oldest first) that `where` accepts, taken off the list."""
        deadline = time.monotonic() + timeout
        while True:
            for index, event in enumerate(self.events):
                if event["method"] == method and where(event.get("params", {})):
                    return self.events.pop(index)["params"]
            left = deadline - time.monotonic()
            if left <= 0:
                raise ProtocolError(f"no {method} event within {timeout} s")
            message = self._read_message(time.monotonic() + min(left, 0.5))
            if message is not None and "method" in message:
                self.events.append(message)

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression in the page; a promise is awaited."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_until(self, expression, timeout=30, interval=0.05):
        """Waits until a JavaScript expression is true in the page, and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise ProtocolError(f"{expression} still false after {timeout} s")
            self.pump(interval)
