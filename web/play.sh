#!/usr/bin/env bash
# Builds the web edition and serves its folder on this machine only.
set -euo pipefail
cd "$(dirname "$0")"
./build.sh
port="${ZALT_WEB_PORT:-8080}"
echo "Zalt in the browser: http://127.0.0.1:${port}/  (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory ../build-web/site
