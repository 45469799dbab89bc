// The page a Vexkit program runs in: the canvas that is its screen, the key
// and pointer events it gets, the program's start, its end and a new run.
// The program itself (PROGRAM.js and PROGRAM.wasm beside this file, made by
// emscripten) reaches the page through the object handed to it as
// Module.vxkPage; the web host turns what it gets into the PC's input.
'use strict';

(() => {
  const kFont = 'default8x16.psf';
  const page = document.documentElement.dataset;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const status = document.getElementById('status');
  const ending = document.getElementById('ending');
  const endText = document.getElementById('end-text');
  const output = document.getElementById('output');
  const again = document.getElementById('again');

  // --- The program's command line, from the page's address ---------------

  // ?mouse=0 runs the program as on a PC without a mouse driver.
  function argumentsFromAddress(search) {
    const params = new URLSearchParams(search);
    const args = [];
    const mouse = params.get('mouse');
    if (mouse !== null && mouse !== '1') {
      if (mouse !== '0') throw new Error(`mouse=${mouse} in the address: mouse takes 0 (no mouse driver) or 1`);
      args.push('--no-mouse');
    }
    return args;
  }

  // --- The screen: whole multiples of its 720 x 400 pixels ---------------

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min((window.innerWidth * ratio) / canvas.width,
                          ((window.innerHeight - 80) * ratio) / canvas.height);
    // Crisp pixels need a whole number of device pixels for each; a window
    // too small for even one is filled as well as it can be.
    const scale = room >= 1 ? Math.floor(room) : room;
    canvas.style.width = `${(canvas.width * scale) / ratio}px`;
    canvas.style.height = `${(canvas.height * scale) / ratio}px`;
  }

  // --- Input: queued for the program, which takes it when it polls ---------

  const events = [];
  let sleeping = null;  // the program's wait: its timer and how to wake it

  function queue(event) {
    events.push(event);
    if (!sleeping) return;
    const { timer, wakeUp } = sleeping;
    sleeping = null;
    clearTimeout(timer);
    queueMicrotask(wakeUp);
  }

  canvas.addEventListener('keydown', (e) => {
    // With Meta the key is the system's or the browser's shortcut.
    if (e.metaKey) return;
    e.preventDefault();
    queue({
      kind: 'key', code: e.code, key: e.key, shift: e.shiftKey, ctrl: e.ctrlKey,
      alt: e.altKey, altGraph: e.getModifierState('AltGraph'), meta: false,
    });
  });

  function pointer(e) {
    const box = canvas.getBoundingClientRect();
    queue({
      kind: 'pointer', x: e.clientX - box.left, y: e.clientY - box.top,
      width: box.width, height: box.height, buttons: e.type === 'pointercancel' ? 0 : e.buttons,
    });
  }
  canvas.addEventListener('pointerdown', (e) => {
    canvas.focus();
    canvas.setPointerCapture(e.pointerId);
    pointer(e);
  });
  for (const type of ['pointermove', 'pointerup', 'pointercancel']) canvas.addEventListener(type, pointer);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  function showFocus() {
    status.textContent = document.activeElement === canvas
      ? 'Keys and the mouse go to the PC.'
      : 'Click the screen to give it the keyboard.';
  }
  canvas.addEventListener('focus', showFocus);
  canvas.addEventListener('blur', showFocus);

  // --- What the program calls -------------------------------------------------

  function pageFor(font) {
    return {
      font,
      nextEvent(keys) {
        if (events.length === 0 || (!keys && events[0].kind === 'key')) return null;
        return events.shift();
      },
      show(rgba, width, height) {
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
        context.putImageData(new ImageData(pixels, width, height), 0, 0);
      },
      // A negative time: the program waits for input alone, and no timer
      // wakes the page meanwhile.
      sleep(millis, wakeUp) {
        const timer = millis < 0 ? null : setTimeout(() => { sleeping = null; wakeUp(); }, millis);
        sleeping = { timer, wakeUp };
      },
    };
  }

  // --- A run of the program -----------------------------------------------------

  function end(message, lines) {
    sleeping = null;
    events.length = 0;
    endText.textContent = message;
    output.textContent = lines.join('\n');
    output.hidden = lines.length === 0;
    ending.hidden = false;
    again.focus();
  }

  async function run(font, args) {
    ending.hidden = true;
    events.length = 0;
    const lines = [];
    let stopped = null;
    const module = await VxkProgram({
      vxkPage: pageFor(font),
      print: (text) => lines.push(text),
      printErr: (text) => lines.push(text),
      onAbort: (what) => { stopped = what; },
      locateFile: (file) => file,
    });
    canvas.focus();
    showFocus();
    const argv = [page.program, ...args].map((arg) => {
      const size = module.lengthBytesUTF8(arg) + 1;
      const at = module._malloc(size);
      module.stringToUTF8(arg, at, size);
      return at;
    });
    const table = module._malloc(4 * (argv.length + 1));
    argv.forEach((at, i) => { module.HEAP32[(table >> 2) + i] = at; });
    module.HEAP32[(table >> 2) + argv.length] = 0;
    try {
      const exitStatus = await module.ccall('main', 'number', ['number', 'number'],
                                            [argv.length, table], { async: true });
      module._fflush(0);  // a last line without its newline
      end(`${page.program} ended with exit status ${exitStatus}.`, lines);
    } catch (error) {
      // exit() from within the program ends the run the same way.
      if (error && error.name === 'ExitStatus') {
        end(`${page.program} ended with exit status ${error.status}.`, lines);
      } else {
        end(`${page.program} stopped: ${stopped || error}`, lines);
      }
    }
  }

  async function start() {
    fitCanvas();
    window.addEventListener('resize', fitCanvas);
    let args;
    try {
      args = argumentsFromAddress(window.location.search);
    } catch (error) {
      end(error.message, []);
      again.hidden = true;
      return;
    }
    const response = await fetch(kFont).catch(() => null);
    if (!response || !response.ok) {
      end(`The VGA font ${kFont} could not be loaded beside the page.`, []);
      again.hidden = true;
      return;
    }
    const font = new Uint8Array(await response.arrayBuffer());
    again.addEventListener('click', () => run(font, args));
    await run(font, args);
  }

  start();
})();
