#pragma once

#include "framework/context/gf_context_mgr.h"
#include "game/ui/framework/controllers/menu_context.h"

namespace game {

class LoadingContext : public MenuContext {
public:
    using MenuContext::MenuContext;
};

/// The flow of the screens that cover the game while one world gives way to another.
class LoadingFlowContextMgr : public framework::GFContextMgr {
public:
    enum class ContextUid : std::uint32_t { eInGameLoadingContext = 1, eMainMenusLoadingContext };

    explicit LoadingFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

    std::string GetContextDescription() const override { return {}; }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId uid) override;
};

}  // namespace game
