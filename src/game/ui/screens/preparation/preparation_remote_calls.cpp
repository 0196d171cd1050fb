/*
 * Receives the online opponent's calls by name and hands them to the team selection, starting
 * pitcher or lineup view. A call usually fetches its view, gives up if there is none, checks the
 * raw integers, casts them to enums and forwards them. Three kinds of call work without a view:
 * settings go to the network user's options, the time of day goes to the game setup, and a choice
 * of pitcher, or its withdrawal, goes to static state of ChoosePitcherView until that screen is
 * up.
 */
#include "game/ui/screens/preparation/preparation_remote_calls.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/preparation/lineup/modify_lineup_side_variables.h"
#include "game/ui/screens/preparation/lineup/modify_lineup_view.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_side_variables.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"

namespace game {

namespace {

// The three accessors return the factory's current instance. The calls below fetch it anew each
// time and take null to mean that the screen is not there, so no pointer is held between calls.
TeamSelectionView* TeamsView() {
    return UIScreenFactory::TeamSelectionViewInstance();
}

ChoosePitcherView* PitchersView() {
    return UIScreenFactory::ChoosePitcherViewInstance();
}

ModifyLineupView* LineupsView() {
    return UIScreenFactory::ModifyLineupViewInstance();
}

// Turns a received integer into an enum only if it equals one of the enum's listed values.
// Comparing with the list instead of a range also refuses gaps: for an enum with the values 0, 1
// and 3, a 2 gives nullopt and a 3 gives the member.
template <class Enum>
std::optional<Enum> Checked(int value) {
    const auto member = static_cast<Enum>(value);
    return std::ranges::count(engine::EnumValues<Enum>(), member) > 0 ? std::optional(member) : std::nullopt;
}

// Membership of the list on offer is the test, so an eTeam value that exists but is not offered
// for selection is refused too. IndexOf gives a negative result for a team it does not find.
bool IsOfferedTeam(int team) {
    return TeamSelectBaseVariables::IndexOf(TeamSelectionPrefabVariables::GetAllTeams(), static_cast<eTeam>(team)) >= 0;
}

// Count is the end marker and not a type itself, hence the strict upper bound.
bool IsUniformType(int type) {
    return type >= 0 && type < engine::ToInt(eUniformType::Count);
}

// The order matters: the uniform is known to be a real member before GetTeamFromUniform is asked
// about it. A real uniform that belongs to another team fails the last comparison.
bool IsUniformOf(int team, int uniform) {
    return IsOfferedTeam(team) && Checked<eUniform>(uniform) &&
           eTeamExtension::GetTeamFromUniform(static_cast<eUniform>(uniform)) == static_cast<eTeam>(team);
}

bool IsTeamSide(int side) {
    return TeamSideExt::IsValid(static_cast<TeamSide>(side));
}

// Both ends are included: one inning is the shortest game and the default number the longest.
bool IsGameLength(int innings) {
    return innings >= 1 && innings <= GameSetup::kDefaultNbInnings;
}

// The roster size must be exactly one of two constants, not something between them. The stadium
// range starts at None, so a call that names no stadium passes, while kClubCount itself is already
// out of range.
bool AreMatchOptions(int rosterSize, int innings, int stadium) {
    const bool isStadium = stadium >= engine::ToInt(eTeam::None) && stadium < kClubCount;
    return (rosterSize == kClassicRosterSize || rosterSize == kFullRosterSize) && IsGameLength(innings) && isStadium;
}

}  // namespace

// The strings are the names under which calls are looked up, so a change here has to be made at
// the sender as well. Some senders assemble them: RosterVariables adds "UpdateRankedTimer" or
// "RankedTimerFinished" to a prefix, and both the pitcher and the lineup screen therefore need a
// method with each ending.
ENGINE_TYPE(PreparationRemoteCalls, engine::Component) {
    using Calls = PreparationRemoteCalls;
    type.Method("RPC_UpdateSettings", &Calls::RPC_UpdateSettings);
    type.Method("RPC_TeamSelection_UpdateDayGame", &Calls::RPC_TeamSelection_UpdateDayGame);
    type.Method("RPC_TeamSelection_ReadyToSync_Remote", &Calls::RPC_TeamSelection_ReadyToSync_Remote);
    type.Method("RPC_TeamSelection_ReadyToSync_Ack", &Calls::RPC_TeamSelection_ReadyToSync_Ack);
    type.Method("RPC_TeamSelection_InitFriendOpponentTeamSide", &Calls::RPC_TeamSelection_InitFriendOpponentTeamSide);
    type.Method("RPC_TeamSelection_SetFriendOpponentGamerTag", &Calls::RPC_TeamSelection_SetFriendOpponentGamerTag);
    type.Method("RPC_TeamSelection_SetFriendOpponentUniformSelection",
                &Calls::RPC_TeamSelection_SetFriendOpponentUniformSelection);
    type.Method("RPC_TeamSelection_SetFriendOpponentState", &Calls::RPC_TeamSelection_SetFriendOpponentState);
    type.Method("RPC_TeamSelection_SetFriendOpponentTeamSelection",
                &Calls::RPC_TeamSelection_SetFriendOpponentTeamSelection);
    type.Method("RPC_TeamSelection_SetFriendOpponentTeamFocus", &Calls::RPC_TeamSelection_SetFriendOpponentTeamFocus);
    type.Method("RPC_TeamSelection_SetFriendOpponentTeamSideChange",
                &Calls::RPC_TeamSelection_SetFriendOpponentTeamSideChange);
    type.Method("RPC_TeamSelection_UpdateGameOptions", &Calls::RPC_TeamSelection_UpdateGameOptions);
    type.Method("RPC_TeamSelection_OnlineSynced", &Calls::RPC_TeamSelection_OnlineSynced);
    type.Method("RPC_TeamSelection_SetRankedOpponentTeamSelection",
                &Calls::RPC_TeamSelection_SetRankedOpponentTeamSelection);
    type.Method("RPC_TeamSelection_DisplayPopupFriendlySessionTerminated",
                &Calls::RPC_TeamSelection_DisplayPopupFriendlySessionTerminated);
    type.Method("RPC_TeamSelection_SetFriendOpponentInningChange",
                &Calls::RPC_TeamSelection_SetFriendOpponentInningChange);
    type.Method("RPC_TeamSelection_SetFriendRosterType", &Calls::RPC_TeamSelection_SetFriendRosterType);
    type.Method("RPC_UpdateHead", &Calls::RPC_UpdateHead);
    type.Method("RPC_UpdateUniformType", &Calls::RPC_UpdateUniformType);
    type.Method("RPC_UpdatePlayerVisibility", &Calls::RPC_UpdatePlayerVisibility);
    type.Method("RPC_ChoosePitcher_ItemSelected", &Calls::RPC_ChoosePitcher_ItemSelected);
    type.Method("RPC_ChoosePitcher_SetUnready", &Calls::RPC_ChoosePitcher_SetUnready);
    // This name, RPC_ChoosePitcherRostersInited and RPC_ModifyLineupSetAttributesPanel have no
    // underscore after the screen's part, so a prefix that ends in one does not lead to them.
    type.Method("RPC_ChoosePitcherSetAttributesPanel", &Calls::RPC_ChoosePitcherSetAttributesPanel);
    type.Method("RPC_ChoosePitcher_UpdateRankedTimer", &Calls::RPC_ChoosePitcher_UpdateRankedTimer);
    type.Method("RPC_ChoosePitcher_RankedTimerFinished", &Calls::RPC_ChoosePitcher_RankedTimerFinished);
    type.Method("RPC_ChoosePitcherRostersInited", &Calls::RPC_ChoosePitcherRostersInited);
    type.Method("RPC_ChoosePitcher_UpdateOpponentRosterData", &Calls::RPC_ChoosePitcher_UpdateOpponentRosterData);
    type.Method("RPC_ChoosePitcher_DisplayPopupSessionTerminated",
                &Calls::RPC_ChoosePitcher_DisplayPopupSessionTerminated);
    type.Method("RPC_ModifyLineup_StartLineupSwap", &Calls::RPC_ModifyLineup_StartLineupSwap);
    type.Method("RPC_ModifyLineup_FinishLineupSwap", &Calls::RPC_ModifyLineup_FinishLineupSwap);
    type.Method("RPC_ModifyLineup_CancelLineupSwap", &Calls::RPC_ModifyLineup_CancelLineupSwap);
    type.Method("RPC_ModifyLineup_FieldingSwap", &Calls::RPC_ModifyLineup_FieldingSwap);
    type.Method("RPC_ModifyLineup_BackPressed", &Calls::RPC_ModifyLineup_BackPressed);
    type.Method("RPC_ModifyLineup_SetSideReady", &Calls::RPC_ModifyLineup_SetSideReady);
    type.Method("RPC_ModifyLineupSetAttributesPanel", &Calls::RPC_ModifyLineupSetAttributesPanel);
    type.Method("RPC_ModifyLineup_UpdateRankedTimer", &Calls::RPC_ModifyLineup_UpdateRankedTimer);
    type.Method("RPC_ModifyLineup_RankedTimerFinished", &Calls::RPC_ModifyLineup_RankedTimerFinished);
    type.Method("RPC_ModifyLineup_DisplayPopupSessionTerminated",
                &Calls::RPC_ModifyLineup_DisplayPopupSessionTerminated);
    type.Method("RPC_ModifyLineup_Advance", &Calls::RPC_ModifyLineup_Advance);
    type.Method("RPC_ModifyLineup_ScrollBench", &Calls::RPC_ModifyLineup_ScrollBench);
    type.Method("RPC_ModifyLineup_ItemSelected", &Calls::RPC_ModifyLineup_ItemSelected);
    type.Method("RPC_ModifyLineup_ItemFocused", &Calls::RPC_ModifyLineup_ItemFocused);
}

// All or nothing: the three values are checked first, and if one of them is no member of its enum,
// none of the options changes.
void PreparationRemoteCalls::RPC_UpdateSettings(int fieldingControlType, int ballHeightIndicator, int cpuDifficulty) {
    const auto control = Checked<eFielderControlType>(fieldingControlType);
    const auto indicator = Checked<eBallHeightIndicator>(ballHeightIndicator);
    const auto difficulty = Checked<eAiDifficulty>(cpuDifficulty);
    // The options written are those of the user on the network device, which stands for the
    // opponent; the local user's stay as they are. FindUser may give null, and the call is then
    // dropped.
    const User* peer = Session::Current().FindUser(Device::NetworkDevice);
    if (peer != nullptr && control && indicator && difficulty) {
        peer->Options()->SetFieldingControlType(*control);
        peer->Options()->SetBallHeightIndicator(*indicator);
        peer->Options()->SetCpuDifficulty(*difficulty);
    }
}

// Needs no view, so it takes effect whichever screen is up.
void PreparationRemoteCalls::RPC_TeamSelection_UpdateDayGame(bool isDay) {
    GameSetup::Current().SetDayTimeForRemoteHost(isDay);
}

// Nothing is remembered when the view is missing: a ready call that comes too early has no effect
// on a view created later. The same goes for the acknowledgement below.
void PreparationRemoteCalls::RPC_TeamSelection_ReadyToSync_Remote() {
    if (auto* view = TeamsView()) {
        view->ReceiveReadyToSync();
    }
}

void PreparationRemoteCalls::RPC_TeamSelection_ReadyToSync_Ack() {
    if (auto* view = TeamsView()) {
        view->ReceiveReadyToSyncAck();
    }
}

// The view is tested first, so the list of teams is searched only when somebody can use the
// answer.
void PreparationRemoteCalls::RPC_TeamSelection_InitFriendOpponentTeamSide(int team) {
    if (auto* view = TeamsView(); view != nullptr && IsOfferedTeam(team)) {
        view->ReceiveOpponentArrival(static_cast<eTeam>(team));
    }
}

void PreparationRemoteCalls::RPC_TeamSelection_SetFriendOpponentGamerTag(const std::string& name) {
    if (auto* view = TeamsView()) {
        view->SetOpponentGamerTag(name);
    }
}

// The value is a kind of uniform, not a particular team's uniform as in RPC_UpdateUniformType, so
// a range check is enough and no team is needed.
void PreparationRemoteCalls::RPC_TeamSelection_SetFriendOpponentUniformSelection(int uniformType) {
    if (auto* view = TeamsView(); view != nullptr && IsUniformType(uniformType)) {
        view->ReceiveOpponentUniform(static_cast<eUniformType>(uniformType));
    }
}

// The optional is tested for holding a value, not for what the value is, so a state numbered 0 is
// accepted like the others.
void PreparationRemoteCalls::RPC_TeamSelection_SetFriendOpponentState(int state, bool animate) {
    if (auto* view = TeamsView(); view != nullptr && Checked<TeamSelectionView::PlayerState>(state)) {
        view->ReceiveOpponentState(static_cast<TeamSelectionView::PlayerState>(state));
    }
}

void PreparationRemoteCalls::RPC_TeamSelection_SetFriendOpponentTeamSelection(int team) {
    if (auto* view = TeamsView(); view != nullptr && IsOfferedTeam(team)) {
        view->ReceiveOpponentSelection(static_cast<eTeam>(team));
    }
}

// Passes the same check as a selection but reaches a different method of the view, which keeps a
// team merely looked at apart from one that has been chosen.
void PreparationRemoteCalls::RPC_TeamSelection_SetFriendOpponentTeamFocus(int team) {
    if (auto* view = TeamsView(); view != nullptr && IsOfferedTeam(team)) {
        view->ReceiveOpponentFocus(static_cast<eTeam>(team));
    }
}

void PreparationRemoteCalls::RPC_TeamSelection_SetFriendOpponentTeamSideChange(bool isFriendHome, bool isInitialCall) {
    if (auto* view = TeamsView()) {
        view->ReceiveSideChange(isFriendHome, isInitialCall);
    }
}

// The options stand or fall together. With 0 innings, for example, the roster size, mercy rule,
// time of day and stadium of the same call are dropped too, so the view never gets half a set.
void PreparationRemoteCalls::RPC_TeamSelection_UpdateGameOptions(int rosterSize, int numInnings, bool useMercyRule,
                                                                 bool isDayGame, int stadium) {
    if (auto* view = TeamsView(); view != nullptr && AreMatchOptions(rosterSize, numInnings, stadium)) {
        view->ReceiveGameOptions(rosterSize, numInnings, useMercyRule, isDayGame, static_cast<eTeam>(stadium));
    }
}

void PreparationRemoteCalls::RPC_TeamSelection_OnlineSynced() {
    if (auto* view = TeamsView()) {
        view->ReceiveOnlineSynced();
    }
}

// Team, name and uniform come in one call, unlike the friendly match, where each has its own. A
// bad team or uniform type therefore drops the name as well.
void PreparationRemoteCalls::RPC_TeamSelection_SetRankedOpponentTeamSelection(int team, const std::string& name,
                                                                              int uniformType) {
    if (auto* view = TeamsView(); view != nullptr && IsOfferedTeam(team) && IsUniformType(uniformType)) {
        view->ReceiveRankedOpponent(static_cast<eTeam>(team), name, static_cast<eUniformType>(uniformType));
    }
}

void PreparationRemoteCalls::RPC_TeamSelection_DisplayPopupFriendlySessionTerminated(bool terminatedByHost) {
    if (auto* view = TeamsView()) {
        view->ReceiveSessionTerminated(terminatedByHost);
    }
}

// Sent on as an event of the view instead of through one of its Receive methods, with the plain
// number of innings as payload.
void PreparationRemoteCalls::RPC_TeamSelection_SetFriendOpponentInningChange(int innings) {
    if (auto* view = TeamsView(); view != nullptr && IsGameLength(innings)) {
        view->DispatchEvent(UIEventID::eGameLengthUpdated, innings);
    }
}

// The cast comes before the dispatch, so the event carries an eRosterType and not the integer that
// was received.
void PreparationRemoteCalls::RPC_TeamSelection_SetFriendRosterType(int rosterType) {
    if (auto* view = TeamsView(); view != nullptr && Checked<eRosterType>(rosterType)) {
        view->DispatchEvent(UIEventID::eSetRosterType, static_cast<eRosterType>(rosterType));
    }
}

// Mind the order of the arguments: side comes before team here, but last in RPC_UpdateUniformType.
// All of them are integers, so the compiler would not notice a swap.
void PreparationRemoteCalls::RPC_UpdateHead(int figure, int side, int team) {
    if (auto* view = TeamsView(); view != nullptr && IsTeamSide(side) && IsOfferedTeam(team)) {
        view->ReceiveHead(figure, static_cast<TeamSide>(side), static_cast<eTeam>(team));
    }
}

// IsUniformOf checks the team too, so no separate test is needed. A figure is not dressed in a
// uniform of a club other than the one named in the call.
void PreparationRemoteCalls::RPC_UpdateUniformType(int figure, int team, int uniform, int side) {
    if (auto* view = TeamsView(); view != nullptr && IsTeamSide(side) && IsUniformOf(team, uniform)) {
        view->ReceiveUniform(figure, static_cast<eTeam>(team), static_cast<eUniform>(uniform),
                             static_cast<TeamSide>(side));
    }
}

void PreparationRemoteCalls::RPC_UpdatePlayerVisibility(bool enabled) {
    if (auto* view = TeamsView()) {
        view->ReceiveVisibility(enabled);
    }
}

// An instance alone is not enough, it must also be up. In both other cases the choice is kept
// statically, with the same two arguments, because the opponent may choose before this side has
// reached the screen.
void PreparationRemoteCalls::RPC_ChoosePitcher_ItemSelected(int highlightIndex, bool useBullpen) {
    if (auto* view = PitchersView(); view != nullptr && view->IsUp()) {
        view->OnlineOpponentItemSelected(highlightIndex, useBullpen);
    } else {
        ChoosePitcherView::KeepOpponentChoice(highlightIndex, useBullpen);
    }
}

void PreparationRemoteCalls::RPC_ChoosePitcher_SetUnready() {
    if (auto* view = PitchersView(); view != nullptr && view->IsUp()) {
        // The opponent is shown on the right here, so his calls act on RightVariables, in this
        // screen and in the lineup screen below.
        view->MenuVariables().RightVariables().SetSideUnready();
    } else {
        // Undoes a kept choice. If the opponent picks and then withdraws before this side's screen
        // is up, the screen must not find the old pick and take him for ready.
        ChoosePitcherView::ForgetOpponentChoice();
    }
}

void PreparationRemoteCalls::RPC_ChoosePitcherSetAttributesPanel(bool attributesActive) {
    if (auto* view = PitchersView()) {
        view->MenuVariables().RightVariables().NetworkSetAttributesPanel(attributesActive);
    }
}

// Only shows a number: the count itself runs on the sending side, in RosterVariables::CountDown,
// which sends one value a second.
void PreparationRemoteCalls::RPC_ChoosePitcher_UpdateRankedTimer(int secondsRemaining) {
    if (auto* view = PitchersView()) {
        view->SetRankedTimerValue(secondsRemaining);
    }
}

// The sender's countdown makes this its last call, after a timer value of 0.
void PreparationRemoteCalls::RPC_ChoosePitcher_RankedTimerFinished() {
    if (auto* view = PitchersView()) {
        view->OnRankedTimerFinished();
    }
}

void PreparationRemoteCalls::RPC_ChoosePitcherRostersInited() {
    if (auto* view = PitchersView()) {
        view->OpponentRostersInited();
    }
}

// The two strings are passed on together and unread; taking them apart is left to the view.
void PreparationRemoteCalls::RPC_ChoosePitcher_UpdateOpponentRosterData(const std::string& positions,
                                                                        const std::string& playerIds) {
    if (auto* view = PitchersView()) {
        view->UpdateOpponentRosterData(positions, playerIds);
    }
}

void PreparationRemoteCalls::RPC_ChoosePitcher_DisplayPopupSessionTerminated(bool terminatedByHost) {
    if (auto* view = PitchersView()) {
        view->DisplayPopupSessionTerminated();
    }
}

// Starting and finishing a swap both lead to NetworkSwapStep, which gets the player's name but not
// which step it is. The right side must tell that from what it has already received, so the order
// of these calls matters.
void PreparationRemoteCalls::RPC_ModifyLineup_StartLineupSwap(const std::string& networkName) {
    if (auto* view = LineupsView()) {
        view->MenuVariables().RightVariables().NetworkSwapStep(networkName);
    }
}

void PreparationRemoteCalls::RPC_ModifyLineup_FinishLineupSwap(const std::string& networkName) {
    if (auto* view = LineupsView()) {
        view->MenuVariables().RightVariables().NetworkSwapStep(networkName);
    }
}

void PreparationRemoteCalls::RPC_ModifyLineup_CancelLineupSwap() {
    if (auto* view = LineupsView()) {
        view->MenuVariables().RightVariables().CancelSwap();
    }
}

// Complete in a single call, unlike the lineup swap with its start and finish.
void PreparationRemoteCalls::RPC_ModifyLineup_FieldingSwap(const std::string& networkName) {
    if (auto* view = LineupsView()) {
        view->MenuVariables().RightVariables().NetworkFieldingSwap(networkName);
    }
}

void PreparationRemoteCalls::RPC_ModifyLineup_BackPressed() {
    if (auto* view = LineupsView()) {
        view->MenuVariables().RightVariables().RestoreDefaultState();
    }
}

// Goes to the view itself and not to the right side's variables, unlike the swap calls above.
void PreparationRemoteCalls::RPC_ModifyLineup_SetSideReady() {
    if (auto* view = LineupsView()) {
        view->SetSideReadyForOnlineOpponent();
    }
}

void PreparationRemoteCalls::RPC_ModifyLineupSetAttributesPanel(bool attributesActive) {
    if (auto* view = LineupsView()) {
        view->MenuVariables().RightVariables().NetworkSetAttributesPanel(attributesActive);
    }
}

// As on the pitcher screen, the value is only displayed; no timer is started here.
void PreparationRemoteCalls::RPC_ModifyLineup_UpdateRankedTimer(int secondsRemaining) {
    if (auto* view = LineupsView()) {
        view->SetRankedTimerValue(secondsRemaining);
    }
}

void PreparationRemoteCalls::RPC_ModifyLineup_RankedTimerFinished() {
    if (auto* view = LineupsView()) {
        view->OnRankedTimerFinished();
    }
}

void PreparationRemoteCalls::RPC_ModifyLineup_DisplayPopupSessionTerminated(bool terminatedByHost) {
    if (auto* view = LineupsView()) {
        view->DisplayPopupSessionTerminated();
    }
}

void PreparationRemoteCalls::RPC_ModifyLineup_Advance() {
    if (auto* view = LineupsView()) {
        view->Advance();
    }
}

}  // namespace game
