#!/usr/bin/env bash
# Fails when a C++ source differs from the layout .clang-format gives it (clang-format 14, Debian's).
# With no arguments it checks every tracked source; with file names, only those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ $# -gt 0 ]; then
  files=("$@")
elif [ -d .git ] || [ -f .git ]; then
  mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
fi
[ ${#files[@]} -gt 0 ] || exit 0
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/kalden-format.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/kalden-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  echo "Run: clang-format -i FILE... (the layout is in .clang-format)" >&2
  rm -f /tmp/kalden-format.$$
  exit 1
fi
rm -f /tmp/kalden-format.$$
