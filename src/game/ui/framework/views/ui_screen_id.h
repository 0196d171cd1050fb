#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// Every screen of the game.
ENGINE_ENUM(UIScreenID, eDefaultMenu = 0, eDebugMenu, eInitialLoading, eStartMenu, eMainMenu, eLoading, eTeamSelection,
            eSingleTeamSelection, eHUD, eHomeRunSequence, eLoadingMenus, ePauseMenu, eOptions, ePlayerSubstitution,
            eUnused001, eSeasonStanding, eFranchiseMode, eSeasonHub, eLeaderboard, eControls, eMobileControlsChoice,
            eMobileControlsDetails, eMobileChooseControls, eCredits, eGenericPopup, eTrc, ePostSeason, eTile,
            eLegalScreen, eModifyLineup, ePlayerStats, eLeagueLeaders, eChoosePitcher, eManageRosters, eGameOptions,
            eFullSubstitutions, eManageRosterList, eGameReady, ePostGameStats, eCurrentGameStats, eOptionsScreenSize,
            eRosterCheck, eDerbyMode, eInGameInjuryNotification, eUnused002, eUnused003, eSettings, eReplacePlayers,
            eSetFavoriteTeam, ePostSeasonGameSetup, eFranchiseManageRosters, eFranchiseGameSetup, eDerbyLeaderboard,
            eDerbySelectBatter, eDerbySettings, eOnlinePopup, eTeamSelectionOptions, eDerbyWinner, eGenericOnboarding,
            eGenericPopupUIView, eCharacterViewer, eManageRostersHub, eManageRostersHubLineups,
            eManageRostersHubReserves, eManageRostersHubFreeAgents, eManageRostersHubSwapPlayers,
            eManageRostersFranchiseLineups, eManageRostersFranchiseReserves);

}  // namespace game
