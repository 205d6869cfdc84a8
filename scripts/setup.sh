#!/usr/bin/env bash
# Installs the Debian packages the game builds on (only those missing), then
# configures and builds one build folder: scripts/setup.sh [BUILD_DIR [cmake args...]]
# (without a folder it only installs).
# DRESSUP_JOBS sets the number of parallel jobs (default: one per core);
# DRESSUP_EXTRA_PACKAGES adds Debian packages to install.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libssl-dev libtweeny-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev clang-format ${DRESSUP_EXTRA_PACKAGES:-})
source scripts/packages.sh
install_missing "${packages[@]}"

(($#)) || exit 0
build_dir=$1
shift
cmake -S . -B "$build_dir" -G Ninja -DDRESSUP_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir" -j "${DRESSUP_JOBS:-$(nproc)}"
ln -sf "$build_dir/compile_commands.json" compile_commands.json
