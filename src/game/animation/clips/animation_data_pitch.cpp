/*
 * Picks the clip of a pitcher's delivery from the state of his animator. A signature asset is
 * searched by player alone; any other is searched with a request built from the pitch type, the
 * windup and, for one pitch type, the player.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/helpers/def_anim_helper.h"

namespace game {
namespace {

constexpr int kSignaturePitchType = 5;

}  // namespace

const ThrowCatchTagData* AnimationData::FindPitch(const AnimatorBridge& pitcher, int playerId) const {
    const int pitchType = pitcher.GetInt(DefAnimHelper::PitchTypeHash);
    const int windup = pitcher.GetInt(DefAnimHelper::iWindupHash);

    const ThrowCatchTagData* clip = nullptr;
    if (SignatureControllerType != eSignatureAnimationControllers::Unknown) {
        const auto found = std::ranges::find(_dataList, playerId, &ThrowCatchTagData::PlayerId);
        clip = found == _dataList.end() ? nullptr : &*found;
    } else {
        ConditionsList values = {ConditionsInfo("isPitch"), {"pitchType", pitchType}};
        if (pitchType == kSignaturePitchType) {
            values.emplace_back("iWatchBallTurn", playerId);
        }
        // The windup narrows the search only for the signature pitch type or while layer 0 is in
        // the idle state; in other states the request leaves it out.
        if (pitchType == kSignaturePitchType ||
            pitcher.GetCurrentAnimatorStateInfo(0).fullPathHash == DefAnimHelper::PitcherIdleStateHash) {
            values.emplace_back("iWindup", windup);
        }
        clip = GetAnimationData(_dataList, values, eAnimationGroups::Throw);
    }
    // Both branches end here, so a missing clip is logged once and the caller receives null.
    if (clip == nullptr) {
        engine::LogWarning("Could not find the pitch animation time, catches could be off (pitchType: {} iWindup: {})",
                           pitchType, windup);
    }
    return clip;
}

}  // namespace game
