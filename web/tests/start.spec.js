// An honest start: whatever keeps the game from starting ends on a message
// in the page's language that says what happened and what to do, with a
// button to try again where that can help. Each case runs in a context of
// its own, whose failed requests are the point of the test.
const path = require('path');
const { test, expect, Player } = require('./zalt');

const SITE = path.join(process.env.ZALT_WEB_BUILD || path.join(__dirname, '..', '..', 'build-web'), 'site');

const cases = [
  { what: 'zalt.data blocked', file: 'zalt.data', block: 'abort', says: /„zalt\.data“ nicht laden\. Ist die Verbindung da\?/ },
  { what: 'zalt.data answered 404', file: 'zalt.data', block: 404, says: /„zalt\.data“ nicht laden: der Server hat die Datei nicht \(404\)/ },
  { what: 'zalt.wasm blocked', file: 'zalt.wasm', block: 'abort', says: /„zalt\.wasm“ nicht laden/ },
  { what: 'zalt.wasm answered 404', file: 'zalt.wasm', block: 404, says: /„zalt\.wasm“.*\(404\)/ },
  { what: 'zalt.js blocked', file: 'zalt.js', block: 'abort', says: /„zalt\.js“ nicht laden\. Ist die Verbindung da\?/ },
  { what: 'zalt.js answered 404', file: 'zalt.js', block: 404, says: /„zalt\.js“ nicht laden: der Server hat die Datei nicht \(404\)/ },
  { what: 'zalt.js in English', file: 'zalt.js', block: 'abort', query: '?lang=en', says: /could not load "zalt\.js"/, retry: 'Try again' },
];

test('a file that does not come ends on a message naming it, and trying again starts the game', async ({ browser, baseURL }) => {
  for (const c of cases) {
    const context = await browser.newContext({ baseURL, serviceWorkers: 'block' });
    const page = await context.newPage();
    const route = (r) => (c.block === 'abort' ? r.abort('connectionrefused') : r.fulfill({ status: 404, body: 'no' }));
    await page.route(`**/${c.file}`, route);
    await page.goto(`index.html${c.query || '?lang=de'}`);
    await expect(page.locator('#status'), c.what).toHaveText(c.says);
    const retry = page.locator('#status button');
    await expect(retry, c.what).toHaveText(c.retry || 'Noch einmal versuchen');
    // The file is there again: the button starts the game.
    await page.unroute(`**/${c.file}`);
    await retry.click();
    await new Player(page).waitForPicture();
    await expect(page.locator('#status')).toBeHidden();
    await context.close();
  }
});

test('opened as a file, the page says to serve the folder over http', async ({ browser }) => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`file://${SITE}/index.html?lang=de`);
  await expect(page.locator('#status')).toContainText('über http ausliefern');
  await expect(page.locator('#status button')).toHaveCount(0);
  await context.close();
});

test('without WebAssembly the page says the browser lacks it', async ({ browser, baseURL }) => {
  const context = await browser.newContext({ baseURL });
  const page = await context.newPage();
  await page.addInitScript(() => { delete window.WebAssembly; });
  await page.goto('index.html?lang=en');
  await expect(page.locator('#status')).toHaveText(/cannot play Zalt: it lacks WebAssembly/);
  await page.waitForTimeout(500);
  await expect(page.locator('#status')).toHaveText(/lacks WebAssembly/);
  await context.close();
});

test('without IndexedDB the game plays, says once that saves are not kept, and saving goes on',
  async ({ page }) => {
    await page.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    });
    const player = new Player(page);
    await player.open();
    await player.newGame();
    const note = page.locator('#note');
    await expect(note).toHaveText('Dieser Browser kann keine Spielstände behalten: gespeichert wird nur, bis die Seite zu ist.');
    await player.click(175, 169);  // Speichern
    await player.waitForFrame('villa_save_dialog');
    await player.click(281, 165);
    await player.waitForFrame('villa_saved');
    await expect(note).toHaveText(/keine Spielstände behalten/);
  });
