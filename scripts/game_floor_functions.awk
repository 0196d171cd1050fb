# Checks where the game's free functions and the data declared beside them are defined against the floors of the
# modules whose headers declare them.
#
# Input: first the list of upward functions (lines "FILE NAME", # comments, NAME with its namespaces under game::,
# "debug::HideMenu"), then the game's sources, named as src/game/... It runs after game_floor_table.awk, which reads
# the floors.
#
# A header declares a function, or data with `extern`, in a namespace; a source file defines it, inside the namespace
# or naming it. A definition in a file above the floor of the module whose header declares it is linked in beside the
# declaration, and a call from beneath is a call up that no include shows. Such a definition must be on the list, and
# every line of the list must still occur, so that it only shrinks. A name that several headers declare (overloads)
# stands on those that the defining file includes, or on all of them if it includes none; the highest of them counts.
# A reading of the braces, semicolons and namespaces is enough: preprocessor lines, comments, strings and characters
# are dropped first, and what lies inside a class, an initialiser or a function's body is not read.

FILENAME == ARGV[1] {
    if ($0 !~ /^[ \t]*(#|$)/) {
        listed[$1 " " $2] = FNR
    }
    next
}

BEGIN {
    kOperatorSigns = "=<>!+-*/%&|^~[],"
}

FNR == 1 {
    file = FILENAME
    sub(/^src\/game\//, "", file)
    module = ModuleOf(file)
    header = file ~ /\.h$/
    source = file ~ /\.cpp$/
    depth = 0
    scope[0] = "-"
    kind[0] = "namespace"
    statement = ""
    inComment = 0
    inDirective = 0
}

{
    Read($0)
}

# A line without what the compiler does not see as code: directives (an include is noted), comments, literals.
function Read(line,    at, piece, mark) {
    if (inDirective || line ~ /^[ \t]*#/) {
        if (line ~ /^[ \t]*#[ \t]*include[ \t]*"game\//) {
            piece = line
            sub(/^[^"]*"game\//, "", piece)
            sub(/".*$/, "", piece)
            includes[file, piece] = 1
        }
        inDirective = line ~ /\\$/
        return
    }
    line = Uncommented(line)
    while ((at = match(line, /[{};]/)) > 0) {
        piece = substr(line, 1, at - 1)
        mark = substr(line, at, 1)
        line = substr(line, at + 1)
        Append(piece)
        if (mark == "{") {
            Open()
        } else if (mark == "}") {
            Close()
        } else {
            End()
        }
    }
    Append(line)
}

function Append(text) {
    if (text !~ /^[ \t]*$/) {
        if (statement == "") {
            statementLine = FNR
        }
        statement = statement " " text
    }
}

# A name as written inside a scope ("-" the global one, "?" an anonymous namespace); one written from game:: on is
# whole already.
function Qualified(outer, name) {
    sub(/^::/, "", name)
    return outer == "-" || name ~ /^game::/ ? name : outer "::" name
}

function AtNamespaceScope() {
    return kind[depth] == "namespace"
}

# "{": a namespace, a class or enumeration, a function's body or an initialiser.
function Open(    text, name) {
    if (!AtNamespaceScope()) {
        depth++
        kind[depth] = "inner"
        return
    }
    text = Plain(statement)
    depth++
    statement = ""
    if (text ~ /^(inline )?namespace( |$)/) {
        name = text
        sub(/^(inline )?namespace ?/, "", name)
        kind[depth] = "namespace"
        scope[depth] = name == "" || scope[depth - 1] == "?" ? "?" : Qualified(scope[depth - 1], name)
        return
    }
    if (text ~ /^extern ""$/) {
        kind[depth] = "namespace"
        scope[depth] = scope[depth - 1]
        return
    }
    if (text ~ /^(template )?(class|struct|union|enum)( |$)/ || text ~ /=/ || text !~ /\(/) {
        kind[depth] = "braced"
        if (text ~ /=/ || text !~ /\(/) {
            Declared(text, "data", 1)
        }
        return
    }
    kind[depth] = "body"
    Declared(text, "function", 1)
}

function Close() {
    if (depth == 0) {
        return
    }
    depth--
    statement = ""
}

function End(    text) {
    if (!AtNamespaceScope()) {
        return
    }
    text = Plain(statement)
    statement = ""
    if (text == "") {
        return
    }
    Declared(text, text ~ /\(/ && text !~ /^extern / && text !~ /^[^(]*=/ ? "function" : "data", 0)
}

# A statement with its attributes, template arguments and spaces made plain.
function Plain(text,    at) {
    gsub(/[ \t]+/, " ", text)
    sub(/^ /, "", text)
    sub(/ $/, "", text)
    gsub(/\[\[[^]]*\]\] ?/, "", text)
    at = index(text, "operator")
    if (at > 0 && substr(text, at + 8, 1) !~ /[A-Za-z0-9_]/) {
        # "operator<" and its kin keep their signs; the name ends at the parameters' parenthesis.
        text = substr(text, 1, at - 1) "operator" OperatorTail(substr(text, at + 8))
    }
    while (gsub(/<[^<>]*>/, "", text) > 0) {
    }
    return text
}

# An operator's signs as letters ("==" as "@1@1"), so that they read as a name; OperatorName reads them back.
function OperatorTail(text,    sign, coded, i) {
    if (substr(text, 1, 2) == "()") {
        return "@0" substr(text, 3)
    }
    sign = text
    sub(/\(.*$/, "", sign)
    gsub(/ /, "", sign)
    coded = ""
    for (i = 1; i <= length(sign); i++) {
        coded = coded "@" index(kOperatorSigns, substr(sign, i, 1))
    }
    return coded "(" substr(text, index(text, "(") + 1)
}

function OperatorName(name,    out, at, code) {
    out = ""
    while ((at = match(name, /@[0-9]+/)) > 0) {
        out = out substr(name, 1, at - 1)
        code = substr(name, at + 1, RLENGTH - 1) + 0
        out = out (code == 0 ? "()" : substr(kOperatorSigns, code, 1))
        name = substr(name, at + RLENGTH)
    }
    return out name
}

# A declaration in a header or a definition in a source file, of a function or of data, at namespace scope.
function Declared(text, what, defines,    head, at, name, count) {
    if (scope[depth - defines] == "?" || text ~ /^(static|using|typedef|friend|static_assert|namespace)( |$|\()/) {
        return
    }
    if (text ~ /^(template )?(class|struct|union|enum)( |$)/) {
        return
    }
    sub(/^template ?/, "", text)
    if (what == "function") {
        at = index(text, "(")
        head = substr(text, 1, at - 1)
    } else {
        if (header && text !~ /^extern /) {
            return
        }
        head = text
        sub(/ ?=.*$/, "", head)
        sub(/ ?[\[(].*$/, "", head)
    }
    sub(/ $/, "", head)
    if (head ~ /[=;{}()]/ || !match(head, /[A-Za-z_][A-Za-z0-9_:@]*$/)) {
        return
    }
    name = substr(head, RSTART, RLENGTH)
    # A return type or a type before the name; a call of a macro has none.
    if (RSTART == 1 && head !~ /^operator/) {
        return
    }
    name = Qualified(scope[depth - defines], name)
    sub(/^game::/, "", name)
    name = OperatorName(name)
    if (header && !defines) {
        if (!((name, module) in declaredBy)) {
            declaredBy[name, module] = file
            declaringModules[name] = declaringModules[name] " " module
        }
        return
    }
    if (source && (what == "function" ? defines : text !~ /^extern /)) {
        count = ++definitionCount
        definedName[count] = name
        definedFile[count] = file
        definedLine[count] = statementLine
        definedModule[count] = module
        definedWhat[count] = what
    }
}

# The highest module that declares a name, among the headers that the defining file includes if it includes any;
# "" if one of them is the defining file's own module.
function DeclaringModule(name, definer, file_,    list, n, i, best, included, candidate) {
    best = ""
    included = ""
    n = split(declaringModules[name], list, " ")
    for (i = 1; i <= n; i++) {
        if ((file_, declaredBy[name, list[i]]) in includes) {
            included = included " " list[i]
        }
    }
    if (included != "") {
        n = split(included, list, " ")
    }
    for (i = 1; i <= n; i++) {
        candidate = list[i]
        if (candidate == definer) {
            return ""
        }
        if (best == "" || RankOf(candidate) > RankOf(best)) {
            best = candidate
        }
    }
    return best
}

END {
    for (i = 1; i <= definitionCount; i++) {
        name = definedName[i]
        if (!(name in declaringModules)) {
            continue
        }
        file = definedFile[i]
        entry = file " " name
        definer = definedModule[i]
        declarer = DeclaringModule(name, definer, file)
        if (declarer == "" || RankOf(definer) <= RankOf(declarer)) {
            if (entry in listed) {
                Fail("Line " listed[entry] " of the upward functions, \"" entry "\", keeps to the floors now: " \
                     "take it off the list.")
                delete listed[entry]
            }
            continue
        }
        if (entry in listed) {
            seen[entry] = 1
            continue
        }
        if (entry in failedFor) {
            continue
        }
        failedFor[entry] = 1
        Fail("src/game/" file ":" definedLine[i] " defines " name ", declared in game/" declaredBy[name, declarer] \
             ": " definer " (" moduleFloor[definer] ") defines " (definedWhat[i] == "data" ? "data" : "a function") \
             " of " declarer " (" moduleFloor[declarer] "); define it on its header's floor, or have it call an" \
             " interface or raise an event that the higher module answers.")
    }
    for (entry in listed) {
        if (!(entry in seen)) {
            Fail("Line " listed[entry] " of the upward functions, \"" entry "\", no longer occurs: take it off " \
                 "the list.")
        }
    }
    exit failed
}
