/*
 * Drives the game by scripted presses to a match of the profiled club and measures its loading and
 * frame rate. Run works through the menus on fixed waits and ends in ListenToMatch; from there the
 * match's events carry the run. Each reset of play leads to another pitch until a ball has been
 * hit, and the reset after that sends the report and completes the script.
 */
#include "game/debug/automation/auto_profiler_script.h"

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "game/debug/automation/profiler_information.h"
#include "game/match/ball_game_model.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_side_variables.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"

namespace game {
namespace {

/// How long the match may take to be made once it was asked for.
constexpr float kMatchWaitSeconds = 50.0f;

}  // namespace

ENGINE_TYPE(AutoProfilerScript, BaseAutomationScript) {}

engine::Routine AutoProfilerScript::Run() {
    InitControls();
    co_await WaitForLegalToLoad();
    PressButton(UI_Select);
    co_await engine::RealSeconds(3.0f);
    PressButton(UI_Select);
    co_await GoToProfilingTeam();
}

engine::Routine AutoProfilerScript::WaitForLegalToLoad() {
    co_await engine::RealSeconds(5.0f);
}

engine::Routine AutoProfilerScript::GoToProfilingTeam() {
    // A club that the list does not show is not looked for past one turn of it.
    const int clubCount = static_cast<int>(TeamSelectionPrefabVariables::GetAllTeams().size());
    SetTeamStrings();
    for (int nudge = 0; TeamLeft != PROFILING_TEAM; ++nudge) {
        if (nudge > clubCount) {
            engine::LogError("Automation :: the club list has no {}", PROFILING_TEAM);
            // ScriptCompleted only raises the event, so Halt has to keep this routine from
            // pressing on through the menus.
            ScriptCompleted(false);
            co_await Halt();
        }
        if (UIScreenFactory::TeamSelectionViewInstance() == nullptr) {
            co_await engine::NextFrame();
        }
        PressAxis(LS_Vertical, 1.0f);
        co_await engine::RealSeconds(1.0f);
        // The name is read again after the wait, once the list has had time to move. While there
        // is no view, SetTeamStrings leaves TeamLeft as it was.
        SetTeamStrings();
    }
    PressButton(UI_LeftBumper);
    co_await engine::RealSeconds(1.0f);
    PressButton(UI_Select);
    co_await engine::RealSeconds(1.0f);
    PressButton(UI_Select);
    co_await engine::RealSeconds(1.0f);
    ChoosePitcher();
    co_await engine::RealSeconds(5.0f);
    PressButton(UI_Start);
    co_await engine::RealSeconds(3.0f);
    co_await ListenToMatch();
}

void AutoProfilerScript::ChoosePitcher() {
    if (ChoosePitcherView* view = UIScreenFactory::ChoosePitcherViewInstance()) {
        // The side has to be marked ready first, because ContinueIfReady goes by that. Without the
        // view nothing is pressed.
        view->MenuVariables().LeftVariables().ForceSideReady();
        view->ContinueIfReady();
    }
}

engine::Routine AutoProfilerScript::ListenToMatch() {
    const float until = engine::Time::Real() + kMatchWaitSeconds;
    co_await engine::Until([until] { return BallGameModel::IsValid() || engine::Time::Real() >= until; });
    // The wait ends either with a match or at the deadline, so which of the two it was must be
    // asked again before Instance is dereferenced.
    if (!BallGameModel::IsValid()) {
        engine::LogError("Automation :: no match was made within {} seconds", kMatchWaitSeconds);
        ScriptCompleted(false);
        co_await Halt();
    }
    BallGameModel& match = *BallGameModel::Instance();
    _matchEvents.Add(match.OnSetupCompleted, this, &AutoProfilerScript::OnSetupComplete);
    _matchEvents.Add(match.OnPlayStarted, this, &AutoProfilerScript::OnPlayStart);
    ProfilerInformation::Instance()->StartLoadTimer();
}

void AutoProfilerScript::OnSetupComplete() {
    BallGameModel& match = *BallGameModel::Instance();
    // Ending its own subscription makes this step happen once. Resets and hits are listened to
    // only from here on, when the set-up is over.
    _matchEvents.End(match.OnSetupCompleted);
    _matchEvents.Add(match.OnPlayReset, this, &AutoProfilerScript::OnPlayReset);
    _matchEvents.Add(match.OnBallHit, this, &AutoProfilerScript::OnBallHit);
    ProfilerInformation::Instance()->EndLoadTimer();
}

void AutoProfilerScript::OnPlayStart() {
    StartRoutine(ThrowPitch());
    ProfilerInformation::Instance()->StartFPSTimer();
    // Only the first play is started from here, which also starts the frame rate timer just once.
    // Later pitches come from OnPlayReset.
    _matchEvents.End(BallGameModel::Instance()->OnPlayStarted);
}

engine::Routine AutoProfilerScript::ThrowPitch() {
    co_await engine::RealSeconds(5.0f);
    PressButton(eInput::Pitching_Pitch);
}

void AutoProfilerScript::OnPlayReset(bool /*val1*/, bool /*val2*/) {
    if (_isEnding) {
        return;
    }
    // Set before the routine starts, so that further resets during the four seconds of
    // EndSmokeTest return above and the report is sent once. A reset without a hit leaves it false
    // and throws again.
    _isEnding = _ballHit;
    StartRoutine(_ballHit ? EndSmokeTest() : ThrowPitch());
}

void AutoProfilerScript::OnBallHit(eHitType /*hitType*/, eDefensePosition /*position*/) {
    _ballHit = true;
}

engine::Routine AutoProfilerScript::EndSmokeTest() {
    co_await engine::RealSeconds(4.0f);
    // The match may be gone after the wait, and then there are no events left to end.
    if (BallGameModel* match = BallGameModel::Instance()) {
        _matchEvents.End(match->OnPlayReset);
        _matchEvents.End(match->OnBallHit);
    }
    // The report goes out before completion is raised, since the driver destroys the script after
    // that.
    ProfilerInformation::Instance()->SendData();
    ScriptCompleted(true);
}

}  // namespace game
