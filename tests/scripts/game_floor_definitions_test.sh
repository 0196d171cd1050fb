#!/usr/bin/env bash
# The check of where members are defined, on a small tree of three floors: a member defined above the floor of the
# module that declares its class fails unless it is listed, and a listed one that is gone or keeps to the floors fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

floors="low:data mid:ball mid:match top:ui low:ui/records"
checker=game_floor_definitions.awk

# The tree that every case starts from: a class of each floor, with its members defined in its own module.
base_tree=$'--- data/d.h\nclass D {\n    void Run();\n    class Inner {\n    };\n};\n'
base_tree+=$'--- data/d.cpp\nvoid D::Run() {\n}\n'
base_tree+=$'--- ball/b.h\nstruct B final : public D {\n    int Count() const;\n};\n'
base_tree+=$'--- ui/u.h\nclass D;\nclass U {\n    void Show();\n};\n'
base_tree+=$'--- ui/records/r.h\nclass R { // a record of the screens\n};\n'

source "$root/tests/scripts/floor_tree.sh"

expect PASS '^$' "definitions in the class's module, across its floor and below it" "" \
    $'--- match/m.cpp\nint B::Count() const {\n    return 1;\n}\n--- ball/u_parts.cpp\nvoid U::Show() {\n}\n'
expect FAIL \
    'src/game/ball/a.cpp:2 defines D::Run, declared in game/data/d.h: ball \(mid\) defines a member of data \(low\)' \
    "a member defined a floor up" "" $'--- ball/a.cpp\n// the play\nvoid D::Run() {\n}\n'
expect PASS '^$' "a split folder stands on its own floor" "" $'--- ui/records/r.cpp\nvoid D::Run() {\n}\n'
expect FAIL 'ui/v.cpp:1 defines R::Show, declared in game/ui/records/r.h: ui \(top\) defines a member of ui/records' \
    "up from a split folder inside one module" "" $'--- ui/v.cpp\nvoid R::Show() {\n}\n'
expect FAIL 'ui/v.cpp:1 defines D::Run, declared in game/data/d.h' \
    "a declaration above, or a class of another file's own, does not move the class up" "" \
    $'--- ui/v.cpp\nvoid D::Run() {\n}\n--- ui/w.cpp\nclass D {\n};\n'
expect FAIL 'ui/e.cpp:1 defines E::Run, declared in game/data/e.h' "a class declared on one line" "" \
    $'--- data/e.h\nstruct E {};\n--- ui/e.cpp\nvoid E::Run() {\n}\n'
expect FAIL 'ui/v.cpp:1 defines Inner::Go, declared in game/data/d.h' \
    "a nested class's member, named with its namespace" "" $'--- ui/v.cpp\nvoid game::D::Inner::Go() {\n}\n'
expect FAIL 'ui/v.cpp:2 defines D::Make' "a return type whose template arguments hold parentheses" "" \
    $'--- ui/v.cpp\nstatic_assert(sizeof(int) == 4);\nstd::function<void(int)> D::Make(int count) const {\n}\n'
expect FAIL 'ui/v.cpp:1 defines D::operator' "an operator" "" \
    $'--- ui/v.cpp\nbool D::operator==(const D& other) const = default;\n'
expect FAIL 'ui/v.cpp:2 defines D::kLimit, declared in game/data/d.h' "a class's static data" "" \
    $'--- ui/v.cpp\nint D::count = 0;\nconst std::array<int, 2> D::kLimit{1, 2};\nstd::string D::name;\n'
expect PASS '^$' "calls, declarations and a class of the file's own" "" \
    $'--- ui/v.cpp\nclass D {\n    void Run();\n};\nvoid D::Run() {\n    D::Inner::Go();\n}\n'\
$'--- ui/w.h\n    void D::Run();\n--- ui/w.cpp\nauto run = D::Run();\nreturn D::Run();\nvoid U::Show() {\n    D::count = 1;\n}\n'\
$'using Count = D::Count;\nenum class E : D::Kind {\n};\n'
expect PASS '^$' "a listed definition" $'# today\nui/v.cpp D::Run\n' $'--- ui/v.cpp\nvoid D::Run() {\n}\n'
expect FAIL 'ui/v.cpp:5 defines D::Stop' "a new member beside a listed one" $'ui/v.cpp D::Run\n' \
    $'--- ui/v.cpp\nvoid D::Run() {\n}\n\n// and\nvoid D::Stop() {\n}\n'
expect FAIL 'Line 2 of the upward definitions, "ui/v.cpp D::Run", no longer occurs' "a listed definition that is gone" \
    $'# today\nui/v.cpp D::Run\n' $'--- ui/v.cpp\nvoid U::Show() {\n}\n'
expect FAIL 'Line 1 of the upward definitions, "ui/v.cpp D::Run", keeps to the floors now' \
    "a listed definition whose class moved up" $'ui/v.cpp D::Run\n' \
    $'--- data/d.h\n--- ui/d.h\nclass D {\n};\n--- ui/v.cpp\nvoid D::Run() {\n}\n'

finish "The members are defined on their classes' floors."
