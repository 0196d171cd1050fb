# Sourced by the tests of the checks that read the game's sources: writes a small tree and runs one check on it.
# The sourcing test sets `root` first, then `floors`, `base_tree`, `checker` (an awk file under scripts/) and, for a
# check that reads the headers in a pass of their own first, `header_pass`; it runs its cases with `expect` and ends
# with `finish`.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# write_tree TEXT: files of the tree, each opened by a line "--- PATH" (under src/game/, or ../engine/... for the
# engine's), later ones replacing earlier.
write_tree() {
    local line path=""
    rm -rf "$work/src"
    while IFS= read -r line; do
        if [[ $line == "--- "* ]]; then
            path="$work/src/game/${line#--- }"
            mkdir -p "$(dirname "$path")"
            : >"$path"
        else
            printf '%s\n' "$line" >>"$path"
        fi
    done <<<"$1"
}

# expect PASS|FAIL MESSAGE_PATTERN CASE LIST FILES [SECOND_LIST]: the check on the base tree with FILES added, given
# the list, and the second list where the check reads two.
expect() {
    local outcome=$1 pattern=$2 name=$3 list=$4 files=$5 output status lists=(list)
    printf '%s' "$list" >"$work/list"
    if (($# > 5)); then
        printf '%s' "$6" >"$work/second_list"
        lists+=(second_list)
    fi
    write_tree "$base_tree$files"
    if [[ -n ${header_pass:-} ]]; then
        lists+=(pass=1 $(cd "$work" && find src/game -name '*.h' | sort) pass=2)
    fi
    output=$(cd "$work" && awk -v floors="$floors" -f "$root/scripts/game_floor_table.awk" \
        -f "$root/scripts/$checker" "${lists[@]}" $(find src -type f | sort) 2>&1)
    status=$?
    if [[ $outcome == PASS && $status -ne 0 ]] || [[ $outcome == FAIL && $status -eq 0 ]] ||
        ! grep -qE -- "$pattern" <<<"$output"; then
        echo "$name: expected $outcome matching '$pattern', got status $status:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

# finish MESSAGE: the test's status, and the message when every case held.
finish() {
    if ((failures > 0)); then
        exit 1
    fi
    echo "$1"
}
