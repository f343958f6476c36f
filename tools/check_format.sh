#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the tree differs from .clang-format.
# `tools/check_format.sh --fix` formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f (tools/check_format.sh --fix)" >&2
    bad=1
  fi
done
exit $bad
