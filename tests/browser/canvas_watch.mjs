// What the tests put into each page before its own script runs: every frame
// the program puts on the canvas is timed and compared with the picture the
// test waits for; every keydown is timed, so that the time from a key to
// the canvas's change can be told; the page's timers are counted.

export function installWatch() {
  const watch = {
    keys: [],          // keydown timestamps
    frames: [],        // when each frame was put on the canvas
    presented: [],     // [frame time, the next animation frame's time]
    expected: null,    // the pixels waited for, as 32-bit words
    resolve: null,
  };
  window.__vxkWatch = watch;
  addEventListener('keydown', (e) => watch.keys.push(e.timeStamp), true);
  // The program's rests between polls are the page's timers.
  watch.timers = 0;
  const setTimer = window.setTimeout;
  window.setTimeout = function (...args) {
    watch.timers += 1;
    return setTimer.apply(this, args);
  };

  const same = (pixels, expected) => {
    const words = new Uint32Array(pixels.buffer, pixels.byteOffset, pixels.length / 4);
    if (words.length !== expected.length) return false;
    for (let i = 0; i < words.length; ++i) if (words[i] !== expected[i]) return false;
    return true;
  };
  watch.same = same;

  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    put.call(this, image, ...rest);
    const at = performance.now();
    watch.frames.push(at);
    requestAnimationFrame(() => watch.presented.push([at, performance.now()]));
    if (watch.expected && same(image.data, watch.expected)) {
      watch.expected = null;
      watch.resolve(true);
    }
  };
}

// In the page: waits until the canvas shows the PNG `base64`, for `timeout`
// milliseconds at most. Gives whether it did and, when not, how the canvas
// differs: the pixels that differ and the page cells that hold them.
export async function waitForPicture(base64, timeout) {
  const watch = window.__vxkWatch;
  const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
  const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none' });
  const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
  scratch.drawImage(bitmap, 0, 0);
  const wanted = scratch.getImageData(0, 0, bitmap.width, bitmap.height).data;
  const expected = new Uint32Array(wanted.buffer.slice(0));
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const current = () => context.getImageData(0, 0, canvas.width, canvas.height).data;
  if (watch.same(current(), expected)) return { matched: true };
  const matched = await new Promise((resolve) => {
    watch.expected = expected;
    watch.resolve = resolve;
    setTimeout(() => resolve(false), timeout);
  });
  watch.expected = null;
  if (matched) return { matched: true };
  const shown = new Uint32Array(current().buffer);
  let differing = 0;
  const cells = new Set();
  for (let i = 0; i < shown.length; ++i) {
    if (shown[i] === expected[i]) continue;
    ++differing;
    const x = i % canvas.width, y = Math.floor(i / canvas.width);
    cells.add(`${Math.floor(y / 16) + 1}:${Math.floor(x / 9) + 1}`);
  }
  return { matched: false, differing, cells: [...cells].slice(0, 12) };
}
