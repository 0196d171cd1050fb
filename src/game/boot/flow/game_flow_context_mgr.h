#pragma once

#include <memory>
#include <string_view>

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"

namespace game {

/// The main flow of the game: every screen and mode is one of its numbered contexts.
class GameFlowContextMgr : public framework::GFContextMgr {
public:
    using ContextUid = eGameFlowContext;

    static constexpr std::string_view UILayerName = GameFlowContextEntry::UILayerName;

    explicit GameFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

    void PreloadContexts();
    ContextUid Current() const { return static_cast<ContextUid>(CurrentContextUid()); }
    std::string GetContextDescription() const override { return {}; }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId contextUid) override;
};

}  // namespace game
