// The web edition in a real browser: the same frames as the native game for
// the same clicks, the browser's storage for the saved game, and the page
// around the picture.
const { test, expect, Player, reference, POINTER_TOLERANCE } = require('./zalt');
const frames = require('./frames');

// The strip of the villa's front where the hero walks to the bicycle.
const WALK_STRIP = { x: 100, y: 30, width: 140, height: 98 };

// Counts what the page draws on the canvas, from before the game starts.
async function countDrawing(page) {
  await page.addInitScript(() => {
    window.zaltDrawn = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.zaltDrawn++;
      return put.apply(this, args);
    };
  });
}

// Gehe zu, Fahrrad, Execute: the hero sets off along the villa's front.
async function walkToBicycle(player) {
  for (const [x, y] of [[139, 151], [212, 87], [175, 187]]) {
    await player.click(x, y);
    await player.page.waitForTimeout(150);
  }
}

test('the title shows, and a left or a right click skips it', async ({ page }) => {
  for (const button of ['left', 'right']) {
    const player = new Player(page);
    await player.open();
    await player.waitForPicture();
    // The title alone plays for half a minute.
    await player.waitForFrame('start', { timeout: 10_000, meanwhile: () => player.click(160, 100, button) });
  }
});

test('Neu leads through the notary to the villa, clicks walk the hero, a saved game comes back after a reload',
  async ({ page }) => {
    const player = new Player(page);
    await player.open();
    await player.newGame();

    await walkToBicycle(player);
    const villa = reference('villa');
    const walked = reference('walked');
    let between = false;
    await expect.poll(async () => {
      const now = await player.frame();
      between = between || (frames.differingPixels(now, villa, WALK_STRIP) > POINTER_TOLERANCE &&
                            frames.differingPixels(now, walked, WALK_STRIP) > POINTER_TOLERANCE);
      return frames.differingPixels(now, walked);
    }, { intervals: [20], timeout: 30_000 }).toBeLessThanOrEqual(POINTER_TOLERANCE);
    expect(between, 'the hero was seen on his way, not only at both ends').toBe(true);

    expect(await player.save({ dialog: 'save_dialog', after: 'saved' })).toBe(true);
    await page.reload();
    await player.load();
    await player.waitForFrame('loaded');
  });

test('of two tabs the later save wins, whole', async ({ context }) => {
  const first = new Player(await context.newPage());
  const second = new Player(await context.newPage());
  await first.page.bringToFront();
  await first.open();
  await first.newGame();
  expect(await first.save({ dialog: 'villa_save_dialog', after: 'villa_saved' })).toBe(true);

  await second.page.bringToFront();
  await second.open();
  await second.newGame();
  await walkToBicycle(second);
  await second.waitForFrame('walked');
  expect(await second.save({ dialog: 'save_dialog', after: 'saved' })).toBe(true);

  const loading = async (frame) => {
    const third = new Player(await context.newPage());
    await third.open();
    await third.load();
    await third.waitForFrame(frame);
    await third.page.close();
  };
  await loading('loaded');

  // The first tab saves again, later: now its game is the one kept.
  await first.page.bringToFront();
  expect(await first.save({ dialog: 'villa_save_dialog', after: 'villa_saved' })).toBe(true);
  await loading('villa_saved');
});

test('a save the browser cannot store leaves the one before, and the page says so', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.newGame();
  expect(await player.save({ dialog: 'villa_save_dialog', after: 'villa_saved' })).toBe(true);

  // The browser's storage refuses every write from now on (a full disk).
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('The disk is full', 'QuotaExceededError'); };
  });
  await walkToBicycle(player);
  await player.waitForFrame('walked');
  expect(await player.save({ dialog: 'save_dialog', after: 'saved' })).toBe(false);
  await expect(page.locator('#note')).toHaveText('Der Spielstand konnte im Browser nicht gespeichert werden.');

  await page.reload();
  await player.load();
  await player.waitForFrame('villa_saved');
});

test("without the browser's storage the game still plays, and the page says a save was not kept",
  async ({ page }) => {
    await page.addInitScript(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('Storage is off', 'SecurityError'); };
    });
    const player = new Player(page);
    await player.open();
    await player.newGame();
    expect(await player.save({ dialog: 'villa_save_dialog', after: 'villa_saved' })).toBe(false);
    await expect(page.locator('#note')).toHaveText('Der Spielstand konnte im Browser nicht gespeichert werden.');
  });

test('while the tab is hidden the game sleeps; an idle game draws nothing', async ({ page }) => {
  await countDrawing(page);
  const player = new Player(page);
  await player.open();
  await player.newGame();

  const visibility = (hidden) => page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', { value: isHidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: isHidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  await walkToBicycle(player);
  await visibility(true);
  const hiddenFrame = await player.frame();
  const drawnBefore = await page.evaluate(() => window.zaltDrawn);
  await page.waitForTimeout(3000);
  expect(await page.evaluate(() => window.zaltDrawn)).toBe(drawnBefore);
  expect(frames.differingPixels(await player.frame(), hiddenFrame)).toBe(0);

  await visibility(false);
  await player.waitForFrame('walked');

  // The hero stands, the mouse rests: once the verb's name over the button under
  // the pointer has come and a note on the command has gone (two seconds), not
  // one frame is drawn.
  await page.waitForTimeout(2500);
  const drawnIdle = await page.evaluate(() => window.zaltDrawn);
  await page.waitForTimeout(2000);
  expect(await page.evaluate(() => window.zaltDrawn)).toBe(drawnIdle);
});

test('keys: Enter clicks at the pointer, Esc ends the game, the browser keeps its shortcuts', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.toStartDialog();

  // What the game takes is not the page's any more; a shortcut stays the browser's.
  const taken = await page.evaluate(() => {
    const cases = [['ä', {}], ['ß', {}], ['Enter', {}], ['ArrowLeft', {}], ['F1', {}], ['@', { ctrlKey: true, altKey: true }],
                   ['r', { ctrlKey: true }], ['ArrowLeft', { altKey: true }], ['F5', {}], ['F12', {}], ['Dead', {}]];
    return cases.map(([key, modifiers]) => {
      const event = new KeyboardEvent('keydown', { key, cancelable: true, ...modifiers });
      window.dispatchEvent(event);
      return `${key}${modifiers.ctrlKey ? '+ctrl' : ''}${modifiers.altKey ? '+alt' : ''}:${event.defaultPrevented}`;
    });
  });
  expect(taken).toEqual(['ä:true', 'ß:true', 'Enter:true', 'ArrowLeft:true', 'F1:true', '@+ctrl+alt:true',
                         'r+ctrl:false', 'ArrowLeft+alt:false', 'F5:true', 'F12:false', 'Dead:false']);
  // Those keys reached the start dialog, which waits for a button and ignores them.
  await player.waitForFrame('start');

  await player.move(241, 164);
  await page.keyboard.press('Enter');  // Neu
  await player.waitForFrame('villa', { meanwhile: () => page.keyboard.press('x') });
  // A key typed in the room is progress: Esc asks first, and Ja (J) ends the game.
  await page.keyboard.press('Escape');
  await page.keyboard.press('j');
  await expect(page.locator('#status')).toContainText('Zalt ist beendet.');
  await expect(page.locator('#status button')).toHaveText('Noch einmal spielen');
});

test('a tap is a left click where the finger is', async ({ browser }) => {
  const context = await browser.newContext({ hasTouch: true, viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  const player = new Player(page);
  const tap = async (x, y) => {
    const point = await player.at(x, y);
    await page.touchscreen.tap(point.x, point.y);
  };
  await player.open();
  await player.waitForPicture();
  await player.waitForFrame('start', { timeout: 10_000, meanwhile: () => tap(160, 100) });
  await tap(241, 164);  // Neu
  await player.waitForFrame('villa', { meanwhile: () => page.keyboard.press('x') });
  await context.close();
});

test('the right button opens no menu over the page', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.waitForPicture();
  const prevented = await page.evaluate(() => {
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
    document.getElementById('canvas').dispatchEvent(event);
    return event.defaultPrevented;
  });
  expect(prevented).toBe(true);
});

// Where the canvas lies and how large, in device pixels.
async function canvasLayout(page) {
  return page.evaluate(() => {
    const ratio = window.devicePixelRatio;
    const box = document.getElementById('canvas').getBoundingClientRect();
    const help = document.getElementById('help');
    return {
      ratio,
      left: box.left * ratio, top: box.top * ratio, width: box.width * ratio, height: box.height * ratio,
      windowWidth: window.innerWidth * ratio, windowHeight: window.innerHeight * ratio,
      helpHeight: help.offsetParent ? help.offsetHeight * ratio : 0,
      helpTop: help.offsetParent ? help.getBoundingClientRect().top * ratio : null,
      rendering: getComputedStyle(document.getElementById('canvas')).imageRendering,
      cursor: getComputedStyle(document.getElementById('canvas')).cursor,
    };
  });
}

function expectCrisp(layout) {
  const near = (a, b) => Math.abs(a - b) < 0.01;
  const scale = Math.floor(Math.min(layout.windowWidth / 320, (layout.windowHeight - layout.helpHeight) / 200));
  expect(layout.rendering).toBe('pixelated');
  expect(layout.cursor).toBe('none');
  expect(near(layout.width, 320 * Math.max(1, scale)), `width ${layout.width} at scale ${scale}`).toBe(true);
  expect(near(layout.height, 200 * Math.max(1, scale))).toBe(true);
  // On whole device pixels, centred (to a pixel, the window may have half ones).
  expect(near(layout.left, Math.round(layout.left)) && near(layout.top, Math.round(layout.top))).toBe(true);
  expect(Math.abs(layout.windowWidth - layout.width - 2 * layout.left)).toBeLessThan(2);
  if (layout.helpTop !== null) expect(near(layout.helpTop, layout.top + layout.height)).toBe(true);
}

test('the picture fills the window crisply at every size and pixel ratio, and the pointer follows the mouse',
  async ({ browser }) => {
    for (const ratio of [1, 1.5, 2]) {
      const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, deviceScaleFactor: ratio });
      const page = await context.newPage();
      const player = new Player(page);
      await player.open();
      await player.toStartDialog();
      for (const [width, height] of [[1000, 700], [661, 437], [1280, 560], [400, 300]]) {
        await page.setViewportSize({ width, height });
        await expect(async () => {
          const layout = await canvasLayout(page);
          expect(layout.windowWidth).toBe(width * ratio);
          expectCrisp(layout);
        }).toPass({ timeout: 5000 });

        // The pointer's top row is eleven pixels of white from the mouse on.
        await player.move(100, 50);
        await expect.poll(async () => {
          const frame = await player.frame();
          const lit = (x) => frame[(50 * 320 + x) * 3] > 200;
          return [lit(99), lit(100), lit(110), lit(111)];
        }).toEqual([false, true, true, false]);
      }
      await context.close();
    }
  });

test('full screen by the button and by F11', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.waitForPicture();
  const full = () => page.evaluate(() => document.fullscreenElement !== null);

  await page.locator('#full').click();
  await expect.poll(full).toBe(true);
  await expect(page.locator('#help')).toBeHidden();
  await expect(async () => expectCrisp(await canvasLayout(page))).toPass({ timeout: 5000 });
  await page.keyboard.press('F11');
  await expect.poll(full).toBe(false);
  await expect(page.locator('#help')).toBeVisible();
  await page.keyboard.press('F11');
  await expect.poll(full).toBe(true);
  // The button keeps no focus: Space is the game's, not a second press of it.
  await page.keyboard.press('Space');
  await page.waitForTimeout(300);
  expect(await full()).toBe(true);
});

// The page's language: what the language buttons say and which one is pressed.
async function pageLanguage(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    pressed: [...document.querySelectorAll('#languages [aria-pressed="true"]')].map((b) => b.dataset.language),
    full: document.getElementById('full').textContent,
  }));
}

test("the game speaks the browser's language until the player picks one, which the page remembers",
  async ({ browser }) => {
    // A German browser, of any country, gets the German edition; any other the English one.
    for (const [locale, start, lang, full] of [['de-AT', 'start', 'de', 'Vollbild'],
                                               ['en-GB', 'start_en', 'en', 'Full screen'],
                                               ['fr-FR', 'start_en', 'en', 'Full screen']]) {
      const context = await browser.newContext({ locale });
      const player = new Player(await context.newPage());
      await player.open('');
      await player.toStartDialog(start);
      expect(await pageLanguage(player.page)).toEqual({ lang, pressed: [lang], full });
      await context.close();
    }

    // The English edition's own pictures and texts, in the villa too.
    const context = await browser.newContext({ locale: 'en-US' });
    const page = await context.newPage();
    const player = new Player(page);
    await player.open('');
    await player.toStartDialog('start_en');
    await player.click(241, 164);  // New
    await player.waitForFrame('villa_en', { meanwhile: () => page.keyboard.press('x') });

    // Deutsch starts the game afresh in German, and so it stays on the next visit.
    await Promise.all([page.waitForURL(/lang=de/), page.locator('#languages [data-language="de"]').click()]);
    await player.toStartDialog('start');
    await player.open('');
    await player.toStartDialog('start');
    expect(await pageLanguage(page)).toEqual({ lang: 'de', pressed: ['de'], full: 'Vollbild' });

    await Promise.all([page.waitForURL(/lang=en/), page.locator('#languages [data-language="en"]').click()]);
    await player.toStartDialog('start_en');
    await context.close();
  });

// The help line's tooltip names the same keys in either language.
test('the keys tooltip names every key of the game, in German and in English', async ({ page }) => {
  for (const [lang, space] of [['de', 'Leertaste'], ['en', 'Space']]) {
    await new Player(page).open(`?lang=${lang}`);
    const title = await page.locator('#keys').getAttribute('title');
    for (const key of ['Enter', space, 'Esc', 'Tab', 'F1', 'F5', 'F9', 'F11']) {
      expect(title, `${lang}: ${key}`).toMatch(new RegExp(`\\b${key}\\b`));
    }
  }
});

test('Tab held shows the markers, F1 the help page over a waiting game, and a key closes it', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.newGame();
  await player.move(160, 195);
  await player.waitForFrame('villa');
  const covered = async () => frames.differingPixels(await player.frame(), reference('villa'));

  await page.keyboard.down('Tab');
  await expect.poll(covered).toBeGreaterThan(POINTER_TOLERANCE);
  expect(await page.evaluate(() => document.activeElement === document.body)).toBe(true);
  await page.keyboard.up('Tab');
  await player.waitForFrame('villa');

  await page.keyboard.press('F1');
  await expect.poll(covered).toBeGreaterThan(10_000);
  // The game stands: a click goes to the page, and closes it, the hero stays.
  const help = await player.frame();
  await page.waitForTimeout(500);
  expect(frames.differingPixels(await player.frame(), help)).toBe(0);
  await player.click(212, 87);
  await player.waitForFrame('villa');

  // Esc closes the page and leaves the game running.
  await page.keyboard.press('F1');
  await expect.poll(covered).toBeGreaterThan(10_000);
  await page.keyboard.press('Escape');
  await player.waitForFrame('villa');
  await page.waitForTimeout(300);
  await expect(page.locator('#status')).toBeHidden();
});

test('F9 in a room loads the automatic save of its entry, and the browser keeps the key', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.newGame();
  await walkToBicycle(player);
  await player.waitForFrame('walked');
  const taken = await page.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: 'F9', cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
  expect(taken).toBe(true);
  // No saved game yet: the question offers the last room alone, and Ja takes it.
  await page.waitForTimeout(200);
  await page.keyboard.press('j');
  await player.waitForFrame('villa');
});
