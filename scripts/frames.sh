#!/usr/bin/env bash
# Plays the tour of every screen and panel (bench/tour.txt) headless with
# every frame drawn, from a first start with 300 stored looks, and prints per
# screen the median and the worst drawn frame (update + draw) and the peak
# resident memory. Builds build-rel/ (Release) unless builds are given:
#   scripts/frames.sh [--runs N] [--looks N] [--keep DIR] [BUILD_DIR ...]
# With several build folders (a "before" and an "after"), the runs take turns
# (A B A B ...) so that a shared machine's drift falls on all alike; each
# build's figures are the median over its runs of each screen's median and
# worst frame. Each build plays the tour of its own source tree, so that a
# tour kept in step with the game's behaviour still plays an older build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3 looks=300 keep=""
builds=()
while (($#)); do
  case $1 in
    --runs) runs=$2 && shift ;;
    --looks) looks=$2 && shift ;;
    --keep) keep=$2 && shift ;;
    --help | -h)
      sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    -*)
      echo "scripts/frames.sh: unknown option $1 (see --help)" >&2
      exit 2
      ;;
    *) builds+=("$1") ;;
  esac
  shift
done
if ((${#builds[@]} == 0)); then
  scripts/setup.sh build-rel -DCMAKE_BUILD_TYPE=Release -DDRESSUP_TESTS=OFF >/dev/null
  builds=(build-rel)
fi
# The tour of a build's source tree.
tour_of() {
  local source
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt")
  echo "${source:-$PWD}/bench/tour.txt"
}
tours=()
for b in "${builds[@]}"; do tours+=("$(tour_of "$b")"); done
out=${keep:-$(mktemp -d)}
mkdir -p "$out"
[[ -n $keep ]] || trap 'rm -rf "$out"' EXIT
# The data folder holds what the tour needs; the looks are written by the
# first build's tool, so that every build reads the same save.
seed_dir=$out/seed
rm -rf "$seed_dir" && mkdir -p "$seed_dir"
echo '{"IsInfoPanel_Set": 1}' >"$seed_dir/prefs.json"
echo '{"ads": {"fill": "nofill"}}' >"$seed_dir/services.json"
looks_tool=${builds[0]}/bench/dressup_saved_looks
[[ -x $looks_tool ]] || looks_tool=build-rel/bench/dressup_saved_looks
"$looks_tool" "$seed_dir" "$looks"

for ((r = 1; r <= runs; ++r)); do
  for b in "${!builds[@]}"; do
    data=$out/data-$b-$r
    rm -rf "$data" && cp -r "$seed_dir" "$data"
    log=$out/times-$b-$r.tsv
    # Peak resident memory of the game, from the kernel's count at its exit.
    LC_ALL=C DRESSUP_PICTURES_DIR=$data/Pictures python3 - "${builds[$b]}/app/dressup" \
      "$data" "${tours[$b]}" "$log" >"$out/rss-$b-$r" <<'PY'
import resource, subprocess, sys
game, data, tour, log = sys.argv[1:]
code = subprocess.call([game, "--headless", "--seed", "3", "--data-dir", data, "--script", tour,
                        "--frame-times", log], stdout=subprocess.DEVNULL,
                       stderr=open(log + ".err", "w"))
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024)
sys.exit(code)
PY
  done
done

python3 - "$out" "$runs" "${#builds[@]}" "${builds[@]}" "${tours[@]}" <<'PY'
import statistics, sys
out, runs, n = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
builds, tours = sys.argv[4:4 + n], sys.argv[4 + n:]
order = ["start"]

def read_marks(tour):
    """The tour's "#= NAME [in SCENE]" lines, in order, and the one each line
    comes under. A frame belongs to the last one before its command or, when
    that one names another scene than the frame's, to the one before it while
    the named scene has not shown yet (the screen before still shows: a tap
    that leaves it, its last seconds) and to the next once it has (a loading
    screen's wait ends in the next scene)."""
    marks, mark_of_line = [("start", None)], {}
    for number, text in enumerate(open(tour), 1):
        if text.startswith("#= "):
            name, _, scene = text[3:].strip().partition(" in ")
            marks.append((name, scene or None))
            if name not in order:
                order.append(name)
        mark_of_line[number] = len(marks) - 1
    return marks, mark_of_line

def frames(path, marks, mark_of_line):
    """Per screen, the frames' times (update + draw) in ms, each with whether
    it drew anything new, and the pictures shown as stand-ins (None from a
    build that does not count them)."""
    per, shown = {}, set()
    for row in open(path).read().splitlines()[1:]:
        frame, scene, line, update, draw, waited, *rest = row.split("\t")
        m = mark_of_line.get(int(line), 0)
        if marks[m][1] == scene:
            shown.add(m)
        elif marks[m][1] and m not in shown and m > 0:
            m -= 1
        else:
            while marks[m][1] and marks[m][1] != scene and m + 1 < len(marks):
                m += 1
        if waited == "not drawn":
            continue
        per.setdefault(marks[m][0], []).append(
            (float(update) + float(draw), waited != "unchanged", int(rest[0]) if rest else None))
    return per

def median_drawn(times):
    """The median of the frames that drew something new (a frame left as it
    was costs its update alone), of all when none did."""
    drawn = [t for t, new, _ in times if new]
    return statistics.median(drawn or [t for t, _, _ in times])

table = {}
for b, build in enumerate(builds):
    marks = read_marks(tours[b])
    runs_of = [frames(f"{out}/times-{b}-{r}.tsv", *marks) for r in range(1, runs + 1)]
    rss = [float(open(f"{out}/rss-{b}-{r}").read()) for r in range(1, runs + 1)]
    table[build] = (runs_of, rss)

cols = f"{'median':>9}{'worst':>9}{'frames':>7}{'stand-ins':>10}  "
print("ms (update + draw), median over", runs, "runs of each run's figure: the median of the")
print("frames that drew something new, the worst of all; stand-ins: pictures shown before")
print("their rasters were made, summed over the screen's frames")
print(f"{'':22}" + "".join(f"{b[-34:]:>{len(cols)}}" for b in builds))
print(f"{'screen':22}" + cols * len(builds))
for s in order:
    if not any(s in r for build in builds for r in table[build][0]):
        continue
    line = f"{s:22}"
    for build in builds:
        runs_of, _ = table[build]
        if not any(s in r for r in runs_of):
            line += f"{'-':>9}{'-':>9}{'-':>7}{'-':>10}  "
            continue
        med = statistics.median(median_drawn(r[s]) for r in runs_of if s in r)
        worst = statistics.median(max(t for t, _, _ in r[s]) for r in runs_of if s in r)
        n = statistics.median(len(r[s]) for r in runs_of if s in r)
        counted = [sum(k for _, _, k in r[s]) for r in runs_of if s in r and r[s][0][2] is not None]
        stand_ins = f"{statistics.median(counted):10.0f}" if counted else f"{'-':>10}"
        line += f"{med:9.2f}{worst:9.2f}{n:7.0f}{stand_ins}  "
    print(line)
line = f"{'all frames over 16.7':22}"
for build in builds:
    runs_of, _ = table[build]
    over = statistics.median(sum(t > 16.7 for ts in r.values() for t, _, _ in ts) for r in runs_of)
    line += f"{over:{len(cols) - 2}.0f}  "
print(line)
line = f"{'peak resident MB':22}"
for build in builds:
    line += f"{statistics.median(table[build][1]):{len(cols) - 2}.1f}  "
print(line)
PY
