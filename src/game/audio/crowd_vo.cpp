/*
 * Turns match events into crowd reactions and into the loudness of three endless background beds.
 * Handlers subscribed in OnCreate play a sound, add a timed spike to activeCrowdSpikes, or both.
 * On each logic tick Execute derives a target intensity from the live spikes or, without any, from
 * the state of the match, moves crowdIntensity towards it, and then moves the bed volumes towards
 * what their curves give for that intensity. Some events only leave a note for later: a single,
 * double or triple is remembered in prevOffensivePlayResult and gets its sound when the play is
 * reset.
 */
#include "game/audio/crowd_vo.h"

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {
namespace {

// The first number is the share of the remaining distance to full intensity that the spike covers,
// the second its lifetime in seconds. From an intensity of 20, a value of 0.55 gives 20 + 80 *
// 0.55 = 64.
constexpr CrowdSpike shortSpikeHighReaction{0.55f, 2};
constexpr CrowdSpike shortSpikeMedReaction{0.34f, 2};
constexpr CrowdSpike maximumReaction{1.0f, 8};
constexpr CrowdSpike highestReaction{0.89f, 8};
constexpr CrowdSpike highReaction{0.55f, 5};
constexpr CrowdSpike medHighReaction{0.34f, 5};
constexpr CrowdSpike medLowReaction{0.21f, 3};
constexpr CrowdSpike lowReaction{0.13f, 3};
constexpr CrowdSpike lowestReaction{0.08f, 2};

constexpr float CROWD_INTENSITY_MAX = 100.0f;
constexpr float CROWD_FLOOR_VARIATION = 5.0f;
// Largest change of a bed's volume or pitch in one update, not in one second.
constexpr float CROWD_VOLUME_RATE = 0.2f;
// Scales the spikes of plays that do not favour the home team.
constexpr float AWAY_CROWD_MODIFIER = 0.618f;
constexpr float CROWD_MOD_RUNNER_FIRST = 5.0f;
constexpr float CROWD_MOD_RUNNER_SCORING_POSITION = 15.0f;
constexpr float CROWD_MOD_BASES_LOADED = 30.0f;
// Multiplied by the number of outs when the batter has two strikes.
constexpr float CROWD_MOD_FULL_STRIKES = 5.0f;
constexpr float CROWD_MOD_FULL_BALLS = 5.0f;
// Distance from the origin beyond which a ball that fell in play counts as being in the outfield.
constexpr float CROWD_MOD_INFIELD_DIST = 42.0f;
constexpr float kQuietestFloor = 5.0f;
constexpr float kCrowdSafeReactionMaxDelay = 3.0f;
constexpr int kRunnersOnBaseLoaded = 3;

const AudioScripts& Sounds() {
    return *AudioScripts::Instance();
}

bool TutorialHidesPlayResults() {
    return Presentation::IsInGameplayTutorial();
}

// The batter is not counted. No runner gives 0, two give 15 and three give 30. A single runner is
// judged by the base he started from, 5 for first and 15 for second or third.
float NoiseForRunners(const RunnerCollection& collection) {
    const auto runners = collection.ActiveRunnersWithoutBatter();
    if (runners.size() != 1) {
        // The entry for one runner is a placeholder, since that case is handled by the switch. A
        // count beyond the table gives 0.
        constexpr float kByCount[] = {0.0f, 0.0f, CROWD_MOD_RUNNER_SCORING_POSITION, CROWD_MOD_BASES_LOADED};
        return static_cast<size_t>(runners.size()) < std::size(kByCount) ? kByCount[runners.size()] : 0.0f;
    }
    switch (runners.First()->StartBaseType()) {
        case eBaseType::ke_FirstBase:
            return CROWD_MOD_RUNNER_FIRST;
        case eBaseType::ke_SecondBase:
        case eBaseType::ke_ThirdBase:
            return CROWD_MOD_RUNNER_SCORING_POSITION;
        default:
            return 0.0f;
    }
}

// Takes one step of at most 0.2, so a bed going from 0 to 0.7 needs four updates: 0.2, 0.4, 0.6,
// 0.7. A bed that was not started is skipped.
void MoveVolume(engine::Voice* bed, float target) {
    if (bed != nullptr) {
        bed->SetVolume(engine::MoveTowards(bed->Volume(), target, CROWD_VOLUME_RATE));
    }
}

}  // namespace

ENGINE_TYPE(CrowdVO, engine::Component) {
    ENGINE_FIELD(_categoryID);
    ENGINE_FIELD(DebugCrowdAudio);
    ENGINE_FIELD(_rallyFadeTime);
    ENGINE_FIELD(crowdIntensity);
    ENGINE_FIELD(lowCrowdBedVol);
    ENGINE_FIELD(medCrowdBedVol);
    ENGINE_FIELD(highCrowdBedVol);
    ENGINE_FIELD(medCrowdBedPitch);
    ENGINE_FIELD(crowdIntensityRise);
    ENGINE_FIELD(crowdIntensityFalloff);
    ENGINE_FIELD(InningModifier);
    ENGINE_FIELD(ScoreDiffModifier);
}

// The component must sit beneath a BallGameModel, as the match found here is used without a check
// by the subscriptions that follow and by most handlers.
void CrowdVO::OnCreate() {
    _subscriptions.Add(SimulationManager::Instance()->OnLogic, this, &CrowdVO::Execute);
    _subscriptions.Add(SimulationManager::Instance()->OnPauseChanged, this, &CrowdVO::OnPauseChanged);
    // The crowd's voice is made with the match, on a node beneath it.
    _match = GetComponentInParent<BallGameModel>();
    _subscriptions.Add(_match->OnIntroStarted, this, &CrowdVO::OnIntroStarted);
    _subscriptions.Add(_match->OnBallCaught, this, &CrowdVO::OnBallCaught);
    _subscriptions.Add(_match->OnPitchResult, this, &CrowdVO::OnPitchResult);
    _subscriptions.Add(_match->OnBallDead, this, &CrowdVO::OnBallDead);
    _subscriptions.Add(_match->OnBallHit, this, &CrowdVO::OnBallHit);
    _subscriptions.Add(_match->OnOffenseEvent, this, &CrowdVO::OnOffenseEvent);
    _subscriptions.Add(_match->OnOut, this, &CrowdVO::OnOut);
    _subscriptions.Add(_match->OnPickOffIntent, this, &CrowdVO::OnPickOffIntent);
    _subscriptions.Add(_match->OnCatchFailed, this, &CrowdVO::OnBallCatchFailed);
    _subscriptions.Add(_match->OnStealAttempt, this, &CrowdVO::OnStealAttempt);
    _subscriptions.Add(_match->OnSafeCall, this, &CrowdVO::OnSafeCall);
    _subscriptions.Add(_match->OnRunScored, this, &CrowdVO::OnRunScored);
    _subscriptions.Add(_match->OnPlayReset, this, &CrowdVO::OnPlayReset);
    // With both flags false, the reset keeps the spikes and starts no rally music.
    _subscriptions.Add(_match->OnRestoreInProgressGame, this, [this] { OnPlayReset(false, false); });
    _subscriptions.Add(_match->OnHalfInningOver, this, [this] {
        // Between half innings the intensity moves four times as fast and the rally music fades
        // out, until the change of half sets this again.
        _duringInning = false;
        OnPlayReset(false, false);
    });
    _subscriptions.Add(_match->OnHalfInningChanged, this, [this] { _duringInning = true; });
    _subscriptions.Add(_match->OnStrikeCountChanged, this, &CrowdVO::OnStrikeCount);
    _subscriptions.Add(_match->OnBallFellInPlay, this, [this] { ballFellInPlay = true; });
    _subscriptions.Add(_match->OnBallThrown, this, &CrowdVO::OnThrowBall);
}

// The crowd sides with the home team, so a good play in the field pleases it when the home team is
// pitching.
bool CrowdVO::ForFielders() const {
    return _match->IsHomeTeamPitching();
}

void CrowdVO::DebugAudio(std::string_view text) const {
    if (DebugCrowdAudio) {
        engine::LogInfo("AUDIO CROWD : {}", text);
    }
}

void CrowdVO::ApplyCrowdSpike(CrowdSpike spike, bool isPositive) {
    spike.crowdSpikeValue *= isPositive ? 1.0f : AWAY_CROWD_MODIFIER;
    spike.crowdSpikeTimestamp = engine::Time::PreciseReal();
    activeCrowdSpikes.push_back(spike);
}

// The sound is asked for in either case, with isPositive choosing its mood. A spike of value 0
// means the sound alone, with no effect on the beds.
void CrowdVO::React(std::string_view reason, const CrowdReaction& sound, bool isPositive, CrowdSpike spike) {
    DebugAudio(reason);
    sound.Play(isPositive);
    if (spike.crowdSpikeValue > 0.0f) {
        ApplyCrowdSpike(spike, isPositive);
    }
}

// The order matters: the target is set first, the intensity moves towards it, and the volumes are
// read from the result. Swapping them would make the beds lag a tick behind.
void CrowdVO::Execute(float deltaTime) {
    UpdateCrowdBedIntensity();
    SetCrowdIntensity();
    UpdateCrowdBedVolumes();
    FadeRallyMusic(deltaTime);
    if (_match->Vozazezi() && _match->Vozazezi()->CurrentState() == Vozazezi::BallState::None) {
        // Asked for on every tick while the ball is in this state, not just once when it enters
        // it.
        Sounds().VoStadiumGuySound->Play();
    }
}

// Gives the resting level when no spike is alive. With a runner on first, one out and a full count
// it is 5 + 5 + 5 + 5 = 20, before the inning and score curves add their product.
float CrowdVO::ComputeCrowdNoiseLevel() const {
    float level = kQuietestFloor + (_match->RunnerCollection() ? NoiseForRunners(*_match->RunnerCollection()) : 0.0f);
    if (const auto& score = _match->Score()) {
        // Positive when the home team leads and negative when it trails, so the score curve has to
        // cover both sides of zero.
        const int lead = score->GetTotalTeamRuns(TeamSide::Home) - score->GetTotalTeamRuns(TeamSide::Away);
        level += InningModifier.Evaluate(static_cast<float>(_match->Inning())) *
                 ScoreDiffModifier.Evaluate(static_cast<float>(lead));
    }
    if (const auto& atBat = _match->CurrentAtBat()) {
        // Grows with the outs: two strikes add nothing with no outs, and 10 with two.
        level += atBat->Strikes() == 2 ? static_cast<float>(_match->Outs()) * CROWD_MOD_FULL_STRIKES : 0.0f;
        level += atBat->Balls() == 3 ? CROWD_MOD_FULL_BALLS : 0.0f;
    }
    return level;
}

// Chooses between two sources for the target: the match state while it is quiet, and the spikes
// stacked on a frozen starting level while any is alive.
void CrowdVO::UpdateCrowdBedIntensity() {
    // The exchange stores the new value and returns the old one, so the right-hand side already
    // reads the new value. The spike is added just on the tick when the flag turns true.
    if (!std::exchange(noDoubtHR, _match->IsNoDoubter()) && noDoubtHR) {
        ApplyCrowdSpike(maximumReaction, ForBatters());
    }
    const Vozazezi* ball = _match->Vozazezi();
    // The flag waits over several ticks, so a ball that lands in the infield and rolls past 42
    // units also counts. Clearing it below limits this to one spike for each fall.
    if (ballFellInPlay && ball != nullptr && engine::Length(ball->GetGroundPosition()) > CROWD_MOD_INFIELD_DIST) {
        DebugAudio("BallFellInPlay & is in Outfield");
        ApplyCrowdSpike(highReaction, ForBatters());
        ballFellInPlay = false;
    }

    // A slow swing between -5 and 5, about 12.6 seconds long, that keeps the resting crowd from
    // sounding flat.
    const float swell = std::sin(engine::Time::Now() * 0.5f) * CROWD_FLOOR_VARIATION;
    float target = 0.0f;
    if (activeCrowdSpikes.empty()) {
        // Zero marks the level as not frozen, so the next spike captures a new one.
        crowdIntensityFreeze = 0.0f;
        target = ComputeCrowdNoiseLevel() + swell;
    } else {
        // Holds the intensity from when the first spike arrived. Building on the live intensity
        // instead would feed the rise back into itself and push the crowd towards the maximum on
        // every tick.
        crowdIntensityFreeze = crowdIntensityFreeze == 0.0f ? crowdIntensity : crowdIntensityFreeze;
        target = crowdIntensityFreeze;
        for (const CrowdSpike& spike : activeCrowdSpikes) {
            // Each spike covers a share of what is left to 100, so stacked spikes with values up
            // to 1 cannot pass it. From 20, spikes of 0.34 and 0.55 give 47.2 and then 76.24, in
            // either order.
            target += (CROWD_INTENSITY_MAX - target) * spike.crowdSpikeValue;
        }
        // Expired spikes go after the sum, so each one counts on at least one tick. The resting
        // level takes over on the tick after the last has gone.
        std::erase_if(activeCrowdSpikes, [](const CrowdSpike& spike) {
            return engine::Time::PreciseReal() - spike.crowdSpikeTimestamp > spike.crowdSpikeLifetime;
        });
    }
    // The lower limit is the swell itself, so a strongly negative score term cannot pull the
    // target below it.
    crowdIntensityTarget = engine::Clamp(target, swell, CROWD_INTENSITY_MAX);
}

// The step for a tick comes from a curve over the remaining distance, with separate curves for
// rising and falling. MoveTowards stops at the target, so even a quadrupled step does not
// overshoot.
void CrowdVO::SetCrowdIntensity() {
    constexpr float kHasteBetweenInnings = 4.0f;
    const engine::Curve& pace = crowdIntensityTarget < crowdIntensity ? crowdIntensityFalloff : crowdIntensityRise;
    const float step = pace.Evaluate(std::abs(crowdIntensity - crowdIntensityTarget));
    crowdIntensity =
        engine::MoveTowards(crowdIntensity, crowdIntensityTarget, _duringInning ? step : step * kHasteBetweenInnings);
}

// The intensity becomes a share from 0 to 1, 64 giving 0.64, and each bed reads its volume from
// its own curve. Only the medium bed also changes pitch.
void CrowdVO::UpdateCrowdBedVolumes() {
    const float share = engine::Clamp01(crowdIntensity / CROWD_INTENSITY_MAX);
    MoveVolume(lowBedObject, lowCrowdBedVol.Evaluate(share));
    MoveVolume(medBedObject, medCrowdBedVol.Evaluate(share));
    MoveVolume(highBedObject, highCrowdBedVol.Evaluate(share));
    if (medBedObject) {
        medBedObject->SetPitch(
            engine::MoveTowards(medBedObject->Pitch(), medCrowdBedPitch.Evaluate(share), CROWD_VOLUME_RATE));
    }
}

void CrowdVO::FadeRallyMusic(float deltaTime) const {
    if (_categoryID.empty()) {
        return;
    }
    engine::Audio& audio = engine::Global<engine::Audio>();
    const float volume = audio.CategoryVolume(_categoryID);
    // During play the music rises to the level of the interface sounds, but is not lowered if it
    // is already louder. Between half innings it goes to silence.
    const float target = _duringInning ? std::max(volume, audio.CategoryVolume(AudioScripts::kUICategoryName)) : 0.0f;
    if (volume != target) {
        // Despite its name, _rallyFadeTime acts as a speed in volume per second: 0.5 takes two
        // seconds from full to silent.
        audio.SetCategoryVolume(_categoryID, engine::MoveTowards(volume, target, _rallyFadeTime * deltaTime));
    }
}

void CrowdVO::OnIntroStarted() {
    Sounds().CrowdStartGameSound->Play();
    StartBeds();
}

// The beds are missing until this runs, and a Play that gives no voice leaves its bed missing. The
// update methods skip such beds.
void CrowdVO::StartBeds() {
    lowBedObject = Sounds().CrowdDefaultLowSound->Play();
    medBedObject = Sounds().CrowdDefaultMediumSound->Play();
    highBedObject = Sounds().CrowdDefaultStrongSound->Play();
    // The logic that sets their volumes may be paused for a while yet.
    for (engine::Voice* bed : {medBedObject.Get(), highBedObject.Get()}) {
        if (bed != nullptr) {
            // The two louder beds start from silence, so the steps in UpdateCrowdBedVolumes bring
            // them in. The low bed keeps the volume it was played with until the first step.
            bed->SetVolume(0.0f);
        }
    }
    UpdateCrowdBedVolumes();
}

// Without a fielder, his behaviour tree or its catch data, the kind of catch is unknown and the
// crowd stays silent.
void CrowdVO::OnBallCaught(Fielder* fielder) {
    const std::shared_ptr<CatchData> data =
        fielder != nullptr && fielder->FielderBT() ? fielder->FielderBT()->GetCatchData() : nullptr;
    if (!data) {
        return;
    }
    // Tested before the wall catch, so a standing or reaching catch at the wall gets the ordinary
    // reaction.
    if (data->Type == eCatchType::General || data->Type == eCatchType::Reaching) {
        React("Ball caught standing or reaching", *Sounds().CrowdCatchSuccessSound, ForFielders());
    } else if (data->Type == eCatchType::Diving || data->Type == eCatchType::Jumping || data->IsWallCatch) {
        React("Ball caught Jumping/Diving", *Sounds().CrowdCatchSuccessSpecialSound, ForFielders());
    }
}

// Lifts the level without a sound of its own, at full strength whichever team bats. A fair line
// drive or fly ball adds 0.34 for five seconds, while a foul or another kind of hit adds 0.21 for
// three.
void CrowdVO::OnBallHit(eHitType hitType, eDefensePosition) {
    DebugAudio("Ball Hit " + engine::EnumName(hitType));
    const bool isFoul = _match->Vozazezi() && _match->Vozazezi()->TrajectoryIsConsiderFoul();
    if (!isFoul && (hitType == eHitType::LineDrive || hitType == eHitType::FlyBall)) {
        ApplyCrowdSpike(medHighReaction, true);
    } else if (isFoul || hitType != eHitType::None) {
        ApplyCrowdSpike(medLowReaction, true);
    }
}

void CrowdVO::OnStrikeCount(eStrikeCountChange change, bool isFoul, const PitchData*) {
    if (isFoul && change != eStrikeCountChange::Ball) {
        OnFoul(true);
    }
}

// Takes back what the hit had set going: the spikes, the remembered result, the wait for the ball
// to reach the outfield, and the fly ball sound. When isHeard is false all of that still happens,
// and just the reaction sound is left out.
void CrowdVO::OnFoul(bool isHeard) {
    if (isHeard) {
        Sounds().CrowdFoulBallSound->Play(ForFielders());
    }
    ResetCrowdSpike();
    prevOffensivePlayResult = eOffenseEvent::None;
    ballFellInPlay = false;
    Sounds().GameplayFlyBall->Stop(1.0f);
}

// A completed count is tested before a plain strike or ball, because both arrive with the same
// result. The tutorial mutes plain calls and fouls, but strikeouts and walks are still heard.
void CrowdVO::OnPitchResult(PlayResult result) {
    if (result == PlayResult::Foul) {
        return OnFoul(!TutorialHidesPlayResults());
    }
    // The count decides the reaction, and there is none without a batter.
    if (!_match->CurrentAtBat()) {
        return;
    }
    const AtBat& atBat = *_match->CurrentAtBat();
    const AudioScripts& hub = Sounds();
    if (result == PlayResult::Strike && atBat.Strikes() >= AtBat::kMaxStrikeCount) {
        if (_match->WasBallBunted()) {
            React("Pitch Caught resulting to : Strike out while bunting", *hub.CrowdFoulBunt2StrikeOutSound,
                  ForFielders(), medLowReaction);
        } else {
            React("Pitch Caught resulting to : Strike out", *hub.CrowdStrikeOutSound, ForFielders(), medLowReaction);
        }
    } else if (result == PlayResult::Ball && atBat.Balls() >= AtBat::kMaxBallCount) {
        React("Pitch Caught resulting to : Walk", *hub.CrowdWalkSound, ForBatters(), lowReaction);
    } else if (result == PlayResult::Strike && !TutorialHidesPlayResults()) {
        React("Pitch Caught resulting to : Strike", *hub.CrowdStrikeSound, ForFielders());
    } else if (result == PlayResult::Ball && !TutorialHidesPlayResults()) {
        React("Pitch Caught resulting to : Ball", *hub.CrowdBallSound, ForBatters());
    }
}

// The sound is judged from the fielders' side and the spike from the batters', so they need two
// calls. React would use one side for both.
void CrowdVO::OnBallDead(eDeadBallType type) {
    if (type == eDeadBallType::HitByPitch) {
        React("Ball Dead resulting to : Hit by Pitch", *Sounds().CrowdHitByPitchSound, ForFielders());
        ApplyCrowdSpike(medLowReaction, ForBatters());
    }
}

// Singles, doubles and triples raise the level now and get their sound in OnPlayReset, once the
// play is over. A ground rule double and a home run are heard at once.
void CrowdVO::OnOffenseEvent(eOffenseEvent event, Runner*, int runnersOnBase) {
    prevOffensivePlayResult = event;
    const AudioScripts& hub = Sounds();
    switch (event) {
        case eOffenseEvent::Single:
            DebugAudio("Offense Event : Single");
            return ApplyCrowdSpike(lowReaction, ForBatters());
        case eOffenseEvent::Double:
            DebugAudio("Offense Event : Double");
            return ApplyCrowdSpike(medLowReaction, ForBatters());
        case eOffenseEvent::Triple:
            DebugAudio("Offense Event : Triple");
            return ApplyCrowdSpike(medHighReaction, ForBatters());
        case eOffenseEvent::GroundRuleDouble:
            return React("Offense Event : Ground Rule Double", *hub.CrowdGroundRuleDoubleSound, ForBatters(),
                         highReaction);
        case eOffenseEvent::HomeRun:
            break;
        default:
            return;
    }
    // A home run while the ball is still live was run out inside the park. This comes first, so
    // with the bases loaded it still gets the inside park sound and not the grand slam.
    if (!_match->IsBallDead()) {
        React("Offense Event : Home Run - Inside park", *hub.CrowdHomeRunInsideParkSound, ForBatters(),
              highestReaction);
    } else if (runnersOnBase >= kRunnersOnBaseLoaded) {
        React("Offense Event : Grand Slam", *hub.CrowdGrandSlamSound, ForBatters(), highestReaction);
    } else {
        React("Offense Event : Home Run", *hub.CrowdHomeRunSound, ForBatters(), highestReaction);
    }
}

// The sound for a strikeout itself is left to OnPitchResult. For other outs a steal in progress
// outranks the number of outs on the play.
void CrowdVO::OnOut(Runner*, eOutType outType, int outsOnPlay) {
    const AudioScripts& hub = Sounds();
    if (outType != eOutType::StrikeOut) {
        if (_match->StealAttemptOngoing()) {
            React("Out on Caught Stealing", *hub.CrowdCaughtStealingSound, ForFielders(), medHighReaction);
        } else if (outsOnPlay == 3) {
            React("Out : Triple Play", *hub.CrowdTriplePlaySound, ForFielders(), highReaction);
        } else if (outsOnPlay == 2) {
            React("Out : Double Play", *hub.CrowdDoublePlaySound, ForFielders(), medHighReaction);
        } else if (outsOnPlay == 1) {
            React("Out : Single Play", *hub.CrowdOutSound, ForFielders(), medLowReaction);
        }
    }
    // Comes on top of the reaction above, and also after a strikeout.
    if (_match->Outs() == BallGameModel::kOutPerInningSide) {
        React("Third Out", *hub.CrowdThirdOutSound, ForFielders());
    }
    // An out after a hit in the same play cancels the sound that OnPlayReset would have given the
    // hit.
    prevOffensivePlayResult = eOffenseEvent::None;
}

void CrowdVO::OnPickOffIntent(eThrowLocation) {
    React("PickOff Attempt", *Sounds().CrowdPickoffAttemptSound, ForFielders(), lowestReaction);
}

// An error is judged from the batters' side and a deflection from the fielders'. A ball missed
// without a touch or an error brings no reaction.
void CrowdVO::OnBallCatchFailed(Fielder*, bool isError, bool, bool ballTouched) {
    if (isError) {
        React("Catch Error", *Sounds().CrowdErrorSound, ForBatters());
    } else if (ballTouched) {
        React("Catch Deflection", *Sounds().CrowdCatchFailSound, ForFielders());
    }
}

void CrowdVO::OnStealAttempt(eBaseType base, Runner*) {
    DebugAudio("Steal Attempt");
    Sounds().CrowdStealAttemptSound->Play();
    if (base == eBaseType::ke_HomePlate) {
        ApplyCrowdSpike(medHighReaction, ForFielders());
    } else if (base == eBaseType::ke_ThirdBase) {
        ApplyCrowdSpike(medLowReaction, ForFielders());
    } else if (base == eBaseType::ke_SecondBase) {
        ApplyCrowdSpike(lowReaction, ForFielders());
    }
}

void CrowdVO::OnSafeCall(Runner* runner, eBaseType base) {
    // Goes straight to the mixer, past AudioScripts, so it is not sent to an online peer.
    engine::Global<engine::Audio>().Play("vo_umpire_Zarvo_safe");
    const bool isHome = base == eBaseType::ke_HomePlate;
    const float now = SimulationManager::Instance()->CurrentPlayTime();
    // At home the match itself says whether the play was close. Elsewhere the runner must have
    // reached his base less than 3 seconds ago, and a call without a runner is not close. A steal
    // gets its reaction either way.
    const bool isClose = isHome
                             ? _match->ClosePlayRunHasScored()
                             : runner != nullptr && now - runner->CurrentBaseReachedTime() < kCrowdSafeReactionMaxDelay;
    if (_match->StealAttemptOngoing() && isHome) {
        React("Safe on steal of home plate", *Sounds().CrowdStolenBaseHomeSound, ForBatters(), highReaction);
    } else if (_match->StealAttemptOngoing()) {
        React("Safe on steal of " + engine::EnumName(base), *Sounds().CrowdStolenBaseSound, ForBatters(),
              medLowReaction);
    } else if (isClose) {
        React("Safe on " + engine::EnumName(base), *Sounds().CrowdSafeSound, ForBatters(), medLowReaction);
    }
}

void CrowdVO::OnRunScored(int quantity) {
    if (quantity >= 1) {
        React(fmt::format("Run Scored {}", quantity), *Sounds().CrowdScoreRunSound, ForBatters(), medHighReaction);
    }
}

// Closes the play by giving a remembered hit its sound. Spikes are dropped just for a new half
// inning. Otherwise they run out by their own lifetimes.
void CrowdVO::OnPlayReset(bool newHalfInning, bool newBatter) {
    const AudioScripts& hub = Sounds();
    if (newHalfInning) {
        ResetCrowdSpike();
    }
    // Reads and clears in one step, so a second reset, such as the one at the end of a half
    // inning, does not repeat the sound.
    const eOffenseEvent hit = std::exchange(prevOffensivePlayResult, eOffenseEvent::None);
    if (hit == eOffenseEvent::Triple) {
        React("OnPlayReset: Previous Play Result : Triple", *hub.CrowdTripleSound, ForBatters());
    } else if (hit == eOffenseEvent::Double) {
        React("OnPlayReset: Previous Play Result : Double", *hub.CrowdDoubleSound, ForBatters());
    } else if (hit == eOffenseEvent::Single) {
        React("OnPlayReset: Previous Play Result : Single", *hub.CrowdSingleSound, ForBatters());
    }
    ballFellInPlay = false;
    // The rally music would otherwise start over the intro piece while that is still the current
    // music.
    if (newBatter && !AudioScripts::IsMusicPlaying("mu_game_intro")) {
        hub.CrowdMusicRally->Play();
    }
}

// Throws to places that are not bases are turned away before the cast, which relies on both enums
// numbering the bases alike.
void CrowdVO::OnThrowBall(eThrowLocation location, eThrowType) {
    if (location < eThrowLocation::ke_FirstBase || location > eThrowLocation::ke_HomePlate ||
        !_match->RunnerCollection()) {
        return;
    }
    const auto base = static_cast<eBaseType>(location);
    for (const Runner* runner : _match->RunnerCollection()->ActiveRunners()) {
        // Counts a runner who is heading for that base, is not yet safe and is not stealing, as
        // steals have their own reaction in OnStealAttempt.
        if (runner->TargetBaseType() == base && !runner->IsSafeAtCurrentBase() && !runner->IsStealing()) {
            DebugAudio("Trying to throw out runner at " + engine::EnumName(base));
            // Both spikes last two seconds, with 0.34 for a throw to first or second and 0.55 for
            // third or home.
            ApplyCrowdSpike(base <= eBaseType::ke_SecondBase ? shortSpikeMedReaction : shortSpikeHighReaction, true);
        }
    }
}

// The attenuation is updated on every change of pause. The rest applies when the match is being
// quit: crowd voices that are not paused fade out over a second, and the rally music stops.
void CrowdVO::OnPauseChanged(bool, bool) {
    AudioScripts::Instance()->SetCrowdAttenuation();
    if (!_match || _match->GameOverType() != eGameOverType::QuitGame) {
        return;
    }
    for (engine::Voice* voice : engine::Global<engine::Audio>().VoicesInCategory(AudioScripts::kCrowdCategoryName)) {
        if (!voice->IsPaused()) {
            voice->Stop(1.0f);
        }
    }
    Sounds().CrowdMusicRally->Stop();
}

}  // namespace game
