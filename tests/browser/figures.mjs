// The figures the browser tests print: measured, never asserted, as the
// machines they run on are shared and noisy.
import fs from 'node:fs';

export const median = (values) => {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Processor time of the browser's process and all its children, in clock
// ticks, from /proc.
function processTreeTicks(root) {
  const children = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const pending = [root];
  while (pending.length) {
    const pid = pending.pop();
    total += ticks.get(pid) ?? 0;
    pending.push(...(children.get(pid) ?? []));
  }
  return total;
}

// The page's processor use from `from` to `to` ms after `since` (a
// performance.now() of this process), as percentages of one core: its main
// thread's busy time as the DevTools protocol counts it, and all of
// chromium's processes as the kernel counts them.
export async function idleUse(page, browser, from, to, since) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  await sleep(Math.max(0, since + from - performance.now()));
  const taskTime = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
  const pid = browser.process().pid;
  const ticksPerSecond = 100;  // USER_HZ on Linux
  const [tasks0, ticks0, t0] = [await taskTime(), processTreeTicks(pid), performance.now()];
  await sleep(Math.max(0, since + to - performance.now()));
  const [tasks1, ticks1, t1] = [await taskTime(), processTreeTicks(pid), performance.now()];
  const seconds = (t1 - t0) / 1000;
  await session.detach();
  return {
    mainThread: (100 * (tasks1 - tasks0)) / seconds,
    allProcesses: (100 * (ticks1 - ticks0)) / ticksPerSecond / seconds,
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
