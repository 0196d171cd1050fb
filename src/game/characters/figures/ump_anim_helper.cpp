/*
 * Maps an umpire's call to its animator trigger through a static table whose order must follow
 * that of AnimType.
 */
#include "game/characters/figures/ump_anim_helper.h"

#include <array>

namespace game {

const AnimData* UmpAnimHelper::GetAnimData(AnimType type) {
    static const std::array kCalls = {AnimData::Trigger(OutHash), AnimData::Trigger(FlyOutHash),
                                      AnimData::Trigger(SafeHash), AnimData::Trigger(FoulHash),
                                      AnimData::Trigger(FairHash)};
    // A negative value becomes huge here and so yields null.
    const auto index = static_cast<size_t>(type);
    return index < kCalls.size() ? &kCalls[index] : nullptr;
}

}  // namespace game
