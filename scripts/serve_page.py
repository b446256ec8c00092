# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the web page's folder on 127.0.0.1, on a free port or the one given, and prints its address.
The page asks for nothing but its own files, so a plain static server is all it needs.
  python3 scripts/serve_page.py FOLDER [PORT]"""
import functools
import http.server
import sys
import threading


class PageServer:
    """A folder on 127.0.0.1, with a list of every path that was asked for, served from a thread."""

    def __init__(self, folder, port=0):
        self.requests = []
        requests = self.requests

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                requests.append(self.path)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                                     functools.partial(Handler, directory=str(folder)))
        self.origin = f"http://127.0.0.1:{self.httpd.server_address[1]}"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def main():
    server = PageServer(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0)
    print(f"Vexlorn in a browser: {server.origin}/vexlorn.html (Ctrl+C stops the server)", flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.close()


if __name__ == "__main__":
    main()
