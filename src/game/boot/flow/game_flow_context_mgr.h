#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/data/enum.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "game/ui/framework/views/ui_screen_id.h"

namespace game {

/// The main flow of the game: every screen and mode is one of its numbered contexts.
class GameFlowContextMgr : public framework::GFContextMgr {
public:
    ENGINE_NESTED_ENUM(
        ContextUid, eNoContext, eLogosContext, eInitialLoadingContext, eStartMenuContext, eExhibitionModeContext,
        eSeasonModeContext, eNewFranchiseModeContext, eContinueFranchiseContext, eNewFranchiseContext,
        eRankedModeContext, eFriendlyModeContext, eStandAlonePostSeasonBracketsContext, ePostSeasonBracketsContext,
        eLeaderboardContext, eOptionsContext, eControlsContext, eInGameSetupContext, eInGameContext,
        eHomeRunDerbyModeContext, eHomeRunSequenceContext, eSeasonHubContext, eSeasonHubNewFranchiseContext,
        eFranchiseSeasonStandingContext, eNewsPaperContext, eStandAlonePostSeasonModeContext,
        eStandAlonePostSeasonTransitionContext, ePostSeasonTransitionContext, eFranchisePostSeasonTransitionContext,
        eSeasonTransitionContext, eFranchiseSeasonTransitionContext, eMobileControlsContext,
        eMobileClassicControlsContext, eMobileTouchControlsContext, eTileMainMenuContext,
        eTileMainMenuFromMainMenuContext, eTileMainMenuAutoSelectNewStandalonePostSeason, eMobileChooseControlsContext,
        eMobileTeamSelectionPart2, eLegalScreenContext, eExhibitionModifyLineupContext, eSeasonModifyLineupContext,
        eStandAlonePostSeasonModifyLineupContext, eFranchisePlayerStatsContext, eFranchiseLeagueLeadersContext,
        eFranchiseModifyLineupContext, eExhibitionChoosePitcherContext, eSeasonChoosePitcherContext,
        eStandAlonePostSeasonChoosePitcherContext, eFranchiseChoosePitcherContext, eFranchiseTeamSelectDisplayContext,
        eStandAlonePostSeasonSelectDisplayContext, eSeasonChoosePitcherToModifyLineupContext,
        eStandAlonePostSeasonChoosePitcherToModifyLineupContext, eFranchiseChoosePitcherToModifyLineupContext,
        eManageGlobalRostersHubContext, eManageGlobalRostersHubLineupsContext, eManageGlobalRostersHubReservesContext,
        eManageGlobalRostersHubFreeAgentsContext, eManageGlobalRostersHubSwapPlayersContext,
        eManageGlobalRostersFranchiseLineupsContext, eManageGlobalRostersFranchiseReservesContext,
        eContinueGameTransitionContext, eContinueGameSetupContext, eManageRosterListSaveContext,
        eManageRosterlistNewFranchiseContext, eManageRosterlistNewFranchiseModeContext,
        eManageRosterListPostSeasonRosterSelectContext, eManageRosterListLoadDeleteContext,
        eManageRosterListInitialContext, ePostGameStatsContext, eRankedModifyLineupContext,
        eFriendlyModifyLineupContext, eRankedChoosePitcherContext, eFriendlyChoosePitcherContext,
        eOptionsScreenSizeContext, eOptionsScreenSizeInitialContext, eRosterCheckContext, eSettingsContext,
        eReplacePlayersContext, eStandAlonePostSeasonGameSetupContext, eFranchiseGameSetupContext,
        eSetFavoriteTeamContext, eDerbyLeaderboardContext, eDerbySelectBatterContext, eDerbySettingsMenuContext,
        eCreditsContext, eCharacterViewerContext, COUNT);

    static constexpr std::string_view UILayerName = "UIMenuLayer0";

    explicit GameFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

    void PreloadContexts();
    ContextUid Current() const { return static_cast<ContextUid>(CurrentContextUid()); }
    std::string GetContextDescription() const override { return {}; }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId contextUid) override;
};

using eGameFlowContext = GameFlowContextMgr::ContextUid;

/// Says how one context of the main flow is made. It is a constant in the source of the context's class:
///
///     const auto kExhibition = GameFlowContextEntry::Of<TeamSelectContext>(
///         eGameFlowContext::eExhibitionModeContext, UIScreenID::eTeamSelection, previousContext);
class GameFlowContextEntry {
public:
    using Factory = std::function<std::unique_ptr<framework::GFContext>(framework::GFAsyncTaskMgr&)>;

    GameFlowContextEntry(eGameFlowContext uid, Factory factory);

    /// The context is a T(task manager, menu layer, screen, args...).
    template <class T, class... Args>
    static GameFlowContextEntry Of(eGameFlowContext uid, UIScreenID screen, Args... args) {
        return {uid, [=](framework::GFAsyncTaskMgr& asyncTaskMgr) {
                    return std::make_unique<T>(asyncTaskMgr, GameFlowContextMgr::UILayerName, screen, args...);
                }};
    }

    static bool Exists(eGameFlowContext uid);
};

}  // namespace game
