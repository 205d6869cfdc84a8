#!/usr/bin/env bash
# Long headless play under the address and undefined-behaviour sanitizers:
# CONTESTS contests in a row through the real scenes, then the random player
# (app/monkey.h) for SEEDS seeds of ACTIONS actions each, with the resident
# memory sampled every second and reported:
#   scripts/soak.sh [CONTESTS [SEEDS [ACTIONS]]]     (default 1000 20 2000)
# Builds build-soak; the logs stay in build-soak/soak/. Fails on any failed
# run or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
contests=${1:-1000} seeds=${2:-20} actions=${3:-2000}

scripts/setup.sh build-soak -DDRESSUP_SANITIZE=ON -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
game=build-soak/app/dressup
out=build-soak/soak
rm -rf "$out" && mkdir -p "$out"
# A smaller quarantine of freed memory than the default 256 MB, so that the
# memory figures show the game's own growth.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=32 UBSAN_OPTIONS=print_stacktrace=1
# The game syncs every save: a data folder in memory keeps the disk out of the figures.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
failed=0

# Runs the game with the given options, its resident memory sampled each
# second into $log.rss; sets first, last and top (MB) from the samples.
play() {
  local log=$1
  shift
  "$game" --headless "$@" >"$log" 2>"$log.err" &
  local pid=$!
  while sleep 1 && kill -0 "$pid" 2>/dev/null; do
    awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null >>"$log.rss" || true
  done
  wait "$pid" || { echo "  FAILED (exit $?): see $log.err"; failed=1; }
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log.err"; then
    echo "  SANITIZER REPORT: see $log.err"
    failed=1
  fi
  touch "$log.rss"
  read -r first last top < <(awk 'NR == 1 {first = $1} {last = $1; if ($1 > top) top = $1}
    END {printf "%.1f %.1f %.1f\n", first / 1024, last / 1024, top / 1024}' "$log.rss")
}

# One contest from the main menu and back, as a child plays it quickly.
contest='expect ContestModeButton shown
tap ContestModeButton
wait 5.3
tap Category_hair
tap Item_hair_2
tap Category_eyes
tap Item_eyes_1
tap DoneButton
tap SubmitButton
wait 17
tap NoThanksButton
wait 10'
# A first start: the profile editor (kept as it is), then the day's reward.
first_start='wait 5.3
tap ProfileSaveButton
tap ProfileSaveButton
tap ProfileSaveButton
wait 1.2
tap PopupReward/ClaimButton
tap DailyRewardPanel/CloseButton'
{
  echo "$first_start"
  for ((i = 0; i < contests; ++i)); do echo "$contest"; done
  echo "expect ContestModeButton shown"
} >"$out/contests.txt"
data=$(mktemp -d)
# A returning player with no consent form and no advert fill: every contest plays alike.
echo '{"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill"}}' >"$data/services.json"
echo "== $contests contests in a row"
start=$SECONDS
play "$out/contests.log" --seed 1 --data-dir "$data" --script "$out/contests.txt"
played=$(grep -o '"PlayMatches": [0-9]*' "$data/SavedGame.json" | grep -o '[0-9]*$' || echo 0)
echo "contests: $played played in $((SECONDS - start)) s; resident memory $first MB at the start, $last MB at the end, $top MB at most"
((played == contests)) || { echo "  FAILED: $contests contests asked for"; failed=1; }
rm -rf "$data"

echo "== the random player: $seeds seeds x $actions actions"
total=0
for ((seed = 1; seed <= seeds; ++seed)); do
  data=$(mktemp -d)
  play "$out/monkey-$seed.log" --seed "$seed" --data-dir "$data" --monkey "$actions"
  summary=$(grep '^monkey: seed' "$out/monkey-$seed.log" || echo "monkey: seed $seed did not finish")
  echo "$summary; sampled: $first MB at the start, $last MB at the end, $top MB at most"
  n=$(sed -n 's/^monkey: seed [0-9]*, \([0-9]*\) actions.*/\1/p' "$out/monkey-$seed.log")
  total=$((total + ${n:-0}))
  rm -rf "$data"
done
echo "monkey: $total actions in all"
reports=$(cat "$out"/*.err | grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' || true)
echo "sanitizer reports: $reports"
exit "$failed"
