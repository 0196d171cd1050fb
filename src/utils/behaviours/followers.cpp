/*
 * Two components move or turn their node towards a target in fixed steps. Both work out what is
 * left to cover, turn it into a speed or an amount through a polynomial, and write the new pose
 * once. No progress is kept between steps, so the target or the tuning can change at run time.
 */
#include "utils/behaviours/followers.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/core/game_hooks.h"
#include "utils/math/vector_tools.h"
#include "utils/misc/utilities.h"

namespace utils {

using engine::Vec3;

ENGINE_TYPE(Follow, engine::Component) {
    ENGINE_FIELD(mo_Target);
    ENGINE_FIELD(mf_FollowDistance);
    ENGINE_FIELD(mf_FollowSpeed_Quadratic);
    ENGINE_FIELD(mf_FollowSpeed_Linear);
    ENGINE_FIELD(mf_FollowSpeed_Constant);
    ENGINE_FIELD(mv3_Offset);
    ENGINE_FIELD(mb_FollowX);
    ENGINE_FIELD(mb_FollowY);
    ENGINE_FIELD(mb_FollowZ);
}

void Follow::OnFixedUpdate() {
    if (!mo_Target || framework::IsGameFlowPaused()) {
        return;
    }
    const Vec3 position = GetNode().Position();
    // Each bool converts to 1 or 0, so an axis that is not followed adds nothing to the distance
    // or the direction.
    const Vec3 toGoal = (mo_Target->Position() + mv3_Offset - position) * Vec3(mb_FollowX, mb_FollowY, mb_FollowZ);
    const float excess = engine::Length(toGoal) - mf_FollowDistance;
    if (excess > 0.0f) {
        // With the default factors, an excess of 2 gives 2 * (0.75 + 2 * 0.5) = 3.5 units per
        // second.
        const float speed =
            mf_FollowSpeed_Constant + excess * (mf_FollowSpeed_Linear + excess * mf_FollowSpeed_Quadratic);
        // Capping the step at the excess stops the node at the follow distance instead of
        // overshooting on a fast step.
        GetNode().SetPosition(position +
                              engine::Normalized(toGoal) * std::min(excess, engine::Time::FixedDelta() * speed));
    }
}

ENGINE_TYPE(FollowRotation, engine::Component) {
    ENGINE_FIELD(mo_Target);
    ENGINE_FIELD(mf_FollowAngularSpeed_Quadratic);
    ENGINE_FIELD(mf_FollowAngularSpeed_Linear);
    ENGINE_FIELD(mf_FollowAngularSpeed_Constant);
}

void FollowRotation::OnFixedUpdate() {
    if (!mo_Target || framework::IsGameFlowPaused()) {
        return;
    }
    Vec3 angles = GetNode().EulerAngles();
    const Vec3 goal = mo_Target->EulerAngles();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        const float left = VectorTools::GetAngleBetween(angles[axis], goal[axis]);
        const float amount = mf_FollowAngularSpeed_Constant +
                             left * (mf_FollowAngularSpeed_Linear + left * mf_FollowAngularSpeed_Quadratic);
        // The axes are turned independently, and the node is written only after all three are
        // done.
        angles[axis] = Utilities::MoveToTargetAngle(angles[axis], goal[axis], amount);
    }
    GetNode().SetEulerAngles(angles);
}

}  // namespace utils
