#!/usr/bin/env bash
# The lists of the floors' exceptions, upward definitions, upward functions and calls up only shrink: on a small
# repository with a main and a branch, a branch that lists a new upward include, definition, function or call fails,
# even where it takes another line off; a branch whose file moved keeps its line.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

git_() { git -C "$work" -c user.name=check -c user.email=check@localhost "$@" >/dev/null 2>&1; }

# main: ball/a.cpp and ball/b.cpp reach up to the screens, and the list holds both; the screens define D::Run and
# Hide, and ball/call.cpp calls D::Run.
mkdir -p "$work/scripts" "$work/src/game/ball" "$work/src/game/ui" "$work/src/game/data" "$work/src/engine/core" \
    "$work/src/framework" "$work/src/utils" "$work/src/app" "$work/tools" "$work/tests"
cp "$root/scripts/check_layers.sh" "$root/scripts/setup.sh" "$root/scripts/game_floor_table.awk" \
    "$root/scripts/game_floors.awk" "$root/scripts/game_floor_definitions.awk" "$root/scripts/game_floor_functions.awk" \
    "$root/scripts/game_floor_callers.awk" "$work/scripts/"
printf '#include "game/ui/u.h"\n' >"$work/src/game/ball/a.cpp"
printf '#include "game/ui/u.h"\n' >"$work/src/game/ball/b.cpp"
printf '#include "game/data/d.h"\n' >"$work/src/game/ball/c.cpp"
printf '#pragma once\n' >"$work/src/game/ui/u.h"
printf '#pragma once\nclass D {\n    void Run();\n    void Stop();\n};\nvoid Hide();\nvoid Show();\n' >"$work/src/game/data/d.h"
printf 'void D::Run() {\n}\nvoid Hide() {\n}\n' >"$work/src/game/ui/u.cpp"
printf '# today\nball/a.cpp ui/u.h\nball/b.cpp ui/u.h\n' >"$work/scripts/game_floor_exceptions.txt"
printf '# today\nui/u.cpp D::Run\n' >"$work/scripts/game_floor_upward_definitions.txt"
printf '# today\nui/u.cpp Hide\n' >"$work/scripts/game_floor_upward_functions.txt"
printf '#include "game/data/d.h"\nauto run = &D::Run;\n' >"$work/src/game/ball/call.cpp"
printf '# today\nball/call.cpp ui/u.cpp D::Run\n' >"$work/scripts/game_floor_upward_calls.txt"
git_ init -q -b main && git_ add -A && git_ commit -q -m start

# expect PASS|FAIL MESSAGE_PATTERN CASE: runs the check on the branch as it stands, then goes back to main.
expect() {
    local outcome=$1 pattern=$2 name=$3 output status
    git_ add -A && git_ commit -q -m "$name"
    output=$(cd "$work" && bash scripts/check_layers.sh 2>&1)
    status=$?
    if [[ $outcome == PASS && $status -ne 0 ]] || [[ $outcome == FAIL && $status -eq 0 ]] ||
        ! grep -qE -- "$pattern" <<<"$output"; then
        echo "$name: expected $outcome matching '$pattern', got status $status:"
        echo "$output"
        failures=$((failures + 1))
    fi
    git_ checkout -q main && git_ branch -D -q branch
}

git_ checkout -q -b branch
expect PASS 'The layers are in order' "the list as main holds it"

git_ checkout -q -b branch
printf '#include "game/ui/u.h"\n' >"$work/src/game/ball/c.cpp"
printf 'ball/c.cpp ui/u.h\n' >>"$work/scripts/game_floor_exceptions.txt"
expect FAIL 'holds 3 exceptions, where main held 2' "a new line on a longer list"

git_ checkout -q -b branch
printf '#include "game/ui/u.h"\n' >"$work/src/game/ball/c.cpp"
printf '#include "game/data/d.h"\n' >"$work/src/game/ball/b.cpp"
printf '# today\nball/a.cpp ui/u.h\nball/c.cpp ui/u.h\n' >"$work/scripts/game_floor_exceptions.txt"
expect FAIL 'ball/c.cpp ui/u.h' "a new line for one taken off"

git_ checkout -q -b branch
git_ mv src/game/ball/b.cpp src/game/ball/moved.cpp
printf '# today\nball/a.cpp ui/u.h\nball/moved.cpp ui/u.h\n' >"$work/scripts/game_floor_exceptions.txt"
expect PASS 'The layers are in order' "a file that moved keeps its line"

git_ checkout -q -b branch
printf '#include "game/data/d.h"\n' >"$work/src/game/ball/b.cpp"
printf '# today\nball/a.cpp ui/u.h\n' >"$work/scripts/game_floor_exceptions.txt"
expect PASS 'The layers are in order' "a line taken off"

git_ checkout -q -b branch
printf 'void D::Stop() {\n}\n' >"$work/src/game/ui/w.cpp"
printf 'ui/w.cpp D::Stop\n' >>"$work/scripts/game_floor_upward_definitions.txt"
expect FAIL 'holds 2 upward definitions, where main held 1' "a new upward definition listed"

git_ checkout -q -b branch
git_ mv src/game/ui/u.cpp src/game/ui/moved.cpp
git_ mv src/game/ball/call.cpp src/game/ball/moved_call.cpp
printf '# today\nui/moved.cpp D::Run\n' >"$work/scripts/game_floor_upward_definitions.txt"
printf '# today\nui/moved.cpp Hide\n' >"$work/scripts/game_floor_upward_functions.txt"
printf '# today\nball/moved_call.cpp ui/moved.cpp D::Run\n' >"$work/scripts/game_floor_upward_calls.txt"
expect PASS 'The layers are in order' "files that moved keep their upward definition, function and call"

git_ checkout -q -b branch
printf 'void D::Stop() {\n}\n' >"$work/src/game/ui/u.cpp"
printf 'ui/u.cpp D::Stop\n' >"$work/scripts/game_floor_upward_definitions.txt"
expect FAIL 'ui/u.cpp D::Stop' "a new upward definition for one taken off"

git_ checkout -q -b branch
printf 'void Show() {\n}\n' >"$work/src/game/ui/w.cpp"
printf 'ui/w.cpp Show\n' >>"$work/scripts/game_floor_upward_functions.txt"
expect FAIL 'holds 2 upward functions, where main held 1' "a new upward function listed"

git_ checkout -q -b branch
printf 'void Show() {\n}\n' >"$work/src/game/ui/u.cpp"
printf 'ui/u.cpp Show\n' >"$work/scripts/game_floor_upward_functions.txt"
expect FAIL 'ui/u.cpp Show' "a new upward function for one taken off"

git_ checkout -q -b branch
printf '#include "game/data/d.h"\nauto run = &D::Run;\n' >"$work/src/game/ball/call_too.cpp"
printf 'ball/call_too.cpp ui/u.cpp D::Run\n' >>"$work/scripts/game_floor_upward_calls.txt"
expect FAIL 'holds 2 calls up, where main held 1' "a new call up listed"

git_ checkout -q -b branch
printf '#include "game/data/d.h"\n' >"$work/src/game/ball/call.cpp"
printf '#include "game/data/d.h"\nauto run = &D::Run;\n' >"$work/src/game/ball/call_new.cpp"
printf 'ball/call_new.cpp ui/u.cpp D::Run\n' >"$work/scripts/game_floor_upward_calls.txt"
expect FAIL 'ball/call_new.cpp ui/u.cpp D::Run' "a new call up for one taken off"

if ((failures > 0)); then
    echo "$failures case(s) of the lists failed."
    exit 1
fi
echo "The lists of exceptions, upward definitions, upward functions and calls up only shrink."
