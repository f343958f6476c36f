// A player of the web edition: clicks at the game's pixels, reads the canvas
// and waits for the frames the native game shows for the same moves (made by
// global_setup.js).
const path = require('path');
const frames = require('./frames');

// Pixels a frame may differ from the native game's: the pointer, drawn where
// the browser's mouse last was, covers about 30 pixels at each of two places.
const POINTER_TOLERANCE = 150;
const POLL_MS = 100;

const referenceFrames = new Map();
function reference(name) {
  if (!referenceFrames.has(name)) {
    referenceFrames.set(name, frames.readPng(path.join(process.env.ZALT_WEB_FRAMES, `${name}.png`)));
  }
  return referenceFrames.get(name);
}

class Player {
  constructor(page) {
    this.page = page;
  }

  // The German edition unless the address asks for another (query: '' for
  // the page's own choice).
  async open(query = '?lang=de') {
    await this.page.goto(`index.html${query}`);
  }

  // Page coordinates of the middle of the game's pixel (x, y).
  async at(x, y) {
    const box = await this.page.locator('#canvas').boundingBox();
    return { x: box.x + (x + 0.5) * box.width / frames.WIDTH, y: box.y + (y + 0.5) * box.height / frames.HEIGHT };
  }

  async move(x, y) {
    const point = await this.at(x, y);
    await this.page.mouse.move(point.x, point.y);
  }

  async click(x, y, button = 'left') {
    const point = await this.at(x, y);
    await this.page.mouse.click(point.x, point.y, { button });
  }

  frame() {
    return frames.readCanvas(this.page);
  }

  // Waits until the canvas shows the native game's frame of that name (but
  // for the pointer); `meanwhile` runs every half second, to skip what plays.
  async waitForFrame(name, { timeout = 30_000, meanwhile } = {}) {
    const want = reference(name);
    const start = Date.now();
    let lastNudge = start;
    let differing = -1;
    while (Date.now() - start < timeout) {
      differing = frames.differingPixels(await this.frame(), want);
      if (differing <= POINTER_TOLERANCE) return;
      if (meanwhile && Date.now() - lastNudge >= 500) {
        lastNudge = Date.now();
        await meanwhile();
      }
      await this.page.waitForTimeout(POLL_MS);
    }
    throw new Error(`the canvas never showed "${name}" in ${timeout} ms (${differing} pixels differ at last)`);
  }

  // Waits until the canvas shows a picture (the title), not a black screen.
  async waitForPicture(timeout = 15_000) {
    const start = Date.now();
    while (frames.nonBlackPixels(await this.frame()) <= 10_000) {
      if (Date.now() - start > timeout) throw new Error(`no picture on the canvas in ${timeout} ms`);
      await this.page.waitForTimeout(POLL_MS);
    }
  }

  // From the page's start to the start dialog, the title skipped by a click.
  async toStartDialog(start = 'start') {
    await this.waitForPicture();
    await this.waitForFrame(start, { timeout: 10_000, meanwhile: () => this.click(160, 100) });
  }

  // Neu, the notary's reading skipped by a key, the hero in front of the villa.
  async newGame() {
    await this.toStartDialog();
    await this.click(241, 164);  // Neu
    await this.waitForFrame('villa', { meanwhile: () => this.page.keyboard.press('x') });
  }

  // Speichern, and in the save dialog Speichern again (the frames of the
  // dialog and after it named by `frames`); resolves to whether the browser's
  // storage took the game.
  async save({ dialog, after }) {
    await this.page.evaluate(() => {
      window.zaltStored = new Promise((resolve) => {
        window.addEventListener('zalt-save-stored', (event) => resolve(event.detail), { once: true });
      });
    });
    await this.click(175, 169);
    await this.waitForFrame(dialog);
    await this.click(281, 165);
    await this.waitForFrame(after);
    return this.page.evaluate(() => window.zaltStored);
  }

  async load() {
    await this.toStartDialog();
    await this.click(281, 165);  // Laden
  }
}

module.exports = { Player, reference, POINTER_TOLERANCE };
