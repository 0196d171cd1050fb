#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/characters/figures/abstract_tasks.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

class Baserunner;
struct TagData;
struct ThrowCatchTagData;

/// The trigger in a fielder's glove.
class FielderTagCollider : public engine::Component, public engine::ContactListener {
    ENGINE_DESCRIBED(FielderTagCollider);

public:
    engine::Event<engine::Collider*> onCollide;

    void OnTriggerEnter(engine::Collider& other) override { onCollide.Raise(&other); }
};

/// Succeeds, with a tag on the blackboard, when one of the fielder's clips would reach the nearest runner.
class CanFielderTagRunner : public AbstractFielderConditional {
    ENGINE_DESCRIBED(CanFielderTagRunner);

public:
    engine::TaskStatus OnUpdate() override;

    /// Whether a clip reaches the runner and suits him: an absorbing clip needs a runner who comes straight on, a low
    /// one a sliding runner, and a clip of both kinds either of them.
    static bool ClipFits(float distanceSqr, float reachSqr, bool absorbClip, bool lowClip, bool absorbs, bool sliding);

private:
    Baserunner* FindTarget() const;
    void CollectClips();
    /// Whether his catch can run straight on into a tag.
    bool CanUseBaseTags() const;
    bool MatchesAnimator(const ThrowCatchTagData& clip) const;
    std::shared_ptr<TagData> TryClip(const ThrowCatchTagData& clip, Baserunner& runner) const;
    bool GetIsAbsorbTag(const Baserunner& runner) const;

    /// Those for a runner who comes head on first.
    std::vector<const ThrowCatchTagData*> _tagData;
};

/// Plays the tag on the blackboard. The runner is out only if the glove really touches him.
class TagAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(TagAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void Reset() override;

private:
    void ArmGlove();
    void DisarmGlove();
    bool IsRunnerClosing();
    void StartTagAnimation();
    bool CanInterrupt() const;
    void SwitchHands();
    void OnCollide(engine::Collider* other);
    void OnTagEvent(const engine::AnimationEvent& animEvent);
    void OnTagEnd(const engine::AnimationEvent& animEvent);
    void OnThrowSwitchHands(const engine::AnimationEvent& /*animEvent*/) { SwitchHands(); }

    std::shared_ptr<TagData> tagData;
    bool tagStarted = false;
    bool readyForAbsorb = false;
    bool tagEventTriggered = false;
    bool _isFinished = false;
    float prevDistFielderToRunner = engine::kFloatMax;
    /// The animation's handlers of one tag, until Reset.
    engine::Subscriptions _animationEvents;
    /// The glove's handler, from ArmGlove to DisarmGlove.
    engine::Subscriptions _gloveSubscription;
};

}  // namespace game
