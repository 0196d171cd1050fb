/*
 * Turns a hand into display text through a localization key looked up at call time, in a short and
 * a long form. `None` gives an empty string in both.
 */
#include "game/data/players/handedness.h"

#include "game/localization/ui_localization.h"

namespace game {

std::string HandednessExt::GetHandednessString(eHandedness hand) {
    switch (hand) {
        case eHandedness::Left:
            return UILocalization::Text{"PlayerLeftHand"}();
        case eHandedness::Right:
            return UILocalization::Text{"PlayerRightHand"}();
        case eHandedness::Switch:
            return UILocalization::Text{"PlayerSwitchHand"}();
        default:
            return "";
    }
}

std::string HandednessExt::GetHandednessLongString(eHandedness hand) {
    switch (hand) {
        case eHandedness::Left:
            return UILocalization::Text{"SeasonHubLeftHandedPitcher"}();
        // `Switch` falls through to the right-handed label, as the long form has only two texts.
        case eHandedness::Right:
        case eHandedness::Switch:
            return UILocalization::Text{"SeasonHubRightHandedPitcher"}();
        default:
            return "";
    }
}

}  // namespace game
