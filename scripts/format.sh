#!/usr/bin/env bash
# Formats every C++ file of the tree as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cpp_files.sh
cpp_files | xargs -0 -r clang-format -i
