# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the web site's folder as a static web server with precompressed
files does: a file with a FILE.br or FILE.gz beside it goes out compressed,
brotli where the browser accepts it, else gzip, else as it is.

usage: python3 serve-site.py SITE_DIR   (on 127.0.0.1, a free port, printed first)
"""
import http.server
import os
import sys
from functools import partial

# Each encoding a browser may accept, best first, and the copy that holds it.
COPIES = (("br", ".br"), ("gzip", ".gz"))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in COPIES:
            copy = path + suffix
            if encoding in accepted and os.path.isfile(copy) and os.path.isfile(path):
                stream = open(copy, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(stream.fileno()).st_size))
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Last-Modified", self.date_time_string(int(os.stat(path).st_mtime)))
                self.end_headers()
                return stream
        return super().send_head()


if __name__ == "__main__":
    handler = partial(SiteHandler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        print(f"Serving the site at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()
