#pragma once

#include <memory>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/context/gf_context_mgr.h"
#include "game/debug/menu/simple_context.h"

namespace game::debug {

class DebugMenuController;

/// Brings the debug menu into the running game: while the hidden context is current a press of the menu's key
/// (or a click on the opener) enters the visible one, which shows the menu until something hides it. It exists only
/// with the debug flag.
class DebugMenuContextMgr : public framework::GFContextMgr {
public:
    enum class ContextUid : std::uint32_t { eHiddenContext = 1, eVisibleContext = 2 };

    explicit DebugMenuContextMgr(framework::GFAsyncTaskMgr& aAsyncTaskMgr);

    std::string GetContextDescription() const override { return {}; }
    std::string Name() const override { return "DebugMenuContextMgr"; }

    /// Whether this frame's presses ask for the menu: the menu key on the keyboard, or Back and Start held together
    /// on a pad.
    static bool OpenWasPressed();

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId aContextUid) override;

private:
    class HiddenContext : public SimpleContext {
    public:
        using SimpleContext::SimpleContext;

        void OnEnter() override;
        void OnRun(float deltaTime) override;
        void OnLeave() override;

    private:
        void RequestOpen();
        /// The opener's request, while this context runs.
        engine::Subscriptions _openRequests;
    };

    class VisibleContext : public SimpleContext {
    public:
        explicit VisibleContext(framework::GFAsyncTaskMgr& aAsyncTaskMgr);
        ~VisibleContext() override;

        void OnEnter() override;
        void OnRun(float deltaTime) override;
        void OnLeave() override;

    private:
        void OnClosed();

        std::unique_ptr<DebugMenuController> _controller;
        /// The menu's closing, while this context runs.
        engine::Subscriptions _menuHidden;
    };
};

}  // namespace game::debug
