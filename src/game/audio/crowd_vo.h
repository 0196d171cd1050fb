#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Voice;
}  // namespace engine

namespace game {

class BallGameModel;
class CrowdReaction;
class Fielder;
struct PitchData;
class Runner;

/// A passing rise of the crowd's noise.
struct CrowdSpike {
    /// The share of the headroom that it claims.
    float crowdSpikeValue = 0.0f;
    double crowdSpikeLifetime = 0.0;
    double crowdSpikeTimestamp = 0.0;
};

/// Makes the crowd sound alive: it keeps an intensity that follows the game, turns it into the volumes of three
/// murmurs, and answers each event with a cheer or a groan.
class CrowdVO : public engine::Component {
public:
    void ApplyCrowdSpike(CrowdSpike spike, bool isPositive);
    void ResetCrowdSpike() { activeCrowdSpikes.clear(); }
    /// The intensity that the situation alone calls for.
    float ComputeCrowdNoiseLevel() const;
    void Execute(float deltaTime);

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(CrowdVO);

    void UpdateCrowdBedIntensity();
    void SetCrowdIntensity();
    void UpdateCrowdBedVolumes();
    void FadeRallyMusic(float deltaTime) const;
    void DebugAudio(std::string_view text) const;
    /// The crowd is the home side's, so it cheers what is good for them.
    bool ForFielders() const;
    bool ForBatters() const { return !ForFielders(); }
    void React(std::string_view reason, const CrowdReaction& sound, bool isPositive, CrowdSpike spike = {});
    void StartBeds();

    void OnIntroStarted();
    void OnBallCaught(Fielder* fielder);
    void OnBallHit(eHitType hitType, eDefensePosition bestCatcher);
    void OnStrikeCount(eStrikeCountChange change, bool isFoul, const PitchData* pitch);
    void OnFoul(bool isHeard);
    void OnPitchResult(PlayResult result);
    void OnBallDead(eDeadBallType type);
    void OnOffenseEvent(eOffenseEvent event, Runner* runner, int runnersOnBase);
    void OnOut(Runner* runner, eOutType outType, int outsOnPlay);
    void OnPickOffIntent(eThrowLocation base);
    void OnBallCatchFailed(Fielder* fielder, bool isError, bool isStunned, bool ballTouched);
    void OnStealAttempt(eBaseType base, Runner* runner);
    void OnSafeCall(Runner* runner, eBaseType base);
    void OnRunScored(int quantity);
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnThrowBall(eThrowLocation location, eThrowType type);
    void OnPauseChanged(bool paused, bool fromMenu);

    engine::Ref<BallGameModel> _match;
    /// The category of the rally music.
    std::string _categoryID;
    /// Logs what the crowd's sound does.
    bool DebugCrowdAudio = false;
    bool _duringInning = true;
    /// How fast the rally music's category fades, in volume a second.
    float _rallyFadeTime = 1.0f;
    /// The crowd's loudness now, up to `CROWD_INTENSITY_MAX`; each frame it moves towards the target.
    float crowdIntensity = 0.0f;
    float crowdIntensityTarget = 0.0f;
    std::vector<CrowdSpike> activeCrowdSpikes;
    /// The intensity when the spikes began; 0 without any.
    float crowdIntensityFreeze = 0.0f;
    bool noDoubtHR = false;
    bool ballFellInPlay = false;
    /// A hit is cheered when the play is over.
    eOffenseEvent prevOffensivePlayResult = eOffenseEvent::None;
    engine::Curve lowCrowdBedVol;
    engine::Curve medCrowdBedVol;
    engine::Curve highCrowdBedVol;
    engine::Curve medCrowdBedPitch;
    engine::Curve crowdIntensityRise;
    engine::Curve crowdIntensityFalloff;
    engine::Curve InningModifier;
    engine::Curve ScoreDiffModifier;
    engine::Ref<engine::Voice> lowBedObject;
    engine::Ref<engine::Voice> medBedObject;
    engine::Ref<engine::Voice> highBedObject;
    /// The match's and the logic's handlers, for as long as it lives.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
