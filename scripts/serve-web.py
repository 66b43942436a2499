#!/usr/bin/env python3
"""Serves the page's site folder as a static host should: a file's
precompressed copy (.br, else .gz) when the browser accepts it, with its
Content-Encoding; files with a content hash in their name cached for a year
as immutable, every other file (the page, the service worker, the manifest,
the icons) revalidated on each load.

    serve-web.py SITE_DIR [PORT]

PORT 0 takes a free port. The first line printed names the address.
"""
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json',
}
HASHED = re.compile(r'\.[0-9a-f]{12}\.[a-z]+$')
IMMUTABLE = 'public, max-age=31536000, immutable'
# The compressed copies make web writes, best first.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted(header):
    """The content codings the Accept-Encoding header allows."""
    codings = set()
    for part in header.split(','):
        name, _, parameters = part.strip().partition(';')
        quality = parameters.strip()
        if quality.startswith('q=') and float(quality[2:] or 0) == 0:
            continue
        codings.add(name.strip().lower())
    return codings


class SiteHandler(http.server.BaseHTTPRequestHandler):
    # Keep-alive: the page's files come over one connection each, not one
    # connection per file.
    protocol_version = 'HTTP/1.1'
    site = ''

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip('/') or 'index.html'
        file = os.path.realpath(os.path.join(self.site, name))
        if not file.startswith(self.site + os.sep) or not os.path.isfile(file):
            self.send_error(404)
            return
        headers = {'Content-Type': TYPES.get(os.path.splitext(file)[1], 'application/octet-stream'),
                   'Cache-Control': IMMUTABLE if HASHED.search(name) else 'no-cache',
                   'Vary': 'Accept-Encoding'}
        body_file = file
        codings = accepted(self.headers.get('Accept-Encoding', ''))
        for coding, suffix in ENCODINGS:
            if coding in codings and os.path.isfile(file + suffix):
                body_file = file + suffix
                headers['Content-Encoding'] = coding
                break
        with open(body_file, 'rb') as source:
            body = source.read()
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        if os.environ.get('LUMORA_SERVE_LOG'):
            super().log_message(format, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that leaves mid-file (a closed tab) is no fault here.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    SiteHandler.site = os.path.realpath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    server = SiteServer(('127.0.0.1', port), SiteHandler)
    print(f'LUMORA is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)',
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
