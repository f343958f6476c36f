// Installable and offline: the page names its manifest, and after the first
// visit the service worker keeps every file of the build, so the game starts,
// plays, saves and loads with the network gone.
const { test, expect, Player } = require('./zalt');

test('the manifest makes a landscape full-screen app with the icons of the game', async ({ page, request }) => {
  await page.goto('index.html?lang=de');
  const href = await page.locator('link[rel="manifest"]').getAttribute('href');
  const manifest = await (await request.get(href)).json();
  expect(manifest).toMatchObject({ name: 'Zalt', display: 'fullscreen', orientation: 'landscape', start_url: 'index.html' });
  for (const icon of manifest.icons) {
    const response = await request.get(icon.src);
    expect(response.headers()['content-type']).toBe('image/png');
    const png = await response.body();
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    expect(`${width}x${height}`).toBe(icon.sizes);
  }
});

test('after the first visit the game starts, plays, saves and loads offline', async ({ page, context }) => {
  const player = new Player(page);
  await player.open();
  await player.waitForPicture();
  await page.evaluate(() => navigator.serviceWorker.ready);

  await context.setOffline(true);
  await page.reload();
  await player.newGame();
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  expect(await player.save({ dialog: 'villa_save_dialog', after: 'villa_saved' })).toBe(true);
  await page.reload();
  await player.load();
  await player.waitForFrame('villa_saved');
  await context.setOffline(false);
});

// The worker asks the server whether the browser's copies of what the page
// downloaded are still its files instead of downloading them again, and
// downloads only the files the page did not load.
test('a first visit downloads each file of the build once', async ({ page, context }) => {
  const finished = [];
  context.on('requestfinished', (request) => {
    const name = new URL(request.url()).pathname.replace(/.*\//, '') || 'index.html';
    finished.push(request.sizes().then((sizes) => [name, sizes.responseBodySize]));
  });
  const player = new Player(page);
  await player.open();
  await player.waitForPicture();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  const downloads = {};
  for (const [name, bytes] of await Promise.all(finished)) {
    // The worker's own script is not one of the files it keeps.
    if (bytes > 0 && name !== 'sw.js') downloads[name] = (downloads[name] || 0) + 1;
  }
  expect(downloads).toEqual({ 'index.html': 1, 'zalt.js': 1, 'zalt.wasm': 1, 'zalt.data': 1,
                              'manifest.webmanifest': 1, 'icon-192.png': 1, 'icon-512.png': 1 });
});
