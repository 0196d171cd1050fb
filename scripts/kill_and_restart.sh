#!/usr/bin/env bash
# Kills the game at random moments of a sitting (booting, in the menus, in a match, while it saves) and checks each time
# that it starts again over the same player's folder, reaches the main menu with no error, and, where a match was saved,
# goes on with it, with the unfinished copies of any save that was cut short gone.
# Usage: scripts/kill_and_restart.sh [KILLS] [SEED] [PRESET]
set -u
cd "$(dirname "$0")/.."

kills=${1:-50}
RANDOM=${2:-1}
probe=build/${3:-release}/bin/zarvo-probe
[[ -x $probe ]] || { echo "no $probe: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/player

# On from the start screen into an exhibition, or into the match that was saved, and on with it, pressing as a person.
{
    printf 'wait context 3 within 1200\nwait node StartMenu/StartButton within 1200\nseconds 1\nkey Enter\nseconds 3\n'
    printf 'key Enter\nseconds 2\nkey Enter\nseconds 2\nkey Enter\nseconds 2\nkey P\nseconds 3\n'
    for _ in $(seq 600); do printf 'key Space\nseconds 1.3\n'; done
} >"$work/play.txt"
# The start again: the start screen, then either the main menu (context 33) or the offer of the saved match, with no error.
start='wait context 3 within 1200\nwait node StartMenu/StartButton within 1200\nseconds 1\nkey Enter\nseconds 3\n'
printf "$start"'show context\n' >"$work/menu.txt"
# The saved match goes on.
printf "$start"'key Enter\nwait context 17 within 7200\nseconds 2\n' >"$work/continue.txt"

# The probe plays the script far faster than a person, in a time that depends on the machine: one whole sitting, played
# to its end over a folder of its own, is the span that the kills fall in, so that each lands somewhere in a sitting
# rather than after it.
failures=0 continued=0 menus=0
started=$(date +%s%N)
if ! "$probe" play "$work/play.txt" --user-dir "$work/timing" >"$work/played.log" 2>&1; then
    failures=$((failures + 1))
    echo "the sitting played to its end failed: $(grep -m1 -A3 FAILED "$work/played.log")"
fi
sitting_ms=$((($(date +%s%N) - started) / 1000000))
((sitting_ms > 0)) || sitting_ms=1
echo "a whole sitting takes ${sitting_ms} ms"

for kill in $(seq "$kills"); do
    # Somewhere between the first frames of the boot and the end of the sitting.
    ms=$(((RANDOM * 32768 + RANDOM) % sitting_ms))
    after=$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))
    "$probe" play "$work/play.txt" --user-dir "$folder" >"$work/played.log" 2>&1 &
    pid=$!
    sleep "$after"
    # A game that stopped by itself before the kill had either ended its sitting or failed in it.
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    if ((status == 0)); then
        echo "kill $kill: the game had ended its sitting by itself"
    elif ((status != 128 + 9)); then
        failures=$((failures + 1))
        echo "kill $kill: the game had stopped by itself: $(grep -m1 -A3 FAILED "$work/played.log")"
    fi

    script=menu
    if "$probe" play "$work/menu.txt" --user-dir "$folder" >"$work/again.log" 2>&1 &&
        { grep -q '^context: 33$' "$work/again.log" ||
            { script=continue && "$probe" play "$work/continue.txt" --user-dir "$folder" >"$work/again.log" 2>&1; }; }; then
        [[ $script == continue ]] && continued=$((continued + 1)) || menus=$((menus + 1))
        echo "kill $kill after ${after}s: started again ($script)"
    else
        failures=$((failures + 1))
        echo "kill $kill after ${after}s: FAILED to start again ($script)"
        sed 's/^/    /' "$work/again.log" | grep -v '^    \.\.\.' | head -20
        cp -r "$folder" "kill-$kill-player" && echo "    the player's folder is kept in kill-$kill-player"
    fi
    # The game that started again has cleared the unfinished copies of any save that the kill cut short.
    if leftovers=$(find "$folder" -maxdepth 1 -name '.writing-*' | grep .); then
        failures=$((failures + 1))
        echo "kill $kill: unfinished copies were left: $leftovers"
    fi
done
echo "$kills kills: $menus started again to the main menu, $continued went on with the saved match, $failures failed"
[[ $failures == 0 ]]
