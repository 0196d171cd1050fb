#!/usr/bin/env bash
# Fails when an include points up the layers, or a library other than GLM and fmt leaks out of the engine's sources.
source "$(dirname "$0")/setup.sh"

status=0

# forbid RULE INCLUDE_PATTERN GREP_ARGUMENT...
forbid() {
    local rule=$1 pattern=$2
    shift 2
    if grep -rnE "^\s*#\s*include\s*[\"<]($pattern)" "$@"; then
        echo "^ $rule" >&2
        status=1
    fi
}

libraries='SDL|epoxy/|stb[_/]|tiny_gltf|unicode/|ft2build|freetype/|bt[A-Z]|Bullet|bullet/|LinearMath/|AL/|alc?\.h'
libraries+='|sndfile|nlohmann/|pugixml|zip\.h|zlib\.h|enet/|curl/|imgui|cairo|librsvg/|flite/|fluidsynth|CLI/'

forbid "The engine's core stands alone." 'engine/([^c]|c[^o])' src/engine/core
forbid "The engine knows nothing of what is built on it." '(framework|utils|game)/' src/engine
forbid "The framework and the utilities know nothing of the game." 'game/' src/framework src/utils
forbid "Only the program and the tools start the game." 'app/' src/engine src/framework src/utils src/game
forbid "What ships needs no tool and no test." '(bake|probe|common|support|gtest|gmock)/' src
forbid "Includes are written from src/ or tools/." '\.\./' src tools tests
forbid "Only GLM and fmt appear in headers." "$libraries" --include='*.h' src
forbid "The game reaches libraries through the engine." "$libraries" src/framework src/utils src/game src/app

# The floors of the game's modules, lowest first. A module calls down, or across its own floor without closing a cycle;
# upward it only listens to events. A folder named records/ inside a higher module holds what stands on the records
# floor: boot/records has the state that screens note for each other (global data), the numbers of the main flow's
# contexts, what the loading flows note for each other, the plain enumeration of the build's platform, the graphics tier
# chosen for the device, the platform's messages that wait for the start screen and the tuning of the simulated games
# (with its rows for a pitcher's relief, which a played match reads too); match/records has the kinds of match,
# who controls a side and the mode being played as the records read it; match/scoring/records the sides, the bases, a
# game's counters and the saved unfinished match,
# which read the texts and so stand above match/records; debug/records declares the debug pages that any module may put up over an object of its own,
# which the debug menu defines. ui/records holds the interface's plain names that lower floors ask by (the catalogue of
# popups, the tags of the interface's layers and the identities of its elements) and the interface's tuning, whose music
# levels the sound reads. season/records holds the rounds of the postseason, which the achievements read, the
# global data's settings that follow the mode, which read the session's user and so stand above the save, and the
# league's schedules, which the league's database loads. characters/records holds what a uniform looks like, the clubs'
# uniform assets, how often each is worn and the lettering's fonts, which a player's equipment colours read. save/format is
# the file format that every saved record uses. A folder named types/ holds a rules module's plain types (the bases, the
# match's, the ball's and the defence's enumerations, the measures of the field, the bat and the batter's boxes, the
# tuning records of the ball, the swing, the run-down and the computer's batter and pitcher, the cache of the figures'
# animator controllers that the player factory hands them): they include nothing of the roles, so that the match and
# every role may read them. match/states, the match's state machine, drives the roles and is read by none of them, so it
# is a module of its own above them. characters/umpires, the umpires, watch the ball and keep out of the fielders' way,
# and only the match reads them, so they stand above the defence. match/roles holds the topics of the match's model that
# drive and ask the roles (its participants, their creation and setup, the pitch, the fielding, the running, the flow
# and the reset of a play, the substitutions, the cheats and the model's description), the official scorer and the
# infield-fly detector: declared with the match, which the roles read, and defined above them; and the injury tracker
# that the match makes as it is set up. platform/downloads, the bundles shipped and downloaded and the tasks that fetch
# them, installs a downloaded pool of batters into the derby, which reads the platform's leaderboards, so it is a module
# of its own.
floors=(
    records:data records:save records:save/format records:localization records:boot/records records:match/records
    records:match/scoring/records records:debug/records records:ui/records records:season/records
    records:characters/records
    devices:input devices:online
    rules:match/types rules:ball/types rules:fielding/types rules:running/types rules:batting/types rules:animation/types
    rules:match rules:ball rules:fielding rules:running rules:batting rules:animation rules:characters
    rules:characters/umpires rules:match/roles rules:match/states
    modes:season modes:derby modes:platform modes:platform/downloads
    show:camera show:audio show:stadium show:ui
    shell:boot shell:debug
)
game_includes() {
    grep -rE '^\s*#\s*include\s*"game/' src/game | sed -E 's#^src/game/([^:]+):\s*\#\s*include\s*"game/([^"]+)".*#\1 \2#'
}
floor_check() {
    awk -v floors="${floors[*]}" -f scripts/game_floor_table.awk "$@"
}
if ! floor_check -f scripts/game_floors.awk scripts/game_floor_exceptions.txt <(game_includes | sort); then
    echo "^ The game's modules keep to their floors; the exceptions in scripts/game_floor_exceptions.txt only shrink." >&2
    status=1
fi
# A member, or a class's static data, defined above its class's floor links a call up that no include shows.
if ! floor_check -f scripts/game_floor_definitions.awk scripts/game_floor_upward_definitions.txt \
    $(find src/game -name '*.h' -o -name '*.cpp' -o -name '*.inc' | sort); then
    echo "^ The game's members are defined on the floor of their class; those in" \
        "scripts/game_floor_upward_definitions.txt only shrink." >&2
    status=1
fi
# A listed definition is kept only while nothing beneath its file's floor calls it.
if ! floor_check -f scripts/game_floor_callers.awk scripts/game_floor_upward_definitions.txt \
    scripts/game_floor_upward_calls.txt pass=1 $(find src/game -name '*.h' | sort) \
    pass=2 $(find src/game -name '*.h' -o -name '*.cpp' -o -name '*.inc' | sort) \
    $(find src/engine src/framework src/utils -name '*.h' | sort); then
    echo "^ Nothing beneath the floor of an upward definition calls it; the calls in" \
        "scripts/game_floor_upward_calls.txt only shrink." >&2
    status=1
fi
# So does a free function, or data, declared with one module and defined in a higher one's file.
if ! floor_check -f scripts/game_floor_functions.awk scripts/game_floor_upward_functions.txt \
    $(find src/game -name '*.h' -o -name '*.cpp' | sort); then
    echo "^ The game's free functions are defined on the floor of the header that declares them; those in" \
        "scripts/game_floor_upward_functions.txt only shrink." >&2
    status=1
fi

# only_shrinks LIST NOUN ADVICE: a list may hold no more lines than it held where this branch left main, and no line
# that main's list lacked, unless that line is one of main's with files that have moved since.
list_lines() { grep -vE '^\s*(#|$)' || true; }
only_shrinks() {
    local list=$1 noun=$2 advice=$3 before count_before count_now moved allowed added
    if ! before=$(git show "$base:$list" 2>/dev/null) || [[ -z $before ]]; then
        return
    fi
    count_before=$(list_lines <<<"$before" | wc -l)
    count_now=$(list_lines <"$list" | wc -l)
    if ((count_now > count_before)); then
        echo "$list holds $count_now $noun, where main held $count_before." >&2
        echo "^ The $noun of the game's floors only shrink: $advice." >&2
        status=1
    fi
    # main's lines with every moved file under its new name
    moved=$(git diff -M --name-status --diff-filter=R "$base" -- src/game | awk '{ print $2, $3 }')
    allowed=$(list_lines <<<"$before" | awk -v moved="$moved" '
        BEGIN {
            count = split(moved, words, /[ \n]/)
            for (i = 1; i + 1 <= count; i += 2) {
                from = words[i]; to = words[i + 1]
                sub(/^src\/game\//, "", from); sub(/^src\/game\//, "", to)
                renamed[from] = to
            }
        }
        {
            original = $0
            for (i = 1; i <= NF; i++) {
                $i = $i in renamed ? renamed[$i] : $i
            }
            print
            $0 = original
            $1 = $1
            print
        }')
    added=$(comm -13 <(sort -u <<<"$allowed") <(list_lines <"$list" | awk '{ $1 = $1; print }' | sort -u))
    if [[ -n $added ]]; then
        echo "$added" >&2
        echo "^ These $noun are new since main: $advice instead of listing it." >&2
        status=1
    fi
}
if base=$(git merge-base HEAD main 2>/dev/null); then
    only_shrinks scripts/game_floor_exceptions.txt exceptions "keep the new include to the floors"
    only_shrinks scripts/game_floor_upward_definitions.txt "upward definitions" \
        "define the new member on the floor of its class"
    only_shrinks scripts/game_floor_upward_functions.txt "upward functions" \
        "define the new function on the floor of its header"
    only_shrinks scripts/game_floor_upward_calls.txt "calls up" \
        "call what the defining floor installs or raises for the lower one"
fi

if ((status == 0)); then
    echo "The layers are in order."
fi
exit $status
