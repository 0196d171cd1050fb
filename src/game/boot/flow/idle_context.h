#pragma once

#include <functional>

#include "engine/core/lifetime/event.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_mgr.h"

namespace game {

/// Calls back on any key, button or voice command. A callback that cannot act on the press yet answers false, and is
/// called again at every frame until it does.
class AnyKey : public framework::GFContextComponent {
public:
    explicit AnyKey(std::function<bool()> onAnyKey);

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;
    void Run(float deltaTime) override;

private:
    void Notify() { _isWaiting = !_onAnyKey(); }

    std::function<bool()> _onAnyKey;
    bool _isWaiting = false;
};

/// Stands while the game plays by itself; any input ends the match and goes to the start screen.
class IdleContext : public framework::GFContext {
public:
    explicit IdleContext(framework::GFAsyncTaskMgr& asyncTaskMgr);

    /// Whether the match could be ended: while it loads, or between two plays, the press waits for it.
    bool OnActive();
};

class IdleContextMgr : public framework::GFContextMgr {
public:
    enum class ContextUid : std::uint32_t { eIdleContext = 1 };

    explicit IdleContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

    std::string GetContextDescription() const override { return {}; }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId uid) override;
};

/// Reports the start and the end of a time without input.
class IdleDetector {
public:
    engine::Event<> OnIdle;
    engine::Event<> OnActive;

    explicit IdleDetector(float idleSeconds) : _idleSeconds(idleSeconds) {}

    void Execute(float deltaTime);

private:
    float _idleSeconds;
    float _quietSeconds = 0.0f;
    bool _isIdle = false;
};

class IdleDetectorComponent : public framework::GFContextComponent {
public:
    explicit IdleDetectorComponent(float idleSeconds);

    IdleDetector& Detector() { return _detector; }

protected:
    void Run(float deltaTime) override { _detector.Execute(deltaTime); }

private:
    IdleDetector _detector;
};

}  // namespace game
