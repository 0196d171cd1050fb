# The floors of the game's modules, read by the checks of scripts/check_layers.sh: the variable `floors` holds
# "FLOOR:MODULE" words, lowest floor first; a module is the longest prefix of a path that the table names.

BEGIN {
    floorCount = 0
    count = split(floors, words, " ")
    for (i = 1; i <= count; i++) {
        split(words[i], pair, ":")
        if (!(pair[1] in floorRank)) {
            floorRank[pair[1]] = ++floorCount
        }
        moduleFloor[pair[2]] = pair[1]
    }
    failed = 0
}

# The module of a path: the longest named prefix that ends at a folder or at the file's name.
function ModuleOf(path,    best, module, length_, next_) {
    best = ""
    for (module in moduleFloor) {
        length_ = length(module)
        next_ = substr(path, length_ + 1, 1)
        if (substr(path, 1, length_) == module && (next_ == "/" || next_ == ".") && length_ > length(best)) {
            best = module
        }
    }
    return best
}

# The rank of a module's floor, 1 for the lowest.
function RankOf(module) {
    return floorRank[moduleFloor[module]]
}

function Fail(message) {
    print message > "/dev/stderr"
    failed = 1
}
