#!/usr/bin/env bash
# The check of where free functions and data are defined, on a small tree of three floors: one declared in a header and
# defined above the floor of the header's module fails unless it is listed, and a listed one that is gone or keeps to
# the floors fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

floors="low:data mid:ball mid:match top:ui low:ui/records"
checker=game_floor_functions.awk

# The tree that every case starts from: free functions and data of each floor, defined in their own modules.
base_tree=$'--- data/d.h\n#pragma once\n#include <string>\n\nnamespace game {\n\n/// Reads a name.\n'
base_tree+=$'std::string Name(int id);\nextern const int kLimit;\n\nnamespace pages {\nvoid Hide();\n'
base_tree+=$'bool operator==(const Page& a, const Page& b);\n}  // namespace pages\n\n'
base_tree+=$'inline int Twice(int value) {\n    return 2 * value;\n}\n\n}  // namespace game\n'
base_tree+=$'--- data/d.cpp\n#include "game/data/d.h"\n\nnamespace game {\n\nstd::string Name(int id) {\n'
base_tree+=$'    return {};\n}\n\nconst int kLimit = 3;\n\nvoid pages::Hide() {\n}\n\n}  // namespace game\n'
base_tree+=$'--- ui/u.h\nnamespace game::ui {\nvoid Show();\n}\n'
base_tree+=$'--- ui/records/r.h\nnamespace game {\n// the screens name it {\nvoid Note(const char* text = "}");\n}\n'

source "$root/tests/scripts/floor_tree.sh"

expect PASS '^$' "definitions in the header's module, across its floor and below it" "" \
    $'--- ball/b.cpp\nnamespace game {\nnamespace ui {\nvoid Show() {\n}\n}\n}\n'\
$'--- data/n.cpp\nnamespace game {\nvoid Note(const char* text) {\n}\n}\n'
expect FAIL 'src/game/ui/a.cpp:3 defines Name, declared in game/data/d.h: ui \(top\) defines a function of data' \
    "a function defined a floor up" "" $'--- ui/a.cpp\nnamespace game {\n\nstd::string\nName(int id) {\n}\n}\n'
expect FAIL 'ui/a.cpp:2 defines pages::Hide, declared in game/data/d.h' \
    "inside the namespace of the declaration, named in one" "" \
    $'--- ui/a.cpp\nnamespace game::pages {\nvoid Hide() {\n}\n}\n'
expect FAIL 'ui/a.cpp:1 defines pages::Hide' "named from the global scope" "" \
    $'--- ui/a.cpp\nvoid game::pages::Hide() {\n}\n'
expect FAIL 'ui/a.cpp:3 defines kLimit, declared in game/data/d.h: ui \(top\) defines data of data' \
    "data declared extern, defined a floor up" "" \
    $'--- ui/a.cpp\nnamespace game {\n// the limit\nconst int kLimit{\n    4};\n}\n'
expect FAIL 'ui/a.cpp:2 defines pages::operator==' "an operator" "" \
    $'--- ui/a.cpp\nnamespace game::pages {\nbool operator==(const Page& a, const Page& b) {\n}\n}\n'
expect FAIL 'ui/v.cpp:3 defines Note, declared in game/ui/records/r.h: ui \(top\) defines a function of ui/records' \
    "up from a split folder inside one module" "" $'--- ui/v.cpp\nnamespace game {\n\nvoid Note(const char*) {\n}\n}\n'
expect PASS '^$' "its own overload of a name that a lower header declares too" "" \
    $'--- ui/u.h\nnamespace game {\nstd::string Name(float share);\n}\n'\
$'--- ui/u.cpp\n#include "game/ui/u.h"\nnamespace game {\nstd::string Name(float share) {\n}\n}\n'
expect FAIL 'ui/v.cpp:3 defines Name, declared in game/data/d.h' \
    "an overload defined beside the lower header that it includes" "" \
    $'--- ui/u.h\nnamespace game {\nstd::string Name(float share);\n}\n'\
$'--- ui/v.cpp\n#include "game/data/d.h"\nnamespace game {\nstd::string Name(int id) {\n}\n}\n'
expect PASS '^$' "what is not the declared function: a member, a file's own, a call, a declaration, a lambda" "" \
    $'--- ui/v.cpp\nnamespace game {\nnamespace {\nvoid Hide() {\n}\n}\nstatic std::string Name(int id) {\n}\n'\
$'void Screen::Name(int id) {\n    pages::Hide();\n    if (kLimit > 1) {\n    }\n}\nstd::string Name(int id);\n'\
$'const auto show = [](int id) {\n    return Name(id);\n};\n#define HIDE() \\\n    void Hide() {\n'\
$'/* void Name(int id) {\n} */\n}\n'
expect PASS '^$' "a listed definition" $'# today\nui/v.cpp pages::Hide\n' \
    $'--- ui/v.cpp\nnamespace game::pages {\nvoid Hide() {\n}\n}\n'
expect FAIL 'ui/v.cpp:4 defines Name' "a new function beside a listed one" $'ui/v.cpp pages::Hide\n' \
    $'--- ui/v.cpp\nnamespace game {\nvoid pages::Hide() {\n}\nstd::string Name(int id) {\n}\n}\n'
expect FAIL 'Line 2 of the upward functions, "ui/v.cpp pages::Hide", no longer occurs' \
    "a listed definition that is gone" $'# today\nui/v.cpp pages::Hide\n' $'--- ui/v.cpp\nnamespace game {\n}\n'
expect FAIL 'Line 1 of the upward functions, "ui/v.cpp pages::Hide", keeps to the floors now' \
    "a listed definition whose declaration moved up" $'ui/v.cpp pages::Hide\n' \
    $'--- ui/u.h\nnamespace game::pages {\nvoid Hide();\n}\n--- ui/v.cpp\nvoid game::pages::Hide() {\n}\n'

finish "The free functions are defined on their headers' floors."
