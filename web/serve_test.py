#!/usr/bin/env python3
"""Checks scripts/serve-web.py as a browser meets it: which copy of a file
it sends for which Accept-Encoding, the cache headers, and that nothing
outside the site folder can be read."""
import http.client
import os
import subprocess
import sys
import tempfile
import unittest

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scripts', 'serve-web.py')
HASHED = 'lumora.0123456789ab.js'


class ServeWeb(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = cls.folder.name
        cls.site = os.path.join(root, 'site')
        os.makedirs(cls.site)
        files = {'index.html': b'<!doctype html>page', HASHED: b'plain script',
                 HASHED + '.br': b'brotli copy', HASHED + '.gz': b'gzip copy',
                 'icon-192.png': b'picture'}
        for name, data in files.items():
            with open(os.path.join(cls.site, name), 'wb') as out:
                out.write(data)
        with open(os.path.join(root, 'secret'), 'wb') as out:
            out.write(b'outside the site')
        cls.server = subprocess.Popen([sys.executable, SERVER, cls.site, '0'],
                                      stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.split('127.0.0.1:')[1].split('/')[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.folder.cleanup()

    def get(self, path, encoding=None, method='GET'):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        headers = {} if encoding is None else {'Accept-Encoding': encoding}
        connection.request(method, path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_the_best_accepted_copy_is_sent_with_its_encoding(self):
        cases = [
            ('gzip, deflate, br', 'br', b'brotli copy'),
            ('gzip', 'gzip', b'gzip copy'),
            ('br;q=0, gzip;q=0.5', 'gzip', b'gzip copy'),
            ('identity', None, b'plain script'),
            (None, None, b'plain script'),
        ]
        for accept, encoding, body in cases:
            with self.subTest(accept=accept):
                response, got = self.get('/' + HASHED, accept)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader('Content-Encoding'), encoding)
                self.assertEqual(got, body)
                self.assertEqual(response.getheader('Vary'), 'Accept-Encoding')
                self.assertEqual(response.getheader('Content-Type'), 'text/javascript; charset=utf-8')

    def test_hashed_names_are_immutable_and_the_rest_revalidated(self):
        cases = [('/' + HASHED, 'public, max-age=31536000, immutable'), ('/', 'no-cache'),
                 ('/index.html', 'no-cache'), ('/icon-192.png', 'no-cache')]
        for path, cache in cases:
            with self.subTest(path=path):
                response, _ = self.get(path, 'br')
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader('Cache-Control'), cache)

    def test_nothing_outside_the_site_or_missing_is_served(self):
        for path in ('/../secret', '/%2e%2e/secret', '/missing.js', '/' + HASHED + '/x'):
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b'outside the site', body)

    def test_head_tells_the_length_without_the_body(self):
        response, body = self.get('/' + HASHED, 'gzip', method='HEAD')
        self.assertEqual(response.status, 200)
        self.assertEqual(response.getheader('Content-Length'), str(len(b'gzip copy')))
        self.assertEqual(body, b'')


if __name__ == '__main__':
    unittest.main()
