#!/usr/bin/env bash
# The check of who calls the upward definitions, on a small tree of three floors: a file beneath the floor of the file
# that defines a listed member, which sees its class and calls the member, fails unless the call is listed, and a
# listed call that is gone fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

floors="low:data mid:ball top:ui"
checker=game_floor_callers.awk
header_pass=yes
upward=$'# today\nui/u.cpp D::Run\nui/u.cpp D::OnStart\n'

# The tree that every case starts from: a record whose Run and OnStart are defined on the top floor, a role of the
# middle floor with an OnStart of its own, and the engine's component, whose OnStart the engine calls.
base_tree=$'--- data/d.h\n#pragma once\n#include "engine/component.h"\n\nnamespace game {\n\n'
base_tree+=$'/// A record.\nclass D : public engine::Component {\npublic:\n    static D& Instance();\n    void Run();\n'
base_tree+=$'    void Stop();\n\nprotected:\n    void OnStart() override;\n};\n\n}  // namespace game\n'
base_tree+=$'--- ball/b.h\n#pragma once\n#include "game/data/d.h"\n\nclass B {\npublic:\n    void Go();\n'
base_tree+=$'    void OnStart();\n    D& Owner();\n};\n'
base_tree+=$'--- ui/u.cpp\n#include "game/data/d.h"\n\nvoid D::Run() {\n}\n\nvoid D::OnStart() {\n    Run();\n}\n'
base_tree+=$'--- ../engine/component.h\nnamespace engine {\nclass Component {\nprotected:\n'
base_tree+=$'    virtual void OnStart() {}\n};\n}  // namespace engine\n'

source "$root/tests/scripts/floor_tree.sh"

expect PASS '^$' "calls from the defining floor, of other classes' members, and from files that do not see the class" \
    "$upward" $'--- ui/w.cpp\n#include "game/data/d.h"\nvoid W() {\n    D::Instance().Run();\n}\n'\
$'--- ball/b.cpp\n#include "game/ball/b.h"\nvoid B::Go() {\n    OnStart();\n    Find()->OnStart();\n}\n'\
$'--- ball/c.cpp\nvoid C() {\n    Find()->Run();\n    D::Run();\n}\n' ""
expect FAIL 'src/game/ball/a.cpp:3 calls D::Run, which src/game/ui/u.cpp defines: ball \(mid\) calls up to ui \(top\)' \
    "its address taken, qualified by the class" "$upward" \
    $'--- ball/a.cpp\n#include "game/data/d.h"\nconst auto kRun =\n    &game::D::Run;\n' ""
expect FAIL 'ball/c.cpp:3 calls D::OnStart' "on what the class hands out, seen through a header that includes its own" \
    "$upward" $'--- ball/c.h\n#include "game/data/d.h"\n--- ball/c.cpp\n#include "game/ball/c.h"\n'\
$'void C() { /* D::Run(); */\n    D::Instance().OnStart();\n}\n' ""
expect FAIL 'ball/a.cpp:3 calls D::OnStart' "on a parameter of the class's type" "$upward" \
    $'--- ball/a.cpp\n#include "game/data/d.h"\nvoid Use(const D& owner, B& role) {\n    owner.OnStart();\n'\
$'    role.OnStart();\n}\n' ""
expect FAIL 'ball/a.cpp:3 calls D::OnStart' "on a field that the file's own header declares" "$upward" \
    $'--- ball/a.h\n#include "game/data/d.h"\nclass A {\n    engine::Ref<D> _owner;\n};\n'\
$'--- ball/a.cpp\n#include "game/ball/a.h"\nvoid A::Go() {\n    _owner->OnStart();\n}\n' ""
expect FAIL 'ball/b.cpp:3 calls D::OnStart' "on what a function declared to return the class returns" "$upward" \
    $'--- ball/b.cpp\n#include "game/ball/b.h"\nvoid B::Go() {\n    Owner().OnStart();\n}\n' ""
expect FAIL 'ball/b.cpp:4 calls D::OnStart' "on a name kept in auto from such a function" "$upward" \
    $'--- ball/b.cpp\n#include "game/ball/b.h"\nvoid B::Go() {\n    const auto& owner = Find()->Owner();\n'\
$'    owner.OnStart();\n}\n' ""
expect FAIL 'ball/a.cpp:4 calls D::OnStart' "on a name that walks a range of the class" "$upward" \
    $'--- ball/a.cpp\n#include "game/data/d.h"\nvoid Use(const std::vector<D*>& owners) {\n'\
$'    for (D* const owner : owners) {\n        owner->OnStart();\n    }\n}\n' ""
expect FAIL 'data/d.cpp:4 calls D::OnStart' "bare, inside another member of the class" "$upward" \
    $'--- data/d.cpp\n#include "game/data/d.h"\nvoid D::Stop() {\n    if (true) {\n        OnStart();\n    }\n}\n' ""
expect FAIL 'data/e.h:4 calls D::Run' "bare, in a body inside the class's header" "$upward" \
    $'--- data/e.h\nclass D {\npublic:\n    void Go() {\n        Run();\n    }\n    void Run();\n};\n' ""
expect FAIL 'ball/a.cpp:3 calls D::Run' "a name that no other class declares, on any object" "$upward" \
    $'--- ball/a.cpp\n#include "game/data/d.h"\nvoid A() {\n    Find()->Run();\n}\n' ""
expect FAIL 'ball/r.cpp:3 calls Q::Prepare, which src/game/ui/q.cpp defines' \
    "an override, called through a class of the game's that it derives from, however far back" \
    $'ui/q.cpp Q::Prepare\n' $'--- data/p.h\nclass P {\npublic:\n    virtual void Prepare() = 0;\n};\n'\
$'--- data/o.h\n#include "game/data/p.h"\nclass O : public P {\n};\n'\
$'--- data/q.h\n#include "game/data/o.h"\nclass Q final : public game::O, public engine::Component {\npublic:\n'\
$'    void Prepare() override;\n};\n--- ui/q.cpp\n#include "game/data/q.h"\nvoid Q::Prepare() {\n}\n'\
$'--- ball/r.cpp\n#include "game/data/p.h"\nvoid R(P& plan) {\n    plan.Prepare();\n}\n' ""
expect PASS '^$' "a listed call" "$upward" $'--- ball/a.cpp\n#include "game/data/d.h"\nauto kRun = &D::Run;\n' \
    $'# today\nball/a.cpp ui/u.cpp D::Run\n'
expect FAIL 'Line 2 of the calls up, "ball/a.cpp ui/u.cpp D::Run", no longer occurs' "a listed call that is gone" \
    "$upward" "" $'# today\nball/a.cpp ui/u.cpp D::Run\n'

finish "Nothing beneath calls the upward definitions but the listed calls."
