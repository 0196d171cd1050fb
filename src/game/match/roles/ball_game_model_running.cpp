/*
 * Turns what happens on the bases into scoring and events: outs, safe calls, hits, runs, steals
 * and run-downs. The methods update the state of the current play and raise events for their
 * listeners, with hits passing through DispatchOffenseEvent, which picks the runner to name. Once
 * _isPlayBooked is up, outs and runs are no longer counted. The per-play flags used here must be
 * cleared between plays, which ClearPlayFlags does during a reset.
 */
#include "game/match/ball_game_model.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/data/enum.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/run_info.h"
#include "game/match/setup/batting_practice_settings.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"

namespace game {

void BallGameModel::RecordOut(Baserunner* runner, eOutType outType) {
    // The figures play on for a moment after the last out.
    if (Presentation::IsInGameplayTutorial() || _isPlayBooked) {
        return;
    }
    ++_outs;
    // Only the first catch of the ball counts, and the flag is only ever added to, so a second out
    // in the same play does not erase it.
    _play.batterCaughtOut |= outType == eOutType::FlyOut && _vozazezi->CatchCount() == 1;
    // May lower _outs again, so it has to run before the event and before the test for the last
    // out.
    ProcessBattingPracticeOutMode();
    // Passes the number of outs in this play, not in the half inning: a double play raises 1 and
    // then 2.
    OnOut.Raise(AsRunner(runner), outType, ++_currentPlayOutCount);
    if (_outs == kOutPerInningSide) {
        FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Excited,
                                           *GetFielder(eDefensePosition::ke_Pitcher)->AnimatorBridge());
    }
}

void BallGameModel::ProcessBattingPracticeOutMode() {
    using enum eBattingPracticeOutMode;
    if (!GameSetup::Current().BattingPractice()) {
        return;
    }
    const int old = _outs;
    switch (const eBattingPracticeOutMode mode = GameSetup::Current().BattingPracticeOutMode()) {
        case UnlimitedStrikes:
        case NormalOutMode:
            break;
        case NoOutsNoBalls:
            _outs = 0;
            framework::Log::ReleaseLog("Outs set by ProcessBattingPracticeOutMode NoOutsNoBalls, old: {0} new: {1}",
                                       old, _outs);
            break;
        case NoThirdOutMode:
            // Holds the half inning open: with three outs to a side, a third out goes back to two,
            // while one or two are left alone.
            if (_outs >= kOutPerInningSide) {
                _outs = kOutPerInningSide - 1;
                framework::Log::ReleaseLog(
                    "Outs set by ProcessBattingPracticeOutMode DefaultOutMode, old: {0} new: {1}", old, _outs);
            }
            break;
        default:
            // Here the numeric value of the mode is itself the number of outs, so a mode with
            // value 1 keeps it at one. Renumbering the enum would change the practice rules.
            _outs = engine::ToInt(mode);
            framework::Log::ReleaseLog("Outs set by ProcessBattingPracticeOutMode default, old: {0} new: {1}", old,
                                       _outs);
            break;
    }
}

void BallGameModel::SafeRunner(Baserunner* runner, eBaseType baseType) {
    // Calls a runner safe once. A null runner is allowed, but has no flag to remember the call, so
    // the event is raised each time.
    if (runner && runner->HasSafeBeenCalled()) {
        return;
    }
    OnSafeCall.Raise(AsRunner(runner), baseType);
    if (runner) {
        runner->SetHasSafeBeenCalled(true);
    }
}

// Prefers the batter, or for a home run a runner whose current base is home plate. If that one is
// neither active nor already in on a home run, the runner on the lowest base is named instead.
Runner* BallGameModel::RunnerOfOffenseEvent(eOffenseEvent offenseEvent) const {
    std::vector<Runner*> runners = AllRunners();
    // Must come first, because baseOf dereferences the current base.
    std::erase_if(runners, [](const Runner* runner) { return !runner->CurrentBase(); });
    const auto baseOf = [](const Runner* runner) { return runner->CurrentBase()->BaseType(); };
    Runner* chosen = CurrentBatter().Get();
    for (Runner* runner : runners) {
        if (offenseEvent == eOffenseEvent::HomeRun && baseOf(runner) == eBaseType::ke_HomePlate) {
            chosen = runner;
        }
    }
    // A home run counts its runs as the ball leaves the park, so its batter has already scored when it is announced.
    const bool hasHomeRunScored =
        offenseEvent == eOffenseEvent::HomeRun && chosen && chosen->ActiveState() == Runner::eActiveState::BattedIn;
    const bool isOnField = chosen && chosen->ActiveState() == Runner::eActiveState::Active;
    // The empty check also protects the minimum, which needs at least one element. With runners on
    // first and third and no active batter, the one on first is returned; with nobody at all the
    // result can be null.
    return isOnField || hasHomeRunScored || runners.empty() ? chosen : std::ranges::min(runners, {}, baseOf);
}

void BallGameModel::DispatchOffenseEvent(eOffenseEvent offenseEvent) {
    // Updated for every offense event, not just home runs. The event gets one less than the stored
    // count, so a stored 4 is raised as 3.
    mostRecentHomeRunRBIs = ParticipantCount();
    OnOffenseEvent.Raise(offenseEvent, RunnerOfOffenseEvent(offenseEvent), mostRecentHomeRunRBIs - 1);
}

void BallGameModel::DispatchBatterReachedNewBase(eBaseType baseType) {
    static constexpr eOffenseEvent kByBase[] = {eOffenseEvent::Single, eOffenseEvent::Double, eOffenseEvent::Triple,
                                                eOffenseEvent::HomeRun};
    // A fly that nobody has caught yet may still be an out: the hit is called when it lands.
    if (IsHitStillInTheAir() && _vozazezi->CatchCount() == 0) {
        // Remembers the furthest base reached while the ball is in the air and announces nothing
        // yet.
        _play.batterBaseBeforeLanding = std::max(_play.batterBaseBeforeLanding, baseType);
        return;
    }
    // Back on a base that was called already, after rounding it.
    if (baseType != eBaseType::ke_None && baseType <= _play.batterBaseCalled) {
        return;
    }
    _play.batterBaseCalled = std::max(_play.batterBaseCalled, baseType);
    const int base = engine::ToInt(baseType);
    // The base's number indexes the table, from a single at 0 to a home run at 3, so the table's
    // order must follow the base enum.
    DispatchOffenseEvent(base >= 0 && base < kBaseCount ? kByBase[base] : eOffenseEvent::None);
}

void BallGameModel::DispatchHomeRun() {
    DispatchBallDead(eDeadBallType::HomeRun);
    DispatchOffenseEvent(eOffenseEvent::HomeRun);
}

void BallGameModel::DispatchGroundRuleDouble() {
    DispatchBallDead(eDeadBallType::GroundRuleDouble);
    DispatchOffenseEvent(eOffenseEvent::GroundRuleDouble);
}

void BallGameModel::DispatchInfieldFlyRule() {
    // Set before the out is recorded, so handlers of OnOut can already see it. OnInfieldFly is
    // raised even if RecordOut returns early.
    _play.infieldFlyCalled = true;
    RecordOut(CurrentBatter().Get(), eOutType::InfieldFlyOut);
    OnInfieldFly.Raise();
}

void BallGameModel::DispatchRunScored(std::span<const RunInfo> runsInfo) {
    if (_isPlayBooked) {
        return;
    }
    const int runs = static_cast<int>(runsInfo.size());
    // The scorer gets the runs before OnRunScored is raised and before the test for the end of the
    // game, which has to take them into account.
    _officialScorer->ScoreRuns(runsInfo);
    _play.currentHomeRunTotal += runs;
    OnRunScored.Raise(runs);
    // The winning run ends the game at once; after a home run everybody scores first.
    if (runs > 0 && !IsBallOutOfThePark() && GetGameOverType() != eGameOverType::GameIsNotOver) {
        EndPlay();
    }
}

void BallGameModel::DispatchStealAttempt(eBaseType baseType, Runner* runner, bool inputDriven) {
    if (Presentation::IsInGameplayTutorial()) {
        return;
    }
    SetStealAttemptOngoing(true);
    // With two outs and a full count, such as three balls and two strikes, the fielders are not
    // sent to cover the bases.
    const bool everybodyRuns = OutsRemainingInHalfInning() <= 1 &&
                               _currentAtBat->Strikes() >= AtBat::kMaxStrikeCount - 1 &&
                               _currentAtBat->Balls() >= AtBat::kMaxBallCount - 1;
    if (!everybodyRuns) {
        auto available = _fielderDispatcher->GetAvailableFieldersForCover(baseType, nullptr);
        for (const eBaseType base : {eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase}) {
            _fielderDispatcher->CoverBase(available, base);
        }
    }
    DispatchRunToNextBase(runner, inputDriven, true, false);
}

void BallGameModel::DispatchRunToNextBase(Runner* runner, bool inputDriven, bool steal, bool veer) {
    OnRunToNextBase.Raise(runner, inputDriven, steal, veer);
    // The steal event needs a base to name, so it is left out if the runner has no next base. The
    // runner must not be null when steal is set.
    if (steal && runner->NextBase()) {
        OnStealAttempt.Raise(runner->NextBase()->BaseType(), runner);
    }
}

void BallGameModel::DispatchReturnToPreviousBase(Runner* runner, eThrowLocation location, bool inputDriven) {
    OnReturnToPreviousBase.Raise(runner, location, inputDriven);
}

void BallGameModel::ClearCoveringFielders() {
    for (const auto& base : _bases) {
        base->SetFirstCoveringFielder(nullptr);
        base->SetSecondCoveringFielder(nullptr);
    }
}

void BallGameModel::DispatchRunDownStarted(eBaseType firstBase, eBaseType nextBase, Runner* runner) {
    // Clears the old cover before the event, so assignments made by its handlers survive.
    ClearCoveringFielders();
    OnRunDownStarted.Raise(firstBase, nextBase, runner);
}

void BallGameModel::DispatchRunDownEnded(Runner* runner) {
    // The cover set up for the run-down is dropped first here too, leaving the bases free for
    // whatever the handlers arrange next.
    ClearCoveringFielders();
    OnRunDownEnded.Raise(runner);
}

void BallGameModel::DispatchRunDownThrowPointReached(eBaseType fromBase, eBaseType targetBase) {
    OnRunDownThrowPointReached.Raise(fromBase, targetBase);
}

}  // namespace game
