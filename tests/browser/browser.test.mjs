// The demonstration and a toolkit program in a real browser: Debian's
// chromium, headless, driven through the DevTools protocol with real key,
// mouse and touch events. Each of the demonstration's three paths is
// walked as the headless walkthrough walks it, and at every point where
// the demonstration waits the canvas must equal, pixel for pixel, the
// picture vxk-pictures drew for that point. Also prints the figures: the
// page's processor use while it waits for a key, the time from a key to
// the canvas's change, and from loading the page to its first screen.
//
//   node browser.test.mjs SITE-DIR POINTS-DIR
//
// SITE-DIR is what scripts/web.sh builds; POINTS-DIR holds the pictures and
// walk.json that `vxk-pictures --script POINTS-DIR/walk.json POINTS-DIR`
// writes. A point whose picture never shows has its canvas saved beside
// the pictures as FAILED-<path>-<point>.png.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { installWatch, waitForPicture } from './canvas_watch.mjs';
import { idleUse, keyToCanvas, median } from './figures.mjs';
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';
import { act, devToolsMouse, kViewerPause, sleep } from './viewer.mjs';

const [siteDir, pointsDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (!siteDir || !pointsDir) {
  console.error('usage: node browser.test.mjs SITE-DIR POINTS-DIR');
  process.exit(2);
}
const walk = JSON.parse(fs.readFileSync(path.join(pointsDir, 'walk.json'), 'utf8'));

// The longest any point takes to come: the three-second pause, and a slow
// machine's first load.
const kPointTimeout = 20000;

let server, browser;
const loads = [];   // page load to its first screen, per page
const keyTimes = [];

before(async () => {
  server = await serve(siteDir);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  console.log(`# page load to the first screen: median ${median(loads).toFixed(0)} ms ` +
              `(${loads.map((t) => t.toFixed(0)).join(', ')})`);
  if (keyTimes.length) {
    const drawn = keyTimes.map((k) => k.drawn), shown = keyTimes.map((k) => k.presented);
    console.log(`# key to canvas over ${keyTimes.length} keys: drawn after median ` +
                `${median(drawn).toFixed(1)} ms (worst ${Math.max(...drawn).toFixed(1)}), ` +
                `on screen at the next animation frame after median ${median(shown).toFixed(1)} ms ` +
                `(worst ${Math.max(...shown).toFixed(1)}); one frame is 16.7 ms at 60 Hz`);
  }
});

// A fresh page: errors it logs are collected, the canvas is watched, and
// the mouse goes through the DevTools protocol.
async function open(address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 500 });
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('requestfailed', (r) => errors.push(`${r.url()}: ${r.failure()?.errorText}`));
  await page.evaluateOnNewDocument(installWatch);
  const mouse = devToolsMouse(await page.createCDPSession());
  await page.goto(`${server.url}${address}`);
  return { page, errors, mouse };
}

async function firstScreen(page) {
  await page.waitForFunction(() => window.__vxkWatch.frames.length > 0, { timeout: kPointTimeout });
  loads.push(await page.evaluate(() => window.__vxkWatch.frames[0]));
}

async function expectPicture(page, pathName, point) {
  const png = fs.readFileSync(path.join(pointsDir, point.picture));
  const result = await page.evaluate(waitForPicture, png.toString('base64'), kPointTimeout);
  if (!result.matched) {
    const canvas = await page.$('#screen');
    await canvas.screenshot({ path: path.join(pointsDir, `FAILED-${pathName}-${point.name}.png`) });
  }
  assert.ok(result.matched, `${pathName}: at "${point.name}" the canvas never showed ` +
            `${point.picture}: ${result.differing} pixels differ, in cells ${result.cells}`);
}

async function walkPath(walkedPath, extra = {}) {
  const { page, errors, mouse } = await open(walkedPath.mouse ? '/' : '/?mouse=0');
  await firstScreen(page);
  const pointer = { row: 0, column: 0, buttons: 0 };
  for (const point of walkedPath.points) {
    await expectPicture(page, walkedPath.name, point);
    if (extra[point.name]) await extra[point.name](page, point);
    if (point.steps.length === 0) continue;
    await sleep(kViewerPause);
    await act(page, mouse, point.steps, pointer, extra.tapAt === point.name);
  }
  await page.waitForSelector('#ending:not([hidden])', { timeout: kPointTimeout });
  assert.match(await page.$eval('#end-text', (e) => e.textContent), /exit status 0\./);
  assert.deepEqual(errors, [], `${walkedPath.name}: the page logged errors`);
  return page;
}

const pathNamed = (name) => walk.paths.find((p) => p.name === name);

test('without a mouse driver, keys alone walk the demonstration; figures while it waits', async () => {
  const page = await walkPath(pathNamed('without-mouse'), {
    // The program rests between polls after a second of quiet, longer
    // after ten; the first seconds also hold the browser's own start-up
    // work (compiling the WebAssembly again, optimised), left out here.
    welcome: async (page) => {
      const since = performance.now();
      for (const [from, to, parts] of [[2000, 10000, 4], [11000, 41000, 10]]) {
        const use = await idleUse(page, browser, from, to, since, parts);
        const show = ({ median, mean }) => `${median.toFixed(2)} (mean ${mean.toFixed(2)})`;
        console.log(`# waiting for a key, ${from / 1000} to ${to / 1000} s after the screen came: ` +
                    `${use.wakeUps.toFixed(1)} wake-ups a second; processor use in % of a core, ` +
                    `the median of ${parts} spans: the page's main thread ${show(use.mainThread)}, ` +
                    `its renderer process ${show(use.renderer)}, all of chromium's processes ` +
                    `${show(use.allProcesses)}`);
      }
    },
    // Twenty presses of Down take the highlight round the four items five
    // times, back where the walk expects it.
    menu: async (page, point) => {
      keyTimes.push(...await keyToCanvas(page, 'ArrowDown', 20));
      await expectPicture(page, 'without-mouse', point);
    },
  });
  await page.close();
});

test('with the mouse: clicks, a tap and the pointer walk the demonstration', async () => {
  const page = await walkPath(pathNamed('with-mouse'), { tapAt: 'mouse-chosen' });
  await page.close();
});

test('declining the mouse, keys walk the demonstration; the page runs it again', async () => {
  const walkedPath = pathNamed('answer-no');
  const page = await walkPath(walkedPath);
  await page.click('#again');
  await expectPicture(page, walkedPath.name, walkedPath.points[0]);
  await page.close();
});

test('a toolkit program as it stands is a page too: hello takes keys only while its screen has focus', async () => {
  const { page, errors } = await open('/hello/');
  await firstScreen(page);
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('x');
  await sleep(kViewerPause);
  assert.equal(await page.$eval('#ending', (e) => e.hidden), true, 'a key without focus reached it');
  // Tab goes to the program (any key ends hello), not to the browser.
  await page.focus('#screen');
  await page.keyboard.press('Tab');
  await page.waitForSelector('#ending:not([hidden])', { timeout: kPointTimeout });
  assert.equal(await page.$eval('#end-text', (e) => e.textContent), 'vxk-hello ended with exit status 0.');
  assert.equal(await page.$eval('#output', (e) => e.textContent), 'Goodbye.');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the screen is scaled by whole numbers of device pixels to fit the window', async () => {
  const { page, errors } = await open('/hello/');
  await firstScreen(page);
  // Each viewport, and how many device pixels each of the screen's take.
  const cases = [
    [{ width: 800, height: 500 }, 1],
    [{ width: 1600, height: 1000 }, 2],
    [{ width: 800, height: 500, deviceScaleFactor: 2 }, 2],
    [{ width: 1000, height: 600, deviceScaleFactor: 1.5 }, 1],
  ];
  for (const [viewport, scale] of cases) {
    await page.setViewport(viewport);
    const ratio = viewport.deviceScaleFactor ?? 1;
    const size = () => page.$eval('#screen', (e, r) => {
      const box = e.getBoundingClientRect();
      return [Math.round(box.width * r), Math.round(box.height * r)];
    }, ratio);
    await page.waitForFunction((w, r) => Math.round(document.getElementById('screen')
      .getBoundingClientRect().width * r) === w, { timeout: 5000 }, 720 * scale, ratio).catch(() => {});
    assert.deepEqual(await size(), [720 * scale, 400 * scale], JSON.stringify(viewport));
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('an address the program cannot take is said so, and nothing runs', async () => {
  const { page, errors } = await open('/?mouse=maybe');
  await page.waitForSelector('#ending:not([hidden])');
  assert.match(await page.$eval('#end-text', (e) => e.textContent), /mouse=maybe .* takes 0 .* or 1/);
  assert.equal(await page.evaluate(() => window.__vxkWatch.frames.length), 0);
  assert.deepEqual(errors, []);
  await page.close();
});
