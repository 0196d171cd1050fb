#pragma once

#include "engine/scene/component.h"

namespace utils {

/// Moves its node towards a target, faster the farther away it is, and never closer than the follow distance.
class Follow : public engine::Component {
public:
    void OnFixedUpdate() override;

    engine::Ref<engine::Node> mo_Target;
    float mf_FollowDistance = 0.0f;
    /// The speed is a polynomial of the distance beyond the follow distance.
    float mf_FollowSpeed_Quadratic = 0.5f;
    float mf_FollowSpeed_Linear = 0.75f;
    float mf_FollowSpeed_Constant = 0.0f;
    engine::Vec3 mv3_Offset = engine::kZero;
    bool mb_FollowX = true;
    bool mb_FollowY = true;
    bool mb_FollowZ = true;

private:
    ENGINE_DESCRIBED(Follow);
};

/// Turns each of its node's Euler angles towards a target's, the shorter way.
class FollowRotation : public engine::Component {
public:
    void OnFixedUpdate() override;

    engine::Ref<engine::Node> mo_Target;
    /// The degrees of one fixed step are a polynomial of the angle that is left.
    float mf_FollowAngularSpeed_Quadratic = 0.5f;
    float mf_FollowAngularSpeed_Linear = 0.75f;
    float mf_FollowAngularSpeed_Constant = 0.0f;

private:
    ENGINE_DESCRIBED(FollowRotation);
};

}  // namespace utils
