#!/usr/bin/env bash
# How fast the game runs: an old and a new commit side by side, on the same seeds, pinned to one core.
#
#   scripts/speed_table.sh [OLD [NEW]]   builds both commits (release) in build/speed/ and prints the table;
#                                        OLD defaults to HEAD^, NEW to HEAD
#   scripts/speed_table.sh --short       a short run of this checkout's build/release, to show that it runs at all
#
# Each seed plays an undrawn match, a drawn one and a franchise of SEASON_YEARS years on both commits in turn, so that a
# drift in the machine's speed touches both alike. The match logs of the two commits are compared byte for byte.
# Settings: CPU (the core to pin to, default the last), MATCH_SEEDS, SEASON_SEEDS, SEASON_YEARS, DRAWN_SEEDS,
# DRAWN_INNINGS (an empty list of seeds leaves those runs out).
source "$(dirname "$0")/setup.sh"

cpu=${CPU:-$(($(nproc) - 1))}
match_seeds=${MATCH_SEEDS-"7 44 95"}
season_seeds=${SEASON_SEEDS-"3 11"}
season_years=${SEASON_YEARS:-10}
drawn_seeds=${DRAWN_SEEDS-7}
drawn_innings=${DRAWN_INNINGS:-9}
out=build/speed/runs
mkdir -p "$out"

pinned() {
    if command -v taskset >/dev/null; then
        taskset -c "$cpu" "$@"
    else
        "$@"
    fi
}

if [[ ${1:-} == --short ]]; then
    probe=build/release/bin/zarvo-probe
    pinned "$probe" match --seed 7 --innings 1 --report "$out/short-match.json" >/dev/null
    pinned "$probe" season --seed 3 --games 52 --years 2 --report "$out/short-season.json" >/dev/null 2>&1
    python3 - "$out/short-match.json" "$out/short-season.json" <<'EOF'
import json, sys
match, season = (json.load(open(name)) for name in sys.argv[1:])
print(f"one inning: {match['game_seconds'] / match['cpu_seconds']:.0f} times its game clock, "
      f"frame p50 {match['frame_ms']['p50']:.3f} ms, p99 {match['frame_ms']['p99']:.3f} ms")
print("52-game seasons: " + ", ".join(f"{year['simulation_cpu_seconds']:.3f} s" for year in season["years"]))
EOF
    exit 0
fi

old=$(git rev-parse --short "${1:-HEAD^}")
new=$(git rev-parse --short "${2:-HEAD}")

# Builds a commit's probe in a worktree of its own and prints the probe's path.
build_commit() {
    local tree=build/speed/tree-$1
    if [[ ! -d $tree ]]; then
        git worktree add --detach "$tree" "$1" >/dev/null 2>&1
    fi
    # A function whose output is taken runs without set -e: a build that failed must say so itself.
    if ! (cd "$tree" && cmake --preset release --log-level=WARNING >/dev/null &&
        ninja -C build/release -j3 -l10 >/dev/null); then
        echo "$1 did not build: ninja -C $tree/build/release shows why" >&2
        return 1
    fi
    echo "$tree/build/release/bin/zarvo-probe"
}

echo "building $old and $new" >&2
old_probe=$(build_commit "$old")
new_probe=$(build_commit "$new")

for seed in $match_seeds; do
    for commit in "$old" "$new"; do
        probe=$old_probe
        [[ $commit == "$new" ]] && probe=$new_probe
        echo "match $seed on $commit" >&2
        pinned "$probe" match --seed "$seed" --report "$out/match-$seed-$commit.json" \
            --log "$out/match-$seed-$commit.log" >/dev/null
    done
done
for seed in $drawn_seeds; do
    for commit in "$old" "$new"; do
        probe=$old_probe
        [[ $commit == "$new" ]] && probe=$new_probe
        echo "drawn match $seed on $commit" >&2
        rm -rf "$out/shots-$seed-$commit" && mkdir -p "$out/shots-$seed-$commit"
        pinned "$probe" match --seed "$seed" --innings "$drawn_innings" --shots "$out/shots-$seed-$commit" \
            --report "$out/drawn-$seed-$commit.json" --log "$out/drawn-$seed-$commit.log" >/dev/null
    done
done
for seed in $season_seeds; do
    for commit in "$old" "$new"; do
        probe=$old_probe
        [[ $commit == "$new" ]] && probe=$new_probe
        echo "season $seed on $commit" >&2
        pinned "$probe" season --seed "$seed" --years "$season_years" --report "$out/season-$seed-$commit.json" \
            >/dev/null 2>&1
    done
done

python3 - "$out" "$old" "$new" "$match_seeds" "$drawn_seeds" "$season_seeds" <<'EOF'
import json, statistics, sys
out, old, new = sys.argv[1:4]
match_seeds, drawn_seeds, season_seeds = (words.split() for words in sys.argv[4:7])

def load(kind, seed, commit):
    return json.load(open(f"{out}/{kind}-{seed}-{commit}.json"))

def same_log(kind, seed):
    return open(f"{out}/{kind}-{seed}-{old}.log", "rb").read() == open(f"{out}/{kind}-{seed}-{new}.log", "rb").read()

def median(values):
    return statistics.median(values) if values else float("nan")

rows = []
def row(name, unit, figure):
    before, after = figure(old), figure(new)
    rows.append((name, f"{before:.3f} {unit}", f"{after:.3f} {unit}", f"{after / before:.2f}" if before else "-"))

row("undrawn match, times its game clock", "x",
    lambda c: median([m["game_seconds"] / m["cpu_seconds"] for m in (load("match", s, c) for s in match_seeds)]))
row("logic frame, median", "ms", lambda c: median([load("match", s, c)["frame_ms"]["p50"] for s in match_seeds]))
row("logic frame, 99th percentile", "ms", lambda c: median([load("match", s, c)["frame_ms"]["p99"] for s in match_seeds]))
row("season (2,430 games), first year", "s",
    lambda c: median([load("season", s, c)["years"][0]["simulation_cpu_seconds"] for s in season_seeds]))
row("season, last year", "s",
    lambda c: median([load("season", s, c)["years"][-1]["simulation_cpu_seconds"] for s in season_seeds]))
row("first year with its saves and postseason", "s",
    lambda c: median([load("season", s, c)["years"][0].get("year_cpu_seconds", float("nan")) for s in season_seeds]))
row("drawn match, peak memory", "MB", lambda c: median([load("drawn", s, c)["peak_mb"] for s in drawn_seeds]))
# The saves' figures, where the probe of the commit reports them.
row("files synced in a match", "", lambda c: median([load("match", s, c).get("saves", {}).get("synced", float("nan"))
                                                    for s in match_seeds]))
row("longest frame wait on the save writers", "ms",
    lambda c: max([load("match", s, c).get("saves", {}).get("frame_wait_ms_max", float("nan")) for s in match_seeds],
                  default=float("nan")))

width = max(len(r[0]) for r in rows)
print(f"{'':{width}}  {old:>14}  {new:>14}  new/old")
for name, before, after, ratio in rows:
    print(f"{name:{width}}  {before:>14}  {after:>14}  {ratio:>7}")
for kind, seeds in (("match", match_seeds), ("drawn", drawn_seeds)):
    for seed in seeds:
        print(f"{kind} log of seed {seed}: {'the same' if same_log(kind, seed) else 'DIFFERENT'}")

def played(report):
    # What the seasons played, the processor's figures and the save writers' (which hang on their timing) left out.
    return [{key: value for key, value in year.items() if not key.endswith("cpu_seconds") and key != "saves"}
            for year in report["years"]]

for seed in season_seeds:
    same = played(load("season", seed, old)) == played(load("season", seed, new))
    print(f"seasons of seed {seed}: {'the same' if same else 'DIFFERENT'}")
EOF
