/*
 * Looks up animations in a table built on the first call; the pointer returned is null for a type
 * without a row.
 */
#include "game/animation/helpers/home_run_anim_helper.h"

#include <map>

namespace game {

const AnimData* HomeRunAnimHelper::GetAnimData(AnimType type) {
    static const std::map<AnimType, AnimData> kAnimData = {
        {AnimType::RunnerLocomotion, AnimData::State(LocomotionStateHash, 0.0f)},
        {AnimType::FielderLocomotion, AnimData::State(FielderIdleStateHash, 0.0f)},
    };
    const auto found = kAnimData.find(type);
    return found == kAnimData.end() ? nullptr : &found->second;
}

}  // namespace game
