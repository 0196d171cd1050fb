/*
 * Turns match events into chances of injury for the player involved. The constructor subscribes
 * handlers to the model; those that carry a risk choose a victim, a kind of event and a cheat flag
 * for GenerateInjury, which checks, rolls, draws an injury and has Record write it to the model.
 * HasInjuryOccuredThisPlay ties the events of a play together: a recorded injury sets it, later
 * rolls then fail, and OnPlayReset clears it. Cheat flags travel by reference so that a roll can
 * use them up.
 */
#include "game/match/roles/injury_tracker.h"

#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/roster/roster_lookup.h"
#include "game/fielding/fielder.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"

namespace game {

// When the draw is disabled the constructor leaves before subscribing, so no match event reaches
// the tracker and even an armed cheat does nothing. The draw is also given the roster size, so its
// effective setting can differ from the user's choice.
InjuryTracker::InjuryTracker(BallGameModel& model)
    : _model(model),
      _draw(InjuryTunables::Current(), GlobalData::Instance()->InjurySetting(), GlobalData::Instance()->RosterSize()) {
    const eInjurySetting chosen = GlobalData::Instance()->InjurySetting();
    framework::Log::Warning(_draw.EffectiveSetting() == chosen,
                            "InjuryTracker - effective injury setting is {0}, not {1}", _draw.EffectiveSetting(),
                            chosen);
    if (!_draw.IsEnabled()) {
        return;
    }
    _matchEvents.Add(model.OnPlayReset, this, &InjuryTracker::OnPlayReset);
    _matchEvents.Add(model.OnRestoreInProgressGame, this, &InjuryTracker::OnRestoreInProgressGame);
    _matchEvents.Add(model.OnBallPitched, this, &InjuryTracker::OnBallPitched);
    _matchEvents.Add(model.OnPitchCaught, this, &InjuryTracker::OnPitchCaught);
    _matchEvents.Add(model.OnFoulTip, this, &InjuryTracker::OnFoulTip);
    _matchEvents.Add(model.OnPitchResult, this, &InjuryTracker::OnPitchResult);
    _matchEvents.Add(model.OnOut, this, &InjuryTracker::OnOut);
    _matchEvents.Add(model.OnCatchFailed, this, &InjuryTracker::OnCatchFailed);
    _matchEvents.Add(model.OnBallDead, this, &InjuryTracker::OnBallDead);
    _matchEvents.Add(model.OnStealAttempt, this, &InjuryTracker::OnStealAttempt);
    _matchEvents.Add(model.OnRunnerTouchedBase, this, &InjuryTracker::OnRunnerTouchedBase);
    _matchEvents.Add(model.OnBallThrownAttempt, this, &InjuryTracker::OnThrowAttempt);
    _matchEvents.Add(model.OnBallThrown, this, &InjuryTracker::OnBallThrown);
}

// Both injury lists must exist and both caps must have room. With caps of 3 per game and 2 per
// team, counts of 2 and 0 already give false: one team at its cap stops new injuries for both
// sides.
bool InjuryTracker::AllowNewInjuries() const {
    const auto& home = GameSetup::Current().GetTeamPlayerInjuries(TeamSide::Home);
    const auto& away = GameSetup::Current().GetTeamPlayerInjuries(TeamSide::Away);
    const InjurySettings& caps = _draw.Settings();
    if (!home || !away || home->Count() + away->Count() >= caps.MaxAllowedPerGame ||
        std::max(home->Count(), away->Count()) >= caps.MaxAllowedPerGamePerTeam) {
        return false;
    }
    framework::Log::Warning(!HasInjuryOccuredThisPlay, "InjuryTracker - an injury has already occurred in this play");
    return !HasInjuryOccuredThisPlay;
}

// A forced call skips the caps but still needs valid injury lists and a play without an injury. A
// missing or already injured victim also ends the call before the flag is touched, so an armed
// cheat waits for the next check of its kind.
std::shared_ptr<PlayerInjury> InjuryTracker::GenerateInjury(eInjurySimEvent event, const PlayerData* victim,
                                                            eInjuryPosition position, bool& force) {
    constexpr float kHighestRoll = 0.999f;
    // The self-check ignores the caps and the cheats, and only counts.
    const bool isPossible = _unitTest ? !HasInjuryOccuredThisPlay
                            : force   ? GameSetup::Current().IsTeamPlayerInjuriesValid() && !HasInjuryOccuredThisPlay
                                      : AllowNewInjuries();
    if (!isPossible || !victim || roster::IsInjured(victim->Id())) {
        return nullptr;
    }
    const SimInjuryConstants& constants = _draw.Constants().SimConstants;
    // Reads and clears the flag in one step, after the refusals above and before the draw; a
    // forced call that then finds no fitting injury has still spent its cheat.
    const bool isCertain = std::exchange(force, false) && !_unitTest;
    const float rate = isCertain ? 1.0f : constants.Rate(event) * _draw.Settings().SimEventOccuranceRateModifier;
    // The rate must beat the roll. A base rate of 0.02 with a modifier of 1.5 gives 0.03, so a
    // roll of 0.01 injures and one of 0.5 does not. A rate of 0 loses even to a roll of 0, and a
    // certain 1.0 beats the highest roll, 0.999.
    if (rate <= engine::PlayRandom().Range(0.0f, kHighestRoll)) {
        return nullptr;
    }

    const auto drawn =
        _draw.SelectInjuryType(position, [&](eInjury kind) { return constants.EventWeights(kind)[event]; });
    if (!drawn) {
        framework::Log::Warning(_unitTest, "InjuryTracker found no injury for {0} of {1}", event, victim->ToString());
        return nullptr;
    }
    auto injury = std::make_shared<PlayerInjury>(victim->Id(), drawn->kind, eBodySide::None, drawn->severity,
                                                 drawn->days, GameSetup::Current().GetGameTime());
    // Leaves before anything is written, so neither the model nor HasInjuryOccuredThisPlay changes
    // during the self-check's many attempts.
    if (_unitTest) {
        return injury;
    }
    // The play has had its injury only if Record found the player; otherwise it stays open for a
    // later roll.
    HasInjuryOccuredThisPlay = Record(injury);
    return HasInjuryOccuredThisPlay ? injury : nullptr;
}

std::shared_ptr<PlayerInjury> InjuryTracker::GenerateInjury(eInjurySimEvent event, eDefensePosition position,
                                                            bool& force) {
    const engine::Ref<Fielder> fielder = _model.GetFielder(position);
    if (!fielder) {
        framework::Log::Error("InjuryTracker found no fielder at {0}", position);
        return nullptr;
    }
    return GenerateInjury(event, fielder->PlayerData().get(), InjuryPositionExt::ToInjuryPosition(position), force);
}

// The lineup card that holds the player supplies the team side under which the model stores the
// injury.
bool InjuryTracker::Record(const std::shared_ptr<PlayerInjury>& injury) {
    const auto card = _model.GetPlayerLineup(injury->Id());
    if (!card) {
        framework::Log::Error("InjuryTracker found player {0} on neither lineup card", injury->Id());
        return false;
    }
    _model.SetPlayerInjury(card->TeamSide(), injury);
    return true;
}

void InjuryTracker::RollForBatter(eInjurySimEvent event) {
    GenerateInjury(event, _model.GetCurrentBatter().get(), eInjuryPosition::Batter, Cheat_InjureBatter);
}

void InjuryTracker::RollForRunner(eInjurySimEvent event, const Runner& runner, bool& force) {
    GenerateInjury(event, runner.PlayerData().get(), eInjuryPosition::Runner, force);
}

// The batter is rolled first. If that gives an injury, the catcher's roll is refused and an armed
// catcher cheat stays armed.
void InjuryTracker::RollForFoul() {
    RollForBatter(eInjurySimEvent::BatterFoul);
    GenerateInjury(eInjurySimEvent::CatcherFoul, eDefensePosition::ke_Catcher, Cheat_InjureCatcher);
}

void InjuryTracker::OnPlayReset(bool, bool) {
    framework::Log::Info("InjuryTracker - OnPlayReset");
    HasInjuryOccuredThisPlay = false;
}

void InjuryTracker::OnRestoreInProgressGame() {
    // The match's injury lists come back with the rest of the saved match.
    framework::Log::Info("InjuryTracker - OnRestoreInProgressGame");
}

void InjuryTracker::OnStealAttempt(eBaseType, Runner*) {
    framework::Log::Info("InjuryTracker - OnStealAttempt");
}

void InjuryTracker::OnBallThrown(eThrowLocation, eThrowType) {
    framework::Log::Info("InjuryTracker - OnBallThrown");
}

void InjuryTracker::OnBallPitched() {
    framework::Log::Info("InjuryTracker - OnBallPitched");
    // With the fielder cheat on, the ordinary roll is left out: a hurt pitcher would use up the
    // play's one injury before OnPitchResult gets to InjureNextFielder.
    if (!Cheat_InjureFielderAlways) {
        GenerateInjury(eInjurySimEvent::Pitch, _model.GetCurrentPitcher().get(), eInjuryPosition::Pitcher,
                       Cheat_InjurePitcher);
    }
}

void InjuryTracker::OnPitchCaught() {
    framework::Log::Info("InjuryTracker - OnPitchCaught");
    if (DoTest) {
        InjureCatcherForTest();
    } else if (!Cheat_InjureFielderAlways) {
        GenerateInjury(eInjurySimEvent::CatcherStrike, eDefensePosition::ke_Catcher, Cheat_InjureCatcher);
    }
}

void InjuryTracker::OnFoulTip() {
    framework::Log::Info("InjuryTracker - OnFoulTip");
    if (!Cheat_InjureFielderAlways) {
        RollForFoul();
    }
}

void InjuryTracker::OnPitchResult(PlayResult result) {
    framework::Log::Info("InjuryTracker - OnPitchResult");
    if (Cheat_InjureFielderAlways) {
        InjureNextFielder();
    } else if (result == PlayResult::HitByPitch) {
        RollForBatter(eInjurySimEvent::BatterHitByPitch);
    } else if (result == PlayResult::Foul) {
        RollForFoul();
    } else if (result == PlayResult::Strike) {
        // A strike endangers the batter only after a swing; the catcher is rolled for either way.
        if (const engine::Ref<Runner> batter = _model.CurrentBatter(); batter && batter->Swung()) {
            RollForBatter(eInjurySimEvent::BatterStrike);
        }
        GenerateInjury(eInjurySimEvent::CatcherStrike, eDefensePosition::ke_Catcher, Cheat_InjureCatcher);
    }
}

void InjuryTracker::OnOut(Runner* runner, eOutType outType, int) {
    framework::Log::Info("InjuryTracker - OnOut");
    if (runner && outType == eOutType::TagOut && !Cheat_InjureFielderAlways) {
        RollForRunner(eInjurySimEvent::RunnerTagged, *runner, Cheat_InjureRunnerTagged);
    }
}

void InjuryTracker::OnCatchFailed(Fielder* fielder, bool, bool isStunned, bool) {
    framework::Log::Info("InjuryTracker - OnCatchFailed");
    if (!fielder || Cheat_InjureFielderAlways) {
        return;
    }
    // A stunned fielder gets two chances, the stun first; if that one injures, the roll for the
    // miss is refused.
    if (isStunned) {
        GenerateInjury(eInjurySimEvent::FielderStunned, fielder->DefensivePosition(), Cheat_InjureStunned);
    }
    GenerateInjury(eInjurySimEvent::FielderMissesCatch, fielder->DefensivePosition(), Cheat_InjureCatchFailed);
}

void InjuryTracker::OnBallDead(eDeadBallType type) {
    framework::Log::Info("InjuryTracker - OnBallDead");
    if (Cheat_InjureFielderAlways) {
        return;
    }
    if (type == eDeadBallType::Foul) {
        RollForFoul();
    } else if (type == eDeadBallType::HitByPitch) {
        RollForBatter(eInjurySimEvent::BatterHitByPitch);
    }
}

void InjuryTracker::OnRunnerTouchedBase(Runner* runner, eBaseType) {
    framework::Log::Info("InjuryTracker - OnRunnerTouchedBase");
    if (runner->IsSliding()) {
        RollForRunner(eInjurySimEvent::RunnerSlidesIntoBase, *runner, Cheat_InjureSlidIntoBase);
    } else if (runner->IsRunning()) {
        RollForRunner(eInjurySimEvent::RunnerSprintsIntoBase, *runner, Cheat_InjureRanIntoBase);
    }
    // The general runner cheat is a roll of its own, so it also works for a runner who neither
    // slides nor runs. If the roll above already gave an injury, this one is refused and the cheat
    // stays armed.
    if (Cheat_InjureRunner) {
        RollForRunner(eInjurySimEvent::RunnerSprintsIntoBase, *runner, Cheat_InjureRunner);
    }
}

void InjuryTracker::OnThrowAttempt(Fielder* thrower, Fielder*, eThrowType type, float) {
    framework::Log::Info("InjuryTracker - OnThrowAttempt");
    // A pitcher's risk is rolled per pitch in OnBallPitched, not per throw, and a fake throw
    // carries none.
    if (type == eThrowType::FakeThrow || thrower->IsPitcher()) {
        return;
    }
    if (thrower->IsCatcher()) {
        GenerateInjury(eInjurySimEvent::CatcherThrow, eDefensePosition::ke_Catcher, Cheat_InjureCatcher);
    } else {
        const eInjurySimEvent event =
            thrower->IsOutfielder() ? eInjurySimEvent::OutfielderThrow : eInjurySimEvent::InfielderThrow;
        GenerateInjury(event, thrower->DefensivePosition(), Cheat_InjureFielder);
    }
}

void InjuryTracker::InjureNextFielder() {
    using enum eDefensePosition;
    constexpr std::array kRound = {ke_FirstBase, ke_SecondBase,  ke_Shortstop, ke_ThirdBase,
                                   ke_LeftField, ke_CenterField, ke_RightField};
    GenerateInjury(eInjurySimEvent::FielderMissesCatch, InjureFielderAlways_NextPos, Cheat_InjureFielderAlways);
    // The position moves on whether or not the roll gave an injury. LeftField is followed by
    // CenterField; RightField, the last, wraps to FirstBase, and so does a position outside the
    // round, because find then returns the end.
    const auto current = std::ranges::find(kRound, InjureFielderAlways_NextPos);
    InjureFielderAlways_NextPos = current >= kRound.end() - 1 ? kRound.front() : current[1];
}

// Bypasses GenerateInjury: no roll, no caps and no look at HasInjuryOccuredThisPlay, just one
// fixed minor injury stored for the catcher.
void InjuryTracker::InjureCatcherForTest() {
    constexpr float kDays = 13.0f;
    const engine::Ref<Fielder> catcher = _model.GetFielder(eDefensePosition::ke_Catcher);
    if (!catcher) {
        framework::Log::Error("InjuryTracker found no catcher for the test injury");
        return;
    }
    const int id = catcher->PlayerData()->Id();
    const auto card = _model.GetPlayerLineup(id);
    if (!card) {
        framework::Log::Error("InjuryTracker found the catcher {0} on neither lineup card for the test injury", id);
        return;
    }
    framework::Log::Warning("InjuryTracker gives the catcher the test injury");
    _model.SetPlayerInjury(card->TeamSide(), std::make_shared<PlayerInjury>(id, eInjury::RibInjury, eBodySide::None,
                                                                            eInjurySeverity::Minor, kDays,
                                                                            GameSetup::Current().GetGameTime()));
}

}  // namespace game
