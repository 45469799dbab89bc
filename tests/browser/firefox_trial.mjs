// A trial by hand in Firefox (Debian's firefox-esr, installed by hand: not
// part of the test command), driven through WebDriver BiDi: each path of
// the demonstration walked as the browser tests walk it in chromium, the
// canvas compared with the pictures at every point. Puppeteer's mouse
// presses one button at a time, so the walk's one chord (both buttons at
// once, at the with-mouse path's "mouse-state-2-again") comes to the
// program as two changes and the path parts from the pictures there.
//
//   node firefox_trial.mjs SITE-DIR POINTS-DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { installWatch, waitForPicture } from './canvas_watch.mjs';
import { serve } from './static_server.mjs';
import { act, kViewerPause, puppeteerMouse, sleep } from './viewer.mjs';

const [site, points] = process.argv.slice(2).map((p) => path.resolve(p));
if (!site || !points) {
  console.error('usage: node firefox_trial.mjs SITE-DIR POINTS-DIR');
  process.exit(2);
}
const walk = JSON.parse(fs.readFileSync(path.join(points, 'walk.json'), 'utf8'));
const server = await serve(site);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vxk-firefox-'));
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: process.env.VXK_FIREFOX ?? '/usr/bin/firefox-esr',
  headless: true, userDataDir: profile,
});
console.log(await browser.version());
try {
  for (const walkedPath of walk.paths) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.setViewport({ width: 800, height: 500 });
    await page.evaluateOnNewDocument(installWatch);
    await page.goto(`${server.url}/${walkedPath.mouse ? '' : '?mouse=0'}`);
    const pointer = { row: 0, column: 0, buttons: 0 };
    let matched = 0, parted = '';
    for (const point of walkedPath.points) {
      const png = fs.readFileSync(path.join(points, point.picture)).toString('base64');
      const result = await page.evaluate(waitForPicture, png, 20000);
      if (!result.matched) {
        parted = `; parted at "${point.name}" (${result.differing} pixels)`;
        break;
      }
      ++matched;
      if (point.steps.length === 0) continue;
      await sleep(kViewerPause);
      await act(page, puppeteerMouse(page), point.steps, pointer);
    }
    console.log(`${walkedPath.name}: ${matched} of ${walkedPath.points.length} points as pictured${parted}; ` +
                `errors: ${errors.length ? errors.join(' | ') : 'none'}`);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
