// The headless walkthrough's viewer in a real browser: it reads each screen
// for a moment, then acts with real input as the walk (vxk-pictures
// --script) says: keys, the mouse moving and clicking where the driver's
// pointer is, and where asked a finger's tap.

// The viewer reads each screen before answering, and holds a button a
// moment, as the headless walkthrough's viewer does.
export const kViewerPause = 250;
const kButtonHeld = 100;

const kCellWidth = 9, kCellHeight = 16;
const kScanKeys = { 72: 'ArrowUp', 80: 'ArrowDown', 75: 'ArrowLeft', 77: 'ArrowRight' };
const kButtons = [[1, 'left'], [2, 'right'], [4, 'middle']];

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function cellCentre(page, row, column) {
  const box = await (await page.$('#screen')).boundingBox();
  const scale = box.width / 720;
  return { x: box.x + (column - 0.5) * kCellWidth * scale, y: box.y + (row - 0.5) * kCellHeight * scale };
}

function keyName({ character, scanCode }) {
  if (character === 13) return 'Enter';
  if (character !== 0) return String.fromCharCode(character);
  if (!kScanKeys[scanCode]) throw new Error(`no key for scan code ${scanCode}`);
  return kScanKeys[scanCode];
}

// How the viewer's mouse reaches the page. Through the DevTools protocol
// one event may change several buttons at once, as the walk's chords do;
// through puppeteer's mouse (any browser) the buttons go one at a time.
export function devToolsMouse(session) {
  const mouse = async (type, at, buttons, button) => session.send('Input.dispatchMouseEvent',
    { type, x: at.x, y: at.y, buttons, ...(button ? { button, clickCount: 1 } : {}) });
  mouse.chords = true;
  return mouse;
}
export function puppeteerMouse(page) {
  const mouse = async (type, at, buttons, button) => {
    if (type === 'mouseMoved') return page.mouse.move(at.x, at.y);
    return type === 'mousePressed' ? page.mouse.down({ button }) : page.mouse.up({ button });
  };
  mouse.chords = false;
  return mouse;
}

// Takes the steps of one point. `pointer` is where the real pointer is and
// the buttons it holds: the host moves the driver's pointer only when the
// real one comes onto another cell, so to move onto the cell it is already
// on (after the program has moved the driver's pointer away) it first
// steps aside within the row, as a hand would. With `tap`, a click of the
// left button is a finger's tap.
export async function act(page, mouse, steps, pointer, tap = false) {
  const moveTo = async (row, column) => {
    await mouse('mouseMoved', await cellCentre(page, row, column), pointer.buttons);
    Object.assign(pointer, { row, column });
  };
  for (const [i, step] of steps.entries()) {
    if (i > 0) await sleep(kButtonHeld);
    if (step.key) {
      await page.keyboard.press(keyName(step.key));
    } else if (step.move) {
      const { row, column } = step.move;
      if (pointer.row === row && pointer.column === column) await moveTo(row, column === 80 ? 79 : column + 1);
      await moveTo(row, column);
    } else if (tap && step.buttons === 1 && steps[i + 1]?.buttons === 0) {
      const at = await cellCentre(page, step.row, step.column);
      await page.touchscreen.tap(at.x, at.y);
      Object.assign(pointer, { row: step.row, column: step.column });
      return;
    } else {
      await moveTo(step.row, step.column);
      const at = await cellCentre(page, step.row, step.column);
      const changed = pointer.buttons ^ step.buttons;
      for (const [bit, button] of kButtons.filter(([bit]) => changed & bit)) {
        await mouse(step.buttons & bit ? 'mousePressed' : 'mouseReleased', at, step.buttons, button);
        if (mouse.chords) break;  // the one event made the whole change
      }
      pointer.buttons = step.buttons;
    }
  }
}
