// A new build replaces the old one whole, at the start after it was found;
// a build whose files do not match its digests never replaces anything. The
// server's sw.js is swapped for the test's and put back afterwards.
const fs = require('fs');
const path = require('path');
const { test, expect, Player } = require('./zalt');

const WORKER = path.join(process.env.ZALT_WEB_BUILD || path.join(__dirname, '..', '..', 'build-web'), 'site', 'sw.js');

async function keptBuilds(page) {
  return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('zalt-')).sort());
}

async function visit(context) {
  const page = await context.newPage();
  const player = new Player(page);
  await player.open();
  await player.waitForPicture();
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page;
}

// Looks for a new sw.js (the navigation may have begun that already) and
// resolves to what became of it: 'installed' (waiting for the next start),
// 'redundant' (refused) or 'none' (nothing new found).
async function lookForUpdate(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const settled = (worker) => new Promise((resolve) => {
      const check = () => {
        if (['installed', 'activated', 'redundant'].includes(worker.state)) resolve(worker.state === 'redundant' ? 'redundant' : 'installed');
      };
      worker.addEventListener('statechange', check);
      check();
    });
    const found = new Promise((resolve) => registration.addEventListener('updatefound', () => resolve(registration.installing)));
    if (registration.waiting) return 'installed';
    if (registration.installing) return settled(registration.installing);
    await registration.update().catch(() => {});
    if (registration.waiting) return 'installed';
    const worker = registration.installing ||
      await Promise.race([found, new Promise((resolve) => setTimeout(() => resolve(null), 3000))]);
    return worker ? settled(worker) : 'none';
  });
}

// A browser of its own: the workers earlier tests' pages left behind in the
// shared one must not take part in which build this page finds.
test('a new build takes over at the next start, and a broken one never', async ({ playwright, baseURL }, testInfo) => {
  const browser = await playwright.chromium.launch(testInfo.project.use.launchOptions);
  const context = await browser.newContext({ baseURL });
  const original = fs.readFileSync(WORKER, 'utf8');
  const build = original.match(/const BUILD = "([0-9a-f]+)"/)[1];
  const serve = (text) => fs.writeFileSync(WORKER, text);
  try {
    let page = await visit(context);
    await expect.poll(() => keptBuilds(page)).toEqual([`zalt-${build}`]);
    await page.close();

    // A build whose zalt.wasm is not the one the server has: it never installs.
    serve(original.replace(/const BUILD = "[0-9a-f]+"/, 'const BUILD = "broken"')
      .replace(/("zalt\.wasm": ")[0-9a-f]+/, '$10000'));
    page = await visit(context);
    expect(await lookForUpdate(page)).toBe('redundant');
    expect(await keptBuilds(page)).toEqual([`zalt-${build}`]);
    await page.close();

    // A whole new build: found at this start, in charge from the next one, the old one gone.
    serve(original.replace(/const BUILD = "[0-9a-f]+"/, 'const BUILD = "next"'));
    page = await visit(context);
    // The refused build may still be on its way out when this page looks:
    // its end is no answer about the new one, so look again.
    await expect.poll(() => lookForUpdate(page), { timeout: 20_000 }).toBe('installed');
    // This page goes on with the build it started with.
    expect(await keptBuilds(page)).toEqual([`zalt-${build}`, 'zalt-next'].sort());
    await page.close();
    page = await visit(context);
    await expect.poll(() => keptBuilds(page)).toEqual(['zalt-next']);
    await page.close();
  } finally {
    serve(original);
    await browser.close();
  }
});
