# Checks the includes between the game's modules against their floors.
#
# Input: first the list of exceptions (lines "FILE HEADER", # comments), then one include a line, "FILE HEADER",
# both as written under src/game/ ("ball/vozazezi.cpp camera/camera_manager.h"). It runs after game_floor_table.awk,
# which reads the floors.
#
# A module may include a module of a lower floor, or of its own floor as long as no cycle forms. Whatever else an
# include does must be on the list of exceptions, and every line of the list must still occur, so that it only shrinks.

FILENAME == ARGV[1] {
    if ($0 ~ /^[ \t]*(#|$)/) {
        next
    }
    exception[$1 " " $2] = 0
    exceptionLine[$1 " " $2] = FNR
    next
}

{
    from = ModuleOf($1)
    to = ModuleOf($2)
    if (from == "") {
        Fail("src/game/" $1 " belongs to no module on a floor: name its folder in the floors of scripts/check_layers.sh.")
        next
    }
    if (to == "" || from == to) {
        next
    }
    key = $1 " " $2
    if (key in exception) {
        exception[key]++
        exceptionFrom[key] = from
        exceptionTo[key] = to
        next
    }
    if (RankOf(to) > RankOf(from)) {
        Fail("src/game/" $1 " includes game/" $2 ": " from " (" moduleFloor[from] ") reaches up to " to " (" \
             moduleFloor[to] "); listen to an event instead, or move the file to its floor.")
        next
    }
    if (!((from, to) in edgeBy)) {
        edgeBy[from, to] = "src/game/" $1 " includes game/" $2
        neighbours[from] = neighbours[from] " " to
    }
}

# Depth-first walk; a module met again while it is still on the path closes a cycle.
function Walk(module, depth,    list, n, i, next_, j, cycle) {
    state[module] = 1
    path[depth] = module
    n = split(neighbours[module], list, " ")
    for (i = 1; i <= n; i++) {
        next_ = list[i]
        if (state[next_] == 1) {
            cycle = ""
            for (j = depth; path[j] != next_; j--) {
            }
            for (; j <= depth; j++) {
                cycle = cycle path[j] " -> "
            }
            cycle = cycle next_
            Fail("The modules " cycle " form a cycle, closed where " edgeBy[module, next_] ".")
        } else if (state[next_] == 0) {
            Walk(next_, depth + 1)
        }
    }
    state[module] = 2
}

# Whether the allowed includes lead from one module to another.
function Reaches(module, goal,    list, n, i) {
    if (module == goal) {
        return 1
    }
    seen[module] = 1
    n = split(neighbours[module], list, " ")
    for (i = 1; i <= n; i++) {
        if (!(list[i] in seen) && Reaches(list[i], goal)) {
            return 1
        }
    }
    return 0
}

END {
    for (module in moduleFloor) {
        state[module] = 0
    }
    for (module in moduleFloor) {
        if (state[module] == 0) {
            Walk(module, 1)
        }
    }
    for (key in exception) {
        if (exception[key] == 0) {
            Fail("Line " exceptionLine[key] " of the exceptions, \"" key "\", no longer occurs: take it off the list.")
            continue
        }
        from = exceptionFrom[key]
        to = exceptionTo[key]
        if (RankOf(to) > RankOf(from)) {
            continue
        }
        split("", seen)
        if (RankOf(to) < RankOf(from) || !Reaches(to, from)) {
            Fail("Line " exceptionLine[key] " of the exceptions, \"" key "\", keeps to the floors now: take it off " \
                 "the list.")
        }
    }
    exit failed
}
