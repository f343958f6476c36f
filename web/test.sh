#!/usr/bin/env bash
# Builds the web edition and runs its tests in Debian's Chromium, driven by
# Playwright from the npm registry (the versions of package-lock.json; no
# browser is downloaded).
set -euo pipefail
cd "$(dirname "$0")"
./build.sh
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
npm ci --no-audit --no-fund --loglevel=error
npx playwright test
