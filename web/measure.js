// Measures the web edition (after web/build.sh; not part of the tests):
//   the folder's size, each file plain and gzipped;
//   the time from navigation to the first frame of the title, in headless Chromium,
//   locally, over two throttled networks and on a second visit offline;
//   the bytes a first visit downloads, by the page and by its service worker;
//   the picture's size in CSS pixels on a phone (both ways up) and a tablet;
//   the CPU the browser's processes take and how often their threads wake
//   (voluntary context switches) while the game idles in front of the villa and
//   while the hero walks, against a blank page and a page that only asks for
//   animation frames; interleaved runs, medians (ZALT_WEB_MEASURE_RUNS, default 3);
//   the whole games of tests/play_games on the headless host, the web edition's
//   code under Node against the native zalt-script.
//
//   node web/measure.js            (ZALT_CHROMIUM names another browser)
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright');
const { Player } = require('./tests/player');
const makeReferenceFrames = require('./tests/global_setup');
const config = require('./playwright.config');

const root = path.join(__dirname, '..');
// ZALT_WEB_SITE names another build's site, to compare.
const site = process.env.ZALT_WEB_SITE || path.join(root, 'build-web', 'site');
const gameDir = path.join(root, 'build', 'game');
const port = Number(process.env.ZALT_WEB_MEASURE_PORT || 8392);
const TICKS_PER_SECOND = 100;  // USER_HZ on Linux
const IDLE_SECONDS = Number(process.env.ZALT_WEB_MEASURE_IDLE || 20);
const WALK_SECONDS = 10;
const RUNS = Number(process.env.ZALT_WEB_MEASURE_RUNS || 3);
// What a browser costs with nothing to do, and with a page that asks for every frame.
const BLANK_PAGE = '<!doctype html><title>blank</title>';
const FRAMES_PAGE = '<!doctype html><title>frames</title><script>' +
  'requestAnimationFrame(function frame() { requestAnimationFrame(frame); });</script>';

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function folderSize() {
  console.log('== the folder build-web/site/');
  let plain = 0;
  let packed = 0;
  for (const name of fs.readdirSync(site).sort().filter((n) => !/\.(gz|br)$/.test(n))) {
    const bytes = fs.readFileSync(path.join(site, name));
    const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
    plain += bytes.length;
    packed += gzipped;
    console.log(`${name.padEnd(12)} ${kib(bytes.length).padStart(12)}  gzip ${kib(gzipped).padStart(12)}`);
  }
  console.log(`${'all'.padEnd(12)} ${kib(plain).padStart(12)}  gzip ${kib(packed).padStart(12)}`);
}

// Every process below the given one, with the Chromium type it was started as.
function descendants(pid) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone meanwhile */ }
  }
  const found = [pid];
  for (let i = 0; i < found.length; i++) {
    for (const [child, parent] of parents) if (parent === found[i]) found.push(child);
  }
  return found.map((id) => {
    let type = 'browser';
    let chromium = false;
    try {
      const command = fs.readFileSync(`/proc/${id}/cmdline`, 'utf8');
      chromium = /chrom/.test(command.split('\0')[0]);
      const match = command.match(/--type=([a-z-]+)/);
      if (match) type = match[1];
    } catch { /* gone meanwhile */ }
    return { id, type, chromium };
  });
}

// Voluntary context switches of every thread of the process: how often it slept and woke.
function wakeUps(pid) {
  let count = 0;
  try {
    for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
      const status = fs.readFileSync(`/proc/${pid}/task/${task}/status`, 'utf8');
      const match = status.match(/^voluntary_ctxt_switches:\s+(\d+)/m);
      if (match) count += Number(match[1]);
    }
  } catch { /* gone meanwhile */ }
  return count;
}

// The whole browser's share of one core and its wake-ups per second while
// meanwhile() runs for the given seconds.
async function browserCost(seconds, meanwhile) {
  const processes = descendants(process.pid).filter((p) => p.chromium);
  const ticks = processes.map((p) => cpuTicks(p.id));
  const wakes = processes.map((p) => wakeUps(p.id));
  const start = Date.now();
  await meanwhile(seconds);
  const took = (Date.now() - start) / 1000;
  let cpu = 0;
  let woken = 0;
  processes.forEach((p, i) => {
    cpu += (cpuTicks(p.id) - ticks[i]) / TICKS_PER_SECOND / took * 100;
    woken += (wakeUps(p.id) - wakes[i]) / took;
  });
  return { cpu, woken };
}

function cpuTicks(pid) {
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return Number(fields[11]) + Number(fields[12]);  // utime + stime
  } catch {
    return 0;
  }
}

async function inBrowser() {
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
                       { stdio: 'ignore' });
  const browser = await chromium.launch({ ...config.use.launchOptions, headless: true });
  try {
    await new Promise((resolve) => setTimeout(resolve, 700));
    const base = `http://127.0.0.1:${port}/`;

    console.log('\n== from navigation to the first title frame (headless Chromium, fresh context each)');
    const times = [];
    for (let run = 0; run < 5; run++) {
      const context = await browser.newContext({ baseURL: base, viewport: { width: 1000, height: 700 } });
      const page = await context.newPage();
      times.push(await firstTitleFrame(page, 'index.html'));
      await context.close();
    }
    console.log(`median ${median(times).toFixed(0)} ms (runs: ${times.map((t) => t.toFixed(0)).join(', ')})`);

    console.log('\n== what a first visit downloads, until the service worker has kept the build (body bytes)');
    await firstVisitDownloads(browser, base);

    console.log(`\n== the whole browser while the game idles in front of the villa (${IDLE_SECONDS} s) ` +
                `and while the hero walks (${WALK_SECONDS} s): % of one core, wake-ups/s; medians of ${RUNS}`);
    const sleep = (page) => (seconds) => page.waitForTimeout(seconds * 1000);
    const figures = { game: [], walk: [], blank: [], frames: [] };
    for (let run = 0; run < RUNS; run++) {
      for (const kind of ['game', 'blank', 'frames']) {
        const context = await browser.newContext({ baseURL: base, viewport: { width: 1000, height: 700 } });
        const page = await context.newPage();
        if (kind === 'game') {
          const player = new Player(page);
          await player.open();
          await player.newGame();
          await page.waitForTimeout(1000);
          figures.game.push(await browserCost(IDLE_SECONDS, sleep(page)));
          // "Gehe zu" the leaf heap, then the garage, and on: the hero walks most of the time.
          figures.walk.push(await browserCost(WALK_SECONDS, async (seconds) => {
            const end = Date.now() + seconds * 1000;
            for (let toward = 0; Date.now() < end; toward = 1 - toward) {
              await player.click(139, 151);
              await page.waitForTimeout(200);
              await player.click(toward ? 45 : 280, toward ? 75 : 88);
              await page.waitForTimeout(200);
              await player.click(175, 187);
              await page.waitForTimeout(2000);
            }
          }));
        } else {
          await page.setContent(kind === 'blank' ? BLANK_PAGE : FRAMES_PAGE);
          await page.waitForTimeout(1000);
          figures[kind].push(await browserCost(IDLE_SECONDS, sleep(page)));
        }
        await context.close();
      }
    }
    const labels = { game: 'game, idle', walk: 'game, walking', blank: 'blank page', frames: 'animation frames' };
    for (const [kind, list] of Object.entries(figures)) {
      const cpu = median(list.map((f) => f.cpu));
      const woken = median(list.map((f) => f.woken));
      console.log(`${labels[kind].padEnd(18)} ${cpu.toFixed(2).padStart(6)} %  ${woken.toFixed(0).padStart(6)} wake-ups/s`);
    }
  } finally {
    await browser.close();
    server.kill();
  }
}

// Every request of the page and of its service worker on a first visit, and
// the bytes of each body that came over the network (a copy the server
// confirmed comes with none).
async function firstVisitDownloads(browser, base) {
  const context = await browser.newContext({ baseURL: base, viewport: { width: 1000, height: 700 } });
  const finished = [];
  context.on('requestfinished', (request) => {
    const by = request.serviceWorker() ? 'worker' : 'page';
    const name = new URL(request.url()).pathname.replace(/.*\//, '') || 'index.html';
    finished.push(request.sizes().then((sizes) => ({ by, name, bytes: Math.max(0, sizes.responseBodySize) })));
  });
  const page = await context.newPage();
  await firstTitleFrame(page, 'index.html');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  const totals = { page: 0, worker: 0 };
  for (const { by, name, bytes } of await Promise.all(finished)) {
    console.log(`${by.padEnd(7)} ${name.padEnd(22)} ${String(bytes).padStart(9)} B`);
    totals[by] += bytes;
  }
  console.log(`all     page ${totals.page} B, worker ${totals.worker} B, together ${totals.page + totals.worker} B`);
  await context.close();
}

// The time to the first title frame from a navigation of this page.
async function firstTitleFrame(page, url) {
  await page.goto(url, { waitUntil: 'commit' });
  const handle = await page.waitForFunction(() => {
    const canvas = document.getElementById('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] || data[i + 1] || data[i + 2]) return performance.now();
    }
    return false;
  }, null, { polling: 'raf', timeout: 120_000 });
  return handle.jsonValue();
}

// A static server that sends the build's precompressed copies (.br, else .gz)
// to a browser that takes them, as a well-set-up host does.
function precompressedServer(listenPort) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
  const server = require('http').createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://x').pathname) || 'index.html';
    const file = path.join(site, name);
    if (!fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const accepts = String(request.headers['accept-encoding'] || '');
    const headers = { 'Content-Type': types[path.extname(name)] || 'application/octet-stream', 'Vary': 'Accept-Encoding' };
    let body = file;
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (accepts.includes(encoding) && fs.existsSync(file + suffix)) {
        body = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    response.writeHead(200, headers);
    response.end(fs.readFileSync(body));
  });
  server.listen(listenPort, '127.0.0.1');
  return server;
}

// A first visit over a slower network (the browser's own throttling), and a
// second visit with no network at all, from what the service worker kept.
async function networks() {
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
                       { stdio: 'ignore' });
  const packed = precompressedServer(port + 1);
  const browser = await chromium.launch({ ...config.use.launchOptions, headless: true });
  const base = `http://127.0.0.1:${port}/`;
  try {
    await new Promise((resolve) => setTimeout(resolve, 700));
    console.log('\n== the first title frame over throttled networks (first visit, median of 3)');
    for (const [name, mbits, latency, served] of [
      ['20 Mbit/s, 40 ms, plain', 20, 40, base], ['4 Mbit/s, 150 ms, plain', 4, 150, base],
      ['20 Mbit/s, 40 ms, .br', 20, 40, `http://127.0.0.1:${port + 1}/`],
      ['4 Mbit/s, 150 ms, .br', 4, 150, `http://127.0.0.1:${port + 1}/`]]) {
      const times = [];
      for (let run = 0; run < 3; run++) {
        const context = await browser.newContext({ baseURL: served, serviceWorkers: 'block' });
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', {
          offline: false, latency, downloadThroughput: mbits * 1e6 / 8, uploadThroughput: mbits * 1e6 / 8 });
        times.push(await firstTitleFrame(page, 'index.html'));
        await context.close();
      }
      console.log(`${name.padEnd(24)} median ${median(times).toFixed(0)} ms (runs: ${times.map((t) => t.toFixed(0)).join(', ')})`);
    }

    const context = await browser.newContext({ baseURL: base });
    const page = await context.newPage();
    await firstTitleFrame(page, 'index.html');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    const times = [];
    for (let run = 0; run < 3; run++) times.push(await firstTitleFrame(page, 'index.html'));
    console.log(`${'offline, 2nd visit'.padEnd(24)} median ${median(times).toFixed(0)} ms (runs: ${times.map((t) => t.toFixed(0)).join(', ')})`);
    await context.close();

    console.log('\n== the picture on touch screens, CSS px');
    for (const [name, width, height, ratio] of [['phone upright', 390, 844, 3], ['phone sideways', 844, 390, 3],
                                                ['tablet', 1024, 768, 2]]) {
      const touch = await browser.newContext({ baseURL: base, viewport: { width, height }, deviceScaleFactor: ratio,
                                               hasTouch: true, isMobile: true });
      const shown = await touch.newPage();
      await firstTitleFrame(shown, 'index.html');
      const box = await shown.locator('#canvas').boundingBox();
      const share = (100 * box.width * box.height / (width * height)).toFixed(0);
      console.log(`${name.padEnd(16)} ${width} x ${height} at ${ratio}: ${box.width.toFixed(1)} x ${box.height.toFixed(1)} (${share} % of the screen)`);
      await touch.close();
    }
  } finally {
    await browser.close();
    server.kill();
    packed.close();
  }
}

// Each whole game of tests/play_games, in a directory of its own (they save).
function wholeGames() {
  console.log('\n== the whole games of tests/play_games on the headless host');
  const nodeRunner = path.join(root, 'build-web', 'web', 'zalt-script-node.js');
  execFileSync('cmake', ['--build', path.join(root, 'build-web'), '--target', 'zalt-script-node'],
               { stdio: 'ignore', env: { ...process.env, NODE_PATH: '/usr/share/nodejs' } });
  const scripts = fs.readdirSync(path.join(root, 'tests', 'play_games')).filter((f) => f.endsWith('.zs')).sort();
  const runners = {
    native: (script) => [path.join(gameDir, 'zalt-script'), [script]],
    // Node's own fetch cannot read the .wasm beside the script from a path.
    wasm: (script) => ['node', ['--no-experimental-fetch', nodeRunner, script]],
  };
  const totals = {};
  const endStates = {};
  for (const [name, command] of Object.entries(runners)) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zalt-measure-'));
    fs.copyFileSync(path.join(gameDir, 'zalt.dat'), path.join(dir, 'zalt.dat'));
    fs.symlinkSync(path.join(gameDir, 'grafik'), path.join(dir, 'grafik'));
    const start = process.hrtime.bigint();
    let frames = 0;
    endStates[name] = [];
    for (const script of scripts) {
      const [program, args] = command(path.join(root, 'tests', 'play_games', script));
      let out = '';
      try {
        out = execFileSync(program, args, { cwd: dir, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
      } catch (error) {
        throw new Error(`${name} ${script} failed: ${String(error.stderr).slice(-400)}`);
      }
      const last = out.trim().split('\n').pop();
      endStates[name].push(last);
      frames += Number((last.match(/frame=(\d+)/) || [0, 0])[1]);
    }
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    // What starting the runner costs, from a script without a command.
    const empty = path.join(dir, 'empty.zs');
    fs.writeFileSync(empty, '# nothing\n');
    const startStart = process.hrtime.bigint();
    for (let i = 0; i < scripts.length; i++) execFileSync(...command(empty), { cwd: dir, stdio: 'ignore' });
    const starting = Number(process.hrtime.bigint() - startStart) / 1e9;
    const playing = seconds - starting;
    totals[name] = playing;
    console.log(`${name.padEnd(8)} ${scripts.length} games, ${frames} frames in ${seconds.toFixed(2)} s, ` +
                `${starting.toFixed(2)} s of it starting: ${Math.round(frames / playing)} frames/s played`);
    fs.rmSync(dir, { recursive: true, force: true });
  }
  console.log(`the game as WebAssembly takes ${(totals.wasm / totals.native).toFixed(1)} times as long ` +
              `to play; end states ${
                JSON.stringify(endStates.wasm) === JSON.stringify(endStates.native) ? 'the same' : 'DIFFER'}`);
}

(async () => {
  const removeFrames = await makeReferenceFrames();
  try {
    folderSize();
    await inBrowser();
    await networks();
    if (!process.env.ZALT_WEB_MEASURE_NO_GAMES) wholeGames();
  } finally {
    removeFrames();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
