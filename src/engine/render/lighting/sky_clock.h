#pragma once

#include "engine/core/data/enum.h"

namespace engine {

ENGINE_ENUM(Weather, Custom, Clear, Storm, Dust, Fog);

/// The hour and the weather, for effects that follow them: `Global<SkyClock>()`.
struct SkyClock {
    bool IsDay() const { return hour >= 6.0f && hour < 18.0f; }
    bool IsNight() const { return !IsDay(); }

    float hour = 12.0f;
    Weather weather = Weather::Clear;
};

}  // namespace engine
