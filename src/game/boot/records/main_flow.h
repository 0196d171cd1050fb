#pragma once

#include <string_view>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/boot/records/game_flow_ids.h"

namespace framework {
class GFContextMgr;
class GFContextSystem;
}  // namespace framework

namespace game {

/// The game's main flow and the context system that holds it, as the screens, modes and records beneath the boot flow
/// reach them: they ask the flow for the next context, read which one runs, end the one that runs, and find the
/// system's other flows by their class. The boot flow notes them here once it has built its context system; before
/// that, and once that system is gone, there are none.
class MainFlow {
public:
    /// Null while there is no flow.
    static framework::GFContextMgr* Get();
    /// Throws while there is no context system.
    static framework::GFContextSystem& System();
    static void Note(framework::GFContextSystem& system, framework::GFContextMgr& flow);
    /// Which context runs; eNoContext while there is no flow.
    static eGameFlowContext Current();

    /// The match is being abandoned, or the game is going back to the start screen.
    static engine::Event<>& OnForceContextEnd();
    static void ForceContextEnd() { OnForceContextEnd().Raise(); }

    /// Asks the boot flow to end the session, any match and all menus, and to go to the start screen.
    static engine::Event<>& OnGoToStartMenu();
    static void GoToStartMenu() { OnGoToStartMenu().Raise(); }

    /// Whether the game is unwinding to the start screen: from the moment that it is asked to until the start screen
    /// shows. The event tells each change, with the new value.
    static bool IsReturningToStart();
    static void SetReturningToStart(bool returning);
    static engine::Event<bool>& OnReturningToStart();

    /// Says why the game cannot go on, and quits with a failure.
    static void Abort(std::string_view reason);
};

}  // namespace game
