#pragma once

#include <functional>

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_mgr.h"

namespace game {

/// Calls back when its context is left.
class SaveGameComponent : public framework::GFContextComponent {
public:
    using OnCompleted = std::function<void()>;

    explicit SaveGameComponent(OnCompleted onCompleted);

protected:
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    OnCompleted _onCompleted;
};

/// A place for a saving screen, on platforms that need one.
class SaveGameContext : public framework::GFContext {
public:
    explicit SaveGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr);

    void Save() {}
    void OnCompleted();

private:
    SaveGameComponent* _saveGame = nullptr;
};

/// The flow of saving screens. It refuses to create its context: here all saving runs through the session.
class SaveGameContextMgr : public framework::GFContextMgr {
public:
    enum class ContextUid : std::uint32_t { eSaveGameContext = 1 };

    explicit SaveGameContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId contextUid) override;
};

}  // namespace game
