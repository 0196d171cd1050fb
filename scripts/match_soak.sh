#!/usr/bin/env bash
# Plays whole computer matches in every park, by day and by night, and prints the figures per club and game beside
# those of real major-league seasons. A match that stalls, logs an error, needs a fail-safe or ends with a box score
# that disagrees with its line score fails the run. Usage: scripts/match_soak.sh [MATCHES [FIRST_SEED]]
source "$(dirname "$0")/setup.sh"

matches=${1:-200}
first_seed=${2:-1}
clubs=30
reports=build/release/match_soak

install_packages
build release zarvo-probe bake
rm -rf "$reports"
mkdir -p "$reports"

# The seed picks the home club, so the lights change with each round of the parks.
for seed in $(seq "$first_seed" $((first_seed + matches - 1))); do
    if ((seed / clubs % 2)); then echo "$seed --night"; else echo "$seed"; fi
done | xargs -P "${ZARVO_JOBS:-$(nproc)}" -L 1 sh -c \
    'build/release/bin/zarvo-probe match --seed "$@" --report '"$reports"'/$1.json --log '"$reports"'/$1.log \
        2>'"$reports"'/$1.err || echo "seed $1 failed: $(tail -n 3 '"$reports"'/$1.err)"' _ | tee "$reports/failures.txt"

# A failure is one line that names its seed, followed by the last lines of its errors.
failed=$({ grep -oE '^seed [0-9]+ failed' "$reports/failures.txt" || true; } | sort -u | wc -l)

# Each report holds both clubs; the pitches and what they came to are those that a club's pitchers threw.
awk -F '[":, ]+' -v matches="$matches" -v failed="$failed" '
    FNR == 1 { ++reports }
    { sum[$2] += $3; if ($3 > most[$2]) most[$2] = $3 }
    # Other figures have a "p99" of their own (the allocations of a frame): the frame times are those of "frame_ms".
    /"frame_ms"/ { inFrameTimes = 1 }
    inFrameTimes && $2 == "p99" && $3 > worstFrameP99 { worstFrameP99 = $3 }
    /}/ { inFrameTimes = 0 }
    function band(name, value, least, most_, format,    where) {
        where = value < least ? "below" : (value > most_ ? "above" : "in")
        printf("%-18s " format "   " format " to " format "   %s\n", name, value, least, most_, where)
    }
    END {
        clubs = 2 * reports
        steals = sum["SB"] + sum["CS"]
        print "per club and game   measured   real seasons"
        band("runs", sum["R"] / clubs, 4.1, 5.0, "%5.2f")
        band("average", sum["H"] / sum["AB"], 0.243, 0.262, "%5.3f")
        band("home runs", sum["HR"] / clubs, 0.95, 1.45, "%5.2f")
        band("walks", sum["BB"] / clubs, 2.7, 3.6, "%5.2f")
        band("strikeouts", sum["SO"] / clubs, 7.4, 9.0, "%5.2f")
        band("doubles", sum["2B"] / clubs, 1.55, 1.95, "%5.2f")
        band("triples", sum["3B"] / clubs, 0.12, 0.24, "%5.2f")
        band("pitches", sum["pitches"] / clubs, 138, 158, "%5.1f")
        band("hit batsmen", sum["HBP"] / clubs, 0.25, 0.50, "%5.2f")
        band("errors", sum["E"] / clubs, 0.45, 0.70, "%5.2f")
        band("double plays", sum["DP"] / clubs, 0.75, 1.0, "%5.2f")
        band("steals", sum["SB"] / clubs, 0.40, 0.65, "%5.2f")
        band("steal success %", steals ? 100 * sum["SB"] / steals : 0, 66, 75, "%5.1f")
        band("pitches a batter", sum["pitches"] / sum["PA"], 3.8, 4.0, "%5.2f")
        printf "of all pitches: %.1f%% balls, %.1f%% called strikes, %.1f%% swinging strikes, %.1f%% fouls, %.1f%% in play, %.1f%% hit batsmen\n",
            100 * sum["balls"] / sum["pitches"], 100 * sum["called_strikes"] / sum["pitches"],
            100 * sum["swinging_strikes"] / sum["pitches"], 100 * sum["fouls"] / sum["pitches"],
            100 * sum["in_play"] / sum["pitches"], 100 * sum["hit_batsmen"] / sum["pitches"]
        printf "%.0f times real time; worst p99 %.2f ms; at most %d MB; %d fail-safes; %d of %d matches failed\n",
            sum["game_seconds"] / sum["cpu_seconds"], worstFrameP99, most["peak_mb"], sum["failsafes"], failed, matches
        exit sum["failsafes"] > 0 || failed > 0
    }' "$reports"/*.json
