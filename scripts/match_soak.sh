#!/usr/bin/env bash
# Plays whole computer matches in every park, by day and by night, and prints the figures per club and game beside
# those of real major-league seasons. A match that stalls, logs an error, needs a fail-safe or ends with a box score
# that disagrees with its line score fails the run. Usage: scripts/match_soak.sh [MATCHES]
source "$(dirname "$0")/setup.sh"

matches=${1:-200}
clubs=30
reports=build/release/match_soak

install_packages
build release zarvo-probe bake
rm -rf "$reports"
mkdir -p "$reports"

# The seed picks the home club, so the lights change with each round of the parks.
for seed in $(seq "$matches"); do
    if ((seed / clubs % 2)); then echo "$seed --night"; else echo "$seed"; fi
done | xargs -P "${ZARVO_JOBS:-$(nproc)}" -L 1 sh -c \
    'build/release/bin/zarvo-probe match --seed "$@" --report '"$reports"'/$1.json --log '"$reports"'/$1.log \
        2>'"$reports"'/$1.err || echo "seed $1 failed: $(tail -n 3 '"$reports"'/$1.err)"' _ | tee "$reports/failures.txt"

# A failure is one line that names its seed, followed by the last lines of its errors.
failed=$({ grep -oE '^seed [0-9]+ failed' "$reports/failures.txt" || true; } | sort -u | wc -l)
# The report has no count of hit batters: each stands in the log as the plate appearance's result.
hit_by_pitch=$(cat "$reports"/*.log | grep -cE '^[0-9]+ [TB][0-9]+ [0-9] out +[0-9.]+    HitByPitch$' || true)

awk -F '[":, ]+' -v matches="$matches" -v failed="$failed" -v hit_by_pitch="$hit_by_pitch" '
    FNR == 1 { ++reports }
    { sum[$2] += $3; if ($3 > most[$2]) most[$2] = $3 }
    END {
        split("R H 2B 3B HR BB SO SB CS E DP pitches", names, " ")
        for (i = 1; i <= 12; ++i) printf "%s %.2f  ", names[i], sum[names[i]] / (2 * reports)
        printf "HBP %.2f  AVG %.3f\n", hit_by_pitch / (2 * reports), sum["H"] / sum["AB"]
        print "real seasons: R 4.5 (3.3 to 5.8)  AVG .253 (.225 to .285)  HR 1.2 (0.6 to 1.7)  SO 8.2 (5 to 10)  BB 3.1 (1.5 to 4.5)  E 0.6 (0.2 to 1.1)"
        print "              2B 1.7  3B 0.17  SB 0.6  CS 0.25  DP 0.8  HBP 0.4"
        printf "%.0f times real time; worst p99 %.2f ms; at most %d MB; %d fail-safes; %d of %d matches failed\n",
            sum["game_seconds"] / sum["cpu_seconds"], most["p99"], most["peak_mb"], sum["failsafes"], failed, matches
        exit sum["failsafes"] > 0 || failed > 0
    }' "$reports"/*.json
