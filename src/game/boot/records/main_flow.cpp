/*
 * Keeps the main flow, its context system and the flow's events in one global record that the
 * static methods share. `Note` has to fill it before `System` can be called, while `Get` and
 * `Current` also answer without it.
 */
#include "game/boot/records/main_flow.h"

#include <cstdlib>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/errors.h"

namespace game {

namespace {

struct MainFlowNotes {
    engine::Ref<framework::GFContextSystem> system;
    engine::Ref<framework::GFContextMgr> flow;
    engine::Event<> onForceContextEnd;
    engine::Event<> onGoToStartMenu;
    bool returningToStart = false;
    engine::Event<bool> onReturningToStart;
};

}  // namespace

framework::GFContextMgr* MainFlow::Get() {
    return engine::Global<MainFlowNotes>().flow.Get();
}

framework::GFContextSystem& MainFlow::System() {
    framework::GFContextSystem* system = engine::Global<MainFlowNotes>().system.Get();
    if (system == nullptr) {
        throw framework::InvalidOperationError("The context system has not been built yet.");
    }
    return *system;
}

// Replaces both references together, so that `Get` and `System` speak of the same pair.
void MainFlow::Note(framework::GFContextSystem& system, framework::GFContextMgr& flow) {
    MainFlowNotes& notes = engine::Global<MainFlowNotes>();
    notes.system = engine::Ref<framework::GFContextSystem>(&system);
    notes.flow = engine::Ref<framework::GFContextMgr>(&flow);
}

// The cast relies on the main flow's context uids being values of eGameFlowContext.
eGameFlowContext MainFlow::Current() {
    const framework::GFContextMgr* flow = Get();
    return flow != nullptr ? static_cast<eGameFlowContext>(flow->CurrentContextUid()) : eGameFlowContext::eNoContext;
}

engine::Event<>& MainFlow::OnForceContextEnd() {
    return engine::Global<MainFlowNotes>().onForceContextEnd;
}

engine::Event<>& MainFlow::OnGoToStartMenu() {
    return engine::Global<MainFlowNotes>().onGoToStartMenu;
}

bool MainFlow::IsReturningToStart() {
    return engine::Global<MainFlowNotes>().returningToStart;
}

// The new value is stored before the event is raised, so a handler that asks `IsReturningToStart`
// already gets it. Only a change raises: from false, a first call with true raises true, and a
// second one raises nothing.
void MainFlow::SetReturningToStart(bool returning) {
    MainFlowNotes& notes = engine::Global<MainFlowNotes>();
    if (std::exchange(notes.returningToStart, returning) != returning) {
        notes.onReturningToStart.Raise(returning);
    }
}

engine::Event<bool>& MainFlow::OnReturningToStart() {
    return engine::Global<MainFlowNotes>().onReturningToStart;
}

// The reason is logged before the quit is requested. The method isn't declared noreturn, so a
// caller must be ready for control to come back.
void MainFlow::Abort(std::string_view reason) {
    engine::LogError("The game cannot go on: {}", reason);
    engine::RequestQuit(EXIT_FAILURE);
}

}  // namespace game
