#!/usr/bin/env bash
# Plays whole computer matches in every park, by day and by night, and prints the figures per club and game.
# A match that stalls, logs an error or needs a fail-safe fails the run. Usage: scripts/match_soak.sh [MATCHES]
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
    if ((seed / clubs % 2)); then lights=--night; else lights=; fi
    echo "$lights --seed $seed --report $reports/$seed.json"
done | xargs -P "${ZARVO_JOBS:-$(nproc)}" -L 1 build/release/bin/zarvo-probe match

awk -F '[":, ]+' -v matches="$matches" '
    { sum[$2] += $3; if ($3 > most[$2]) most[$2] = $3 }
    END {
        count = split("R H 2B 3B HR BB SO SB CS E DP pitches", names, " ")
        for (i = 1; i <= count; ++i) printf "%s %.2f  ", names[i], sum[names[i]] / (2 * matches)
        printf "AVG %.3f\n", sum["H"] / sum["AB"]
        printf "%.0f times real time; worst p99 %.2f ms; at most %d MB; %d fail-safes\n",
            sum["game_seconds"] / sum["cpu_seconds"], most["p99"], most["peak_mb"], sum["failsafes"]
        exit sum["failsafes"] > 0
    }' "$reports"/*.json
