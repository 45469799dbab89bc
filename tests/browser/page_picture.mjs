// Takes the README's picture of the demonstration's page in chromium: the
// welcome screen as the page shows it, at its natural size.
//
//   node page_picture.mjs SITE-DIR OUT.png
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node page_picture.mjs SITE-DIR OUT.png');
  process.exit(2);
}
const server = await serve(site);
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 760, height: 470 });
  await page.goto(`${server.url}/`);
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('PC'));
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await page.screenshot({ path: out });
} finally {
  await browser.close();
  server.close();
}
