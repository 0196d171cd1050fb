#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// What views, controllers, screen components and the online opponent tell each other.
ENGINE_ENUM(UIEventID, eScreenEntered = 0, eScreenLeft, eScreenFocused, eScreenUnfocused, eItemSelection, eNavBack,
            eNavContinue, eNavQuit, ePlayerJoined, eTeamSideSwapped, eTeamSideUpdated, eGameLengthIncreased,
            eGameLengthDecreased, eGameLengthUpdated, ePlayerUnready, eSubMenuItemSelection, eJumpMonth, eMonthIncrease,
            eMonthDecrease, eShowStandings, eShowUniformPanel, eRandomizeStandings, eChangeLeague,
            eLeaderboardFilterTypeDecreased, eLeaderboardFilterTypeIncreased, eLeaderboardSortingStats,
            eLeaderboardChangeColumnDecreased, eLeaderboardChangeColumnIncreased, eLeaderboardSetColumnFirst,
            eLeaderboardSetColumnLast, eLeaderboardShowGamerCard, eZarvoYouthProgram, eClassicInput, eTouchInput,
            eNextPage, ePreviousPage, eMobileOptionResume, eMobileOptionSubstitution, eMobileOptionOptions,
            eMobileOptionQuit, eMobileShowLeaderboards, eShowLeaderboards, eShowPlayerStats, eSwitchLeaderboards = 44,
            eChoosePitcherFilterTypeDecreased, eChoosePitcherFilterTypeIncreased, eManageRostersTeamDecreased,
            eManageRostersTeamIncreased, eManageRostersLeftTeamDecreased, eManageRostersLeftTeamIncreased,
            eManageRostersRightTeamDecreased, eManageRostersRightTeamIncreased, eManageRostersPlayerSwapMade,
            eManageRostersSwitchToBenchList, eManageRostersOpenLoadDeleteScreen, eManageRostersSwitchToLineupList,
            eManageRostersMinFieldersReached, eManageRostersRequestUpdate, eManageRostersImportRoster,
            eManageRostersAddFreeAgent, eManageRostersReleaseReserve, eFullSubstitutionsMinFieldersReached,
            eFullSubstitutionsShowDoubleSwitch, eFullSubstitutionsShowDesignatedHitterSwitch, eGotoFullSubstitutions,
            eOpenGameOptions, eOpenScreenSizeOptions, eSetRosterType, eSetOtherPlayerRosterVersion,
            eShowGamepadControls, eRestoreDefaultControls, eSetOtherPlayerUseAlumniDLC, eShowInvites,
            eNewsPaperIntroCompleted, eOnlineRostersInited, eOnlineRostersSynced, eHomeRunSequenceComplete,
            eStartMenuCameraBackAnimComplete, eInvalidPitcherSubEmptyBullpen, eInvalidPitcherSubEmptyBench,
            eInvalidPitcherSubEmptyMound, eInvalidPitcherSubMustFaceBatter, eFullSubstitutionsMustChoosePitcher,
            eIntroAnimationComplete, eMaxSeasonReached, eQuickSubsToPause, eOptionScreenSizeIncreased,
            eOptionScreenSizeDecreased, eSimSingleGame, eSimToDate, eGameSavedOnExitPostGame, ePauseAttempt,
            eSubstitutionAttempt, eOpenPlayerSubstitution, eOpenInjuryQuickSub, eOpenInjuryNotification, eOpenPauseMenu,
            eOpenLocalPauseMenu, eLeaderboardRequest, eOnlineWarningPopup, eForfeitRankedMatch, eClosePopups,
            ePitcherPanelDisplay, ePitcherCalloutDisplay, ePitcherCalloutDisplayNoBaserunners, eLeavePostGameScoreboard,
            eSwitchProfile, eCheckProfileStatus, eShowSignOutPopup, eForcePause, eMobileTeamSelectNextPressed,
            eSeasonHubCurrentGamePressed, ePostSeasonHubCurrentGamePressed, eSeasonHubCalendarPressed,
            ePostSeasonHubCalendarPressed, eSimSingleGameInProgress, eSeasonHubStatsPressed, eSeasonHubNewlyInjured,
            eSeasonHubNewlyHealed, eButtonSwipe1Finished, eButtonSwipe2Finished);

}  // namespace game
