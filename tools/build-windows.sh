#!/usr/bin/env bash
# Cross-builds the Windows edition and packs it, all into build-windows/:
#   game/zalt.exe               the program beside zalt.dat and grafik\
#   zalt-VERSION-windows.zip    the portable edition (saves beside zalt.exe)
#   zalt-VERSION-setup.exe      the installer
# The native build makes the game's data, the language tables and the icon
# first (in build/, as web/build.sh does). Options given are passed on to the
# cross-build's cmake (./test.sh passes -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh windows
jobs="$(nproc)"
# A machine shared by many builds gets no more than eight jobs of ours.
[ "$jobs" -le 8 ] || jobs=8
version=$(sed -n 's/^project(zalt VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=build-windows

[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target game-data catalogue-tables windows-icon
cmake --no-warn-unused-cli -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
      -DZALT_WINDOWS_GAME_DIR="$PWD/build/game" \
      -DZALT_WINDOWS_CATALOGUE_TABLES="$PWD/build/generated/catalogue_tables.cpp" \
      -DZALT_WINDOWS_ICON="$PWD/build/packaging/zalt.ico" "$@" >/dev/null
cmake --build "$out" -j"$jobs"
x86_64-w64-mingw32-strip "$out/game/zalt.exe"

# The portable zip: the game, portable.txt and the README, with Windows' line ends.
stage="$out/zip/zalt-$version"
rm -rf "$out/zip"
mkdir -p "$stage"
cp -r "$out/game/zalt.exe" "$out/game/zalt.dat" "$out/game/grafik" "$stage/"
for text in portable.txt README.txt; do sed 's/$/\r/' "windows/$text" >"$stage/$text"; done
rm -f "$out/zalt-$version-windows.zip"
(cd "$out/zip" && zip -qr -9 "../zalt-$version-windows.zip" "zalt-$version")

# The installer.
size_kb=$(du -sk "$out/game" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DGAME_DIR="$PWD/$out/game" -DSIZE_KB="$size_kb" \
         -DICON="$PWD/build/packaging/zalt.ico" -DOUT="$PWD/$out/zalt-$version-setup.exe" \
         windows/installer.nsi

ls -l "$out/game/zalt.exe" "$out/zalt-$version-windows.zip" "$out/zalt-$version-setup.exe"
