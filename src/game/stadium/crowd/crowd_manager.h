#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class BallGameModel;

/// Whether the configuration file switches the crowd off.
bool IsCrowdDisabled();

/// Makes the live fans react to the match, each after a delay of their own, and keeps their moods.
class CrowdManager : public engine::Component {
public:
    ENGINE_NESTED_ENUM(eCrowdReactions, Error, BaseHit, RunScores, HomeRun, FirstOrSecondOutOfInning, ThirdOutOfInning,
                       RunnerStartsStealBase);

    struct CrowdReactionEvent {
        bool ReadyToExecute() const;
        /// The same, at the given time of the frame.
        bool ReadyAt(float now) const { return now > creationTime + delayTime; }

        float creationTime = 0.0f;
        float delayTime = 0.0f;
        int crowdAnimatorIndex = -1;
        eCrowdReactions crowdReaction = eCrowdReactions::Error;
        bool reactBool = false;
    };

    void PlayReactAnimation(eCrowdReactions reaction);
    void ExecuteCrowdReactionEvent(const CrowdReactionEvent& event);
    /// Only the first change after a play reset goes through.
    void ChangeMood(float modifier);
    void UpdateCrowdMood(float modifier);
    void ResetAnimators();
    void ResetAnimator(int fan);
    void ToggleCrowdSource(bool enabled);
    void PlayRandomReactAnimation();
    void CheckIfAnimatorIsInReact();
    void Execute(float deltaTime);
    /// Of all fans, as the last sweep left it.
    float AverageMood() const { return avgMoodValue; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::vector<engine::Ref<engine::Animator>> crowdAnimators;

private:
    ENGINE_DESCRIBED(CrowdManager);

    int FanCount() const { return static_cast<int>(crowdAnimators.size()); }
    bool IsFanActive(int fan) const;
    void SubscribeToMatch(BallGameModel& match);
    /// Gives every fan this speed of play, unless it is the one given last.
    void SetFanSpeed(float speed);
    void OnOut();
    void OnPlayReset();
    float SituationMood() const;
    engine::Routine SweepMood(float modifier);
    engine::Routine ResetAnimatorLater(int fan);
    engine::Routine ReactAtRandom();

    std::map<int, float> crowdAnimatorsMoodValues;
    /// The lowest mood, from 0 to `maxMood`, that a fan starts from; drawn at random up to the next.
    float defaultMinBaselineMood = 0.0f;
    /// The highest mood that a fan starts from.
    float defaultMaxBaselineMode = 3.0f;
    /// The top of the mood scale.
    float maxMood = 10.0f;
    bool OnPlayResetNextFrame = false;
    float baselineMood = 0.0f;
    engine::Ref<BallGameModel> ballGameModel;
    int totalOuts = 0;
    /// What the fans' mood changes by when the match goes quiet.
    float decrementMoodValue = -0.5f;
    /// How long a quiet spell lasts before the mood changes.
    float decrementMoodInterval = 10.0f;
    float decrementMoodTimestamp = 0.0f;
    float avgMoodValue = 0.0f;
    /// The fans play a reaction when their moods are set, as they do in the derby.
    bool debugReactEnabled = false;
    /// The reactions still to play, one at most for each fan, in the order of the fans. A fan that is switched off
    /// keeps its reaction until it comes on again, so with the quarter crowd most of the fans hold one for good: a flat
    /// list keeps the walk over them every logic step short.
    std::vector<CrowdReactionEvent> crowdReactionEvents;
    bool checkForReact = false;
    /// The fans, in order, that were told to react and have not yet been seen out of it: only they can be.
    std::vector<int> reactingFans;
    /// The speed last given to all the fans, if any.
    std::optional<float> _fanSpeed;
    /// The match's, the logic's and the derby's handlers, for as long as it lives.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
