/*
 * Turns a hand into localized text in two forms: the short one has a text for each of the three
 * hands, the long one describes a pitcher. Any other value gives an empty string without a lookup.
 */
#include "game/data/handedness.h"

#include "game/localization/ui_localization.h"

namespace game {

std::string HandednessExt::GetHandednessString(eHandedness hand) {
    switch (hand) {
        case eHandedness::Left:
            return UILocalization::Get("PlayerLeftHand");
        case eHandedness::Right:
            return UILocalization::Get("PlayerRightHand");
        case eHandedness::Switch:
            return UILocalization::Get("PlayerSwitchHand");
        default:
            return "";
    }
}

std::string HandednessExt::GetHandednessLongString(eHandedness hand) {
    switch (hand) {
        case eHandedness::Left:
            return UILocalization::Get("SeasonHubLeftHandedPitcher");
        case eHandedness::Right:
        // Switch shares the right-handed text, as the long form distinguishes only two kinds of
        // pitcher.
        case eHandedness::Switch:
            return UILocalization::Get("SeasonHubRightHandedPitcher");
        default:
            return "";
    }
}

}  // namespace game
