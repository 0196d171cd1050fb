// The members of the rating records that read a franchise's progress, kept apart so that the baker can link the rest.

#include <algorithm>
#include <stdexcept>

#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_attributes.h"

namespace game {

// Reads the indexed slot when its bit is set, then applies the career modifier if there is
// progress.
float BaseAttributes::GetAttribute(eAttributes attribute) const {
    const auto slot = static_cast<std::size_t>(attribute);
    float value = 0.0f;
    if (slot < kAttributeCount && (_indexed & (1u << slot)) != 0) {
        value = _values[slot];
    } else {
        // Every real attribute in the list has been indexed, so this search can succeed only for
        // `None`; other attributes throw.
        const auto pair = std::ranges::find(_attributesList, attribute, &AttributePair::Attribute);
        if (pair == _attributesList.end()) {
            throw std::invalid_argument(
                fmt::format("Requested invalid attribute: {} from container: {}", attribute, TypeName()));
        }
        value = pair->Value();
    }
    // Without progress, or when the call returns false, the rating stays unscaled. A rating of 80
    // with a modifier of 0.9 gives 72.
    float modifier = 1.0f;
    const bool isScaled = _progress && _progress->GetAttributeModifier(attribute, modifier, true);
    return isScaled ? value * modifier : value;
}

float PitchingAttributes::GetPitchAverageSpeed(PitchSpeedType speedType) const {
    if (speedType == PitchSpeedType::Slow) {
        return PitchSlow();
    }
    // Anything other than slow or fast gets the medium speed.
    return speedType == PitchSpeedType::Fast ? PitchFast() : PitchMedium();
}

}  // namespace game
