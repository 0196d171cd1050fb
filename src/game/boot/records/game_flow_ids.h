/*
 * Gives the contexts of the main flow their identifiers, and eGameFlowContext as a short name for
 * the type. It holds no behaviour, only the values by which a context is named. The numbers belong
 * to this flow alone: the separate flow of LegalScreenContextMgr has its own ContextUid, where 1
 * is eLegalContext, while here 1 is eLogosContext.
 */
#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// The numbered contexts of the game's main flow: every screen and mode is one of them. A screen names the context that
/// comes next; the flow makes it.
struct GameFlowIds {
    // No entry states a number, so each takes its value from its place, counting from zero:
    // eNoContext is 0, eLogosContext 1, eInitialLoadingContext 2. Inserting, removing or moving an
    // entry renumbers those after it, which matters wherever a number outlives one build. COUNT is
    // no context but the number of entries before it, eNoContext included, and holds that only
    // while it stays last. The spelling is not uniform: two entries write Rosterlist with a small
    // l, and some do not end in Context, so a name has to be copied exactly.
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
};

using eGameFlowContext = GameFlowIds::ContextUid;

}  // namespace game
