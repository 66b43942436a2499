// Measures the page as a phone at device pixel ratio 2: the bytes on the
// wire before a tappable title, the time to the first frame, and the frame
// rate of a still title, of auto play (a play seeded with auto-play games,
// the start button held) and of a BIG bonus (the same play with a BIG held,
// lined up by taps), each busy rate also as a share of the still one; then,
// in a fresh browser on a 4G network with the CPU slowed four times, the time
// to a tappable title and, the network cut, the time to a tappable title on
// the second visit. The goal is checked in `goal`.
//   node measure.mjs SITE SEEDED_DB BONUS_DB
// SITE is the web build's site folder; SEEDED_DB is a player file with a
// saved play that has auto-play games; BONUS_DB the same with a BIG bonus
// held.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { TIMEOUT_MS, fail, findNode, launchPhone, serve, tap, waitForNode } from './page_driver.mjs';

const [webDir, seededDb, bonusDb] = process.argv.slice(2);
if (!webDir || !seededDb || !bonusDb) {
  console.error('usage: node measure.mjs SITE SEEDED_DB BONUS_DB');
  process.exit(2);
}
// Chromium DevTools' "Fast 4G" profile, and its mid-range phone's CPU.
const FOUR_G = { offline: false, latency: 60 * 2.75, downloadThroughput: 9e6 / 8 * 0.9,
  uploadThroughput: 1.5e6 / 8 * 0.9 };
const CPU_SLOWDOWN = 4;
const GOAL = { wireBytes: 4e6, tappableMs: 6000 };

// Counts the bytes on the wire (headers and compressed bodies) of every
// response the page has finished loading, but for what the page fetches
// once the title is drawn (the later packages, the service worker).
const AFTER_TITLE = /(\/sw\.js|\/(sounds|late)\.[0-9a-f]{12}\.data)$/;
async function countWire(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('Network.enable');
  const counter = { bytes: 0, session };
  const later = new Set();
  session.on('Network.requestWillBeSent', (event) => {
    if (AFTER_TITLE.test(new URL(event.request.url).pathname)) later.add(event.requestId);
  });
  session.on('Network.loadingFinished', (event) => {
    if (!later.has(event.requestId)) counter.bytes += event.encodedDataLength;
  });
  return counter;
}

// Milliseconds from the start of the navigation to the first look at the
// page that found the title's start button drawn, on the page's own clock,
// so that the time the look itself takes (a scene dump, slow on a slowed
// CPU) is not counted.
async function timeToTitle(page, navigate) {
  await navigate();
  const end = Date.now() + TIMEOUT_MS;
  while (Date.now() < end) {
    const at = await page.evaluate(() => {
      const now = performance.now();
      if (!window.lumora || !window.lumora.ready || window.lumora.frames === 0) return null;
      const walk = (node) => node && ((node.name === 'btnGameStart' && node.visible) ||
        node.children.some(walk));
      const dump = window.lumora.dump();
      return walk(dump.persistent) || walk(dump.root) ? now : null;
    }).catch(() => null);
    if (at !== null) return Math.round(at);
    await page.waitForTimeout(50);
  }
  return fail('the title did not appear');
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-measure-'));
const server = await serve(webDir);
const url = `http://127.0.0.1:${server.address().port}/`;
let context = await launchPhone(path.join(work, 'profile'), 2);
let status = 0;
try {
  const page = context.pages()[0] || await context.newPage();
  const wire = await countWire(page);
  await page.goto(url);
  await waitForNode(page, 'btnGameStart');
  const firstFrameMs = await page.evaluate(() => window.lumora.firstFrameMs);
  const firstLoadWireBytes = wire.bytes;
  await wire.session.detach();

  // Frames of the page's main loop per second over `ms`, with nothing asked
  // of the page meanwhile (a scene dump costs frames of its own), and the
  // milliseconds each frame's own work took in the page's thread (the page
  // calls preMainLoop and postMainLoop around each frame).
  const framesPerSecond = async (ms) => {
    const before = await page.evaluate(() => {
      const work = window.lumoraFrameWork = { ms: 0, frames: 0, start: 0 };
      const pagePost = Module.lumoraPagePost = Module.lumoraPagePost || Module.postMainLoop;
      Module.preMainLoop = () => { work.start = performance.now(); };
      Module.postMainLoop = () => {
        work.ms += performance.now() - work.start;
        work.frames += 1;
        pagePost();
      };
      return { frames: window.lumora.frames, at: performance.now() };
    });
    await page.waitForTimeout(ms);
    const after = await page.evaluate(() => ({ frames: window.lumora.frames, at: performance.now(),
      workMs: window.lumoraFrameWork.ms / window.lumoraFrameWork.frames }));
    return { fps: Number(((after.frames - before.frames) * 1000 / (after.at - before.at)).toFixed(1)),
      workMs: Number(after.workMs.toFixed(1)) };
  };
  await page.waitForTimeout(2000);
  const still = await framesPerSecond(5000);

  // A seeded player file replaces the page's and the page is reloaded; the
  // game is stopped first, so that neither its frames nor its save on page
  // hide write the play it has open into the new file.
  const loadSeeded = async (file) => {
    const seeded = fs.readFileSync(file).toString('base64');
    await page.evaluate(async (base64) => {
      Module.pauseMainLoop();
      Module._lumora_page_hidden = () => {};
      const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      for (const name of FS.readdir('/data')) {
        if (name.startsWith('LUMORA.sqlite')) FS.unlink('/data/' + name);
      }
      FS.writeFile('/data/LUMORA.sqlite', data);
      await new Promise((resolve) => FS.syncfs(false, resolve));
    }, seeded);
    await page.reload();
  };

  // Auto play: the seeded play continued, auto play on, the start held.
  await loadSeeded(seededDb);
  {
    await tap(page, 'btnDialogA1');
    await waitForNode(page, 'btnAutoPlay');
    await page.waitForTimeout(2500);
    await tap(page, 'btnAutoPlay');
    const start = await waitForNode(page, 'btnStart');
    const box = await page.evaluate((rect) => {
      const canvas = document.getElementById('canvas');
      const client = canvas.getBoundingClientRect();
      return { x: client.left + (rect[0] + rect[2] / 2) * client.width / canvas.width,
        y: client.top + (rect[1] + rect[3] / 2) * client.height / canvas.height };
    }, start.rect);
    await page.mouse.move(box.x, box.y);
    await page.mouse.down();
  }
  const pixels = await page.evaluate(() => window.lumora.pixelSize);
  await page.waitForTimeout(2000);
  const gamesBefore = (await findNode(page, 'txtTotalGameCount')).text;
  const autoPlay = await framesPerSecond(10000);
  const gamesAfter = (await findNode(page, 'txtTotalGameCount')).text;
  await page.mouse.up();
  if (gamesAfter === gamesBefore) fail('auto play did not run');

  // The bonus: the held BIG's spin and its three stops by tap, then its
  // lettering, the lined-up reels and the count-up of its payout.
  await loadSeeded(bonusDb);
  await tap(page, 'btnDialogA1');
  await waitForNode(page, 'btnStart');
  await page.waitForTimeout(4500);
  for (const pause of [400, 300, 300, 0]) {
    await tap(page, 'btnStart');
    await page.waitForTimeout(pause);
  }
  const bonus = await framesPerSecond(7000);
  const bigCount = (await findNode(page, 'txtBB')).text;
  if (bigCount !== '1') fail(`the held BIG was not lined up and paid (BIG count ${bigCount})`);

  await context.close();

  // A new visitor on a phone's 4G, then the same phone offline.
  context = await launchPhone(path.join(work, 'slow-profile'), 2);
  const slow = context.pages()[0] || await context.newPage();
  const slowWire = await countWire(slow);
  await slowWire.session.send('Network.emulateNetworkConditions', FOUR_G);
  await slowWire.session.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  const slowTitleMs = await timeToTitle(slow, () => slow.goto(url));
  const slowWireBytes = slowWire.bytes;
  const kept = await slow.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!window.lumora.lateArrived) await new Promise((resolve) => setTimeout(resolve, 100));
    return true;
  });
  await context.setOffline(true);
  let offlineTitleMs = null;
  try {
    offlineTitleMs = await timeToTitle(slow, () => slow.reload());
  } catch (error) {
    console.error(`offline second visit: ${error.message}`);
  }
  console.log(JSON.stringify({
    firstLoadWireBytes,
    fourG: { network: FOUR_G, cpuSlowdown: CPU_SLOWDOWN, tappableTitleMs: slowTitleMs,
      wireBytesBeforeTitle: slowWireBytes },
    offlineSecondVisit: { keptByServiceWorker: kept, tappableTitleMs: offlineTitleMs },
    goal: {
      wireBytesAtMost4MB: firstLoadWireBytes <= GOAL.wireBytes && slowWireBytes <= GOAL.wireBytes,
      tappableTitleWithin6sOn4G: slowTitleMs <= GOAL.tappableMs,
      tappableTitleOffline: offlineTitleMs !== null,
    },
    firstFrameMs: Math.round(firstFrameMs),
    canvas: `${pixels.width}x${pixels.height}`,
    stillFps: still.fps,
    autoPlayFps: autoPlay.fps,
    bonusFps: bonus.fps,
    autoPlayShareOfStill: Number((autoPlay.fps / still.fps).toFixed(2)),
    bonusShareOfStill: Number((bonus.fps / still.fps).toFixed(2)),
    // What each frame's own work took, in ms, in the page's thread.
    frameWorkMs: { still: still.workMs, autoPlay: autoPlay.workMs, bonus: bonus.workMs },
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
