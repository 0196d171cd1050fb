# Checks where the members of the game's classes are defined against the floors of the modules that declare them.
#
# Input: first the list of upward definitions (lines "FILE CLASS::MEMBER", # comments), then the game's sources, named
# as src/game/... It runs after game_floor_table.awk, which reads the floors.
#
# A class belongs to the module of the header that declares it. Its members may be defined in a file of that module,
# of another module on its floor, or below; a member defined on a higher floor is linked in beside the class, and a
# call to it from beneath is a call up that no include shows. Such a definition must be on the list, and every line of
# the list must still occur, so that it only shrinks. What a reading of the lines tells apart is enough: a definition
# starts at the line's first column, and a class that more than one module declares stands on the highest of them.

FILENAME == ARGV[1] {
    if ($0 !~ /^[ \t]*(#|$)/) {
        listed[$1 " " $2] = FNR
    }
    next
}

FNR == 1 {
    file = FILENAME
    sub(/^src\/game\//, "", file)
    module = ModuleOf(file)
    header = file ~ /\.h$/
}

/^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]/ {
    DeclareClass()
}

/^[A-Za-z_~]/ && /::/ && /\(/ && !/^return[^A-Za-z0-9_]/ {
    DefineMember(0)
}

# A class's static data defined out of it: "TYPE SCOPE::CLASS::NAME" and its "= ...", "{...}", "[...]" or ";".
/^[A-Za-z_][^=;{(]*[A-Za-z0-9_]::[A-Za-z_][A-Za-z0-9_]*[ \t]*(=|;|\{|\[)/ &&
    !/^(return|using|namespace|typedef|static_assert|template|class|struct|union|enum)[^A-Za-z0-9_]/ {
    DefineMember(1)
}

# A class or struct with a body; a declaration alone ("class Name;") names no module.
function DeclareClass(    line, name) {
    line = $0
    sub(/[ \t]*(\/\/.*)?$/, "", line)
    sub(/^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+(\[\[[^]]*\]\][ \t]*)?/, "", line)
    if (!match(line, /^[A-Za-z_][A-Za-z0-9_]*/)) {
        return
    }
    name = substr(line, 1, RLENGTH)
    line = substr(line, RLENGTH + 1)
    if (line !~ /^[ \t]*(final[ \t]*)?(:[^;{]*)?(\{.*)?$/) {
        return
    }
    if (!header) {
        declaredInFile[file, name] = 1
        return
    }
    if (!((name, module) in declaredBy)) {
        declaredBy[name, module] = file
        declaringModules[name] = declaringModules[name] " " module
    }
}

# A member defined out of its class: "TYPE SCOPE::CLASS::MEMBER(", with nothing before the name that ends a statement;
# for data, the name ends where its value or its end begins.
function DefineMember(data,    line, head, at, name, parts, count, class_, member) {
    line = $0
    at = index(line, "::operator")
    if (data) {
        match(line, /[ \t]*(=|;|\{|\[)/)
        head = substr(line, 1, RSTART - 1)
    } else if (at > 0) {
        head = substr(line, 1, at - 1)
        member = "operator"
    } else {
        # Template arguments may hold parentheses of their own ("std::function<void()> Class::Member(").
        while (gsub(/<[^<>]*>/, "", line) > 0) {
        }
        at = index(line, "(")
        head = substr(line, 1, at - 1)
        sub(/[ \t]+$/, "", head)
    }
    if (head ~ /[;{}=)]/ || !match(head, /[A-Za-z0-9_:~]+$/)) {
        return
    }
    name = substr(head, RSTART, RLENGTH)
    if (member != "") {
        name = name "::" member
    }
    count = split(name, parts, "::")
    if (count < 2 || parts[count - 1] == "" || parts[count] == "") {
        return
    }
    class_ = parts[count - 1]
    member = parts[count]
    definitions[file, class_, member] = FNR
    definedIn[file, class_, member] = module
}

# The highest module that declares a class, if none is the defining file's own.
function DeclaringModule(class_, definer,    list, n, i, best) {
    best = ""
    n = split(declaringModules[class_], list, " ")
    for (i = 1; i <= n; i++) {
        if (list[i] == definer) {
            return ""
        }
        if (best == "" || RankOf(list[i]) > RankOf(best)) {
            best = list[i]
        }
    }
    return best
}

END {
    for (key in definitions) {
        split(key, parts, SUBSEP)
        file = parts[1]
        class_ = parts[2]
        entry = file " " class_ "::" parts[3]
        definer = definedIn[key]
        if ((file, class_) in declaredInFile || !(class_ in declaringModules)) {
            continue
        }
        declarer = DeclaringModule(class_, definer)
        if (declarer == "" || RankOf(definer) <= RankOf(declarer)) {
            if (entry in listed) {
                Fail("Line " listed[entry] " of the upward definitions, \"" entry "\", keeps to the floors now: " \
                     "take it off the list.")
                delete listed[entry]
            }
            continue
        }
        if (entry in listed) {
            delete listed[entry]
            continue
        }
        Fail("src/game/" file ":" definitions[key] " defines " class_ "::" parts[3] ", declared in game/" \
             declaredBy[class_, declarer] ": " definer " (" moduleFloor[definer] ") defines a member of " declarer \
             " (" moduleFloor[declarer] "); define it on its class's floor, or have the class call an interface" \
             " or raise an event that the higher module answers.")
    }
    for (entry in listed) {
        Fail("Line " listed[entry] " of the upward definitions, \"" entry "\", no longer occurs: take it off the list.")
    }
    exit failed
}
