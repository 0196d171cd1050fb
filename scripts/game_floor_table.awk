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

# A line of C++ without comments (a comment that spans lines sets `inComment`, which each file starts clear) and with
# its strings and characters emptied, so that neither hides a comment nor fakes one.
function Uncommented(line,    out, at, block) {
    out = ""
    while (line != "") {
        if (inComment) {
            at = index(line, "*/")
            if (at == 0) {
                return out
            }
            line = substr(line, at + 2)
            inComment = 0
            continue
        }
        line = Unquoted(line)
        at = index(line, "//")
        block = index(line, "/*")
        if (block > 0 && (at == 0 || block < at)) {
            out = out substr(line, 1, block - 1) " "
            line = substr(line, block + 2)
            inComment = 1
            continue
        }
        if (at > 0) {
            line = substr(line, 1, at - 1)
        }
        out = out line
        break
    }
    return out
}

function Unquoted(line) {
    # A digit separator ("1'000") is no character.
    while (match(line, /[0-9A-Fa-f]'[0-9A-Fa-f]/)) {
        line = substr(line, 1, RSTART) substr(line, RSTART + 2)
    }
    gsub(/'(\\[^']*|[^'\\])'/, "' '", line)
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
    return line
}

function Fail(message) {
    print message > "/dev/stderr"
    failed = 1
}
