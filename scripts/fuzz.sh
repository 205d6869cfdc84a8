#!/usr/bin/env bash
# Builds the fuzzing harnesses of fuzz/ with clang and libFuzzer (in build-fuzz)
# and runs each for SECONDS (default 60) on DRESSUP_FUZZ_WORKERS processes
# (default 4):   scripts/fuzz.sh [SECONDS] [HARNESS...]
# A harness grows its corpus in build-fuzz/corpus/<name>, starting from
# fuzz/corpus/<name> and fuzz/regressions/<name>; crashes are written to
# build-fuzz/crashes/<name>/ and the run goes on. Once a crash is fixed, keep
# its file in fuzz/regressions/<name>/: the tests replay it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
(($# > 0)) && shift
harnesses=("$@")
((${#harnesses[@]})) || harnesses=(save_loader prefs_loader content_tables script_parser picture_loader)
workers=${DRESSUP_FUZZ_WORKERS:-4}
# Large enough for inputs past every nesting and size limit of the loaders.
max_len=$((1024 * 1024))

if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q clang
fi
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DDRESSUP_FUZZ=ON -DDRESSUP_TESTS=OFF \
  -DDRESSUP_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${DRESSUP_JOBS:-$(nproc)}" --target "${harnesses[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# The harnesses write their input to a scratch data folder at every run: on a
# disk that costs a hundred times more than in memory.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
for name in "${harnesses[@]}"; do
  corpus=$build/corpus/$name crashes=$build/crashes/$name
  mkdir -p "$corpus" "$crashes" "fuzz/regressions/$name"
  echo "== $name: $seconds s on $workers workers"
  "$build/fuzz/fuzz_$name" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" \
    -close_fd_mask=3 -dict=fuzz/json.dict -artifact_prefix="$crashes/" \
    "$corpus" "fuzz/corpus/$name" "fuzz/regressions/$name" 2>&1 | tee "$build/$name.log" |
    grep -E '^#[0-9]+: .*(DONE|NEW)' | tail -n 1 || true
  tail -n 3 "$build/$name.log"
  found=$(find "$crashes" -type f | wc -l)
  echo "$name: $found crash, timeout or memory files in $crashes"
done
