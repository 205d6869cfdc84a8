#!/usr/bin/env bash
# Builds and runs every test: first a normal build, then an address and
# undefined-behaviour sanitizer build (skip it with --no-sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=1
[[ ${1:-} == --no-sanitize ]] && sanitize=0

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "${DRESSUP_JOBS:-$(nproc)}"

if ((sanitize)); then
  scripts/setup.sh build-asan -DDRESSUP_SANITIZE=ON -DDRESSUP_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "${DRESSUP_JOBS:-$(nproc)}"
fi
