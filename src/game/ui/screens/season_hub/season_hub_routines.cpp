/*
 * Runs the hub's long jobs as routines that spread over frames: the winter between seasons, the
 * postseason set-up and the simulations. The winter is a state machine shared by three parties:
 * SetupNextSeason does the work at both ends, SetupNextSeasonUpdate moves through the middle, and
 * SeasonRolloverScreenDismissed adds a step when a page closes. The simulations share one shape:
 * show the loading icon, let a frame pass, clear the old recoveries, simulate, then await
 * FinishSimulation. The actual order of a franchise year is left to FranchiseYear.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/lifetime/routine.h"
#include "framework/core/log.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/data/simulation_data_manager.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/season_hub/hub_progress.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"

namespace game {

namespace {

constexpr float kWinterRetirementsPauseSeconds = 0.2f;
constexpr float kWinterShortPauseSeconds = 0.1f;

/// The user's games of a simulation that the progress display counts: those booked so far out of those to book.
struct SimulationCount {
    // The games already played when the simulation starts, which is the zero point of the display.
    int first = 0;
    // Counted from the start of the season like first, not from the current day; the length of the
    // simulation is last minus first.
    int last = 0;
};

// One count for the whole program, because the routine that fills it and the function that reads
// it are both static and have no component to share.
SimulationCount& TheSimulationCount() {
    static SimulationCount count;
    return count;
}

/// The user's games of the season that are played once the league reaches the day.
int UserGamesThrough(const Season& season, int dayOfYear) {
    int count = 0;
    for (const auto& game : season.UserSchedule()) {
        count += game->Date().DayOfYear() <= dayOfYear ? 1 : 0;
    }
    return count;
}

}  // namespace

// Only SimulateToSeasonDay fills the count, so the other routines report 0. With 40 games played
// at the start and 60 due by the chosen day, 45 played gives 5 / 20 = 0.25. The test for last <=
// first also keeps the division from a zero divisor when the user has no game in the span.
float SeasonHubComponent::SimulationProgress() {
    const SimulationCount& count = TheSimulationCount();
    const User* user = Session::Current().MainUser();
    if (!IsSeasonRoutineRunning() || user == nullptr || count.last <= count.first) {
        return 0.0f;
    }
    const auto franchise = user->GameProgress()->Franchise();
    const int played = franchise->CurrentSeason()->GamesPlayed();
    return std::clamp(static_cast<float>(played - count.first) / static_cast<float>(count.last - count.first), 0.0f,
                      1.0f);
}

void SeasonHubComponent::SetRolloverState(eRollover state, std::string_view prefix) {
    framework::Log::Info("{0}{1} -> {2}", prefix, _rolloverState, state);
    _prevState = _rolloverState;
    _rolloverState = state;
}

// Depends on the order of eRollover, where each showing state is directly followed by the state
// for its closed page. A value inserted between them would send the winter to the wrong step.
void SeasonHubComponent::SeasonRolloverScreenDismissed() {
    SetRolloverState(static_cast<eRollover>(static_cast<int>(_rolloverState) + 1), "SeasonRolloverScreenDismissed ");
}

// Takes at most one step per call, and waits in the showing states until a page is dismissed. A
// closed page may stay active for a while, so the steps after it also wait until it has left the
// hierarchy.
void SeasonHubComponent::SetupNextSeasonUpdate() {
    const engine::Node* page =
        _view && _view->MenuVariables() != nullptr ? _view->MenuVariables()->RolloverScreen() : nullptr;
    const bool pageShowing = page != nullptr && page->IsActiveInHierarchy();
    switch (_rolloverState) {
        case eRollover::DidRetirements:
            SetRolloverState(eRollover::RetirementsShowing, "SetupNextSeasonUpdate ");
            break;
        case eRollover::DoRollover:
            if (!pageShowing) {
                // The state moves on before the work, so the next call goes to DidRollover and
                // does not turn the season twice. That next call also takes the loading icon down
                // again.
                SetRolloverState(eRollover::DidRollover, "SetupNextSeasonUpdate ");
                ShowHubLoadingIcon();
                FranchiseYear::TurnToNextSeason();
            }
            break;
        case eRollover::DidRollover:
            HideHubLoadingIcon();
            if (!pageShowing) {
                SetRolloverState(eRollover::FreeAgentsShowing, "SetupNextSeasonUpdate ");
            }
            break;
        case eRollover::FreeAgentsDismissed:
            if (!pageShowing) {
                // Set before the routine starts, since SetupNextSeason picks its part of the work
                // by this state.
                SetRolloverState(eRollover::DoSimmingToFirstGame, "SetupNextSeasonUpdate ");
                if (_view) {
                    _view->UIObject()->SetActive(true);
                }
                SimulationDataManager::Instance()->StartRoutine(SetupNextSeason());
            }
            break;
        default:
            break;
    }
}

// Runs twice in a winter. From Idle it ages the league, falls through the second block to
// DidRetirements and ends there, leaving the pages to the update. Started again in
// DoSimmingToFirstGame, it skips the first two blocks, plays up to the first game and returns to
// Idle, ready for the next winter.
engine::Routine SeasonHubComponent::SetupNextSeason() {
    const std::shared_ptr<Franchise> franchise = HubProgress()->Franchise();
    _prevState = _rolloverState;
    if (_rolloverState == eRollover::Idle) {
        SetRolloverState(eRollover::DoRetirements, "SetupNextSeason ");
        SuspendMenuInput();
        ShowHubLoadingIcon();
        co_await engine::RealSeconds(kWinterRetirementsPauseSeconds);
        FranchiseYear::AdvanceCareers();
        HideHubLoadingIcon();
        co_await engine::NextFrame();
    }
    if (_rolloverState == eRollover::DoRetirements) {
        SetRolloverState(eRollover::DidRetirements, "SetupNextSeason ");
        co_await engine::NextFrame();
    }
    if (_rolloverState == eRollover::DoSimmingToFirstGame) {
        SetRolloverState(eRollover::SimmingToFirstGame, "SetupNextSeason ");
        ShowHubLoadingIcon();
        co_await engine::RealSeconds(kWinterShortPauseSeconds);
        co_await SimToFirstGame(franchise, true);
        HideHubLoadingIcon();
        SetRolloverState(eRollover::Idle, "SetupNextSeason ");
        if (_view && _view->MenuVariables() != nullptr) {
            if (engine::Animator* animator = _view->MenuVariables()->AnimationController()) {
                animator->Play("open");
            }
        }
    }
}

// The franchise is taken by value, so the routine's own frame keeps it alive across the waits.
engine::Routine SeasonHubComponent::SimToFirstGame(std::shared_ptr<Franchise> franchise, bool isSeasonRollover) {
    framework::Log::Info("SeasonHubComponent.FinishEnter() SimToFirstGame franchise: {0} isSeasonRollover: {1}",
                         franchise->UserTeam(), isSeasonRollover ? "True" : "False");
    // In the rollover the caller, SetupNextSeason, shows and hides the icon around this call;
    // otherwise it is done here.
    if (!isSeasonRollover) {
        ShowHubLoadingIcon();
    }
    co_await FranchiseYear::OpenSeason(FranchiseYear::eSaving::EveryStep);
    // After a winter the hub's context is requested anew. A new franchise stays where it is and
    // only clears the request to create its season data.
    if (isSeasonRollover) {
        framework::Log::Info("SeasonHubComponent.FinishEnter() RequestContextTransition eSeasonHubContext...: ");
        GoTo(eGameFlowContext::eSeasonHubContext, GetDevice());
    } else {
        GlobalData::Instance()->SetShouldCreateSeasonData(false);
        HideHubLoadingIcon();
    }
    _finishedSimToFirstUserGame = true;
}

engine::Routine SeasonHubComponent::SetupPostseason() {
    ShowHubLoadingIcon();
    co_await FranchiseYear::Advance(FranchiseYear::eSaving::EveryStep);
    // The hub is redrawn only for a club that missed the postseason; the brackets are opened in
    // both cases.
    if (!HubProgress()->Franchise()->CurrentSeason()->Postseason()->IsUserQualified() && _view) {
        _view->RedrawView();
    }
    HideHubLoadingIcon();
    GoTo(eGameFlowContext::ePostSeasonBracketsContext, GetDevice());
}

engine::Routine SeasonHubComponent::SimCurrentUserGame() {
    framework::Log::Info("SeasonHubComponent.SimCurrentUserGame()");
    ShowHubLoadingIcon();
    co_await engine::NextFrame();
    // Only the recoveries of this game are announced after it. In a franchise's postseason that is the postseason's
    // list, which the hub's notices read, and not the regular season's.
    if (const std::shared_ptr<ISeason> active = HubProgress()->ActiveSeason()) {
        active->ClearNewlyHealedList();
    }
    // The hub may have been left since the press; the saved season says where it stands then.
    eSeasonState state = _view ? _view->ScreenState : eSeasonState::None;
    if (!_view) {
        state = IsFranchise() ? HubFranchise().State() : HubProgress()->StandalonePostseason()->State();
    }
    switch (state) {
        case eSeasonState::InSeason:
        case eSeasonState::InSeasonMidGame:
        case eSeasonState::InPostSeason:
        case eSeasonState::InPostSeasonMidGame:
            if (IsFranchise()) {
                // The files are written at the end, a frame each.
                co_await FranchiseYear::Advance(FranchiseYear::eSaving::Never);
            } else {
                co_await HubProgress()->ActivePostseason()->SimCurrentUserGame();
                // A stand-alone postseason is saved here because FranchiseYear plays no part in
                // it.
                Session::Current().MainUser()->SavePostseasonData();
            }
            break;
        default:
            framework::Log::Warning("SeasonHub.SimCurrentUserGame() unexpected ScreenState of {0}", state);
            break;
    }
    // Reached after an unexpected state too, so the end of the simulation is handled even when no
    // game was played.
    co_await FinishSimulation();
}

engine::Routine SeasonHubComponent::SimulateToSeasonDay(int simulationEndDay) {
    const std::shared_ptr<Season> season = HubProgress()->Franchise()->CurrentSeason();
    ShowHubLoadingIcon();
    // Taken before the first game is simulated, as GamesPlayed grows from then on and would move
    // the zero point.
    TheSimulationCount() = {season->GamesPlayed(), UserGamesThrough(*season, simulationEndDay)};
    co_await engine::NextFrame();
    season->ClearNewlyHealedList();
    co_await season->SimToSeasonDay(simulationEndDay);
    // Emptied as soon as the days are played, so the display falls back to 0 and does not carry
    // old numbers into the next routine.
    TheSimulationCount() = {};
    co_await FinishSimulation();
}

engine::Routine SeasonHubComponent::ResolveRemainderOfPlayoffs() {
    ShowHubLoadingIcon();
    co_await engine::NextFrame();
    HubProgress()->ActiveSeason()->ClearNewlyHealedList();
    // The franchise saves at every step of its advance; the stand-alone postseason is saved once,
    // after its last game.
    if (IsFranchise()) {
        co_await FranchiseYear::Advance(FranchiseYear::eSaving::EveryStep);
    } else {
        co_await HubProgress()->ActivePostseason()->SimRemainderOfPlayoffs();
        Session::Current().MainUser()->SavePostseasonData();
    }
    co_await FinishSimulation();
    // Checked again after the waits, during which the hub may have been left. The button's
    // animation is reset only when it is visible.
    if (_view && _view->MenuVariables() != nullptr) {
        engine::Node* button = _view->MenuVariables()->PostSeasonNextGameButton.Get();
        if (button != nullptr && button->IsActiveInHierarchy()) {
            if (engine::Animator* animator = button->GetComponent<engine::Animator>()) {
                animator->Play("Normal");
            }
        }
    }
}

engine::Routine SeasonHubComponent::ShowMaxSeasonsPopupDelayed(Device device) {
    co_await engine::Seconds(kWinterShortPauseSeconds);
    // The hub stops listening and its input is suspended before the popup is requested, and both
    // are still off when the routine ends.
    StopListening();
    SuspendMenuInput();
    FeedbackComponent()->RunGenericTransition(ePopupTransition::MaxSeasonsReached, device);
}

}  // namespace game
