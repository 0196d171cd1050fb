/*
 * Turns the quadrant that the player's input points to into the base on that side of the diamond.
 */
#include "game/match/input_target_base.h"

namespace game::InputUtils {

eThrowLocation GetTargetBaseFromQuandrant(Controller device, bool ignoreDpad, bool ignoreAnalog) {
    switch (GetInputQuadrant(device, ignoreDpad, ignoreAnalog)) {
        case eInputQuadrant::Right:
            return eThrowLocation::ke_FirstBase;
        case eInputQuadrant::Up:
            return eThrowLocation::ke_SecondBase;
        case eInputQuadrant::Left:
            return eThrowLocation::ke_ThirdBase;
        case eInputQuadrant::Down:
            return eThrowLocation::ke_HomePlate;
        // Input in none of the four directions names no base, so it is not taken for home.
        default:
            return eThrowLocation::ke_None;
    }
}

}  // namespace game::InputUtils
