#!/usr/bin/env bash
# Fails, listing the files, when a C++ file of the tree is not formatted as
# .clang-format says. scripts/format.sh formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cpp_files.sh
unformatted=()
while IFS= read -r -d '' f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done < <(cpp_files)
if ((${#unformatted[@]})); then
  echo "Not formatted (run scripts/format.sh):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
