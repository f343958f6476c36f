#!/usr/bin/env bash
# Builds everything and runs every test: the unit and play tests, the window
# tests under Xvfb, the installed game and its Debian package, the same suite
# built by clang in Release, with AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzers for a bounded time, the web
# edition in a real browser, and the Windows edition cross-built and played
# under Wine. Here, and only here, a compiler warning stops the
# build, and a C++ file that differs from .clang-format fails the run.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
jobs="$(nproc)"
strict=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

echo "== format"
tools/check_format.sh

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$strict" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with clang in Release"
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release "$strict" >/dev/null
cmake --build build-clang -j"$jobs"
ctest --test-dir build-clang --output-on-failure -j"$jobs" -LE install

echo "== build and test with sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZALT_SANITIZE=ON -DZALT_WINDOW=OFF "$strict" >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE window

echo "== fuzz"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZALT_FUZZ=ON -DZALT_WINDOW=OFF -DZALT_FUZZ_GRAFIK="$PWD/build/game/grafik" "$strict" >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz-all
ctest --test-dir build-fuzz --output-on-failure -L fuzz

echo "== web edition in the browser"
web/test.sh

echo "== Windows edition under Wine"
tools/build-windows.sh "$strict"
tests/windows/test.sh
