// The web edition on phones and tablets: the picture as large as the screen
// allows, a touch bar with the keyboard's comforts, every control of ours a
// finger's size, a long press that names without clicking, and a game played
// by taps alone.
const { test, expect, Player, reference, POINTER_TOLERANCE } = require('./zalt');
const frames = require('./frames');

const SCREENS = [
  { name: 'phone upright', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, fills: 'width', turn: true },
  { name: 'phone sideways', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, fills: 'height', turn: false },
  { name: 'tablet', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, fills: 'width', turn: false },
];
const MIN_TARGET = 44;

async function touchContext(browser, screen) {
  return browser.newContext({ viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor,
                              hasTouch: true, isMobile: true });
}

async function tapAt(player, x, y) {
  const point = await player.at(x, y);
  await player.page.touchscreen.tap(point.x, point.y);
}

// Taps only: the title, Neu, the notary's reading tapped away on the
// sentence line (where a stray tap in the villa does nothing).
async function newGameByTaps(player) {
  await player.waitForPicture();
  await player.waitForFrame('start', { timeout: 10_000, meanwhile: () => tapAt(player, 160, 100) });
  await tapAt(player, 241, 164);  // Neu
  await player.waitForFrame('villa', { meanwhile: () => tapAt(player, 160, 134) });
}

// A touch screen of that kind, at rest in front of the villa, reached by taps alone.
async function villaByTaps(browser, screen) {
  const context = await touchContext(browser, screen);
  const page = await context.newPage();
  const player = new Player(page);
  await player.open();
  await newGameByTaps(player);
  await tapAt(player, 160, 134);
  await player.waitForFrame('villa');
  return { context, page, player };
}

async function boxes(page) {
  return page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; };
    return {
      canvas: box(document.getElementById('canvas')),
      controls: [...document.querySelectorAll('button')].filter((b) => b.offsetParent !== null)
        .map((b) => ({ label: b.getAttribute('aria-label') || b.textContent, ...box(b) })),
      turn: document.getElementById('turn').offsetParent !== null,
      window: { width: window.innerWidth, height: window.innerHeight },
    };
  });
}

test('on phones and tablets the picture fills the screen and every control is a finger wide', async ({ browser }) => {
  for (const screen of SCREENS) {
    const context = await touchContext(browser, screen);
    const page = await context.newPage();
    const player = new Player(page);
    await player.open();
    await player.toStartDialog();
    const layout = await boxes(page);
    const { canvas, window: area } = layout;
    const near = (a, b) => Math.abs(a - b) <= 1;
    // It fills the width or the height, in the game's proportions, on the screen.
    expect(near(screen.fills === 'width' ? canvas.width : canvas.height,
                screen.fills === 'width' ? area.width : area.height), `${screen.name}: ${JSON.stringify(canvas)}`).toBe(true);
    expect(Math.abs(canvas.width / canvas.height - 1.6)).toBeLessThan(0.01);
    expect(canvas.x >= 0 && canvas.y >= 0 && canvas.x + canvas.width <= area.width + 0.5 &&
           canvas.y + canvas.height <= area.height + 0.5).toBe(true);
    // The bar's eight buttons and the language buttons; none small, none over the picture or off the screen.
    expect(layout.controls.length, screen.name).toBe(10);
    for (const control of layout.controls) {
      const where = `${screen.name}: ${control.label} ${JSON.stringify(control)}`;
      expect(control.width >= MIN_TARGET && control.height >= MIN_TARGET, where).toBe(true);
      expect(control.x >= 0 && control.y >= 0 && control.x + control.width <= area.width &&
             control.y + control.height <= area.height, where).toBe(true);
      const overPicture = control.x < canvas.x + canvas.width && canvas.x < control.x + control.width &&
                          control.y < canvas.y + canvas.height && canvas.y < control.y + control.height;
      expect(overPicture, where).toBe(false);
    }
    expect(layout.turn, `${screen.name}: the hint to turn the device`).toBe(screen.turn);
    await expect(page.locator('#keys')).toContainText('lange drücken');
    await context.close();
  }
});

test('the touch bar gives markers, help, history, names, the penalty meter, hints, loading and full screen', async ({ browser }) => {
  for (const screen of SCREENS) {
    const { context, page, player } = await villaByTaps(browser, screen);
    const villa = reference('villa');
    const differing = async (area) => frames.differingPixels(await player.frame(), villa, area);
    const bar = (n) => page.locator('#bar button').nth(n);
    const where = screen.name;

    // Markers: a tap shows them until the next tap; held, they show while held.
    await bar(0).tap();
    await expect.poll(() => differing(), { message: where }).toBeGreaterThan(POINTER_TOLERANCE);
    await expect(bar(0)).toHaveAttribute('aria-pressed', 'true');
    await bar(0).tap();
    await player.waitForFrame('villa');
    await expect(bar(0)).toHaveAttribute('aria-pressed', 'false');

    // Help and history cover the picture; a tap on it closes them.
    for (const [n, x, y] of [[1, 160, 100], [2, 1, 1]]) {
      await bar(n).tap();
      await expect.poll(() => differing(), { message: `${where} ${n}` }).toBeGreaterThan(10_000);
      await tapAt(player, x, y);
      await player.waitForFrame('villa');
    }

    // Names: pressed, then off again. The meter: drawn in the corner above the room.
    await bar(3).tap();
    await expect(bar(3)).toHaveAttribute('aria-pressed', 'true');
    await bar(3).tap();
    await expect(bar(3)).toHaveAttribute('aria-pressed', 'false');
    const corner = { x: 270, y: 0, width: 50, height: 14 };
    await bar(4).tap();
    await expect(bar(4)).toHaveAttribute('aria-pressed', 'true');
    await expect.poll(() => differing(corner)).toBeGreaterThan(100);
    await bar(4).tap();
    await expect.poll(() => differing(corner)).toBe(0);

    // Hints and the load question cover the picture too; Esc closes them.
    for (const n of [5, 6]) {
      await bar(n).tap();
      await expect.poll(() => differing(), { message: `${where} ${n}` }).toBeGreaterThan(10_000);
      await page.keyboard.press('Escape');
      await player.waitForFrame('villa');
    }

    const full = () => page.evaluate(() => document.fullscreenElement !== null);
    await bar(7).tap();
    await expect.poll(full, { message: where }).toBe(true);
    await bar(7).tap();
    await expect.poll(full).toBe(false);
    await context.close();
  }
});

// While a page is open the game looks by itself only once a second: a tap
// that acts where the finger is shows well before that, or it did not wake it.
const TAP_SHOWS_MS = 500;

test('a tap on a page acts where the finger is, and shows at once', async ({ browser }) => {
  const { context, page, player } = await villaByTaps(browser, SCREENS[2]);
  const villa = reference('villa');
  const bar = (n) => page.locator('#bar button').nth(n);
  const showsAtOnce = async (what, test) => {
    await expect.poll(test, { message: what, timeout: TAP_SHOWS_MS, intervals: [20] }).toBe(true);
  };

  // The help page: a tap on the other part's title turns to it, one on the page closes it.
  await bar(1).tap();
  await expect.poll(async () => frames.differingPixels(await player.frame(), villa)).toBeGreaterThan(10_000);
  const firstPart = await player.frame();
  const titles = { x: 0, y: 0, width: frames.WIDTH, height: 30 };
  await tapAt(player, 234, 16);
  await showsAtOnce('the keys part after one tap on its title',
                    async () => frames.differingPixels(await player.frame(), firstPart, titles) > 500);
  await tapAt(player, 160, 100);
  await showsAtOnce('the villa after a tap on the help page',
                    async () => frames.differingPixels(await player.frame(), villa) <= POINTER_TOLERANCE);

  // The load question: one tap on its right button closes it.
  await bar(6).tap();
  await expect.poll(async () => frames.differingPixels(await player.frame(), villa)).toBeGreaterThan(10_000);
  await tapAt(player, 246, 111);
  await showsAtOnce('the villa after a tap on the load question\'s button',
                    async () => frames.differingPixels(await player.frame(), villa) <= POINTER_TOLERANCE);
  await context.close();
});

test('a long press names the object under the finger and does not click; taps alone lead to the first look',
  async ({ browser }) => {
    const { context, page, player } = await villaByTaps(browser, SCREENS[0]);

    // A finger held on the bicycle: its name shows while the finger stays.
    const cdp = await context.newCDPSession(page);
    const bicycle = await player.at(212, 87);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [bicycle] });
    await expect.poll(async () => frames.differingPixels(await player.frame(), reference('villa')))
      .toBeGreaterThan(POINTER_TOLERANCE);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    // Let go, the name is gone and nothing was clicked: the hero stays where he was.
    await player.waitForFrame('villa');
    await page.waitForTimeout(1000);
    await player.waitForFrame('villa', { timeout: 1000 });

    // Untersuche, the bicycle, Execute: the first look, by taps.
    for (const [x, y] of [[31, 151], [212, 87], [175, 187]]) {
      await tapAt(player, x, y);
      await page.waitForTimeout(150);
    }
    await player.waitForFrame('examined');
    await context.close();
  });
