// The figures the browser tests print: measured, never asserted, as the
// machines they run on are shared and noisy.
import fs from 'node:fs';

export const median = (values) => {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Processor time in clock ticks, as the kernel counts it, of chromium's
// processes (the browser's process and all below it), of its renderers
// (the processes that run pages), and of the renderers' main threads (where
// a page's script and WebAssembly run).
function chromiumTicks(browserPid) {
  const read = (file) => {
    try {
      const stat = fs.readFileSync(file, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      return { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) };
    } catch {
      return null;  // gone meanwhile
    }
  };
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    const stat = /^\d+$/.test(entry) ? read(`/proc/${entry}/stat`) : null;
    if (!stat) continue;
    if (!children.has(stat.parent)) children.set(stat.parent, []);
    children.get(stat.parent).push(Number(entry));
  }
  const total = { all: 0, renderers: 0, mainThreads: 0 };
  const pending = [browserPid];
  while (pending.length) {
    const pid = pending.pop();
    pending.push(...(children.get(pid) ?? []));
    const ticks = read(`/proc/${pid}/stat`)?.ticks ?? 0;
    total.all += ticks;
    let command = '';
    try {
      command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch {
      continue;
    }
    if (!command.includes('--type=renderer')) continue;
    total.renderers += ticks;
    total.mainThreads += read(`/proc/${pid}/task/${pid}/stat`)?.ticks ?? 0;
  }
  return total;
}

// The page's processor use from `from` to `to` ms after `since` (a
// performance.now() of this process), as percentages of one core, and how
// often a second the program woke up. Processor time, not the time tasks
// took, so that a machine busy with other work does not inflate it. The
// span is measured in `parts`: their median leaves out the browser's own
// housekeeping, which comes every half minute or so, and their mean takes
// it in.
export async function idleUse(page, browser, from, to, since, parts) {
  await sleep(Math.max(0, since + from - performance.now()));
  const pid = browser.process().pid;
  const ticksPerSecond = 100;  // USER_HZ on Linux
  const timers = () => page.evaluate(() => window.__vxkWatch.timers);
  const samples = [[chromiumTicks(pid), await timers(), performance.now()]];
  for (let i = 1; i <= parts; ++i) {
    await sleep(Math.max(0, since + from + ((to - from) * i) / parts - performance.now()));
    samples.push([chromiumTicks(pid), await timers(), performance.now()]);
  }
  const figure = (key) => {
    const percent = (a, b) => (100 * (b[0][key] - a[0][key])) / ticksPerSecond / ((b[2] - a[2]) / 1000);
    const each = samples.slice(1).map((sample, i) => percent(samples[i], sample));
    return { median: median(each), mean: percent(samples[0], samples[parts]) };
  };
  const [first, last] = [samples[0], samples[parts]];
  return {
    mainThread: figure('mainThreads'),
    renderer: figure('renderers'),
    allProcesses: figure('all'),
    wakeUps: (last[1] - first[1]) / ((last[2] - first[2]) / 1000),
  };
}

// Presses `key` `times` times, each once the canvas has answered the one
// before; for each, how long after the key event the canvas was drawn, and
// how long until the animation frame that put it on the screen.
export async function keyToCanvas(page, key, times) {
  const samples = [];
  for (let i = 0; i < times; ++i) {
    const before = await page.evaluate(() => window.__vxkWatch.presented.length);
    await page.keyboard.press(key);
    await page.waitForFunction((n) => window.__vxkWatch.presented.length > n, {}, before);
    samples.push(await page.evaluate(() => {
      const watch = window.__vxkWatch;
      const key = watch.keys[watch.keys.length - 1];
      const [drawn, presented] = watch.presented.find(([frame]) => frame >= key);
      return { drawn: drawn - key, presented: presented - key };
    }));
    await sleep(50);
  }
  return samples;
}
