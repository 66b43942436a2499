// Drives the page in Debian's chromium as a phone, for the phone test and the
// measurements: the site's server, the browser, and taps by scene name.
import { execFileSync, spawn } from 'node:child_process';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const TIMEOUT_MS = 120000;

// The site served by scripts/serve-web.py, as `make serve-web` serves it:
// compressed copies and cache headers included. Resolves to the server,
// with its port and close().
export function serve(folder) {
  const script = new URL('../../scripts/serve-web.py', import.meta.url).pathname;
  const child = spawn('/usr/bin/python3', [script, path.resolve(folder), '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let output = '';
    child.stdout.on('data', (chunk) => {
      output += chunk;
      const address = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
      if (address) {
        resolve({ address: () => ({ port: Number(address[1]) }), close: () => child.kill() });
      }
    });
    child.on('exit', (code) => reject(new Error(`the server ended with status ${code}`)));
  });
}

export function fail(message) {
  throw new Error(message);
}

// The first visible node of that name in the page's scene trees.
export async function findNode(page, name) {
  return page.evaluate((wanted) => {
    const dump = window.lumora.dump();
    const walk = (node) => {
      if (!node) return null;
      if (node.name === wanted && node.visible) return node;
      for (const child of node.children) {
        const found = walk(child);
        if (found) return found;
      }
      return null;
    };
    return walk(dump.persistent) || walk(dump.root);
  }, name);
}

export async function waitForNode(page, name, test = () => true, timeout = TIMEOUT_MS) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const ready = await page.evaluate(() => window.lumora && window.lumora.ready && window.lumora.frames > 0);
    if (ready) {
      const node = await findNode(page, name);
      if (node && test(node)) return node;
    }
    await page.waitForTimeout(100);
  }
  fail(`${name} did not appear`);
}

// Taps the middle of a node: its rectangle is in canvas pixels.
export async function tap(page, name) {
  const node = await waitForNode(page, name);
  const point = await page.evaluate((rect) => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {
      x: box.left + (rect[0] + rect[2] / 2) * box.width / canvas.width,
      y: box.top + (rect[1] + rect[3] / 2) * box.height / canvas.height,
    };
  }, node.rect);
  await page.touchscreen.tap(point.x, point.y);
}

export async function textOf(page, name) {
  const node = await waitForNode(page, name);
  return node.text;
}

// The canvas as PNG bytes, drawn by the game's own renderer.
export async function capture(page) {
  const base64 = await page.evaluate(() => {
    if (!Module.ccall('lumora_capture', 'number', ['string'], ['/tmp/capture.png'])) return null;
    const bytes = FS.readFile('/tmp/capture.png');
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  if (!base64) fail('the page could not capture its canvas');
  return Buffer.from(base64, 'base64');
}

// A fresh browser profile in `profileDir`, emulating a phone of 390x844 CSS
// pixels at the given device pixel ratio, with touch.
export async function launchPhone(profileDir, deviceScaleFactor) {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  return chromium.launchPersistentContext(profileDir, {
    executablePath,
    headless: true,
    // As on a phone, sound waits for the user's activation of the page.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=document-user-activation-required'],
    viewport: { width: 390, height: 844 },
    deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
      'Chrome/156.0.0.0 Mobile Safari/537.36',
  });
}
