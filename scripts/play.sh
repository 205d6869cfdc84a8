#!/usr/bin/env bash
# Builds the game and plays it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/app/dressup "$@"
