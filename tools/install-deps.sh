#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

# The build and its tests; the art generators in assets/ (python3,
# rsvg-convert); the Debian package and the checks of what it installs.
packages=(cmake make g++ clang libclang-rt-14-dev pkg-config clang-format
          libgtest-dev libgmock-dev libbenchmark-dev
          libsdl2-dev libx11-dev librsvg2-dev libxml2-dev libpng-dev
          xvfb xauth xdotool imagemagick
          python3 librsvg2-bin
          dpkg-dev file lintian desktop-file-utils appstream groff-base)

# The web edition: Emscripten (its optimiser runs on Node with Debian's acorn),
# Chromium for its browser tests, Node.js and npm for Playwright.
packages+=(emscripten node-acorn chromium)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "These Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
