// The browser tests of the web edition: Debian's Chromium (or the one named
// by ZALT_CHROMIUM) driven by Playwright, against the built folder served by
// a local static server. Playwright downloads no browser of its own.
const { defineConfig } = require('@playwright/test');
const fs = require('fs');
const path = require('path');

function findChromium() {
  if (process.env.ZALT_CHROMIUM) return process.env.ZALT_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('No chromium on PATH; install it (tools/install-deps.sh) or set ZALT_CHROMIUM');
}

// The server serves the build folder, the page lives in its site/ folder, so
// a request that leaves the page's own folder is seen (and would not be found).
const buildDir = process.env.ZALT_WEB_BUILD || path.join(__dirname, '..', 'build-web');
const port = Number(process.env.ZALT_WEB_TEST_PORT || 8391);

module.exports = defineConfig({
  testDir: 'tests',
  timeout: 180_000,
  workers: 1,
  reporter: 'list',
  globalSetup: require.resolve('./tests/global_setup.js'),
  webServer: {
    command: `python3 -m http.server ${port} --bind 127.0.0.1 --directory "${buildDir}"`,
    url: `http://127.0.0.1:${port}/site/index.html`,
    reuseExistingServer: false,
    stdout: 'ignore',
    stderr: 'ignore',
  },
  use: {
    baseURL: `http://127.0.0.1:${port}/site/`,
    viewport: { width: 1000, height: 700 },
    launchOptions: {
      executablePath: findChromium(),
      // Nothing but the page: this machine has no network, and the browser
      // must not try to reach one.
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--disable-quic'],
    },
  },
});
