// The measures of a throw that grow with the figures as the fielding view scales them. They ask the presentation, so
// they stand with the fielders and not with the plain tuning record.

#include "game/fielding/types/fielder_constants.h"

#include <array>
#include <cstddef>

#include "engine/core/data/enum.h"
#include "game/match/presentation.h"

namespace game {

namespace {
float FieldingViewScale() {
    return Presentation::FieldingViewScale();
}
}  // namespace

float FielderConstants::ThrowReceptionHeight() const {
    return _throwReceptionHeight * FieldingViewScale();
}

float FielderConstants::GetThrowReleaseDistance(eThrowDistance distanceType) const {
    const std::array distances = {_underhandThrowReleaseDistance, _shortThrowReleaseDistance,
                                  _mediumThrowReleaseDistance, _longThrowReleaseDistance};
    const int index = engine::ToInt(distanceType);
    if (index < 0 || index >= static_cast<int>(distances.size())) {
        return 0.0f;
    }
    return distances[static_cast<std::size_t>(index)] * FieldingViewScale();
}

}  // namespace game
