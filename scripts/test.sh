#!/usr/bin/env bash
# Builds and runs every test: first a normal build, then an address and
# undefined-behaviour sanitizer build (skip it with --no-sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=1
case ${1:-} in
  "") ;;
  --no-sanitize) sanitize=0 ;;
  --help | -h)
    cat <<'USAGE'
usage: scripts/test.sh [--no-sanitize]
Installs what is missing, builds build/ and runs every test with CTest, then
builds build-asan/ with the address and undefined-behaviour sanitizers and
runs every test again.
  --no-sanitize   skip the sanitizer pass
DRESSUP_JOBS sets the number of parallel build and test jobs (default: one per core).
USAGE
    exit 0
    ;;
  *)
    echo "scripts/test.sh: unknown option $1 (see --help)" >&2
    exit 2
    ;;
esac

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "${DRESSUP_JOBS:-$(nproc)}"

if ((sanitize)); then
  scripts/setup.sh build-asan -DDRESSUP_SANITIZE=ON -DDRESSUP_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "${DRESSUP_JOBS:-$(nproc)}"
fi
