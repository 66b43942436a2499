// The page in Chromium as a phone: 390x844 CSS pixels at device pixel ratio 3,
// touch and a phone's user agent. Checks what a home screen reads from the
// page, waits for the title and compares it with the native render of the
// same size, opens the store page, taps ゲームスタート, plays three games by
// tapping the start button, shares the screen both ways, turns to landscape,
// reloads and expects the offer to continue, continues the same play there,
// turns back and to a taller phone (the canvas filled and sharp each time),
// plays a fourth game, closes the tab and continues in a new one, then leaves
// right after a tap or a save by reload, closed tab and killed browser, and
// with the network gone starts again from the service worker and plays.
//   node phone_test.mjs WEB_BUILD NATIVE_LUMORA NATIVE_ASSETS
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { TIMEOUT_MS, capture, fail, launchPhone, serve, tap, textOf, waitForNode } from './page_driver.mjs';
import { recordBrowserCalls } from './page_record.mjs';
import { TITLE_TOLERANCE, brokenRenders, differingShare } from './picture_compare.mjs';

const [webDir, nativeLumora, nativeAssets] = process.argv.slice(2);
if (!webDir || !nativeLumora || !nativeAssets) {
  console.error('usage: node phone_test.mjs WEB_BUILD NATIVE_LUMORA NATIVE_ASSETS');
  process.exit(2);
}
// Kills every process of the browser that runs on this profile, as a phone
// kills a browser it needs the memory of.
function killBrowser(profileDir) {
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let commandLine = '';
    try {
      commandLine = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch {
      continue;
    }
    if (commandLine.includes(`--user-data-dir=${profileDir}`)) {
      try {
        process.kill(Number(pid), 'SIGKILL');
      } catch {
        // Already gone.
      }
    }
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-phone-'));

function nativeTitle(width, height) {
  const script = path.join(work, 'title.script');
  const shot = path.join(work, 'native-title.png');
  fs.writeFileSync(script, `wait 3\nscreenshot ${shot}\nquit\n`);
  const run = spawnSync(nativeLumora, ['--headless', '--screen', `${width}x${height}`,
    '--data-dir', path.join(work, 'native-data'), '--asset-dir', nativeAssets, '--script', script],
  { encoding: 'utf8' });
  if (run.status !== 0) fail(`the native render failed: ${run.stderr}`);
  return fs.readFileSync(shot);
}

// The title, theme colour, manifest and icons, as the browser fetches them.
async function homeScreenEntry(page) {
  return page.evaluate(async () => {
    const image = async (address) => {
      const response = await fetch(address);
      const type = response.headers.get('content-type');
      const bitmap = await createImageBitmap(await response.blob());
      return { type, width: bitmap.width, height: bitmap.height };
    };
    const manifestAddress = new URL(document.querySelector('link[rel=manifest]').getAttribute('href'),
      location.href);
    const manifest = await (await fetch(manifestAddress)).json();
    const start = new URL(manifest.start_url, manifestAddress);
    const icons = [];
    for (const icon of manifest.icons || []) {
      icons.push({ sizes: icon.sizes, ...await image(new URL(icon.src, manifestAddress)) });
    }
    return {
      title: document.title,
      themeColor: document.querySelector('meta[name=theme-color]')?.content,
      manifest, icons,
      startSameOrigin: start.origin === location.origin,
      startStatus: (await fetch(start)).status,
      favicon: await image(new URL(document.querySelector('link[rel=icon]').getAttribute('href'), location.href)),
    };
  });
}

function checkHomeScreenEntry(entry) {
  const { manifest } = entry;
  const problems = [];
  if (entry.title !== 'LUMORA') problems.push(`title "${entry.title}"`);
  if (manifest.name !== 'LUMORA' || !manifest.short_name) problems.push('name');
  if (manifest.display !== 'standalone') problems.push(`display ${manifest.display}`);
  if (!entry.themeColor || manifest.theme_color !== entry.themeColor) {
    problems.push(`theme colour ${manifest.theme_color} against the page's ${entry.themeColor}`);
  }
  if (!entry.startSameOrigin || entry.startStatus !== 200) problems.push('start_url');
  for (const icon of entry.icons) {
    if (icon.type !== 'image/png' || icon.sizes !== `${icon.width}x${icon.height}`) {
      problems.push(`icon ${JSON.stringify(icon)}`);
    }
  }
  // A home screen asks for 192 and 512 pixel icons.
  for (const size of ['192x192', '512x512']) {
    if (!entry.icons.some((icon) => icon.sizes === size)) problems.push(`no ${size} icon`);
  }
  if (entry.favicon.type !== 'image/png' || entry.favicon.width < 48) problems.push('favicon');
  if (problems.length) fail(`the page's home screen entry is wrong: ${problems.join('; ')}`);
}

function checkServed(responses) {
  const problems = [];
  const seen = new Set();
  for (const { url: address, headers } of responses) {
    const name = new URL(address).pathname.split('/').pop() || 'index.html';
    const hashed = /\.[0-9a-f]{12}\.(js|wasm|data)$/.exec(name);
    const cache = headers['cache-control'] || '';
    if (hashed) {
      seen.add(hashed[1]);
      if (!cache.includes('immutable')) problems.push(`${name} cached as "${cache}"`);
      if (hashed[1] !== 'data' && headers['content-encoding'] !== 'br') {
        problems.push(`${name} sent with encoding ${headers['content-encoding']}`);
      }
    } else if (name === 'index.html' && cache !== 'no-cache') {
      problems.push(`the page cached as "${cache}"`);
    }
  }
  for (const kind of ['js', 'wasm', 'data']) {
    if (!seen.has(kind)) problems.push(`no .${kind} file with a hashed name was loaded`);
  }
  if (problems.length) fail(`the site is served wrong: ${problems.join('; ')}`);
}

// Width and height from a PNG file's header.
function pngSize(bytes) {
  if (bytes.length < 24 || bytes.toString('latin1', 1, 4) !== 'PNG') return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// How often each way of leaving is tried; more when measuring.
const LEAVE_REPEATS = Number(process.env.LUMORA_PHONE_REPEATS) || 3;
const LEAVE_TIMEOUT_MS = 20000;

// The database file's modification time in the page's memory: it moves when
// a save lands.
const savedAt = (page) => page.evaluate(() => FS.stat('/data/LUMORA.sqlite').mtime.getTime());

// Plays the next game by tapping start (again, should a tap come while the
// screen still takes none): the press begins it and the release ends and
// saves it. Returns its number and when its tap was made, once it is saved.
async function playGame(page) {
  const next = String(Number(await textOf(page, 'txtGameCount')) + 1);
  const before = await savedAt(page);
  for (let attempt = 0; ; ++attempt) {
    const tapped = Date.now();
    await tap(page, 'btnStart');
    const begun = await waitForNode(page, 'txtGameCount', (node) => node.text === next, 2000)
      .then(() => true, () => false);
    if (begun) {
      await page.waitForFunction((time) => FS.stat('/data/LUMORA.sqlite').mtime.getTime() !== time, before,
        { polling: 10, timeout: LEAVE_TIMEOUT_MS }).catch(() => fail(`game ${next} was not saved`));
      return { game: Number(next), tapped };
    }
    if (attempt === 5) fail(`game ${next} did not begin after ${attempt + 1} taps`);
  }
}

// Sets the view to width x height CSS pixels and waits until the page has
// resized the canvas and the game has taken its new backing size (5 s at
// most); then the canvas must fill the view
// when the view's shape is one the game lays out (3:4 to 9:21 tall), else
// the nearest such shape, centred; its backing store must be its CSS size
// at the pixel ratio (held at 2), and the game's screen the whole canvas.
async function expectFit(page, width, height) {
  await page.setViewportSize({ width, height });
  const read = () => page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const rect = canvas.getBoundingClientRect();
    const dump = window.lumora.dump();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height,
      backing: [canvas.width, canvas.height], ratio: Math.min(window.devicePixelRatio, 2),
      output: dump.output, game: dump.game };
  });
  let box = { width, height };
  if (height / width > 21 / 9) box = { width, height: Math.floor(width * 21 / 9) };
  if (height / width < 4 / 3) box = { width: Math.floor(height * 3 / 4), height };
  const backingFor = (ratio) => [Math.round(box.width * ratio), Math.round(box.height * ratio)].join();
  let fit = null;
  for (let waited = 0; waited < 5000; waited += 100) {
    fit = await read();
    if (fit.width === box.width && fit.height === box.height && fit.backing.join() === backingFor(fit.ratio) &&
        fit.output.join() === fit.backing.join()) break;
    await page.waitForTimeout(100);
  }
  const wanted = backingFor(fit.ratio).split(',');
  const problems = [];
  if (fit.width !== box.width || fit.height !== box.height) problems.push(`CSS size not ${box.width}x${box.height}`);
  if (Math.abs(fit.left + fit.width / 2 - width / 2) > 1 || Math.abs(fit.top + fit.height / 2 - height / 2) > 1) {
    problems.push('not centred');
  }
  if (fit.backing.join() !== wanted.join()) problems.push(`backing store not ${wanted.join('x')}`);
  if (fit.output.join() !== fit.backing.join()) problems.push('the game draws at another size');
  if (fit.game.join() !== [0, 0, ...fit.backing].join()) problems.push('the game boxes itself in the canvas');
  if (problems.length) fail(`at ${width}x${height}: ${problems.join('; ')}: ${JSON.stringify(fit)}`);
}

// A fresh page whose first gesture is a touch on the title: the touch must
// start the sound. Until the touch the page is read only through CDP's
// Runtime.evaluate, which is no user gesture (page.evaluate is one), and the
// page must report that it was never activated. Then a play saved with a
// bonus held is continued: the lamp lights again and the phone vibrates,
// and without navigator.vibrate the same play goes on without a fault.
async function soundAndVibration(url, bonusPlay) {
  const fresh = await launchPhone(path.join(work, 'sound-profile'), 3);
  await fresh.addInitScript(recordBrowserCalls);
  try {
    const page = fresh.pages()[0] || await fresh.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    const cdp = await fresh.newCDPSession(page);
    const look = async (expression) =>
      (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
    await page.goto(url);
    const end = Date.now() + TIMEOUT_MS;
    while (!await look('!!(window.lumora && lumora.frames > 10 && Module.SDL2 && Module.SDL2.audioContext)')) {
      if (Date.now() > end) fail('the title did not appear');
      await page.waitForTimeout(100);
    }
    const before = await look('JSON.stringify([navigator.userActivation.hasBeenActive, Module.SDL2.audioContext.state])');
    if (before !== '[false,"suspended"]') fail(`before the first touch [activated, sound] are ${before}`);
    // Near the top left corner of the canvas, where the title has no button.
    const point = JSON.parse(await look(
      'JSON.stringify((({ left, top }) => ({ x: left + 12, y: top + 12 }))(document.getElementById(\'canvas\').getBoundingClientRect()))'));
    await page.touchscreen.tap(point.x, point.y);
    let sound = '';
    for (let waited = 0; waited < 5000 && sound !== 'running'; waited += 100) {
      await page.waitForTimeout(100);
      sound = await look('Module.SDL2.audioContext.state');
    }
    if (sound !== 'running') fail(`after the first touch the sound is ${sound}`);
    console.log('a page whose first gesture is a touch starts its sound');

    await page.evaluate(async (base64) => {
      FS.writeFile('/data/LUMORA.sqlite', Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
      await new Promise((resolve) => FS.syncfs(false, resolve));
    }, bonusPlay.toString('base64'));
    for (const vibrator of [true, false]) {
      await page.evaluate((off) => (off ? sessionStorage.setItem('lumora-no-vibration', '1')
        : sessionStorage.removeItem('lumora-no-vibration')), !vibrator);
      await page.reload();
      await tap(page, 'btnDialogA1');
      await waitForNode(page, 'ObjMainManager');
      await page.waitForTimeout(1500);
      const vibrated = (await record(page)).vibrated;
      if (vibrator && !(vibrated.length === 1 && vibrated[0] > 0)) {
        fail(`the lamp lit again with vibrations ${JSON.stringify(vibrated)}`);
      }
      if (!vibrator && vibrated.length) fail(`without navigator.vibrate it was called: ${vibrated}`);
    }
    if (errors.length) fail(`errors in the page: ${errors.join('; ')}`);
    console.log('the lamp vibrates the phone through navigator.vibrate, and without it nothing fails');
  } finally {
    await fresh.close();
  }
}

// A saved play with a bonus held, for the lamp to light as it is continued.
function bonusPlayFile() {
  const file = path.join(work, 'bonus.sqlite');
  fs.copyFileSync(path.join(nativeAssets, 'LUMORA.sqlite'), file);
  const seed = fs.readFileSync(new URL('../../scripts/tour_bonus.seed.sql', import.meta.url), 'utf8');
  const run = spawnSync('sqlite3', [file], { input: seed, encoding: 'utf8' });
  if (run.status !== 0) fail(`the bonus play could not be made: ${run.stderr}`);
  return fs.readFileSync(file);
}

const audioState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
const record = (page) => page.evaluate(() => window.lumoraRecord);

const server = await serve(webDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = path.join(work, 'profile');
let context = await launchPhone(profile, 3);
await context.addInitScript(recordBrowserCalls);
let status = 0;
const pageLog = [];
try {
  await soundAndVibration(url, bonusPlayFile());
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (process.env.LUMORA_PHONE_LOG) console.log('page:', message.text());
    pageLog.push(message.text());
  });
  // How the site's files come: compressed, and kept for good when their name
  // carries their content's hash.
  const served = [];
  page.on('response', (response) => served.push({ url: response.url(), headers: response.headers() }));
  const soundMade = page.waitForEvent('console',
    { predicate: (message) => message.text().startsWith('audio context '), timeout: 60000 });
  await page.goto(url);
  await soundMade;
  await waitForNode(page, 'btnGameStart');
  const loaded = await page.evaluate(() => ({
    pixels: window.lumora.pixelSize, firstFrameMs: window.lumora.firstFrameMs,
  }));
  console.log(`title after ${Math.round(loaded.firstFrameMs)} ms to the first frame; canvas ` +
    `${loaded.pixels.width}x${loaded.pixels.height}`);
  checkHomeScreenEntry(await homeScreenEntry(page));
  await expectFit(page, 390, 844);
  checkServed(served);
  // The pixel ratio is held at 2 on this 3x phone.
  if (loaded.pixels.width > 390 * 2) fail(`canvas ${loaded.pixels.width} px wide: pixel ratio not capped`);
  // As on a phone, the sound waits for the first tap.
  const before = [(await record(page)).soundAtStart, await audioState(page)];
  if (before.join() !== 'suspended,suspended') fail(`before the first tap the sound is ${before}`);

  await page.waitForTimeout(3000);
  const pageTitle = await capture(page);
  const native = nativeTitle(loaded.pixels.width, loaded.pixels.height);
  if (process.env.LUMORA_PHONE_KEEP) {
    fs.writeFileSync(path.join(process.env.LUMORA_PHONE_KEEP, 'page-title.png'), pageTitle);
    fs.writeFileSync(path.join(process.env.LUMORA_PHONE_KEEP, 'native-title.png'), native);
  }
  const difference = await differingShare(page, pageTitle, native);
  console.log('title against the native render:', JSON.stringify(difference));
  if (difference.size || difference.share > TITLE_TOLERANCE) fail('the title differs from the native render');
  // The tolerance must still see a render that is off by a few pixels or
  // lacks its start button.
  const startButton = await waitForNode(page, 'btnGameStart');
  const broken = await brokenRenders(page, native, 8, startButton.rect);
  for (const [fault, picture] of [['moved 8 px down', broken[0]], ['without its start button', broken[1]]]) {
    const share = (await differingShare(page, pageTitle, picture)).share;
    console.log(`a title ${fault} differs in ${share.toFixed(3)} of the blocks`);
    if (!(share > TITLE_TOLERANCE)) fail(`the comparison passes a title ${fault}`);
  }

  // The store page opens in a new tab that cannot reach back; the first tap
  // also lets the sound play.
  await tap(page, 'btnReview');
  await page.waitForFunction(() => window.lumoraRecord.opened.length > 0, null, { timeout: 10000 });
  const opened = (await record(page)).opened;
  if (opened.length !== 1 || !/^https:\/\//.test(opened[0].url) || opened[0].target !== '_blank' ||
      opened[0].features !== 'noopener') {
    fail(`the store page was opened as ${JSON.stringify(opened)}`);
  }
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 })
    .catch(() => fail('the sound did not start on the first tap'));
  console.log(`the store page opens in a new tab (${opened[0].url}); the sound runs after the first tap`);

  await tap(page, 'btnGameStart');
  await waitForNode(page, 'ObjMainManager');
  await waitForNode(page, 'txtCurrentMedal', (node) => node.text === '500');
  for (let game = 1; game <= 3; ++game) {
    await tap(page, 'btnStart');
    await waitForNode(page, 'txtGameCount', (node) => node.text === String(game));
    await page.waitForTimeout(800);
  }
  console.log(`three games played; medals ${await textOf(page, 'txtCurrentMedal')}`);

  // Without a share sheet the picture is downloaded; with one it is shared
  // as a file. Either way it is the whole canvas.
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 20000 }), tap(page, 'btnShare')]);
  const downloaded = fs.readFileSync(await download.path());
  const size = pngSize(downloaded);
  if (download.suggestedFilename() !== 'LUMORA.png' || !size || size.width !== loaded.pixels.width ||
      size.height !== loaded.pixels.height) {
    fail(`the share downloaded ${download.suggestedFilename()} of ${JSON.stringify(size)}`);
  }
  await page.evaluate(() => { window.lumoraRecord.sheet = true; });
  await tap(page, 'btnShare');
  await page.waitForFunction(() => window.lumoraRecord.shared.length > 0, null, { timeout: 20000 })
    .catch(() => fail('with a share sheet the picture was not shared'));
  const shared = (await record(page)).shared[0];
  const file = shared.files[0];
  if (shared.files.length !== 1 || file.type !== 'image/png' || file.width !== loaded.pixels.width ||
      file.height !== loaded.pixels.height || !shared.text.includes('#ルモラ')) {
    fail(`the share sheet got ${JSON.stringify(shared)}`);
  }
  console.log(`the screen is shared as a ${file.width}x${file.height} picture, or downloaded without a share sheet`);

  // The saved game is the database file alone: a rollback journal, no WAL
  // side files for the copy into IndexedDB to miss.
  const folder = await page.evaluate(() => ({
    names: FS.readdir('/data'), header: [...FS.readFile('/data/LUMORA.sqlite').subarray(18, 20)],
  }));
  if (folder.names.some((name) => /-(wal|shm|journal)$/.test(name)) || folder.header.join() !== '1,1') {
    fail(`the data folder holds ${JSON.stringify(folder)}`);
  }

  // Turned to landscape and reloaded there: the page opens in landscape, the
  // canvas keeps the widest shape the game takes (3:4), centred, and a tap
  // still lands on the button under the finger.
  const medals = await textOf(page, 'txtCurrentMedal');
  await page.setViewportSize({ width: 844, height: 390 });
  await page.reload();
  await waitForNode(page, 'btnDialogA1');
  const offer = await textOf(page, 'txtBtnDialogA1');
  if (offer !== '続きから') fail(`after the reload the title offers "${offer}", not to continue`);
  console.log('after the reload the title offers to continue the play');
  await expectFit(page, 844, 390);
  await tap(page, 'btnDialogA1');
  await waitForNode(page, 'ObjMainManager');
  // The reload saved the play: it goes on after its third game.
  await waitForNode(page, 'txtGameCount', (node) => node.text === '3')
    .catch(async () => fail(`the continued play is at game ${await textOf(page, 'txtGameCount')}, not 3`));
  await waitForNode(page, 'txtCurrentMedal', (node) => node.text === medals)
    .catch(async () => fail(`the continued play has ${await textOf(page, 'txtCurrentMedal')} medals, not ${medals}`));
  console.log('opened in landscape the canvas keeps a 3:4 shape and the play continues after its third game');
  // Turned back while it runs, and on a taller phone: filled and sharp.
  await expectFit(page, 390, 844);
  await expectFit(page, 412, 915);
  console.log('turned to portrait the running page fills 390x844 and 412x915 at full sharpness');

  // A game played on the taller screen and the tab closed: a new tab
  // continues after it.
  await tap(page, 'btnStart');
  await waitForNode(page, 'txtGameCount', (node) => node.text === '4');
  await page.waitForTimeout(800);
  await page.close();
  const again = await context.newPage();
  again.on('pageerror', (error) => errors.push(String(error)));
  await again.goto(url);
  await tap(again, 'btnDialogA1');
  await waitForNode(again, 'txtGameCount', (node) => node.text === '4')
    .catch(async () => fail(`after the tab was closed the play is at game ${await textOf(again, 'txtGameCount')}`));
  console.log('after the tab was closed a new one continues the play');

  // Leaving at the worst moments, several times each: a reload or a closed
  // tab 0.2 s after tapping start (the tap's game is over at its release),
  // and the browser killed 0.25 s after a game was saved (a killed browser
  // sends no page hide). No finished game may be lost.
  let current = again;
  const ways = ['reload', 'close', 'kill'].flatMap((way) => Array(LEAVE_REPEATS).fill(way));
  for (const way of ways) {
    const { game: finished, tapped } = await playGame(current);
    if (way === 'kill') {
      await current.waitForTimeout(250);
      killBrowser(profile);
      await context.close().catch(() => {});
      context = await launchPhone(profile, 3);
      current = await context.newPage();
    } else {
      await current.waitForTimeout(Math.max(0, tapped + 200 - Date.now()));
      if (way === 'reload') {
        await current.reload();
      } else {
        await current.close();
        current = await context.newPage();
      }
    }
    if (way !== 'reload') {
      current.on('pageerror', (error) => errors.push(String(error)));
      await current.goto(url);
    }
    await tap(current, 'btnDialogA1');
    await waitForNode(current, 'ObjMainManager');
    await waitForNode(current, 'txtGameCount', (node) => Number(node.text) >= finished, LEAVE_TIMEOUT_MS)
      .catch(async () => fail(`after a ${way} right after game ${finished} the play is at game ` +
        `${await textOf(current, 'txtGameCount')}`));
  }
  console.log(`after ${LEAVE_REPEATS} reloads and ${LEAVE_REPEATS} closed tabs 0.2 s after a tap and ` +
    `${LEAVE_REPEATS} browser kills 0.25 s after a save, every play went on from its last finished game`);

  // The service worker keeps the build: with the network gone, a new tab
  // starts, continues the play and plays a game.
  await current.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!window.lumora.lateArrived) await new Promise((resolve) => setTimeout(resolve, 100));
  });
  const played = Number(await textOf(current, 'txtGameCount'));
  await context.setOffline(true);
  const offline = await context.newPage();
  offline.on('pageerror', (error) => errors.push(String(error)));
  await offline.goto(url);
  await tap(offline, 'btnDialogA1');
  await waitForNode(offline, 'txtGameCount', (node) => Number(node.text) === played)
    .catch(async () => fail(`offline the play is at game ${await textOf(offline, 'txtGameCount')}, not ${played}`));
  await tap(offline, 'btnStart');
  await waitForNode(offline, 'txtGameCount', (node) => Number(node.text) === played + 1)
    .catch(() => fail('offline the start button played no game'));
  console.log('offline a new tab starts from the service worker and plays');
  if (errors.length) fail(`errors in the page: ${errors.join('; ')}`);
  console.log('phone test passed');
} catch (error) {
  console.error(`phone test FAILED: ${error.message}`);
  // The page's last words, for a failure seen only on a loaded machine.
  console.error(pageLog.slice(-40).map((line) => `  page: ${line}`).join('\n'));
  status = 1;
} finally {
  await context.close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(status);
