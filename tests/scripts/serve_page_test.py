#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's server (scripts/serve_page.py) sends the compressed copy that the build wrote beside a file
(FILE.br, FILE.gz) to a browser that takes its encoding, and the file itself to one that does not: what
arrives decodes to the file either way, and keeps the file's type.

Usage: serve_page_test.py SOURCE_DIR BROTLI   (BROTLI: the brotli command, which makes and reads the .br copy)
"""
import gzip
import http.client
import pathlib
import subprocess
import sys
import tempfile
import unittest

SOURCE, BROTLI = pathlib.Path(sys.argv[1]), sys.argv[2]
sys.path.insert(0, str(SOURCE / "scripts"))
from serve_page import PageServer  # noqa: E402

# Bytes that compress, as the page's .wasm does, and differ from their copies.
PLAIN = b"".join(b"(func $f%d (result i32) i32.const %d)\n" % (n, n * 7) for n in range(4000))


def brotli(data, *options):
    return subprocess.run([BROTLI, "-c", *options], input=data, capture_output=True, check=True,
                          timeout=60).stdout


class ServePageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="vexlorn-serve-")
        folder = pathlib.Path(cls.folder.name)
        (folder / "page-1.00.wasm").write_bytes(PLAIN)
        (folder / "page-1.00.wasm.gz").write_bytes(gzip.compress(PLAIN, 9))
        (folder / "page-1.00.wasm.br").write_bytes(brotli(PLAIN, "-q", "11"))
        (folder / "page-1.00.js").write_bytes(PLAIN)
        (folder / "page-1.00.js.gz").write_bytes(gzip.compress(PLAIN, 9))
        (folder / "licence.txt").write_bytes(PLAIN)  # no copies beside it
        cls.server = PageServer(folder)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()
        cls.folder.cleanup()

    def get(self, name, accept_encoding=None, method="GET"):
        """(status, headers, body) of one request, with the Accept-Encoding given or none at all."""
        connection = http.client.HTTPConnection(self.server.origin.removeprefix("http://"), timeout=30)
        try:
            connection.putrequest(method, "/" + name, skip_accept_encoding=True)
            if accept_encoding is not None:
                connection.putheader("Accept-Encoding", accept_encoding)
            connection.endheaders()
            response = connection.getresponse()
            return response.status, response.headers, response.read()
        finally:
            connection.close()

    def decoded(self, headers, body):
        encoding = headers.get("Content-Encoding")
        if encoding == "gzip":
            return gzip.decompress(body)
        if encoding == "br":
            return brotli(body, "-d")
        self.assertIsNone(encoding)
        return body

    def test_without_accept_encoding_the_file_itself(self):
        status, headers, body = self.get("page-1.00.wasm")
        self.assertEqual(status, 200)
        self.assertIsNone(headers.get("Content-Encoding"))
        self.assertEqual(headers["Content-Type"], "application/wasm")
        self.assertEqual(body, PLAIN)

    def test_each_encoding_that_the_browser_takes(self):
        cases = [  # Accept-Encoding, the encoding expected
            ("gzip, deflate, br", "br"), ("gzip, deflate", "gzip"), ("br", "br"), ("identity", None),
            ("br;q=0, gzip", "gzip"), ("gzip;q=0, br;q=0", None), ("*", "br"), ("*, br;q=0", "gzip"),
            ("GZIP;Q=0.5", "gzip"), ("deflate", None), ("", None),
        ]
        for accept_encoding, expected in cases:
            with self.subTest(accept_encoding=accept_encoding):
                status, headers, body = self.get("page-1.00.wasm", accept_encoding)
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("Content-Encoding"), expected)
                self.assertEqual(headers["Content-Type"], "application/wasm")
                self.assertEqual(int(headers["Content-Length"]), len(body))
                self.assertEqual(headers.get("Vary"), "Accept-Encoding")
                self.assertEqual(self.decoded(headers, body), PLAIN)
                if expected:
                    suffix = {"br": ".br", "gzip": ".gz"}[expected]
                    copy = pathlib.Path(self.folder.name, "page-1.00.wasm" + suffix).read_bytes()
                    self.assertEqual(body, copy, "not the copy that the build wrote")

    def test_a_file_with_only_some_copies(self):
        status, headers, body = self.get("page-1.00.js", "gzip, deflate, br")
        self.assertEqual(status, 200)
        self.assertEqual(headers.get("Content-Encoding"), "gzip")
        self.assertEqual(headers["Content-Type"], "text/javascript")
        self.assertEqual(self.decoded(headers, body), PLAIN)

    def test_a_file_without_copies_is_sent_as_it_is(self):
        status, headers, body = self.get("licence.txt", "gzip, deflate, br")
        self.assertEqual(status, 200)
        self.assertIsNone(headers.get("Content-Encoding"))
        self.assertIsNone(headers.get("Vary"))
        self.assertEqual(body, PLAIN)

    def test_head_tells_what_get_sends(self):
        status, headers, body = self.get("page-1.00.wasm", "gzip", method="HEAD")
        self.assertEqual(status, 200)
        self.assertEqual(headers.get("Content-Encoding"), "gzip")
        self.assertEqual(int(headers["Content-Length"]),
                         len(pathlib.Path(self.folder.name, "page-1.00.wasm.gz").read_bytes()))
        self.assertEqual(body, b"")

    def test_a_copy_without_its_file_is_not_sent(self):
        pathlib.Path(self.folder.name, "gone-1.00.wasm.br").write_bytes(brotli(PLAIN))
        status, _, _ = self.get("gone-1.00.wasm", "br")
        self.assertEqual(status, 404)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
