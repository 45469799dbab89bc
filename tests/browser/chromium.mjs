// Debian's chromium, headless, for the tests: never a browser of
// puppeteer's own. As root it needs --no-sandbox; the networking flags keep
// it from reaching for services on a closed network.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

export const kChromium = process.env.VXK_CHROMIUM ?? '/usr/bin/chromium';

export async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vxk-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
  browser.process().once('exit', () => fs.rmSync(profile, { recursive: true, force: true, maxRetries: 3 }));
  return browser;
}
