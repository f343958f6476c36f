#!/usr/bin/env bash
# Builds everything and runs every test: the unit and play tests, the window
# tests under Xvfb (side by side, each on an X server of its own; once, in the
# GCC build), the installed game and its Debian package, the same suite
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
# Each stage says when it starts, so a slow machine shows where its time goes.
stage() { printf '== %s (at %dm%02ds)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }

stage "format"
tools/check_format.sh

stage "build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$strict" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

stage "build and test with clang in Release"
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release "$strict" >/dev/null
cmake --build build-clang -j"$jobs"
# The window tests run once, in the GCC build above: they check the window the
# player sees, not the compiler, and the window host is built (warnings as
# errors) here as well. The installed game is checked once too.
ctest --test-dir build-clang --output-on-failure -j"$jobs" -LE 'install|window'

stage "build and test with sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZALT_SANITIZE=ON -DZALT_WINDOW=OFF "$strict" >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE window

stage "fuzz"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZALT_FUZZ=ON -DZALT_WINDOW=OFF -DZALT_FUZZ_GRAFIK="$PWD/build/game/grafik" "$strict" >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz-all
# All side by side: each fuzzer has its minute of the clock; on a machine with
# fewer cores than fuzzers each makes fewer runs in it.
fuzzers=$(ctest --test-dir build-fuzz -N -L fuzz | grep -c 'Test #' || true)
ctest --test-dir build-fuzz --output-on-failure -L fuzz -j"$((fuzzers > 0 ? fuzzers : 1))"

stage "web edition in the browser"
web/test.sh

stage "Windows edition under Wine"
tools/build-windows.sh "$strict"
tests/windows/test.sh
stage "done"
