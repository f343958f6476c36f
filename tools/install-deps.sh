#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

# tools/install-deps.sh play|web|test: what building and playing the window
# edition needs, that and the web edition's build, or everything the tests
# need as well (the default).
profile="${1:-test}"
case "$profile" in play | web | test) ;; *)
  echo "usage: tools/install-deps.sh [play|web|test]" >&2
  exit 2
  ;;
esac

# Building and playing: the compiler, SDL and the art pipeline (rsvg-convert
# turns the source art into pictures, python3 runs the generators).
packages=(cmake make g++ pkg-config libsdl2-dev libx11-dev librsvg2-dev libxml2-dev libpng-dev
          python3 librsvg2-bin)

# The web edition: Emscripten (its optimiser runs on Node with Debian's acorn)
# and brotli for the precompressed copies of the site's large files.
if [ "$profile" != play ]; then
  packages+=(emscripten node-acorn brotli)
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
fi

# The tests: clang and its sanitizer and fuzzer runtime, the formatter,
# GoogleTest and Benchmark; Xvfb and xdotool for the window tests; the Debian
# package and the checks of what it installs; Chromium, npm and Playwright
# for the browser tests.
if [ "$profile" = test ]; then
  packages+=(clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev
             xvfb xauth xdotool imagemagick
             dpkg-dev file lintian desktop-file-utils appstream groff-base chromium)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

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
