#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/context/gf_context.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/ui/framework/views/ui_screen_id.h"

namespace game {

/// Says how one context of the main flow is made. It is a constant in the source of the context's class:
///
///     const auto kExhibition = GameFlowContextEntry::Of<TeamSelectContext>(
///         eGameFlowContext::eExhibitionModeContext, UIScreenID::eTeamSelection, previousContext);
class GameFlowContextEntry {
public:
    using Factory = std::function<std::unique_ptr<framework::GFContext>(framework::GFAsyncTaskMgr&)>;

    /// The layer of the menus, on which every screen of the main flow is shown.
    static constexpr std::string_view UILayerName = "UIMenuLayer0";

    GameFlowContextEntry(eGameFlowContext uid, Factory factory);

    /// The context is a T(task manager, menu layer, screen, args...).
    template <class T, class... Args>
    static GameFlowContextEntry Of(eGameFlowContext uid, UIScreenID screen, Args... args) {
        return {uid, [=](framework::GFAsyncTaskMgr& asyncTaskMgr) {
                    return std::make_unique<T>(asyncTaskMgr, UILayerName, screen, args...);
                }};
    }

    static bool Exists(eGameFlowContext uid);
    /// Null for a context that no entry makes.
    static std::unique_ptr<framework::GFContext> Make(eGameFlowContext uid, framework::GFAsyncTaskMgr& asyncTaskMgr);
};

}  // namespace game
