/*
 * Holds the fixed table that ties each popup id to its title, its text and its set of buttons, and
 * hands it out as a read-only view. Button sets are named arrays that rows share, so changing one
 * changes every popup that uses it. The button types matter beyond the labels:
 * GenericPopupView::BackButtonIndex picks the answer for backing out by type, Cancel first and
 * NegativeAnswer second. The indexes worked out in the comments below take the buttons in the
 * order listed, counting from 0. Both enums are opened in one scope, so a button type and a detail
 * cannot share a name.
 */
#include "game/ui/popups/popup_catalogue.h"

namespace game {
namespace popup_catalogue {

using enum PopupButtonData::eButtonType;
using enum PopupCatalogueEntry::Detail;
using Button = PopupCatalogueEntry::Button;
using Id = ePopupTransition;

// There is no Cancel here, so backing out falls to NegativeAnswer and gives index 1, the same as
// pressing No. This is the set for most questions in the table, including the ones about resetting
// or quitting.
constexpr Button kYesNo[] = {{PositiveAnswer, "PopupAnswerYes"}, {NegativeAnswer, "PopupAnswerNo"}};
// A lone PositiveAnswer gives BackButtonIndex nothing to find, so it returns -1, the back prompt
// is removed and the player has to press the button itself.
constexpr Button kOk[] = {{PositiveAnswer, "PopupAnswerOk"}};
// Unlike kOk, the single button is a Cancel, so backing out finds it at index 0 and closes the
// popup just as pressing it does. Use this set for a notice that may be waved away with back.
constexpr Button kDismiss[] = {{Cancel, "PromptOK"}};
// The second button is labelled as a cancel but typed NegativeAnswer, so code that tests for the
// Cancel type will not match it. Backing out still gives index 1, through the second search.
constexpr Button kConfirmCancel[] = {{PositiveAnswer, "PopupAnswerConfirm"}, {NegativeAnswer, "PromptCancel"}};
// Shows the same label as kDismiss but has the type of kOk. Swapping it for kDismiss would look
// the same on the button and yet let back close the popup, since the index would go from -1 to 0.
constexpr Button kAcknowledge[] = {{PositiveAnswer, "PromptOK"}};
// Backing out gives index 2, the Cancel, so it neither continues nor restarts the game. The two
// real options are typed as choices, which BackButtonIndex never looks for.
constexpr Button kContinueRestartCancel[] = {
    {Choice1, "ContinueGameInProgressButtonLabel"}, {Choice2, "RestartGameButtonLabel"}, {Cancel, "PromptCancel"}};
// A single positive answer, so back has no effect here either. It differs from kOk only in its
// label.
constexpr Button kYes[] = {{PositiveAnswer, "PopupAnswerYes"}};
// All three buttons carry the same label key, so the type or the position is what tells one answer
// from another; keep the order when editing. With neither a Cancel nor a NegativeAnswer, back
// gives -1 and the player must choose a length.
constexpr Button kSeasonLengths[] = {
    {Choice1, "PopupSeasonLengthChoice"}, {Choice2, "PopupSeasonLengthChoice"}, {Choice3, "PopupSeasonLengthChoice"}};
// Has the type of kDismiss under another label, so back and the button both give index 0. It goes
// with the roster verification row, which thus offers a way out and no way to confirm.
constexpr Button kCancelOnly[] = {{Cancel, "PromptCancel"}};
// This set has both kinds of back answer. Cancel at index 2 is found before NegativeAnswer at
// index 1, so backing out leaves the question instead of abandoning the game. Retyping the last
// button would make back give 1.
constexpr Button kContinueAbandonCancel[] = {{PositiveAnswer, "ContinueGameInProgressButtonLabel"},
                                             {NegativeAnswer, "AbandonGameLabel"},
                                             {Cancel, "PromptCancel"}};
// The same first two answers as the set above without the Cancel. The search therefore falls
// through to NegativeAnswer, and back gives index 1, the abandon answer.
constexpr Button kContinueAbandon[] = {{PositiveAnswer, "ContinueGameInProgressButtonLabel"},
                                       {NegativeAnswer, "AbandonGameLabel"}};
// Backing out gives index 1, a plain No, and not the third button, because a Choice type is no
// back answer. To make back mean later, the third button would have to be typed Cancel.
constexpr Button kYesNoLater[] = {
    {PositiveAnswer, "PopupAnswerYes"}, {NegativeAnswer, "PopupAnswerNo"}, {Choice3, "RateMyApp_Later"}};
// One more single PositiveAnswer, kept apart from kOk because its label key differs; back gives
// -1.
constexpr Button kOkay[] = {{PositiveAnswer, "Okay"}};
// Back gives index 1, as in kYesNo; only the label of the first button is different.
constexpr Button kOkNo[] = {{PositiveAnswer, "PopupAnswerOk"}, {NegativeAnswer, "PopupAnswerNo"}};
// Two choices of equal standing and no way to back out: BackButtonIndex finds neither type and
// returns -1, so one of the import options has to be picked.
constexpr Button kImportChoices[] = {{Choice1, "ImportRosterOptionNewPlayersOnly"},
                                     {Choice2, "ImportRosterOptionOverwrite"}};
// Here the second button really is a Cancel, unlike the one in kConfirmCancel. Back gives index 1
// for both sets, but a handler that switches on the type gets Cancel from this one and
// NegativeAnswer from the other.
constexpr Button kOkCancel[] = {{PositiveAnswer, "PromptOK"}, {Cancel, "PromptCancel"}};

// Names the last value of a row, where a bare true would say nothing. Values are matched by
// position, so a row that sets it must also fill in the number and the detail before it, as
// RankedSessionDisconnected does with 0 and Nothing.
constexpr bool kNeedsSignIn = true;

// Each row gives the id, title, text and buttons, then optionally a number, a detail and the
// sign-in flag; what a row leaves off keeps the default of the entry type. No id occurs twice, and
// the compiler would not catch a repeat, so search before adding one. RosterDownloading is the one
// row with no buttons: the view then hides the prompts, back gives -1 and no index is in range, so
// the player cannot answer it and other code has to close it. Some rows differ only in the detail,
// such as RosterUpdateFailed and RosterUpdateOnlineFailed, so they are not duplicates to merge.
constexpr PopupCatalogueEntry kEntries[] = {
    {Id::ResetSeason, "ResetSeasonTitle", "ResetSeasonDescription", kYesNo, 1},
    {Id::ResetPostSeason, "ResetPostSeasonTitle", "ResetPostDescription", kYesNo, 1},
    {Id::ResetOnboarding, "ResetOnboardingTitle", "ResetOnboardingDescription", kYesNo, 1},
    {Id::FullSeasonFinalState, "FullSeasonFinalStateTitle", "FullSeasonFinalStateDescription", kYesNo, 1},
    {Id::PostSeasonFinalState, "PostSeasonFinalStateTitle", "PostSeasonFinalStateDescription", kYesNo, 1},
    {Id::QuitGame, "QuitGameTitle", "QuitGameDescription", kYesNo, 1},
    {Id::SaveAndQuitGame, "SaveAndQuitPopupTitle", "SaveAndQuitPopupDescription", kYesNo, 1},
    {Id::GameInProgress, "ContinueGameInProgressPopupTitle", "", kContinueRestartCancel, 0, GameSummary},
    {Id::GameInProgressRestored, "GameInProgressReadyPopupTitle", "GameInProgressReadyPopupDescription", kYes},
    {Id::LostInPostSeason, "LostInPostSeasonTitle", "LostInPostSeasonDescription", kOk},
    {Id::SeasonLength, "PopupSeasonLengthTitle", "", kSeasonLengths},
    {Id::NotSignedInNoOnline, "NoInternetPopUpTitle", "NotSignedIn_NoOnline", kDismiss},
    {Id::OnlineDisabledTitle, "OnlineDisabled_Title", "GenericConnectionError", kDismiss},
    {Id::AskRosterUpdate, "RosterUpdate_Title", "RosterUpdate_Mobile", kYesNo},
    {Id::AskRosterUpdateOnline, "RosterUpdate_Title", "RosterUpdate_Online", kYesNo, 1},
    {Id::AskRosterUpdateCorrupted, "DataCorrupted_Title", "DataCorrupted_RosterUpdate", kYesNo},
    {Id::AskRosterUpdateInvalid, "RosterUpdate_Title", "RosterUpdate_Incompatible", kYesNo},
    {Id::RosterUpdateFailed, "RosterUpdateFailed_Title", "RosterUpdateFailed_Online", kOk, 0, RosterErrorCode},
    {Id::RosterUpdateOnlineFailed, "RosterUpdateFailed_Title", "RosterUpdateFailed_Online", kOk},
    {Id::DiskIsFullError, "DiskFullError_Title", "DiskFullError_Main", kOk},
    {Id::NoInternet, "NoInternetPopUpTitle", "NoInternetPopUpDescription_ConsoleA", kDismiss},
    {Id::RosterDownloading, "SaveData_Rosters_SubTitle", "RosterUpdate_Downloading", {}},
    {Id::RosterVerification, "SaveData_Rosters_SubTitle", "RosterUpdate_Verification", kCancelOnly},
    {Id::RosterUpdated, "SaveData_Rosters_SubTitle", "", kDismiss, 0, RosterResult},
    {Id::NoRosterUpdateNeeded, "SaveData_Rosters_SubTitle", "RosterUpdateResult_NoUpdateNeeded", kDismiss},
    {Id::NoRosterServer, "SaveData_Rosters_SubTitle", "RosterServer_NotConfigured", kDismiss},
    {Id::RosterServerOffline, "Roster", "RosterServer_Unavailable", kOk},
    {Id::RankedOpponentNotFound, "Ranked_SearchFailed_Title", "Ranked_SearchFailed_Timeout", kYesNo},
    {Id::RankedSessionDisconnected, "Ranked_Disconnected_Title", "Ranked_Disconnected_TeamSelect", kOk, 0, Nothing,
     kNeedsSignIn},
    {Id::RankedSessionDualDisconnected, "Ranked_Disconnected_Title", "Ranked_Disconnected_User", kOk, 0, OpponentTag},
    {Id::UserLoseRankedSession, "Ranked_Disconnected_Title", "Ranked_Disconnected_User", kOk, 0, OpponentTag},
    {Id::RankedSessionLostByOpponent, "Ranked_OpponentGone_Title", "Ranked_OpponentGone", kOk, 0, OpponentTag},
    {Id::PauserQuitRankedSession, "QuitGameTitle", "Ranked_QuitGame", kYesNo, 1},
    {Id::RankedSessionQuittedByOpponent, "Ranked_OpponentQuit_Title", "Ranked_OpponentQuit", kOk, 0, OpponentTag},
    {Id::HostCloseFriendlySession, "Friendly_CloseSession_Title", "Friendly_CloseSessionTeamSelect", kYesNo, 1,
     OpponentWord},
    {Id::FriendlySessionClosedByHost, "Friendly_FriendGone_Title", "Friendly_FriendGoneTeamSelect_User", kOk, 0,
     OpponentWordCapital},
    {Id::FriendlySessionDisconnectedByHost, "Friendly_FriendGone_Title", "Friendly_FriendGoneTeamSelect_User", kOk, 0,
     OpponentWordCapital},
    {Id::HostLoseFriendlySession, "Friendly_Disconnected_Title", "Friendly_DisconnectedTeamSelect_User", kOk, 0,
     OpponentWord},
    {Id::FriendlySessionLostByHost, "Friendly_FriendGone_Title", "Friendly_FriendGoneTeamSelect_User", kOk, 0,
     OpponentWordCapital},
    {Id::GuestQuitFriendlySession, "Friendly_QuitSession_Title", "Friendly_QuitSessionTeamSelect", kYesNo, 1,
     OpponentWord},
    {Id::FriendlySessionQuittedByGuest, "Friendly_FriendGone_Title", "Friendly_FriendGoneTeamSelect_Friend", kOk, 0,
     OpponentWordCapital},
    {Id::FriendlySessionDisconnectedByGuest, "Friendly_FriendGone_Title", "Friendly_FriendGoneTeamSelect_Friend", kOk,
     0, OpponentWordCapital},
    {Id::GuestLoseFriendlySession, "Friendly_Disconnected_Title", "Friendly_DisconnectedTeamSelect_Friend", kOk, 0,
     OpponentWord},
    {Id::FriendlySessionLostByGuest, "Friendly_FriendGone_Title", "Friendly_FriendGoneTeamSelect_Friend", kOk, 0,
     OpponentWordCapital},
    {Id::QuitRankedSession, "Friendly_QuitSession_Title", "Friendly_QuitSessionTeamSelect", kYesNo, 1, OpponentTag},
    {Id::ManageRosterEmptyEntryError, "ManageRostersLabel", "ManageRosterEmptySlotFound", kOk},
    {Id::ManageRosterMinFieldersError, "ManageRostersLabel", "ManageRosterMinFieldersWarning", kOk},
    {Id::ManageRosterSave, "ManageRostersLabel", "ManageRosterSavePrompt", kYesNo},
    {Id::NewSeasonOverwriteWarning, "FullSeasonNoDataDescription", "FullSeasonFinalStateDescription", kYesNo, 1},
    {Id::NewPostseasonOverwriteWarning, "FullPostSeasonDescription", "PostSeasonFinalStateDescription", kYesNo, 1},
    {Id::ManageRosterLoadWarning, "ManageRostersLabel", "PopupLoadRosterWarning", kYesNo, 1},
    {Id::ManageRosterDeleteWarning, "ManageRosterListLoadDeleteTitle", "PopupDeleteRosterConfirmation", kYesNo, 1,
     RosterName},
    {Id::ManageRosterOverwriteWarning, "ManageRosterListSaveTitle", "PopupOverwriteRosterConfirmation", kYesNo, 1,
     RosterName},
    {Id::ManageRosterCreateNew, "ManageRosterListSaveTitle", "PopupSaveNewRosterConfirmation", kYesNo, 0, RosterName},
    {Id::ManageRosterUnableToDeletePrompt, "ManageRosterListLoadDeleteTitle", "PopupUnableToDeleteRosterMessage", kOk,
     0, RosterName},
    {Id::FullSubstitutionsDoubleSwitch, "FullSubstitutionsDoubleSwitchTitle",
     "FullSubstitutionsDoubleSwitchDescription", kYesNo, 1},
    {Id::FullSubstitutionsDesignatedHitterSwitch, "FullSubstitutionsDesignatedHitterSwitchTitle",
     "FullSubstitutionsDesignatedHitterSwitchDescription", kYesNo, 1},
    {Id::FullSubstitutionsInvalidSwapBullpenEmpty, "FullSubstitutionsInvalidSubTitle",
     "FullSubstitutionsEmptyBullpenDescription", kOk},
    {Id::FullSubstitutionsInvalidSwapBenchEmpty, "FullSubstitutionsInvalidSubTitle",
     "FullSubstitutionsEmptyBenchDescription", kOk},
    {Id::FullSubstitutionsInvalidSwapMoundEmpty, "FullSubstitutionsInvalidSubTitle",
     "FullSubstitutionsEmptyMoundDescription", kOk},
    {Id::FullSubstitutionsMustFaceBatter, "FullSubstitutionsInvalidSubTitle",
     "FullSubstitutionsMustFaceBatterDescription", kOk},
    {Id::FullSubstitutionsMustChoosePitcher, "FullSubstitutionsInvalidSubTitle",
     "FullSubstitutionsMustChoosePitcherDescription", kOk},
    {Id::InviteFriendWarning, "Friendly_InviteFriendWarning_Title", "Friendly_InviteFriendWarning_MultipleInvites",
     kOk},
    {Id::FriendlyAlreadyConnected, "Friendly_AlreadyConnected_Title", "Friendly_AlreadyConnected", kOk},
    {Id::FriendlyRosterMismatch, "RosterMismatch_Title", "RosterMismatch", kOk},
    {Id::FriendlySessionUnavailable, "Friendly_SessionUnavailable_Title", "Friendly_SessionUnavailable", kOk},
    {Id::FriendlySessionIsFull, "Friendly_SessionUnavailable_Title", "Friendly_SessionUnavailable_Full", kOk},
    {Id::FriendlySessionUnavailableAutoDecline, "Friendly_SessionUnavailable_Title",
     "Friendly_SessionUnavailable_AutoDecline", kOk},
    {Id::FriendlyAcceptInvite, "Friendly_AcceptInvite_Title", "Friendly_AcceptLocalProgress", kYesNo, 1},
    {Id::FriendlyInviteAccepted, "Friendly_InviteAccepted_Title", "Friendly_AcceptedInGame", kYesNo},
    {Id::HostLoseFriendlySessionInGame, "Friendly_Disconnected_Title", "Friendly_DisconnectedInGame_User", kOk, 0,
     OpponentTag},
    {Id::FriendlySessionInGameLostByHost, "Friendly_InviteFailed_Title", "Friendly_InviteFailed", kOk, 0,
     OpponentWordCapital},
    {Id::GuestLoseFriendlySessionInGame, "Friendly_Disconnected_Title", "Friendly_DisconnectedInGame_Friend", kOk, 0,
     OpponentTag},
    {Id::FriendlySessionInGameLostByGuest, "Friendly_FriendGone_Title", "Friendly_FriendGoneInGame_Friend", kOk, 0,
     OpponentTag},
    {Id::FriendlyDualDisconnectionTeamSelect, "Friendly_Disconnected_Title", "Friendly_DisconnectedTeamSelect_Dual",
     kOk, 0, OpponentWord, kNeedsSignIn},
    {Id::FriendlyDualDisconnectionInGame, "Friendly_Disconnected_Title", "Friendly_DisconnectedInGame_Dual", kOk, 0,
     OpponentTag, kNeedsSignIn},
    {Id::HostConnectionFailed, "Friendly_InviteFailed_Title", "Friendly_HostFailed", kOk},
    {Id::HostConnectionFailedNoInternet, "Friendly_InviteFailed_Title", "Friendly_InviteFailed_NoInternet_ConsoleA",
     kOk},
    {Id::HostConnectionFailedNoService, "Friendly_InviteFailed_Title", "Friendly_InviteFailed_NoService_ConsoleA", kOk},
    {Id::FriendlyDualDisconnectionNewsPaper, "Friendly_Disconnected_Title", "Friendly_DisconnectedInGameEnd_Dual", kOk,
     0, OpponentTag, kNeedsSignIn},
    {Id::ParentalControlEnabled, "OnlineDisabled_Title", "OnlineDisabled_ParentalControls_ConsoleA", kOk},
    {Id::MissingPrivileges, "NoPrivilege_Multiplayer_Title_ConsoleA", "NoPrivilege_Multiplayer_ConsoleA", kOk},
    {Id::NeedAccesToOnlineService, "SignedOut_Title", "SignedOut_NoLeaderboards_ConsoleA", kOk},
    {Id::StorageDeviceRemoved, "StorageDevice_Error_Title", "StorageDevice_RosterUpdate_Unavailable", kOk},
    {Id::CouldntRetrieveSR, "NotSignedIn_Title", "SignedOut_NoLeaderboards_ConsoleA", kOk},
    {Id::RankedDisconnectionInFrontEnd, "Friendly_Disconnected_Title", "Friendly_DisconnectedTeamSelect_Dual", kOk, 0,
     OpponentTag, kNeedsSignIn},
    {Id::GameReady, "GameReadyPopupTitle", "GameReadyPopupDescription", kOk},
    {Id::SignedOut, "SignedOutTitle_ConsoleA", "SignedOutDescription_ConsoleA", kOk},
    {Id::SignedOutDuringLoadFlow, "SignedOutTitle_ConsoleA", "SignedOutDescription_ConsoleA", kOk},
    {Id::ContinuePreviousGame, "ContinueGameInProgressPopupTitle", "", kContinueAbandonCancel, 0, GameSummary},
    {Id::ForceContinuePreviousGame, "ContinueGameInProgressPopupTitle", "", kContinueAbandon, 0, GameSummary},
    {Id::MaxSeasonsReached, "FullSeasonFinished", "FranchiseFinished", kOk, 0, FranchiseGrade},
    {Id::RateMyApp, "RateMyApp_Title", "RateMyApp_Body", kYesNoLater},
    {Id::BelowSpecs, "Below Specs", "Below specs, will quit", kOkay},
    {Id::GameNotUpdated, "GameNotUpdatedTitle", "GameNotUpdatedDesc", kOk},
    {Id::GenericConnectionError, "ErrorTitle", "GenericConnectionError", kDismiss},
    {Id::NonDescriptiveConnectivityError, "ErrorTitle", "NonDescriptiveConnectivityError", kDismiss},
    {Id::InviteCouldNotBeProcessed, "ErrorTitle", "kInviteCouldNotBeProcessed", kDismiss},
    {Id::MobileBackQuit, "QuitGameTitle", "SaveAndQuitPopupDescription", kOkNo},
    {Id::SimSingleGame, "SimGame", "ConfirmSimSingleGame_Mobile", kConfirmCancel},
    {Id::CalendarSim, "SimGame", "", kConfirmCancel, 0, CallerText},
    {Id::SimSingleGameInProgress, "SimulateGameInProgressTitle", "SimulateGameInProgressDesc", kConfirmCancel},
    {Id::OnboardingPitching, "OnboardingPitchingTitle", "OnboardingPitchingDescription", kConfirmCancel},
    {Id::OnboardingBatting, "OnboardingBattingTitle", "OnboardingBattingDescription", kConfirmCancel},
    {Id::OnboardingBaserunning, "OnboardingBaserunningTitle", "OnboardingBaserunningDescription", kConfirmCancel},
    {Id::ConfirmReleasePlayer, "ReleasePlayer", "", kConfirmCancel, 1, CallerText},
    {Id::ConfirmAddPlayer, "AddPlayerPrompt", "", kConfirmCancel, 1, CallerText},
    {Id::ConfirmTradePlayer, "TradePlayerTitle", "TradeConfirmationQuery", kConfirmCancel, 1},
    {Id::PlayerTradeDeclined, "TradePlayerTitle", "TradeDeclined", kAcknowledge},
    {Id::PlayerTradeAccepted, "TradePlayerTitle", "TradeAccepted", kAcknowledge},
    {Id::NewRostersAvailable, "NewRostersAvailableTitle", "NewRostersAvailableDesc", kAcknowledge},
    {Id::ImportRosterOptions, "PromptImportRosters", "ImportRosterOptionsPrompt", kImportChoices},
    {Id::ImportRosterOverwriteConfirm, "PromptOverwriteRosters", "OverwriteRostersWarning", kOkCancel, 1},
    {Id::ImportRosterComplete, "PromptImportRosters", "RosterImportComplete", kAcknowledge},
    {Id::ImportRosterNoNewPlayers, "PromptImportRosters", "NoNewPlayersAvailable", kAcknowledge},
    {Id::MustFixRoster, "IllegalRosterTitle", "IllegalRosterDesc", kAcknowledge},
    {Id::MustDownloadRosters, "RosterUpdate_Title", "GET LATEST ROSTER UPDATE", kAcknowledge},
    {Id::FriendlyJoinFailed, "Friendly_JoinFailed_Title", "Friendly_JoinFailed", kOk},
};

}  // namespace popup_catalogue

// The span does not own the rows, but they live in a constant array that lasts for the whole run,
// so callers may keep it or pointers into it. The array is built at compile time, which makes the
// call valid even during static initialisation. The length comes from the array itself, so a new
// row needs no count changed here, and iteration follows the order of the table.
std::span<const PopupCatalogueEntry> PopupCatalogue() {
    return popup_catalogue::kEntries;
}

}  // namespace game
