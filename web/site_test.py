#!/usr/bin/env python3
"""Checks web/site.py on a small build: every asset is in exactly one
package and comes back whole from its index, the later packages hold what
the title can do without, names follow the content, the compressed copies
decode to the files, and the page and the service worker name this build's
files."""
import gzip
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = {
    'LUMORA.sqlite': b'database' * 50, 'Fonts/text.ttf': b'font' * 50,
    'Images/Title/Logo.png': b'logo' * 50, 'Images/ServiceDetail/1.png': b'detail' * 50,
    'Images/Icon/256.png': b'icon', 'Images/Icon/192.png': b'icon192', 'Images/Icon/512.png': b'icon512',
    'Audio/SE/se_main.ogg': b'effect' * 50, 'Audio/BGM/bgm_title.ogg': b'music' * 50,
}


def write_tree(root, files):
    for name, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
        with open(os.path.join(root, name), 'wb') as out:
            out.write(data)


def make_site(root, assets, program=b'wasm program' * 100):
    build, pack, site = (os.path.join(root, name) for name in ('build', 'pack', 'site'))
    write_tree(build, {'lumora.js': b'var Module;' * 100, 'lumora.wasm': program})
    write_tree(pack, assets)
    subprocess.run([sys.executable, os.path.join(HERE, 'site.py'), build, pack,
                    os.path.join(HERE, 'page'), site], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(site, 'index.html'), encoding='utf-8') as page:
        text = page.read()
    found = re.search(r'<script id="lumora-build" type="application/json">(.*?)</script>', text)
    return site, json.loads(found.group(1)), text


def read(path):
    with open(path, 'rb') as source:
        return source.read()


class Site(unittest.TestCase):
    def test_every_asset_is_in_one_package_and_comes_back_whole(self):
        with tempfile.TemporaryDirectory() as root:
            site, build, _ = make_site(root, ASSETS)
            unpacked = {}
            for package in ['title'] + build['later']:
                blob = read(os.path.join(site, build[package]['file']))
                self.assertEqual(len(blob), build[package]['bytes'])
                for name, offset, size in build[package]['files']:
                    self.assertNotIn(name, unpacked)
                    unpacked[name] = (package, blob[offset:offset + size])
            self.assertEqual({name: data for name, (_, data) in unpacked.items()}, ASSETS)
            where = {name: package for name, (package, _) in unpacked.items()}
            self.assertEqual(where['Images/Title/Logo.png'], 'title')
            self.assertEqual(where['LUMORA.sqlite'], 'title')
            self.assertEqual(where['Images/ServiceDetail/1.png'], 'late')
            self.assertEqual(where['Audio/SE/se_main.ogg'], 'sounds')
            self.assertEqual(build['later'][0], 'sounds', 'the sounds come first')

    def test_names_follow_the_content_and_copies_decode_to_the_file(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            site, build, _ = make_site(first, ASSETS)
            _, changed, _ = make_site(second, ASSETS, program=b'another program' * 100)
            self.assertNotEqual(build['wasm']['file'], changed['wasm']['file'])
            self.assertEqual(build['title']['file'], changed['title']['file'])
            self.assertNotEqual(build['version'], changed['version'])
            for part in ('script', 'wasm', 'title'):
                name = os.path.join(site, build[part]['file'])
                self.assertRegex(build[part]['file'], r'\.[0-9a-f]{12}\.(js|wasm|data)$')
                self.assertEqual(gzip.decompress(read(name + '.gz')), read(name))
                decoded = subprocess.run(['brotli', '-d', '-c', name + '.br'], check=True,
                                         stdout=subprocess.PIPE).stdout
                self.assertEqual(decoded, read(name))

    def test_the_page_and_the_worker_name_this_builds_files(self):
        with tempfile.TemporaryDirectory() as root:
            site, build, page = make_site(root, ASSETS)
            self.assertNotIn('<!-- lumora-loader -->', page)
            worker = read(os.path.join(site, 'sw.js')).decode()
            self.assertIn(f"const CACHE = 'lumora-{build['version']}';", worker)
            files = json.loads(re.search(r'const FILES = (\[.*?\]);', worker).group(1))
            for part in ['script', 'wasm', 'title'] + build['later']:
                self.assertIn(build[part]['file'], files)
            for name in files:
                if name != './':
                    self.assertTrue(os.path.isfile(os.path.join(site, name)), name)


if __name__ == '__main__':
    unittest.main()
