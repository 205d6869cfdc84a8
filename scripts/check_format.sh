#!/usr/bin/env bash
# Fails, listing the files, when a C++ file of the tree is not formatted as
# .clang-format says. scripts/format.sh formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cpp_files.sh
# The files are shared among the cores, a few to each shell.
unformatted=$(cpp_files | xargs -0 -r -n 8 -P "${DRESSUP_JOBS:-$(nproc)}" sh -c \
  'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)
if [[ -n $unformatted ]]; then
  echo "Not formatted (run scripts/format.sh):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  exit 1
fi
