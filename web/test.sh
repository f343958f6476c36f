#!/usr/bin/env bash
# Builds the web edition and runs its tests in Debian's Chromium, driven by
# Playwright from the npm registry (the versions of package-lock.json; no
# browser is downloaded).
set -euo pipefail
cd "$(dirname "$0")"
./build.sh
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
# A port no other server of this machine holds (another checkout's tests, say).
if [ -z "${ZALT_WEB_TEST_PORT:-}" ]; then
  ZALT_WEB_TEST_PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  export ZALT_WEB_TEST_PORT
fi
npm ci --no-audit --no-fund --loglevel=error
npx playwright test
