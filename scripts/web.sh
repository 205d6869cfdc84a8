#!/usr/bin/env bash
# Builds the game for the browser and serves it on this machine:
#   scripts/web.sh [--build-only | --test | --frames [--keep DIR] | --libraries] [--port N]
# It installs what is missing from Debian (emscripten and the header-only
# libraries), builds SDL2 and its companions for WebAssembly from Debian's
# source packages into $XDG_CACHE_HOME/dressup/web (once; later runs reuse
# them), then the game into build-web/, and serves build-web/app as a web
# server must serve it (web/serve.mjs, docs/web-server.md).
# --test also builds the test build of the page (build-web/test, which takes a
# script, a seed and services' settings from its address) and plays it in
# Debian's Chromium instead, driven by Playwright (web/play_test.mjs;
# Playwright is installed from web/package-lock.json into
# $XDG_CACHE_HOME/dressup/playwright), checked against the desktop build in
# build/ when there is one, and checks that the page players get
# (build-web/app) takes no orders from its address;
# --frames builds the test build and prints the browser's frame figures
# instead of testing it: every frame of the contest's play and of items put
# on with 1000 looks in the archive, each stepped and drawn a display frame
# (--keep DIR keeps the frame logs there);
# --libraries only installs what is missing and builds the libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
test=0
frames=0
libraries_only=0
port=8016
keep=()
while (($#)); do
  case $1 in
    --build-only) serve=0 ;;
    --test) serve=0 test=1 ;;
    --frames) serve=0 test=1 frames=1 ;;
    --libraries) serve=0 libraries_only=1 ;;
    --keep)
      if [[ $# -lt 2 ]]; then
        echo "scripts/web.sh: --keep needs a folder" >&2
        exit 2
      fi
      keep=(--keep "$2")
      shift
      ;;
    --port)
      if [[ $# -lt 2 || ! $2 =~ ^[0-9]+$ ]]; then
        echo "scripts/web.sh: --port needs a port number" >&2
        exit 2
      fi
      port=$2
      shift
      ;;
    -h | --help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "scripts/web.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

packages=(emscripten cmake ninja-build dpkg-dev python3 libtweeny-dev fonts-dejavu-core
  fonttools librsvg2-bin)
((test)) && packages+=(chromium)
# npm installs Playwright; a node that brings its own npm needs no Debian one.
((test)) && ! command -v npm >/dev/null && packages+=(npm)
source scripts/packages.sh
install_missing "${packages[@]}"

export NODE_PATH=/usr/share/nodejs  # where Debian's emscripten keeps its node modules
cache=${XDG_CACHE_HOME:-$HOME/.cache}/dressup/web
prefix=$(web/libraries.sh "$cache")
((libraries_only)) && exit 0

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRESSUP_WEB_PREFIX="$prefix" \
  -DDRESSUP_WERROR=OFF >/dev/null
targets=(dressup_page)
((test)) && targets+=(dressup_test_page_finished)
cmake --build build-web --target "${targets[@]}" -j "${DRESSUP_JOBS:-$(nproc)}"

if ((test)); then
  # Playwright as the lockfile pins it, installed again only when it changes.
  playwright=${XDG_CACHE_HOME:-$HOME/.cache}/dressup/playwright
  if ! cmp -s web/package-lock.json "$playwright/installed.lock"; then
    rm -rf "$playwright"
    mkdir -p "$playwright"
    cp web/package.json web/package-lock.json "$playwright/"
    npm ci --prefix "$playwright" --ignore-scripts --no-audit --no-fund
    cp web/package-lock.json "$playwright/installed.lock"  # only once the install is whole
  fi
  if ((frames)); then
    NODE_PATH="$playwright/node_modules:$NODE_PATH" node web/play_test.mjs build-web/test --frames "${keep[@]}"
  else
    native=()
    [[ -x build/app/dressup ]] && native=(--native build/app/dressup)
    NODE_PATH="$playwright/node_modules:$NODE_PATH" node web/play_test.mjs build-web/test \
      --player-page build-web/app "${native[@]}"
  fi
fi
if ((serve)); then
  exec node web/serve.mjs build-web/app "$port"
fi
