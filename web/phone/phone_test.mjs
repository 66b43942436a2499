// The page in Chromium as a phone: 390x844 CSS pixels at device pixel ratio 3,
// touch and a phone's user agent. Checks what a home screen reads from the
// page, waits for the title and compares it with the native render of the
// same size, opens the store page, taps ゲームスタート, plays three games by
// tapping the start button, shares the screen both ways, reloads and expects
// the offer to continue, turns to landscape and continues the same play
// there, plays a fourth game, closes the tab and continues in a new one.
//   node phone_test.mjs WEB_BUILD NATIVE_LUMORA NATIVE_ASSETS
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { capture, fail, launchPhone, serve, tap, textOf, waitForNode } from './page_driver.mjs';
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

// Width and height from a PNG file's header.
function pngSize(bytes) {
  if (bytes.length < 24 || bytes.toString('latin1', 1, 4) !== 'PNG') return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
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
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (process.env.LUMORA_PHONE_LOG) console.log('page:', message.text());
    pageLog.push(message.text());
  });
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

  const medals = await textOf(page, 'txtCurrentMedal');
  await page.reload();
  await waitForNode(page, 'btnDialogA1');
  const offer = await textOf(page, 'txtBtnDialogA1');
  if (offer !== '続きから') fail(`after the reload the title offers "${offer}", not to continue`);
  console.log('after the reload the title offers to continue the play');

  // Turned to landscape, the canvas keeps the portrait shape, centred, and a
  // tap still lands on the button under the finger.
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(500);
  const box = await page.evaluate(() => {
    const rect = document.getElementById('canvas').getBoundingClientRect();
    return { left: rect.left, width: rect.width, height: rect.height };
  });
  if (box.height !== 390 || Math.abs(box.width / box.height - 9 / 16) > 0.01 ||
      Math.abs(box.left + box.width / 2 - 422) > 1) {
    fail(`in landscape the canvas is not letterboxed: ${JSON.stringify(box)}`);
  }
  await tap(page, 'btnDialogA1');
  await waitForNode(page, 'ObjMainManager');
  // The reload saved the play on page hide: it goes on after its third game.
  await waitForNode(page, 'txtGameCount', (node) => node.text === '3')
    .catch(async () => fail(`the continued play is at game ${await textOf(page, 'txtGameCount')}, not 3`));
  await waitForNode(page, 'txtCurrentMedal', (node) => node.text === medals)
    .catch(async () => fail(`the continued play has ${await textOf(page, 'txtCurrentMedal')} medals, not ${medals}`));
  console.log('in landscape the canvas is letterboxed and the play continues after its third game');

  // A game played there and the tab closed: a new tab continues after it.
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

  // A killed browser sends no page hide: what a finished game saved must
  // already be in IndexedDB a moment later.
  await tap(again, 'btnStart');
  await waitForNode(again, 'txtGameCount', (node) => node.text === '5');
  await again.waitForTimeout(3000);
  killBrowser(profile);
  await context.close().catch(() => {});
  context = await launchPhone(profile, 3);
  const revived = await context.newPage();
  revived.on('pageerror', (error) => errors.push(String(error)));
  await revived.goto(url);
  await tap(revived, 'btnDialogA1');
  await waitForNode(revived, 'txtGameCount', (node) => node.text === '5')
    .catch(async () => fail(`after the browser was killed the play is at game ${await textOf(revived, 'txtGameCount')}`));
  console.log('after the browser was killed the play continues after its last game');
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
