# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the web page's folder on 127.0.0.1, on a free port or the one given, and prints its address.
The page asks for nothing but its own files, so a static server is all it needs; where the build wrote a
compressed copy beside a file (FILE.br, FILE.gz), a browser that takes that encoding gets the copy.
  python3 scripts/serve_page.py FOLDER [PORT]"""
import email.utils
import functools
import http.server
import os
import sys
import threading

# The compressed copies that the page's build writes, the smaller first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings that an Accept-Encoding header takes: those named without q=0, and those it does
    not name when it has a "*" without q=0."""
    weights = {}
    for part in header.split(","):
        name, *parameters = (piece.strip() for piece in part.split(";"))
        weight = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name:
            weights[name.lower()] = weight
    return {name for name, _ in ENCODINGS if weights.get(name, weights.get("*", 0.0)) > 0}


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

            copies = False  # whether the file being answered has compressed copies: its headers say Vary

            def send_head(self):
                path = self.translate_path(self.path)
                self.copies = os.path.isfile(path) and any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS)
                try:
                    taken = accepted_encodings(self.headers.get("Accept-Encoding", ""))
                    for encoding, suffix in ENCODINGS if self.copies else ():
                        if encoding in taken and os.path.isfile(path + suffix):
                            return self.send_copy(path, encoding, path + suffix)
                    return super().send_head()
                finally:
                    self.copies = False

            def send_copy(self, path, encoding, copy):
                """The compressed copy, as the file itself in that encoding: the file's type, so that the
                browser compiles a .wasm while it arrives."""
                file = open(copy, "rb")
                try:
                    stat = os.fstat(file.fileno())
                    self.send_response(http.HTTPStatus.OK)
                    self.send_header("Content-Type", self.guess_type(path))
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Content-Length", str(stat.st_size))
                    self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
                    self.end_headers()
                    return file
                except BaseException:
                    file.close()
                    raise

            def end_headers(self):
                # What is sent depends on Accept-Encoding wherever a copy exists, for any cache between.
                if self.copies:
                    self.send_header("Vary", "Accept-Encoding")
                super().end_headers()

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
