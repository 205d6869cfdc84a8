#!/usr/bin/env bash
# Builds and runs every test: first a normal build, then the browser build
# played in headless Chromium (skip it with --no-web), then an address and
# undefined-behaviour sanitizer build (skip it with --no-sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=1
web=1
for arg in "$@"; do
  case $arg in
    --no-sanitize) sanitize=0 ;;
    --no-web) web=0 ;;
    --help | -h)
      cat <<'USAGE'
usage: scripts/test.sh [--no-sanitize] [--no-web]
Installs what is missing, checks that every C++ file is formatted as
.clang-format says (scripts/format.sh formats them), builds build/ and runs
every test with CTest, then
builds the game for the browser and plays a contest in headless Chromium
(scripts/web.sh --test), then builds build-asan/ with the address and
undefined-behaviour sanitizers and runs every test again.
  --no-sanitize   skip the sanitizer pass
  --no-web        skip the browser build and its play-through
DRESSUP_JOBS sets the number of parallel build and test jobs (default: one per core).
USAGE
      exit 0
      ;;
    *)
      echo "scripts/test.sh: unknown option $arg (see --help)" >&2
      exit 2
      ;;
  esac
done

# Debian's checkers of the install and the package (tests/install).
export DRESSUP_EXTRA_PACKAGES="lintian desktop-file-utils appstream dpkg-dev"
scripts/setup.sh
scripts/check_format.sh  # a quick check, before anything is built

if ((web)); then
  # The browser's libraries build beside the desktop build: their set-up runs
  # on one core for minutes the first time (later runs find them cached). In
  # a session of its own, so that it stops when this script does.
  mkdir -p build-web
  setsid scripts/web.sh --libraries >build-web/libraries.log 2>&1 &
  libraries=$!
  trap 'kill -- -"$libraries" 2>/dev/null || true' EXIT
fi

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "${DRESSUP_JOBS:-$(nproc)}"

if ((web)); then
  status=0
  wait "$libraries" || status=$?
  cat build-web/libraries.log
  if ((status)); then
    echo "scripts/test.sh: the browser's libraries did not build (build-web/libraries.log)" >&2
    exit 1
  fi
  scripts/web.sh --test
fi

if ((sanitize)); then
  scripts/setup.sh build-asan -DDRESSUP_SANITIZE=ON -DDRESSUP_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "${DRESSUP_JOBS:-$(nproc)}"
fi
