#!/usr/bin/env python3
"""Assembles the page's site folder from the web build: every file the page
loads under a name that carries its content's hash (so a host may keep it
forever), with precompressed .br and .gz copies beside it, the assets in two
packages (what the title needs, and what the page fetches after the title
appears), the index page with the build written into it, and the service
worker that keeps this build's files.

    site.py BUILD_DIR PACK_DIR PAGE_DIR SITE_DIR

BUILD_DIR holds lumora.js and lumora.wasm, PACK_DIR the assets, PAGE_DIR the
page's sources (index.html, loader.js, sw.js, manifest.webmanifest). A
folder of compressed copies by content hash, BUILD_DIR/compressed, spares an
unchanged file the slow brotli on the next build.
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

# What the title does not need, in the packages the page fetches one after
# the other once it is drawn; the game loads each file on arrival. First the
# sounds: a page's sound stays off until the first touch, so none is heard
# before they arrive, and decoding them would hold the title back. Then the
# shop's detail pictures, the cabinet looks bought in the shop, the pictures
# of the ads shown between games and the window icons (the page has its own).
LATER = (('sounds', ('Audio/',)),
         ('late', ('Images/ServiceDetail/', 'Images/Looks/', 'Images/Ads/Interstitial.png',
                   'Images/Ads/Video.png', 'Images/Icon/')))

# Where the loader and the build go in the index page.
LOADER_MARK = '<!-- lumora-loader -->'
# A copy smaller by less than this is not worth a decoding step.
WORTH_COMPRESSING = 0.95


def package_of(name):
    for package, prefixes in LATER:
        if name.startswith(prefixes):
            return package
    return 'title'


def digest(data):
    return hashlib.sha256(data).hexdigest()


def hashed_name(stem, suffix, data):
    return f'{stem}.{digest(data)[:12]}{suffix}'


def compressed(data, cache):
    """The brotli and gzip copies of data, from the cache when made before."""
    key = os.path.join(cache, digest(data))
    if not os.path.exists(key + '.br'):
        os.makedirs(cache, exist_ok=True)
        raw = key + '.raw'
        with open(raw, 'wb') as out:
            out.write(data)
        subprocess.run(['brotli', '-q', '11', '-w', '24', '-f', '-o', key + '.br.tmp', raw],
                       check=True)
        os.remove(raw)
        with open(key + '.gz.tmp', 'wb') as out:
            out.write(gzip.compress(data, compresslevel=9, mtime=0))
        os.replace(key + '.gz.tmp', key + '.gz')
        os.replace(key + '.br.tmp', key + '.br')
    copies = {}
    for encoding in ('br', 'gz'):
        with open(f'{key}.{encoding}', 'rb') as source:
            copies[encoding] = source.read()
    return copies


def write(site, name, data, cache=None):
    """Writes a file of the site and, given a cache, its compressed copies;
    returns the bytes a browser receives when it takes the smallest."""
    with open(os.path.join(site, name), 'wb') as out:
        out.write(data)
    smallest = len(data)
    if cache is not None:
        for encoding, copy in compressed(data, cache).items():
            if len(copy) < WORTH_COMPRESSING * len(data):
                with open(os.path.join(site, f'{name}.{encoding}'), 'wb') as out:
                    out.write(copy)
                smallest = min(smallest, len(copy))
    return smallest


def package(pack_dir, names):
    """The files as one blob and its index of [name, offset, size]."""
    blob = bytearray()
    index = []
    for name in names:
        with open(os.path.join(pack_dir, name), 'rb') as source:
            data = source.read()
        index.append([name, len(blob), len(data)])
        blob += data
    return bytes(blob), index


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    build_dir, pack_dir, page_dir, site = sys.argv[1:]
    cache = os.path.join(build_dir, 'compressed')
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)

    names = sorted(os.path.relpath(os.path.join(root, name), pack_dir).replace(os.sep, '/')
                   for root, _, files in os.walk(pack_dir) for name in files)
    build = {}
    wire = {}
    for part, stem, source in (('script', 'lumora', 'lumora.js'), ('wasm', 'lumora', 'lumora.wasm')):
        with open(os.path.join(build_dir, source), 'rb') as source_file:
            data = source_file.read()
        name = hashed_name(stem, os.path.splitext(source)[1], data)
        wire[name] = write(site, name, data, cache)
        build[part] = {'file': name, 'bytes': len(data)}
    packages = ['title'] + [package for package, _ in LATER]
    for part in packages:
        blob, index = package(pack_dir, [n for n in names if package_of(n) == part])
        name = hashed_name(part, '.data', blob)
        wire[name] = write(site, name, blob, cache)
        build[part] = {'file': name, 'bytes': len(blob), 'files': index}
    build['later'] = packages[1:]

    for size in (192, 512):
        shutil.copyfile(os.path.join(pack_dir, 'Images', 'Icon', f'{size}.png'),
                        os.path.join(site, f'icon-{size}.png'))
    with open(os.path.join(page_dir, 'manifest.webmanifest'), 'rb') as source:
        write(site, 'manifest.webmanifest', source.read())

    # The build's own name: every file of it, so any change is a new build.
    version = digest(''.join(sorted(wire)).encode())[:12]
    build['version'] = version
    with open(os.path.join(page_dir, 'loader.js'), encoding='utf-8') as source:
        loader = source.read()
    with open(os.path.join(page_dir, 'index.html'), encoding='utf-8') as source:
        page = source.read()
    if LOADER_MARK not in page:
        sys.exit(f'site.py: {page_dir}/index.html has no {LOADER_MARK}')
    # "</" cannot end the script early inside the JSON.
    build_json = json.dumps(build, separators=(',', ':')).replace('</', '<\\/')
    page = page.replace(LOADER_MARK,
                        f'<script id="lumora-build" type="application/json">{build_json}</script>\n'
                        f'<script>\n{loader}</script>')
    wire['index.html'] = write(site, 'index.html', page.encode('utf-8'), cache)

    files = ['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
             build['script']['file'], build['wasm']['file']] + [build[p]['file'] for p in packages]
    with open(os.path.join(page_dir, 'sw.js'), encoding='utf-8') as source:
        worker = source.read()
    worker = (f"const CACHE = 'lumora-{version}';\n"
              f'const FILES = {json.dumps(files)};\n' + worker)
    write(site, 'sw.js', worker.encode('utf-8'), cache)

    with open(os.path.join(build_dir, 'site.json'), 'w', encoding='utf-8') as out:
        json.dump({'version': version, 'files': {part: {'file': build[part]['file'],
                                                        'bytes': build[part]['bytes'],
                                                        'wireBytes': wire[build[part]['file']]}
                                                 for part in ['script', 'wasm'] + packages}},
                  out, indent=1)
    title_wire = sum(wire[build[part]['file']] for part in ('script', 'wasm', 'title'))
    later = ', '.join(f'{p} {wire[build[p]["file"]]}' for p in packages[1:])
    print(f'site.py: build {version} in {site}; the title needs {title_wire} bytes on the wire '
          f'(page {wire["index.html"]}), then {later}')


if __name__ == '__main__':
    main()
