#!/usr/bin/env bash
# The floor check of the game's modules, on a small tree of three floors: what it lets through and what it refuses.
set -uo pipefail
cd "$(dirname "$0")/../.."

floors="low:data mid:ball mid:match mid:fielding top:ui low:boot/shared"
failures=0

# expect PASS|FAIL MESSAGE_PATTERN CASE EXCEPTIONS INCLUDES
expect() {
    local outcome=$1 pattern=$2 name=$3 exceptions=$4 includes=$5 output status
    output=$(awk -v floors="$floors" -f scripts/game_floor_table.awk -f scripts/game_floors.awk \
        <(printf '%s' "$exceptions") <(printf '%s' "$includes") 2>&1)
    status=$?
    if [[ $outcome == PASS && $status -ne 0 ]] || [[ $outcome == FAIL && $status -eq 0 ]] ||
        ! grep -qE -- "$pattern" <<<"$output"; then
        echo "$name: expected $outcome matching '$pattern', got status $status:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

expect PASS '^$' "down and across a floor" "" \
    $'ball/a.cpp data/b.h\nmatch/m.h data/b.h\nfielding/f.cpp match/m.h\nfielding/f.cpp ball/a.h\nui/u.cpp ball/a.h\n'
expect PASS '^$' "inside one module and to the outside" "" $'ui/u.cpp ui/v.h\nball/a.cpp engine/core/math.h\n'
expect FAIL 'ball/a.cpp includes game/ui/u.h: ball \(mid\) reaches up to ui \(top\)' "up a floor" "" \
    $'ball/a.cpp ui/u.h\n'
expect FAIL 'boot/shared \(low\) reaches up to ui \(top\)' "up from a split folder" "" \
    $'boot/shared.cpp ui/u.h\n'
expect PASS '^$' "a file of its own floor in another's folder" "" $'ball/a.cpp boot/shared.h\nboot/shared.cpp data/d.h\n'
expect FAIL 'ball -> match -> fielding -> ball form a cycle|match -> fielding -> ball -> match form a cycle|fielding -> ball -> match -> fielding form a cycle' \
    "a cycle across a floor" "" $'ball/a.cpp match/m.h\nmatch/m.cpp fielding/f.h\nfielding/f.cpp ball/a.h\n'
expect PASS '^$' "listed exceptions" $'# today\nball/a.cpp ui/u.h\nfielding/f.cpp ball/a.h\n' \
    $'ball/a.cpp match/m.h\nmatch/m.cpp fielding/f.h\nfielding/f.cpp ball/a.h\nball/a.cpp ui/u.h\n'
expect FAIL 'ball/b.cpp includes game/ui/u.h' "a new include beside a listed one" $'ball/a.cpp ui/u.h\n' \
    $'ball/a.cpp ui/u.h\nball/b.cpp ui/u.h\n'
expect FAIL 'Line 2 of the exceptions, "ball/a.cpp ui/u.h", no longer occurs' "an exception that is gone" \
    $'# today\nball/a.cpp ui/u.h\n' $'ball/a.cpp data/d.h\n'
expect FAIL 'src/game/audio/s.cpp belongs to no module' "a folder without a floor" "" $'audio/s.cpp data/d.h\n'
expect FAIL 'Line 1 of the exceptions, "ui/u.cpp ball/a.h", keeps to the floors now' "an exception that goes down" \
    $'ui/u.cpp ball/a.h\n' $'ui/u.cpp ball/a.h\n'
expect FAIL 'Line 1 of the exceptions, "ball/a.cpp match/m.h", keeps to the floors now' \
    "an exception that closes no cycle" $'ball/a.cpp match/m.h\n' $'ball/a.cpp match/m.h\n'
expect PASS '^$' "an exception that closes a cycle" $'match/m.cpp ball/a.h\n' $'ball/a.cpp match/m.h\nmatch/m.cpp ball/a.h\n'

if ((failures > 0)); then
    exit 1
fi
echo "The floor check holds."
