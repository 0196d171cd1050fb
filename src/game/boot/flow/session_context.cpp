/*
 * Ties the signed-in session to the life of a context. Enter picks the device and retrieves its
 * profiles; Leave only marks the work and hands out a task, and Run then resets the session and
 * ends that task. A session that ends by itself, or through the debug page, sends the player to
 * the start menu.
 */
#include "game/boot/flow/session_context.h"

#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/boot/game_utils.h"
#include "game/debug/records/debug_pages.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"

namespace game {

ENGINE_TYPE(SessionComponent) {
    type.Method("Debug_LogOut", &SessionComponent::Debug_LogOut).Invoke("Log Out");
}

SessionComponent::SessionComponent(Session& session)
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenLeaving), _session(&session) {
    debug::AddPageWhileAlive("Session", *this);
}

framework::GFAsyncTaskPtr SessionComponent::Enter(std::uint32_t actionTask) {
    GFContextComponent::Enter(actionTask);
    // Subscribed before the profiles are retrieved, so an end signalled during that call is heard
    // too.
    _sessionEnd.Add(_session->OnSessionEnded, this, &SessionComponent::OnSessionEnded);
    const Device* given = Context().UserDataAs<Device>();
    // Without a device in the user data, the first local pad is used.
    const Device device = given != nullptr ? *given : Device::LocalPadDevice1;
    App::M().Device().SetPrimary(device);
    _session->RetrieveProfiles(device);
    _leaving = false;
    return DoneTask();
}

framework::GFAsyncTaskPtr SessionComponent::Leave(std::uint32_t actionTask) {
    GFContextComponent::Leave(actionTask);
    _leaving = true;
    // Stays open until Run terminates it, which holds the context in its leaving state until the
    // session is reset.
    mLeaveTask = AsyncTaskMgr().CreateMasterTask(GetContextDescription());
    return mLeaveTask;
}

void SessionComponent::Run(float /*deltaTime*/) {
    // The exchange lets the reset happen once for each Leave, however often Run is called.
    if (std::exchange(_leaving, false)) {
        // Cleared before Reset, so an end signalled by the reset itself cannot ask for the start
        // menu again.
        _sessionEnd.Clear();
        _session->Reset();
        mLeaveTask->TerminateTask(true);
    }
}

void SessionComponent::OnSessionEnded() {
    Utils::GoToStartMenu(ContextSystem());
}

SessionContext::SessionContext(framework::GFAsyncTaskMgr& asyncTaskMgr, Session& session) : GFContext(asyncTaskMgr) {
    AddContextComponent<SessionComponent>(session);
}

SessionContextMgr::SessionContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr, Session& session)
    : GFContextMgr(asyncTaskMgr), _session(&session) {
    RegisterContextUid(ContextUid::eSessionContext);
}

std::unique_ptr<framework::GFContext> SessionContextMgr::CreateContext(framework::GFId uid) {
    if (uid == ContextUid::eSessionContext) {
        return std::make_unique<SessionContext>(AsyncTaskMgr(), *_session);
    }
    // Any other uid is logged and yields no context.
    framework::Log::Error("Invalid context Uid: {0}", uid.Value());
    return nullptr;
}

GameModeContext::GameModeContext(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContext(asyncTaskMgr) {
    AddContextComponent<GameModeComponent>();
}

}  // namespace game
