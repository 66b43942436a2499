// Measures the page as a phone at device pixel ratio 2: the bytes of the
// first load, the time to the first frame, and the frame rate while auto
// play runs (a play seeded with auto-play games, the start button held).
//   node measure.mjs WEB_BUILD SEEDED_DB
// SEEDED_DB is a player file with a saved play that has auto-play games.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fail, findNode, launchPhone, serve, tap, waitForNode } from './page_driver.mjs';

const [webDir, seededDb] = process.argv.slice(2);
if (!webDir || !seededDb) {
  console.error('usage: node measure.mjs WEB_BUILD SEEDED_DB');
  process.exit(2);
}
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-measure-'));
const server = await serve(webDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const context = await launchPhone(path.join(work, 'profile'), 2);
let status = 0;
try {
  const page = context.pages()[0] || await context.newPage();
  // Our server sends every file whole and uncompressed: a response's bytes
  // are its file's size.
  let bytes = 0;
  page.on('response', (response) => {
    const name = decodeURIComponent(new URL(response.url()).pathname);
    const file = path.join(webDir, name === '/' ? 'index.html' : name);
    if (response.status() === 200 && fs.existsSync(file)) bytes += fs.statSync(file).size;
  });
  await page.goto(url);
  await waitForNode(page, 'btnGameStart');
  const firstFrameMs = await page.evaluate(() => window.lumora.firstFrameMs);
  const firstLoadBytes = bytes;

  // The seeded player file replaces the fresh one; the reload opens it.
  const seeded = fs.readFileSync(seededDb).toString('base64');
  await page.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    for (const name of FS.readdir('/data')) {
      if (name.startsWith('LUMORA.sqlite')) FS.unlink('/data/' + name);
    }
    FS.writeFile('/data/LUMORA.sqlite', data);
    await new Promise((resolve) => FS.syncfs(false, resolve));
  }, seeded);
  await page.reload();
  await tap(page, 'btnDialogA1');
  await waitForNode(page, 'btnAutoPlay');
  await page.waitForTimeout(2500);
  await tap(page, 'btnAutoPlay');
  const start = await waitForNode(page, 'btnStart');
  const pixels = await page.evaluate(() => window.lumora.pixelSize);
  const box = await page.evaluate((rect) => {
    const canvas = document.getElementById('canvas');
    const client = canvas.getBoundingClientRect();
    return { x: client.left + (rect[0] + rect[2] / 2) * client.width / canvas.width,
      y: client.top + (rect[1] + rect[3] / 2) * client.height / canvas.height };
  }, start.rect);
  await page.mouse.move(box.x, box.y);
  await page.mouse.down();
  await page.waitForTimeout(2000);
  const before = await page.evaluate(() => ({ frames: window.lumora.frames, at: performance.now() }));
  const gamesBefore = (await findNode(page, 'txtTotalGameCount')).text;
  await page.waitForTimeout(10000);
  const after = await page.evaluate(() => ({ frames: window.lumora.frames, at: performance.now() }));
  const gamesAfter = (await findNode(page, 'txtTotalGameCount')).text;
  await page.mouse.up();
  if (gamesAfter === gamesBefore) fail('auto play did not run');
  console.log(JSON.stringify({
    firstLoadBytes,
    firstFrameMs: Math.round(firstFrameMs),
    canvas: `${pixels.width}x${pixels.height}`,
    autoPlayFps: Number(((after.frames - before.frames) * 1000 / (after.at - before.at)).toFixed(1)),
    gamesInTenSeconds: Number(gamesAfter) - Number(gamesBefore),
  }));
} catch (error) {
  console.error(`measurement FAILED: ${error.message}`);
  status = 1;
} finally {
  await context.close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(status);
