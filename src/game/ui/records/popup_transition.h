#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// The popups of the catalogue. The value is also the transition id of the generic popup context.
ENGINE_ENUM(ePopupTransition, None = 0, ResetSeason, ResetPostSeason, ResetOnboarding, FullSeasonFinalState,
            PostSeasonFinalState, QuitGame, SaveAndQuitGame, GameInProgress, GameInProgressRestored, LostInPostSeason,
            SeasonLength, SeasonStats, ChangeRoster, ConfirmRoster, NotSignedInNoOnline, OnlineDisabledTitle,
            AskRosterUpdate, AskRosterUpdateOnline, AskRosterUpdateCorrupted, AskRosterUpdateInvalid,
            CancelRosterDownload, RosterUpdateFailed, RosterUpdateOnlineFailed, DiskIsFullError, NoInternet,
            RosterDownloading, RosterVerification, RosterUpdated, NoRosterUpdateNeeded, RosterServerOffline,
            RankedOpponentNotFound, RankedSessionDisconnected, RankedAutoPitchForfeitLoser,
            RankedAutoPitchForfeitWinner, RankedSessionDualDisconnected, UserLoseRankedSession,
            RankedSessionLostByOpponent, PauserQuitRankedSession, RankedSessionQuittedByOpponent,
            HostCloseFriendlySession, FriendlySessionClosedByHost, FriendlySessionDisconnectedByHost,
            HostLoseFriendlySession, FriendlySessionLostByHost, GuestQuitFriendlySession, FriendlySessionQuittedByGuest,
            FriendlySessionDisconnectedByGuest, GuestLoseFriendlySession, FriendlySessionLostByGuest, QuitRankedSession,
            ManageRosterEmptyEntryError, ManageRosterMinFieldersError, ManageRosterSave, Unused001,
            NewSeasonOverwriteWarning, NewPostseasonOverwriteWarning, ManageRosterLoadWarning,
            ManageRosterDeleteWarning, ManageRosterOverwriteWarning, ManageRosterCreateNew,
            ManageRosterUnableToDeletePrompt, FullSubstitutionsDoubleSwitch, FullSubstitutionsDesignatedHitterSwitch,
            FullSubstitutionsInvalidSwapBullpenEmpty, FullSubstitutionsInvalidSwapBenchEmpty,
            FullSubstitutionsInvalidSwapMoundEmpty, FullSubstitutionsMustFaceBatter, FullSubstitutionsMustChoosePitcher,
            InviteFriendWarning, FriendlyAlreadyConnected, FriendlyRosterMismatch, FriendlySessionUnavailable,
            FriendlySessionIsFull, FriendlySessionUnavailableAutoDecline, FriendlyAcceptInvite, FriendlyInviteAccepted,
            HostLoseFriendlySessionInGame, FriendlySessionInGameLostByHost, GuestLoseFriendlySessionInGame,
            FriendlySessionInGameLostByGuest, FriendlyDualDisconnectionTeamSelect, FriendlyDualDisconnectionInGame,
            HostConnectionFailed, HostConnectionFailedNoInternet, HostConnectionFailedNoService,
            FriendlyDualDisconnectionNewsPaper, ParentalControlEnabled = 88, MissingPrivileges,
            NeedAccesToOnlineService, StorageDeviceRemoved, CouldntRetrieveSR, RankedDisconnectionInFrontEnd, GameReady,
            SignedOut, SignedOutDuringLoadFlow, ContinuePreviousGame, ForceContinuePreviousGame, MaxSeasonsReached,
            RateMyApp, BelowSpecs, GameNotUpdated, GenericConnectionError, NonDescriptiveConnectivityError,
            InviteCouldNotBeProcessed, MobileBackQuit, SimSingleGame, CalendarSim, SimSingleGameInProgress,
            OnboardingPitching, OnboardingBatting, OnboardingBaserunning, ConfirmReleasePlayer, ConfirmAddPlayer,
            ConfirmTradePlayer, PlayerTradeDeclined, PlayerTradeAccepted, NewRostersAvailable, ImportRosterOptions,
            ImportRosterOverwriteConfirm, ImportRosterComplete, ImportRosterNoNewPlayers, MustFixRoster,
            MustDownloadRosters, FriendlyJoinFailed, NoRosterServer, Count);

}  // namespace game
