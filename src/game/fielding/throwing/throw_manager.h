#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

class Fielder;
struct ThrowData;

/// Turns a fielder's decided throw into animator parameters, and starts its clip.
class ThrowManager {
public:
    /// The bearings of the target that one family of clips serves.
    struct ThrowAnimData {
        std::string_view Name;
        float MinAngle;
        float MaxAngle;
        float ActualAngle;
    };
    enum class ThrowUrgency { Urgent, Casual, SuperCasual };

    explicit ThrowManager(Fielder& fielder);

    static const ThrowAnimData* FindThrow(float angleInDegrees);
    /// `throwDirection` becomes -1 for a target to the left, else 1.
    static const ThrowAnimData* GetThrowData(const Fielder& fielder, engine::Vec2 throwTarget, int& throwDirection,
                                             std::optional<engine::Vec2> throwerPos = std::nullopt);
    static int GetThrowAngle(const Fielder& fielder, int throwDirection, const ThrowAnimData& throwAnimData);
    static ConditionsList GetTransitionConditionsValues(int runningSpeed, int throwDistance, int throwAngle);

    void UpdateThrow();
    /// How much time the defence can spare.
    ThrowUrgency CheckSlowThrow() const;

    bool IsAnimStarted = false;

private:
    DefAnimHelper::AnimType PreparePickOff();
    DefAnimHelper::AnimType PrepareThrow();
    void Play(DefAnimHelper::AnimType animation);
    void PlayAtDistance(DefAnimHelper::AnimType animation, eThrowDistance distance);

    engine::Ref<Fielder> _fielder;
    std::shared_ptr<ThrowData> _throwData;
};

}  // namespace game
