#!/usr/bin/env bash
# Builds the game and plays it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
for a in "$@"; do
  if [[ $a == --help || $a == -h ]]; then
    cat <<'USAGE'
usage: scripts/play.sh [GAME OPTIONS]
Installs what is missing, builds the game in build/ and plays it in a window;
without a display it plays the game's tour headless and writes its screenshots.

Game options (passed to build/app/dressup):
  --headless       draw into memory: no display or sound card needed
  --data-dir DIR   keep the save file, preferences and log in DIR
  --seed N         seed the game's random numbers
  --frames N       stop after N frames (headless: then a screenshot)
  --script FILE    play the commands of FILE, one a line (docs/automation.md)
  --time           print start-up and frame times
  --monkey N       a random player plays N actions (see the README)
  --version        print the version and stop
USAGE
    exit 0
  fi
done
scripts/setup.sh build
exec build/app/dressup "$@"
