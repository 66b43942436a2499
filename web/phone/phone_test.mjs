// The page in Chromium as a phone: 390x844 CSS pixels at device pixel ratio 3,
// touch and a phone's user agent. Waits for the title, compares it with the
// native render of the same size, taps ゲームスタート, plays three games by
// tapping the start button, reloads and expects the offer to continue, then
// turns to landscape and continues the play there.
//   node phone_test.mjs WEB_BUILD NATIVE_LUMORA NATIVE_ASSETS
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { capture, fail, launchPhone, serve, tap, textOf, waitForNode } from './page_driver.mjs';

const [webDir, nativeLumora, nativeAssets] = process.argv.slice(2);
if (!webDir || !nativeLumora || !nativeAssets) {
  console.error('usage: node phone_test.mjs WEB_BUILD NATIVE_LUMORA NATIVE_ASSETS');
  process.exit(2);
}
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-phone-'));

// Share of 10x10 pixel blocks whose mean colour differs by more than 16 in a
// channel, both PNG files decoded by the browser. Blocks, not pixels: the
// title's sparkles and pulsing subtitle move between the two renders, while
// a missing text, picture or a wrong scale changes whole blocks.
async function differingShare(page, pngA, pngB) {
  return page.evaluate(async ([a, b]) => {
    const BLOCK = 10;
    const decode = async (base64) => {
      const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
      const bitmap = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const means = (image) => {
      const columns = Math.floor(image.width / BLOCK);
      const rows = Math.floor(image.height / BLOCK);
      const sums = new Float64Array(columns * rows * 3);
      for (let y = 0; y < rows * BLOCK; ++y) {
        for (let x = 0; x < columns * BLOCK; ++x) {
          const block = (Math.floor(y / BLOCK) * columns + Math.floor(x / BLOCK)) * 3;
          const pixel = (y * image.width + x) * 4;
          for (let c = 0; c < 3; ++c) sums[block + c] += image.data[pixel + c];
        }
      }
      return sums.map((sum) => sum / (BLOCK * BLOCK));
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    const [mx, my] = [means(x), means(y)];
    let differing = 0;
    for (let i = 0; i < mx.length; i += 3) {
      if (Math.abs(mx[i] - my[i]) > 16 || Math.abs(mx[i + 1] - my[i + 1]) > 16 ||
          Math.abs(mx[i + 2] - my[i + 2]) > 16) {
        differing += 1;
      }
    }
    return { share: differing / (mx.length / 3) };
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}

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

const server = await serve(webDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const context = await launchPhone(path.join(work, 'profile'), 3);
let status = 0;
try {
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => { if (process.env.LUMORA_PHONE_LOG) console.log('page:', message.text()); });
  await page.goto(url);
  await waitForNode(page, 'btnGameStart');
  const loaded = await page.evaluate(() => ({
    pixels: window.lumora.pixelSize, firstFrameMs: window.lumora.firstFrameMs,
    title: document.title, manifest: !!document.querySelector('link[rel=manifest]'),
  }));
  console.log(`title after ${Math.round(loaded.firstFrameMs)} ms to the first frame; canvas ` +
    `${loaded.pixels.width}x${loaded.pixels.height}`);
  if (loaded.title !== 'LUMORA' || !loaded.manifest) fail('the page lacks its title or manifest');
  // The pixel ratio is held at 2 on this 3x phone.
  if (loaded.pixels.width > 390 * 2) fail(`canvas ${loaded.pixels.width} px wide: pixel ratio not capped`);

  await page.waitForTimeout(3000);
  const pageTitle = await capture(page);
  const native = nativeTitle(loaded.pixels.width, loaded.pixels.height);
  if (process.env.LUMORA_PHONE_KEEP) {
    fs.writeFileSync(path.join(process.env.LUMORA_PHONE_KEEP, 'page-title.png'), pageTitle);
    fs.writeFileSync(path.join(process.env.LUMORA_PHONE_KEEP, 'native-title.png'), native);
  }
  const difference = await differingShare(page, pageTitle, native);
  console.log('title against the native render:', JSON.stringify(difference));
  if (difference.size || difference.share > 0.03) fail('the title differs from the native render');

  await tap(page, 'btnGameStart');
  await waitForNode(page, 'ObjMainManager');
  await waitForNode(page, 'txtCurrentMedal', (node) => node.text === '500');
  for (let game = 1; game <= 3; ++game) {
    await tap(page, 'btnStart');
    await waitForNode(page, 'txtGameCount', (node) => node.text === String(game));
    await page.waitForTimeout(800);
  }
  console.log(`three games played; medals ${await textOf(page, 'txtCurrentMedal')}`);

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
  console.log('in landscape the canvas is letterboxed and the play continues');
  if (errors.length) fail(`errors in the page: ${errors.join('; ')}`);
  console.log('phone test passed');
} catch (error) {
  console.error(`phone test FAILED: ${error.message}`);
  status = 1;
} finally {
  await context.close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(status);
