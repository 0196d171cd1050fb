#pragma once

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_mgr.h"

namespace game {

class Session;

/// Signs the users in on the context's user data, a `Device`, and signs them out when the context is left.
class SessionComponent : public framework::GFContextComponent {
    ENGINE_DESCRIBED(SessionComponent);

public:
    explicit SessionComponent(Session& session);

    void Debug_LogOut() { OnSessionEnded(); }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;
    void Run(float deltaTime) override;

private:
    void OnSessionEnded();

    engine::Ref<Session> _session;
    framework::GFMasterAsyncTaskPtr mLeaveTask;
    bool _leaving = false;
    /// The session's end, from Enter until the context has left.
    engine::Subscriptions _sessionEnd;
};

/// Entered for as long as the player is past the start screen.
class SessionContext : public framework::GFContext {
public:
    SessionContext(framework::GFAsyncTaskMgr& asyncTaskMgr, Session& session);
};

class SessionContextMgr : public framework::GFContextMgr {
public:
    enum class ContextUid : std::uint32_t { eSessionContext = 1 };

    SessionContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr, Session& session);

    std::string GetContextDescription() const override { return {}; }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId uid) override;

private:
    engine::Ref<Session> _session;
};

class GameModeComponent : public framework::GFContextComponent {
public:
    GameModeComponent() : GFContextComponent({0, 0, 1, 1, 0, 0}) {}
};

/// A place for what lasts as long as a game mode does.
class GameModeContext : public framework::GFContext {
public:
    explicit GameModeContext(framework::GFAsyncTaskMgr& asyncTaskMgr);
};

}  // namespace game
