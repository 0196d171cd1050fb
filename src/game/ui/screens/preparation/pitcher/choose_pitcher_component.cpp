/*
 * Runs the flow of choosing starting pitchers, from loading the roster pictures to handing both
 * rosters to the lineup screen. Enter shows the view at once or leaves that to Run, which polls
 * the picture load. On continue, BuildMatchRosters makes both rosters and fills the hole left when
 * a chosen starter was due to play in the field. Offline the flow then moves straight on; online
 * the two ends first announce and exchange their rosters, and GoToLineups waits for the event that
 * they are in step.
 */
#include "game/ui/screens/preparation/pitcher/choose_pitcher_component.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/teams/team_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/roster_bundle_tasks.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_side_variables.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"

namespace game {

namespace {

/// Real seconds for which a season game shows both starters as ready.
constexpr float kShowStartersSeconds = 1.0f;

GameFlowContextEntry ChoosePitcherEntry(eGameFlowContext context, eGameFlowContext previous) {
    return GameFlowContextEntry::Of<ChoosePitcherContext>(context, UIScreenID::eChoosePitcher, previous);
}

// Pairs each context with the one that back returns to. That second value also reaches GoToLineups
// as _prevContext and selects the next screen there, so a new mode needs both an entry here and a
// case there.
const GameFlowContextEntry kChoosePitcherEntries[] = {
    ChoosePitcherEntry(eGameFlowContext::eExhibitionChoosePitcherContext, eGameFlowContext::eExhibitionModeContext),
    ChoosePitcherEntry(eGameFlowContext::eSeasonChoosePitcherContext, eGameFlowContext::eSeasonModeContext),
    ChoosePitcherEntry(eGameFlowContext::eStandAlonePostSeasonChoosePitcherContext,
                       eGameFlowContext::eStandAlonePostSeasonGameSetupContext),
    ChoosePitcherEntry(eGameFlowContext::eFranchiseChoosePitcherContext, eGameFlowContext::eFranchiseGameSetupContext),
    ChoosePitcherEntry(eGameFlowContext::eRankedChoosePitcherContext, eGameFlowContext::eRankedModeContext),
    ChoosePitcherEntry(eGameFlowContext::eFriendlyChoosePitcherContext, eGameFlowContext::eFriendlyModeContext),
};

/// The bench and then the staff, the best first; null when there is nobody but the starter. A pitcher who already
/// bats in the nine keeps his own place: he cannot hold two.
std::shared_ptr<PlayerData> FindReplacementForFielder(const TeamRoster& roster, eZarvoTeamPosition position,
                                                      int pitcherId) {
    // Taking from the front also copes with a list shorter than the nine. The view refers to the
    // roster itself, so the roster must not change while it is in use.
    const auto nine = roster.Fielders() | std::views::take(ZarvoTeam::kRequiredFielders);
    std::vector<std::shared_ptr<PlayerData>> candidates;
    // Passes over the starter and whoever already plays. Without the second test a pitcher who
    // bats in the nine could be given another slot as well.
    const auto consider = [&](int playerId) {
        if (playerId != pitcherId && std::ranges::count(nine, playerId, &ZarvoTeam::LineupEntry::PlayerId) == 0) {
            candidates.push_back(PlayerDataManager::Instance()->GetPlayerData(playerId));
        }
    };
    for (std::size_t index = ZarvoTeam::kRequiredFielders; index < roster.Fielders().size(); ++index) {
        consider(roster.Fielders()[index].PlayerId);
    }
    for (const ZarvoTeam::PitcherInfo& pitcher : roster.Pitchers()) {
        consider(pitcher.PlayerId);
    }
    // Sorts by overall ranking, highest first. The sort is stable, so a reserve and a pitcher
    // ranked equally stay in the order in which they were gathered, the reserve ahead.
    std::ranges::stable_sort(candidates, std::greater(), [](const std::shared_ptr<PlayerData>& player) {
        return PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *player);
    });

    using enum ePositionMatchQuality;
    // The fit for the position counts before the ranking: every candidate is tried at one quality
    // before the next is considered. An exact match ranked 60 is therefore taken ahead of a good
    // match ranked 90, and ranking decides only within a quality.
    for (const ePositionMatchQuality quality : {Exact, Good, Bad, Awful, Any}) {
        for (const std::shared_ptr<PlayerData>& player : candidates) {
            if (ZarvoTeamPositionExt::IsQualityMatch(player->NaturalPosition(), *player->PositionHistoryData(),
                                                     position, quality)) {
                return player;
            }
        }
    }
    return nullptr;
}

}  // namespace

ChoosePitcherContext::ChoosePitcherContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                           UIScreenID uiScreenId, eGameFlowContext prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<ChoosePitcherComponent>(prevContext);
}

ChoosePitcherComponent::ChoosePitcherComponent(eGameFlowContext prevContext)
    : PreparationComponent(prevContext, framework::GFContextRunScope::eRunWhenActive) {}

// The view is first fetched in Enter, so until then the primary device of the app answers.
Device ChoosePitcherComponent::GetDevice() {
    return View ? View->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr ChoosePitcherComponent::Enter(std::uint32_t actionTaskUid) {
    _disconnected = _leaving = false;
    View = UIScreenFactory::ChoosePitcherViewInstance();
    View->SetComponent(this);
    // With a downloadable roster the view stays undisplayed until Run sees the load end; otherwise
    // there is nothing to wait for.
    if (RosterUtils::HasDownloadableRoster()) {
        LoadRosterPictures();
    } else {
        View->Display();
    }
    _subscriptions.Add(View->OnUIScreenViewEvent, this, &ChoosePitcherComponent::OnUICallback);
    _subscriptions.Add(PopupFeedback().onTransitionCompleted, this, &ChoosePitcherComponent::OnPopupFeedback);
    return PreparationComponent::Enter(actionTaskUid);
}

// Stopping the routines also ends a delayed advance that is still waiting, which would otherwise
// change the context after this one has been left.
framework::GFAsyncTaskPtr ChoosePitcherComponent::Leave(std::uint32_t actionTaskUid) {
    _leaving = true;
    engine::StopAllRoutines(*this);
    _subscriptions.Clear();
    _rosterBundleLoadingTask = nullptr;
    return PreparationComponent::Leave(actionTaskUid);
}

void ChoosePitcherComponent::Run(float deltaTime) {
    if (NoticeLostConnection()) {
        // The popup that is open is asked to end before the one about the lost connection is
        // requested.
        PopupFlow().RequestContextEnd();
        DisplayPopUp(LostConnectionPopup(), Device::Invalid, true, false);
    }
    DisplayOnceRosterPicturesAreIn(deltaTime);
    PreparationComponent::Run(deltaTime);
}

void ChoosePitcherComponent::LoadRosterPictures() {
    const GameSetup& setup = GameSetup::Current();
    // Set to running beforehand, so that the first poll with any other result counts as the end of
    // the load, even if that is the very first poll.
    _trackedBundleLoadStatus = framework::Task::Status::Running;
    _rosterBundleLoadingTask =
        std::make_shared<RosterBundleLoadTask>(BundleUtils::GetTeamRosterAssetBundle(setup.GetTeam(TeamSide::Home)));
    _rosterBundleLoadingTask->AddBundle(BundleUtils::GetTeamRosterAssetBundle(setup.GetTeam(TeamSide::Away)));
}

void ChoosePitcherComponent::DisplayOnceRosterPicturesAreIn(float deltaTime) {
    if (!_rosterBundleLoadingTask) {
        return;
    }
    // Stores the new status and keeps the old one. Only the step from running to something else
    // displays the view: on the next update the old status is no longer running, so it is not
    // displayed twice.
    const framework::Task::Status wasTracked =
        std::exchange(_trackedBundleLoadStatus, _rosterBundleLoadingTask->Execute(deltaTime));
    // A load that fails ends the wait all the same: the players are shown without their new faces.
    if (wasTracked == framework::Task::Status::Running && _trackedBundleLoadStatus != wasTracked && View) {
        View->Display();
    }
}

void ChoosePitcherComponent::OnSessionPopupShown() {
    if (View) {
        View->MenuVariables().EnableButtonColliders(false);
    }
}

// Events from the view are cut off and input is suspended before the move, so a late continue
// cannot send the flow forward while it goes back.
void ChoosePitcherComponent::RequestPrevContext() {
    if (View) {
        _subscriptions.End(View->OnUIScreenViewEvent);
        View->MenuVariables().Input().Suspend();
        GoTo(_prevContext, GetDevice());
    }
}

void ChoosePitcherComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    switch (eventId) {
        case UIEventID::eNavContinue:
            OnContinue();
            break;
        case UIEventID::eClosePopups:
            ClosePopUp();
            break;
        // Online, rosters pass in two steps: this event has the left side's roster sent, and the
        // synced event below opens the lineup screen.
        case UIEventID::eOnlineRostersInited:
            View->MenuVariables().LeftVariables().SendRosterToOpponent();
            break;
        case UIEventID::eOnlineRostersSynced:
            if (IsOnlineMode()) {
                GoToLineups();
            }
            break;
        case UIEventID::eOnlineWarningPopup:
            RunPopup(SessionEndedPopup(), {});
            // The cards are put out of reach while the popup is up; OnPopupFeedback brings them
            // back if the user declines to leave.
            OnSessionPopupShown();
            break;
        default:
            break;
    }
}

// Feedback from popups that do not end the session is ignored. A positive button goes to the main
// menu, and any other answer returns to the choice of pitchers.
void ChoosePitcherComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device) {
    if (!EndsSession(popup)) {
        return;
    }
    if (IsPositive(button)) {
        GoTo(eGameFlowContext::eTileMainMenuContext, device);
    } else {
        View->MenuVariables().EnableButtonColliders(true);
    }
}

void ChoosePitcherComponent::OnContinue() {
    if (!BuildMatchRosters()) {
        // Without usable rosters the flow stays on this screen, and the view is allowed to
        // continue again, so another pitcher can be chosen.
        View->AllowContinue();
    } else if (IsOnlineMode()) {
        View->MenuVariables().StopRankedTimer();
        // This side is marked before the opponent is told, so the mark is already there when his
        // answer arrives.
        View->MenuVariables().LeftVariables().SetRosterInited();
        MultiplayerManager::SendRPC("RPC_ChoosePitcherRostersInited");
        // The opponent may have built his first: then both are built now, and this side's roster goes to him.
        if (View->MenuVariables().RightVariables().IsRosterInited()) {
            View->MenuVariables().LeftVariables().SendRosterToOpponent();
        }
    } else {
        GoToLineups();
    }
}

// Both rosters are built and repaired before either is stored. If one cannot be repaired, neither
// is put into the setup, so the match never has one new roster beside an old one.
bool ChoosePitcherComponent::BuildMatchRosters() {
    GameSetup& setup = GameSetup::Current();
    const std::shared_ptr<TeamRoster> home = setup.BuildTeamRosterData(TeamSide::Home);
    const std::shared_ptr<TeamRoster> away = setup.BuildTeamRosterData(TeamSide::Away);
    if (!FixLineupHoleForPitcherSelection(*home, setup.HomeTeamPitcherId()) ||
        !FixLineupHoleForPitcherSelection(*away, setup.AwayTeamPitcherId())) {
        return false;
    }
    setup.SetHomeTeamRosterData(home);
    setup.SetAwayTeamRosterData(away);
    return true;
}

// Makes the roster fit the chosen starter. If he holds one of the nine slots, a replacement takes
// it over; if he comes from the bench, he is moved to the staff. False means that nobody could
// replace him.
bool ChoosePitcherComponent::FixLineupHoleForPitcherSelection(TeamRoster& roster, int pitcherId) {
    TeamRoster::Lineup& fielders = roster.Fielders();
    // Only the nine are searched. The size is read again on each pass because the erase below can
    // shorten the list.
    for (std::size_t index = 0; index < std::min<std::size_t>(fielders.size(), ZarvoTeam::kRequiredFielders); ++index) {
        if (fielders[index].PlayerId != pitcherId) {
            continue;
        }
        const std::shared_ptr<PlayerData> replacement =
            FindReplacementForFielder(roster, fielders[index].ZarvoPosition, pitcherId);
        if (!replacement) {
            return false;
        }
        // He leaves the bench, or he could come on as a substitute for himself.
        std::erase_if(fielders,
                      [&](const ZarvoTeam::LineupEntry& entry) { return entry.PlayerId == replacement->Id(); });
        // Only the id changes, so the newcomer inherits slot and position: for a starter listed
        // fourth at first base, he bats fourth and plays first. The index still points at the same
        // entry, because the replacement came from outside the nine and any entry erased lay
        // behind it.
        fielders[index].PlayerId = replacement->Id();
    }
    // A position player of the bench may start on the mound. For this match he is one of the staff, or neither the
    // statistics nor the lineups would know him once the lineup screen has taken him off the bench.
    const bool isOnStaff = std::ranges::count(roster.Pitchers(), pitcherId, &ZarvoTeam::PitcherInfo::PlayerId) > 0;
    const auto isStarter = [pitcherId](const ZarvoTeam::LineupEntry& entry) { return entry.PlayerId == pitcherId; };
    // The erase is reached only for a starter who is not on the staff, and a staff entry is added
    // only if one was really removed. A staff pitcher who is also listed on the bench keeps that
    // entry, and the lineup screen passes over it.
    if (!isOnStaff && std::erase_if(fielders, isStarter) > 0) {
        roster.Pitchers().emplace_back(pitcherId, ZarvoTeam::kReliefPitcherRotationPosition);
    }
    return true;
}

void ChoosePitcherComponent::GoToLineups() {
    using enum eGameFlowContext;
    // The view's events end here and input stops, so a second continue or synced event cannot
    // start another move, least of all during the delayed advance below.
    _subscriptions.End(View->OnUIScreenViewEvent);
    View->MenuVariables().Input().Suspend();
    switch (_prevContext) {
        case eExhibitionModeContext:
            GoTo(eExhibitionModifyLineupContext, GetDevice());
            break;
        case eSeasonModeContext:
            GoTo(eSeasonChoosePitcherToModifyLineupContext, GetDevice());
            break;
        case eRankedModeContext:
            GoTo(eRankedModifyLineupContext, GetDevice());
            break;
        case eFriendlyModeContext:
            GoTo(eFriendlyModifyLineupContext, GetDevice());
            break;
        case eStandAlonePostSeasonGameSetupContext:
            // The device is read now and handed to the routine, so the move after the wait is made
            // for the one that was current when it began.
            engine::StartRoutine(*this, DelayedSeasonShowReadyAdvance(
                                            eStandAlonePostSeasonChoosePitcherToModifyLineupContext, GetDevice()));
            break;
        case eFranchiseGameSetupContext:
            engine::StartRoutine(
                *this, DelayedSeasonShowReadyAdvance(eFranchiseChoosePitcherToModifyLineupContext, GetDevice()));
            break;
        default:
            framework::Log::Error("ChoosePitcherComponent - unhandled _prevContext: {0}", _prevContext);
            break;
    }
}

// Waits in real seconds before it moves on. If the context is left in the meantime, Leave stops
// the routine and GoTo is not called.
engine::Routine ChoosePitcherComponent::DelayedSeasonShowReadyAdvance(eGameFlowContext next, Device device) {
    co_await engine::RealSeconds(kShowStartersSeconds);
    GoTo(next, device);
}

}  // namespace game
