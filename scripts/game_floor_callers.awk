# Tells which of the upward definitions are called from beneath the floor of the file that defines them.
#
# Input: first the list of upward definitions (lines "FILE CLASS::MEMBER"), then the list of calls up (lines "CALLER
# FILE CLASS::MEMBER"; # comments in both), then `pass=1` and the game's headers, then `pass=2` and the sources: the
# game's, named as src/game/..., and the headers of the layers below it, which only tell which member names other
# classes declare too. It runs after game_floor_table.awk, which reads the floors.
#
# A file calls a listed member if it sees the class (it is a header that declares the class, or includes one, however
# deeply) and names the member in one of these ways:
# - qualified by the class: a call, or its address taken for a binding;
# - on an object of the class: a name declared with the class's type in the file or in its own header (a variable, a
#   parameter, a field), or what a function returns that is declared somewhere to return the class, that the class
#   itself hands out (`GlobalData::Instance()->`) or that is asked for by the class (`As<Options>()`), called in
#   place or kept in an `auto` name first, and a name that walks a range of the class so held or given;
# - bare, inside the class's own members (in a body of the class's header, or of a definition `... CLASS::Name(`).
# A member that no other class, and no free function, of the sources declares is called wherever its name is called.
# A member that overrides one is called, too, wherever the member is called in one of these ways on a class of the
# game's that its class derives from; the engine's classes are not followed, since the engine calls its hooks
# (OnStart, OnUpdate...) on any object.
# Every such call from beneath the defining file's floor must be on the list of calls up, and every line of that list
# must still occur, so that it only shrinks.

BEGIN {
    kClassHead = "^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*[^;]*$"
}

FILENAME == ARGV[1] {
    if ($0 !~ /^[ \t]*(#|$)/) {
        entries++
        split($2, parts, "::")
        entryFile[entries] = $1
        entryClass[entries] = parts[1]
        entryMember[entries] = parts[2]
        entriesOf[parts[2]] = entriesOf[parts[2]] " " entries
        listedClass[parts[1]] = 1
    }
    next
}

FILENAME == ARGV[2] {
    if ($0 !~ /^[ \t]*(#|$)/) {
        allowed[$1 " " $2 " " $3] = FNR
    }
    next
}

# A first pass over the game's headers reads only the heads of classes, for the classes they derive from.
pass == 1 {
    if (FNR == 1) {
        file = FILENAME
        sub(/^src\/game\//, "", file)
    }
    if (file ~ /\.h$/ && match($0, kClassHead)) {
        Bases(ClassName($0), $0)
    }
    next
}

FNR == 1 && !watching {
    # The listed classes, and those that they derive from, whose objects may call a listed override.
    watching = 1
    for (class_ in listedClass) {
        count = split(Ancestors(class_, ""), list, " ")
        for (i = 1; i <= count; i++) {
            watchedClass[list[i]] = 1
        }
        watchedClass[class_] = 1
    }
}

FNR == 1 {
    file = FILENAME
    game = sub(/^src\/game\//, "", file)
    header = file ~ /\.h$/
    depth = 0
    classes = 0
    context = ""
    inComment = 0
    inDirective = 0
}

{
    Read($0)
}

function Read(line,    target, head, opened, closed) {
    if (inDirective || line ~ /^[ \t]*#/) {
        if (game && line ~ /^[ \t]*#[ \t]*include[ \t]*"game\//) {
            target = line
            sub(/^[^"]*"game\//, "", target)
            sub(/".*$/, "", target)
            includers[target] = includers[target] " " file
        }
        inDirective = line ~ /\\$/
        return
    }
    line = Uncommented(line)
    if (line ~ /^[A-Za-z_~]/ && line ~ /::/ && line ~ /\(/) {
        # A definition at the file's first column starts the body of a member, or of something else.
        context = DefinedClass(line)
        contextDepth = depth
    }
    if (header && match(line, kClassHead)) {
        head = ClassName(line)
        classStack[++classes] = head
        classDepth[classes] = depth
        if (game) {
            declaringHeaders[head] = declaringHeaders[head] " " file
        }
    }
    if (game && match(line, /auto[ \t]*[&*]*[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=[^=].*\)[ \t]*;[ \t]*$/)) {
        Initialised(substr(line, RSTART, RLENGTH))
    }
    if (game && match(line, /for[ \t]*\([^;:]*[ \t&*][A-Za-z_][A-Za-z0-9_]*[ \t]*:[^:][^;]*\)[ \t]*\{?[ \t]*$/)) {
        Looped(substr(line, RSTART, RLENGTH))
    }
    Names(line)
    opened = gsub(/\{/, "{", line)
    closed = gsub(/\}/, "}", line)
    depth += opened - closed
    if (closed > 0) {
        while (classes > 0 && depth <= classDepth[classes]) {
            classes--
        }
        if (context != "" && depth <= contextDepth) {
            context = ""
        }
    }
}

# A name whose type is what a call gives ("const auto& batting = player.Batting();"), kept with that call, which the
# end weighs once every function's declared type is known.
function Initialised(text,    variable, call) {
    variable = text
    sub(/^auto[ \t]*[&*]*[ \t]*/, "", variable)
    sub(/[^A-Za-z0-9_].*$/, "", variable)
    call = text
    sub(/^[^=]*=[ \t]*/, "", call)
    sub(/[ \t]*;[ \t]*$/, "", call)
    call = Caller(call)
    if (call != "") {
        initialisers[file, variable] = initialisers[file, variable] " " call
    }
}

# A name that walks a range ("for (Fielder* fielder : model.AllFielders()) {"): its type is what the range holds, kept as
# the range's name or its call, which the end weighs.
function Looped(text,    variable, range) {
    variable = text
    sub(/[ \t]*:[^:].*$/, "", variable)
    sub(/^.*[^A-Za-z0-9_]/, "", variable)
    range = text
    sub(/^[^:]*:[ \t]*/, "", range)
    sub(/\)[ \t]*\{?[ \t]*$/, "", range)
    sub(/[ \t]+$/, "", range)
    if (range ~ /\)$/) {
        range = Caller(range)
    } else if (match(range, /[A-Za-z_][A-Za-z0-9_]*$/)) {
        range = "=" substr(range, RSTART, RLENGTH)
    } else {
        return
    }
    if (range != "" && range != "=") {
        initialisers[file, variable] = initialisers[file, variable] " " range
    }
}

function ClassName(line) {
    sub(/^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+/, "", line)
    sub(/[^A-Za-z0-9_].*$/, "", line)
    return line
}

# The classes that a class's head names after its colon ("class Exhibition final : public AutosaveGameType {").
function Bases(class_, line,    list, count, i, base) {
    sub(/^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(final[ \t]*)?/, "", line)
    if (line !~ /^:/) {
        return
    }
    sub(/^:/, "", line)
    sub(/\{.*$/, "", line)
    while (gsub(/<[^<>]*>/, "", line) > 0) {
    }
    count = split(line, list, ",")
    for (i = 1; i <= count; i++) {
        base = list[i]
        gsub(/(public|protected|private|virtual)[ \t]+/, "", base)
        gsub(/[ \t]/, "", base)
        sub(/^.*::/, "", base)
        if (base != "") {
            bases[class_] = bases[class_] " " base
        }
    }
}

# The classes that a class derives from, however far back.
function Ancestors(class_, found,    list, count, i) {
    count = split(bases[class_], list, " ")
    for (i = 1; i <= count; i++) {
        if (!Among(found, list[i])) {
            found = Ancestors(list[i], found " " list[i])
        }
    }
    return found
}

# The class whose member a line at the first column defines, "" if it defines none.
function DefinedClass(line,    head, count, parts) {
    while (gsub(/<[^<>]*>/, "", line) > 0) {
    }
    head = substr(line, 1, index(line, "(") - 1)
    sub(/[ \t]+$/, "", head)
    if (head ~ /[;{}=)]/ || head ~ /^return[^A-Za-z0-9_]/ || !match(head, /[A-Za-z0-9_:~]+$/)) {
        return ""
    }
    count = split(substr(head, RSTART, RLENGTH), parts, "::")
    if (count < 2) {
        return ""
    }
    if (parts[count] in entriesOf) {
        Declares(parts[count], parts[count - 1])
    }
    return parts[count - 1]
}

# The class whose body a line of a header is in, or the member's whose definition it is in.
function OwnClass() {
    return classes > 0 ? classStack[classes] : context
}

function Declares(member, owner) {
    if (!((member, owner) in owners)) {
        owners[member, owner] = 1
        ownerCount[member]++
    }
}

# The listed members and classes that a line names.
function Names(line,    words, count, i, word, done) {
    count = split(line, words, /[^A-Za-z0-9_]+/)
    for (i = 1; i <= count; i++) {
        word = words[i]
        if (word in done) {
            continue
        }
        done[word] = 1
        if (word in entriesOf) {
            Occurrences(line, word, "Member")
        }
        if (game && word in watchedClass) {
            Occurrences(line, word, "Class")
        }
    }
}

# Each place where a word stands alone on the line.
function Occurrences(line, word, what,    from, at, before, after) {
    from = 1
    while ((at = index(substr(line, from), word)) > 0) {
        at += from - 1
        before = substr(line, 1, at - 1)
        after = substr(line, at + length(word))
        from = at + length(word)
        if (before ~ /[A-Za-z0-9_]$/ || after ~ /^[A-Za-z0-9_]/) {
            continue
        }
        if (what == "Member") {
            Member(word, before, after)
        } else {
            Class(word, before, after)
        }
    }
}

# A name declared with a class's type ("const Options& options", "engine::Ref<GameSetup> _setup",
# "auto& data = GlobalData::Instance()"), or a function declared to return one ("GameSetup& Setup()").
function Class(name, before, after,    rest, variable) {
    rest = after
    if (match(before, /auto[ \t]*[&*]*[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=[^=;]*$/)) {
        variable = substr(before, RSTART, RLENGTH)
        sub(/^auto[ \t]*[&*]*[ \t]*/, "", variable)
        sub(/[^A-Za-z0-9_].*$/, "", variable)
        typed[file, variable] = typed[file, variable] " " name
        return
    }
    if (!match(rest, /^[ \t]*[>&*]*[ \t]*(const[ \t]*)?[>&*]*[ \t]*(const[ \t]*)?[A-Za-z_][A-Za-z0-9_]*[ \t]*([=;,){(\[]|$)/)) {
        return
    }
    sub(/^[ \t]*[>&*]*[ \t]*(const[ \t]*)?[>&*]*[ \t]*(const[ \t]*)?/, "", rest)
    variable = rest
    sub(/[^A-Za-z0-9_].*$/, "", variable)
    if (variable == "const" || variable == "final" || variable == "override") {
        return
    }
    rest = substr(rest, length(variable) + 1)
    if (rest ~ /^[ \t]*\(/) {
        returns[variable] = returns[variable] " " name
    }
    typed[file, variable] = typed[file, variable] " " name
}

# A member's name: qualified, on an object, bare, or its declaration.
function Member(name, before, after,    call, receiver, keyword) {
    call = after ~ /^[ \t]*\(/
    if (match(before, /[A-Za-z_][A-Za-z0-9_]*[ \t]*::[ \t]*$/)) {
        receiver = substr(before, RSTART, RLENGTH)
        sub(/[ \t]*::[ \t]*$/, "", receiver)
        # Its own definition is no call.
        if (!(substr(before, 1, RSTART - 1) ~ /^[A-Za-z_~][^;{}=()]*$/ && before !~ /^return[^A-Za-z0-9_]/)) {
            Use(name, "qualified", receiver)
        }
        return
    }
    if (!call) {
        return
    }
    if (match(before, /(\.|->)[ \t]*$/)) {
        receiver = substr(before, 1, RSTART - 1)
        sub(/[ \t]+$/, "", receiver)
        if (receiver ~ /(^|[^A-Za-z0-9_])this$/) {
            Use(name, "bare", OwnClass())
        } else if (receiver ~ /\)$/) {
            Use(name, "returned", Caller(receiver))
        } else if (match(receiver, /[A-Za-z_][A-Za-z0-9_]*$/)) {
            Use(name, "object", substr(receiver, RSTART, RLENGTH))
        } else {
            Use(name, "unknown", "")
        }
        return
    }
    if (before ~ /~[ \t]*$/) {
        return
    }
    if (match(before, /[A-Za-z0-9_>*&][ \t]+$/)) {
        keyword = before
        sub(/[ \t]+$/, "", keyword)
        sub(/^.*[^A-Za-z0-9_]/, "", keyword)
        if (keyword !~ /^(return|co_return|co_await|co_yield|else|throw|case|new|delete|not|and|or|do)$/) {
            Declares(name, OwnClass())
            if (after ~ /\)[^;{]*override/) {
                overrides[OwnClass(), name] = 1
            }
            return
        }
    }
    Use(name, "bare", OwnClass())
}

# What a call that ends an expression calls: "CLASS::Function", "Function", or "<CLASS>" for `As<CLASS>()`.
function Caller(text,    level, i, c, head) {
    level = 0
    for (i = length(text); i > 0; i--) {
        c = substr(text, i, 1)
        if (c == ")") {
            level++
        } else if (c == "(") {
            level--
            if (level == 0) {
                break
            }
        }
    }
    head = substr(text, 1, i - 1)
    sub(/[ \t]+$/, "", head)
    if (match(head, /<[ \t]*([A-Za-z_][A-Za-z0-9_]*::)*[A-Za-z_][A-Za-z0-9_]*[ \t]*>$/)) {
        head = substr(head, RSTART + 1, RLENGTH - 2)
        gsub(/[ \t]/, "", head)
        sub(/^.*::/, "", head)
        return "<" head ">"
    }
    if (match(head, /([A-Za-z_][A-Za-z0-9_]*::)*[A-Za-z_][A-Za-z0-9_]*$/)) {
        return substr(head, RSTART, RLENGTH)
    }
    return ""
}

function Use(name, how, what) {
    if (!game) {
        return
    }
    uses++
    useFile[uses] = file
    useLine[uses] = FNR
    useName[uses] = name
    useHow[uses] = how
    useWhat[uses] = what
}

# Whether one of the words of a list is the word.
function Among(list, word,    words, n, i) {
    n = split(list, words, " ")
    for (i = 1; i <= n; i++) {
        if (words[i] == word) {
            return 1
        }
    }
    return 0
}

# The files that see a class: the headers that declare it and, however deeply, what includes them.
function SeeClass(class_,    todo, n, i, next_, list, count, j) {
    n = split(declaringHeaders[class_], todo, " ")
    for (i = 1; i <= n; i++) {
        sees[class_, todo[i]] = 1
    }
    for (i = 1; i <= n; i++) {
        count = split(includers[todo[i]], list, " ")
        for (j = 1; j <= count; j++) {
            next_ = list[j]
            if (!((class_, next_) in sees)) {
                sees[class_, next_] = 1
                todo[++n] = next_
            }
        }
    }
    seen[class_] = 1
}

# Whether a use names the class's member.
function NamesMemberOf(use, class_,    what, own, count, calls, i, range) {
    what = useWhat[use]
    if (useHow[use] == "qualified") {
        return what == class_
    }
    if (ownerCount[useName[use]] == 1 && (useName[use], class_) in owners) {
        return 1
    }
    if (useHow[use] == "bare") {
        return what == class_
    }
    if (useHow[use] == "object") {
        own = useFile[use]
        sub(/\.cpp$/, ".h", own)
        if (Among(typed[useFile[use], what], class_) || Among(typed[own, what], class_)) {
            return 1
        }
        count = split(initialisers[useFile[use], what], calls, " ")
        for (i = 1; i <= count; i++) {
            if (calls[i] ~ /^=/) {
                # A range held by a name of the file or of its own header.
                range = substr(calls[i], 2)
                if (Among(typed[useFile[use], range], class_) || Among(typed[own, range], class_)) {
                    return 1
                }
            } else if (Returns(calls[i], class_)) {
                return 1
            }
        }
        return 0
    }
    return useHow[use] == "returned" && Returns(what, class_)
}

# Whether a call, as Caller() names it, gives an object of the class.
function Returns(call, class_,    function_) {
    if (call == "<" class_ ">") {
        return 1
    }
    function_ = call
    sub(/^.*::/, "", function_)
    return call ~ ("^(.*::)?" class_ "::") || Among(returns[function_], class_)
}

# Whether a use in a file calls the class's member: on the class, or, where the member overrides one, on a class that
# it derives from.
function CallsMemberOf(use, class_, caller,    ancestors, count, i) {
    if (Sees(class_, caller) && NamesMemberOf(use, class_)) {
        return 1
    }
    if (!((class_, useName[use]) in overrides)) {
        return 0
    }
    count = split(Ancestors(class_, ""), ancestors, " ")
    for (i = 1; i <= count; i++) {
        if (Sees(ancestors[i], caller) && NamesMemberOf(use, ancestors[i])) {
            return 1
        }
    }
    return 0
}

function Sees(class_, file_) {
    if (!(class_ in seen)) {
        SeeClass(class_)
    }
    return (class_, file_) in sees
}

END {
    for (use = 1; use <= uses; use++) {
        count = split(entriesOf[useName[use]], list, " ")
        caller = useFile[use]
        for (i = 1; i <= count; i++) {
            entry = list[i]
            class_ = entryClass[entry]
            definer = entryFile[entry]
            if (caller == definer || RankOf(ModuleOf(caller)) >= RankOf(ModuleOf(definer))) {
                continue
            }
            if (!CallsMemberOf(use, class_, caller)) {
                continue
            }
            key = caller " " definer " " class_ "::" entryMember[entry]
            if (key in found) {
                continue
            }
            found[key] = 1
            if (key in allowed) {
                delete allowed[key]
                continue
            }
            Fail("src/game/" caller ":" useLine[use] " calls " class_ "::" entryMember[entry] ", which src/game/" \
                 definer " defines: " ModuleOf(caller) " (" moduleFloor[ModuleOf(caller)] ") calls up to " \
                 ModuleOf(definer) " (" moduleFloor[ModuleOf(definer)] "); define it on its class's floor, or have" \
                 " the class call an interface or raise an event that the higher module answers.")
        }
    }
    for (key in allowed) {
        Fail("Line " allowed[key] " of the calls up, \"" key "\", no longer occurs: take it off the list.")
    }
    exit failed
}
